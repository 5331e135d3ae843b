#include "worldmap/model/lightmap.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace
{

using norva::creatures::TCreatureLight;
using norva::worldmap::TLightMap;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldCoordinate;

// A map of 15 x 11 fields on floor 7 from (100, 200), no ambient light, minimum light 127 and the
// given clouds.
TLightMap surfaceMap(float CloudMinimum = 1.0f, float IndoorAttenuation = 1.0f, float LevelSeparator = 0.5f)
{
    return TLightMap(TWorldMapCoordinate(100, 200, 7), 15, 11, 1.0f, LevelSeparator, CloudMinimum,
                     IndoorAttenuation, QColor(0, 0, 0), true);
}

const auto Everywhere = [](const TWorldMapCoordinate&) { return true; };

// The sky's brightness by the light map's rules at a time (milliseconds within the clouds'
// period), written out here term by term.
float sky(float X, float Y, std::int64_t Time, float CloudMinimum)
{
    const float T = static_cast<float>(Time);
    const struct
    {
        float period, kx, ky, amplitude;
    } Waves[] = {{15500.0f, 0.5f, 1.0f, 0.25f}, {21500.0f, 0.25f, -0.25f, 0.5f}, {33500.0f, 0.125f, 0.25f, 1.0f}};
    float Sum = 0.0f;
    for (const auto& Wave : Waves)
    {
        const float Phase = static_cast<float>(std::fmod(T, Wave.period)) / Wave.period * 3.14f * 2.0f;
        Sum += std::sin((X - T / 950.0f) * Wave.kx + Phase + (Y - T / 10000.0f) * Wave.ky) * Wave.amplitude;
    }
    const float Value = std::max(std::min(Sum * 1.5f, 0.0f), -1.0f);
    return (Value + 1.0f) * (1.0f - CloudMinimum) + CloudMinimum;
}

// Whether every cell of the cloud grid of a surface map of 15 x 11 fields from (100, 200, 7)
// holds the sky of the time.
bool holdsTheSkyOf(const TLightMap& Map, std::int64_t Time, float CloudMinimum)
{
    const float Seconds = static_cast<float>(Time) * 0.001f;
    const float Dx = Seconds * 0.5f;
    const float Dy = std::sin(Seconds / 60.0f * 0.5f) * 120.0f;
    for (int Row = 0; Row < 11 + 8; ++Row)
    {
        for (int Column = 0; Column < 15 + 8; ++Column)
        {
            const float Expected = sky(static_cast<float>(100 + Column) + Dx, static_cast<float>(200 + Row) + Dy, Time,
                                       CloudMinimum);
            if (Map.getCloudFactor(TWorldMapCoordinate(100 + Column, 200 + Row, 7)) != Expected)
            {
                return false;
            }
        }
    }
    return true;
}

// A colour's channels as reals times a factor, limited to 0..1, alpha 1.
QColor scaledAsReals(const QColor& Colour, double Factor)
{
    const auto channel = [Factor](double Value) { return std::clamp(Value * Factor, 0.0, 1.0); };
    return QColor::fromRgbF(channel(Colour.redF()), channel(Colour.greenF()), channel(Colour.blueF()), 1.0);
}

// Colours computed in real numbers compare by their 8-bit channels.
QRgb rgb(const QColor& Colour)
{
    return Colour.rgba();
}

TEST(LightMap, BaseColoursTintTheMinimumLightAndAddTheAmbient)
{
    const TLightMap Below(TWorldMapCoordinate(100, 200, 9), 15, 11, 1.0f, 0.5f, 1.0f, 1.0f, QColor(10, 20, 30),
                          false);
    EXPECT_EQ(Below.getBaseColour(false), QColor(127, 127, 127));
    // m = 127 x (255 - 10) / 255 = 122; 255 x 122 / 255 + ambient.
    EXPECT_EQ(Below.getBaseColour(true), QColor(132, 142, 152));
    EXPECT_EQ(Below.getFieldColour(TWorldMapCoordinate(100, 200, 9)), QColor(127, 127, 127)) << "below ground";

    const TLightMap Surface(TWorldMapCoordinate(100, 200, 7), 15, 11, 0.5f, 0.5f, 1.0f, 1.0f, QColor(200, 0, 0), true);
    // Minimum light 63; m = 63 x 55 / 255 = 13: (200 x 13 / 255 + 200, 10, 13).
    EXPECT_EQ(Surface.getBaseColour(true), QColor(210, 10, 13));
    EXPECT_EQ(Surface.getFieldColour(TWorldMapCoordinate(100, 200, 7)), QColor(210, 10, 13)) << "on the surface";
}

TEST(LightMap, FieldsOfOtherFloorsLieWhereTheyAreDrawn)
{
    TLightMap Map = surfaceMap();
    Map.setFieldColour(TWorldMapCoordinate(103, 204, 7), Qt::red);
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(104, 205, 6)), QColor(Qt::red));
    EXPECT_EQ(Map.findFieldColour(TWorldMapCoordinate(102, 203, 8)), Map.findFieldColour(TWorldMapCoordinate(103, 204, 7)));
    EXPECT_EQ(Map.findFieldColour(TWorldMapCoordinate(115, 200, 7)), nullptr);
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(99, 200, 7)), QColor(Qt::white));
    EXPECT_EQ(Map.getLightness(TWorldMapCoordinate(99, 200, 7)), 0);
    Map.setFieldColour(TWorldMapCoordinate(99, 200, 7), Qt::blue);
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(99, 200, 7)), QColor(Qt::white));
}

TEST(LightMap, ALightSourceFadesOverItsLastFiveFields)
{
    TLightMap Map = surfaceMap(1.0f, 1.0f, 0.8f);
    const QColor Base = Map.getFieldColour(TWorldMapCoordinate(103, 203, 7));
    EXPECT_EQ(Base, QColor(99, 99, 127));
    Map.addLightSource(TWorldMapSubfieldCoordinate(103 * 32, 203 * 32, 7), TCreatureLight{0, Qt::white}, Everywhere);
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(103, 203, 7)), Base) << "intensity 0 lights nothing";

    Map.addLightSource(TWorldMapSubfieldCoordinate(103 * 32, 203 * 32, 7), TCreatureLight{5, QColor(255, 255, 255)},
                       Everywhere);
    EXPECT_EQ(rgb(Map.getFieldColour(TWorldMapCoordinate(103, 203, 7))), qRgb(255, 255, 255));
    EXPECT_EQ(rgb(Map.getFieldColour(TWorldMapCoordinate(104, 203, 7))), qRgb(204, 204, 204));
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(108, 203, 7)), Base) << "160 pixels away is out of reach";

    // A field without ground gets the level separator's share.
    Map.addLightSource(TWorldMapSubfieldCoordinate(110 * 32, 208 * 32, 7), TCreatureLight{5, QColor(0, 0, 255)},
                       [](const TWorldMapCoordinate& Field) { return Field != TWorldMapCoordinate(110, 208, 7); });
    EXPECT_EQ(rgb(Map.getFieldColour(TWorldMapCoordinate(110, 208, 7))), qRgb(99, 99, 204));
    EXPECT_EQ(rgb(Map.getFieldColour(TWorldMapCoordinate(111, 208, 7))), qRgb(99, 99, 204)) << "0.8 of the light";
}

TEST(LightMap, SourcesCombineByTheBrightestChannel)
{
    TLightMap Map = surfaceMap();
    const TWorldMapSubfieldCoordinate Place(105 * 32, 205 * 32, 7);
    Map.addLightSource(Place, TCreatureLight{6, QColor(255, 0, 0)}, Everywhere);
    Map.addLightSource(Place, TCreatureLight{6, QColor(0, 255, 0)}, Everywhere);
    EXPECT_EQ(rgb(Map.getFieldColour(TWorldMapCoordinate(105, 205, 7))), qRgb(255, 255, 127));
}

TEST(LightMap, InterpolationWeighsTheFourNeighbours)
{
    TLightMap Map = surfaceMap();
    Map.setFieldColour(TWorldMapCoordinate(101, 201, 7), QColor(200, 200, 200));
    Map.setFieldColour(TWorldMapCoordinate(102, 201, 7), QColor(100, 100, 100));
    Map.setFieldColour(TWorldMapCoordinate(101, 202, 7), QColor(0, 0, 0));
    Map.setFieldColour(TWorldMapCoordinate(102, 202, 7), QColor(0, 0, 0));
    EXPECT_FLOAT_EQ(Map.getInterpolatedLightness(TWorldMapSubfieldCoordinate(101 * 32, 201 * 32, 7)), 200.0f);
    EXPECT_FLOAT_EQ(Map.getInterpolatedLightness(TWorldMapSubfieldCoordinate(101 * 32 + 16, 201 * 32, 7)), 150.0f);
    EXPECT_FLOAT_EQ(Map.getInterpolatedLightness(TWorldMapSubfieldCoordinate(101 * 32 + 8, 201 * 32 + 16, 7)),
                    (200.0f * 0.75f + 100.0f * 0.25f) * 0.5f);
}

TEST(LightMap, CloudsShadeOnlyOutdoorFieldsAndOnlyWhenThereAreClouds)
{
    TLightMap Clear = surfaceMap(1.0f, 0.5f);
    EXPECT_TRUE(std::isnan(Clear.getCloudFactor(TWorldMapCoordinate(100, 200, 7))));
    EXPECT_FLOAT_EQ(Clear.getAttenuation(TWorldMapCoordinate(100, 200, 7), true), 1.0f);
    EXPECT_FLOAT_EQ(Clear.getAttenuation(TWorldMapCoordinate(100, 200, 7), false), 0.5f);
    EXPECT_FLOAT_EQ(Clear.getCloudFactor(TWorldMapCoordinate(0, 0, 7)), 0.0f) << "outside the cloud grid";

    const TLightMap Cloudy = surfaceMap(0.4f, 0.5f);
    // On floor 7 the cloud grid starts at the origin and spans 8 more fields than the map.
    for (int x = 100; x < 123; ++x)
    {
        const float Factor = Cloudy.getCloudFactor(TWorldMapCoordinate(x, 210, 7));
        EXPECT_GE(Factor, 0.4f) << x;
        EXPECT_LE(Factor, 1.0f) << x;
    }
    EXPECT_FLOAT_EQ(Cloudy.getCloudFactor(TWorldMapCoordinate(123, 210, 7)), 0.0f);

    // An indoor factor of 1 never attenuates; otherwise an indoor reset is attenuated by it.
    TLightMap Unattenuated = TLightMap(TWorldMapCoordinate(100, 200, 7), 15, 11, 1.0f, 0.5f, 1.0f, 1.0f,
                                       QColor(100, 100, 100), true);
    Unattenuated.resetFieldColour(TWorldMapCoordinate(101, 201, 7), false);
    EXPECT_EQ(Unattenuated.getFieldColour(TWorldMapCoordinate(101, 201, 7)), Unattenuated.getBaseColour(true));
    TLightMap Indoor = TLightMap(TWorldMapCoordinate(100, 200, 7), 15, 11, 0.0f, 0.5f, 1.0f, 0.5f,
                                 QColor(100, 100, 100), true);
    Indoor.resetFieldColour(TWorldMapCoordinate(101, 201, 7), false);
    EXPECT_EQ(Indoor.getFieldColour(TWorldMapCoordinate(101, 201, 7)), QColor(50, 50, 50));
    Indoor.resetFieldColour(TWorldMapCoordinate(101, 201, 7), false, false);
    EXPECT_EQ(Indoor.getFieldColour(TWorldMapCoordinate(101, 201, 7)), QColor(0, 0, 0)) << "no ambient, no light";
}

// The clouds, the attenuated resets and the lit fields, exactly as the rules give them in reals
// (QColor's 16-bit channels compared, not only the 8-bit picture).
TEST(LightMap, CloudsResetsAndSourcesHoldTheExactValuesOfTheRules)
{
    const std::int64_t Before = QDateTime::currentMSecsSinceEpoch();
    TLightMap Map(TWorldMapCoordinate(100, 200, 7), 15, 11, 0.8f, 0.7f, 0.4f, 0.5f, QColor(90, 61, 33), true);
    const std::int64_t After = QDateTime::currentMSecsSinceEpoch();
    bool Found = false;
    for (std::int64_t Moment = Before; Moment <= After && !Found; ++Moment)
    {
        Found = holdsTheSkyOf(Map, Moment % 44655500, 0.4f);
    }
    EXPECT_TRUE(Found) << "the cloud grid is the sky of a moment between " << Before << " and " << After;

    const QColor Base = Map.getBaseColour(true);
    for (const TWorldMapCoordinate& Field :
         {TWorldMapCoordinate(100, 200, 7), TWorldMapCoordinate(107, 205, 7), TWorldMapCoordinate(114, 210, 7)})
    {
        Map.resetFieldColour(Field, true);
        EXPECT_EQ(Map.getFieldColour(Field), scaledAsReals(Base, Map.getCloudFactor(Field))) << "outdoor";
        Map.resetFieldColour(Field, false);
        EXPECT_EQ(Map.getFieldColour(Field), scaledAsReals(Base, 0.4f * 0.5f)) << "indoor";
    }

    // Two sources whose colours scale to uneven channels; a field keeps each channel's brightest.
    const QColor Warm(250, 131, 17);
    const QColor Cold(23, 117, 241);
    Map.addLightSource(TWorldMapSubfieldCoordinate(104 * 32 + 5, 204 * 32 + 11, 7), TCreatureLight{7, Warm},
                       Everywhere);
    const auto NoGroundAtTheRight = [](const TWorldMapCoordinate& Field) { return Field.getX() < 110; };
    Map.addLightSource(TWorldMapSubfieldCoordinate(109 * 32, 206 * 32 + 3, 7), TCreatureLight{6, Cold},
                       NoGroundAtTheRight);
    TLightMap Unlit(TWorldMapCoordinate(100, 200, 7), 15, 11, 0.8f, 0.7f, 0.4f, 0.5f, QColor(90, 61, 33), true);
    int Lit = 0;
    for (int Row = 0; Row < 11; ++Row)
    {
        for (int Column = 0; Column < 15; ++Column)
        {
            const TWorldMapCoordinate Field(100 + Column, 200 + Row, 7);
            QColor Expected = Unlit.getFieldColour(Field);
            if (Field == TWorldMapCoordinate(100, 200, 7) || Field == TWorldMapCoordinate(107, 205, 7) ||
                Field == TWorldMapCoordinate(114, 210, 7))
            {
                Expected = scaledAsReals(Base, 0.4f * 0.5f);
            }
            const auto light = [&](int X, int Y, int Radius, const QColor& Colour, double Separator)
            {
                const int Dx = Column * 32 - X;
                const int Dy = Row * 32 - Y;
                if (Dx * Dx + Dy * Dy >= Radius * 32 * Radius * 32 || std::abs(Column - X / 32) > Radius ||
                    std::abs(Row - Y / 32) > Radius)
                {
                    return;
                }
                const double Distance = std::sqrt(static_cast<double>(Dx * Dx + Dy * Dy));
                const float Factor =
                    std::clamp(static_cast<float>((Radius * 32 - Distance) * 0.03125 / 5.0), 0.0f, 1.0f) *
                    static_cast<float>(Separator);
                const QColor Source = scaledAsReals(Colour, Factor);
                Expected = QColor::fromRgbF(std::max(Expected.redF(), Source.redF()),
                                            std::max(Expected.greenF(), Source.greenF()),
                                            std::max(Expected.blueF(), Source.blueF()), 1.0);
                ++Lit;
            };
            light(4 * 32 + 5, 4 * 32 + 11, 7, Warm, 1.0);
            light(9 * 32, 6 * 32 + 3, 6, Cold, Field.getX() < 110 ? 1.0 : 0.7f);
            EXPECT_EQ(Map.getFieldColour(Field), Expected) << Column << ", " << Row;
        }
    }
    EXPECT_GT(Lit, 100) << "the sources reach most of the map";
}

TEST(LightMap, ImageDimmingAndEdgeCopies)
{
    TLightMap Map(TWorldMapCoordinate(0, 0, 7), 3, 2, 0.0f, 0.5f, 1.0f, 1.0f, QColor(0, 0, 0), true);
    Map.setFieldColour(TWorldMapCoordinate(1, 0, 7), QColor(200, 100, 50));
    Map.setFieldColour(TWorldMapCoordinate(1, 1, 7), QColor(20, 40, 60));
    Map.copySecondColumnToFirst();
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(0, 0, 7)), QColor(200, 100, 50));
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(0, 1, 7)), QColor(20, 40, 60));
    Map.copySecondRowToFirst();
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(1, 0, 7)), QColor(20, 40, 60));
    Map.dimAll();
    EXPECT_EQ(Map.getFieldColour(TWorldMapCoordinate(1, 1, 7)), QColor(10, 20, 30));
    const QImage Image = Map.toImage();
    ASSERT_EQ(Image.size(), QSize(3, 2));
    EXPECT_EQ(Image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Image.pixel(1, 1), QColor(10, 20, 30).rgba());
}

} // namespace
