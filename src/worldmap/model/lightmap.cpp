#include "worldmap/model/lightmap.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace norva::worldmap
{

namespace
{

constexpr std::int32_t PixelsPerField = TWorldMapSubfieldCoordinate::PixelsPerField;
constexpr int LastSurfaceFloor = 7;
// Clouds drift around the grid of the visible fields with four fields to spare on every side.
constexpr std::int32_t CloudMargin = 8;
constexpr std::int64_t CloudTimePeriod = 44655500;
// Full light reaches this many fields less far than a source's intensity.
constexpr float FadingFields = 5.0f;

struct TCloudWave
{
    float period;
    float kx;
    float ky;
    float amplitude;
};

constexpr TCloudWave CloudWaves[] = {
    {15500.0f, 0.5f, 1.0f, 0.25f},
    {21500.0f, 0.25f, -0.25f, 0.5f},
    {33500.0f, 0.125f, 0.25f, 1.0f},
};

TLightMap::TCloudTime cloudTime(std::int64_t Time)
{
    const float T = static_cast<float>(Time);
    const float Seconds = T * 0.001f;
    TLightMap::TCloudTime Result{
        Seconds * 0.5f, std::sin(Seconds / 60.0f * 0.5f) * 120.0f, T / 950.0f, T / 10000.0f, {}};
    static_assert(std::size(CloudWaves) == std::size(Result.phases));
    for (std::size_t Index = 0; Index < std::size(CloudWaves); ++Index)
    {
        const TCloudWave& Wave = CloudWaves[Index];
        Result.phases[Index] = static_cast<float>(std::fmod(T, Wave.period)) / Wave.period * 3.14f * 2.0f;
    }
    return Result;
}

// The brightness of the sky at a place and time: between the cloud minimum and 1.
float clouds(float X, float Y, const TLightMap::TCloudTime& Time, float CloudMinimum)
{
    const float Xs = X - Time.xDrift;
    const float Ys = Y - Time.yDrift;
    float Sum = 0.0f;
    for (std::size_t Index = 0; Index < std::size(CloudWaves); ++Index)
    {
        const TCloudWave& Wave = CloudWaves[Index];
        Sum += std::sin(Xs * Wave.kx + Time.phases[Index] + Ys * Wave.ky) * Wave.amplitude;
    }
    float Value = Sum * 1.5f;
    Value = std::min(Value, 0.0f);
    Value = std::max(Value, -1.0f);
    return (Value + 1.0f) * (1.0f - CloudMinimum) + CloudMinimum;
}

TLightMap::TChannels channels(const QColor& Colour)
{
    return {Colour.redF(), Colour.greenF(), Colour.blueF()};
}

QColor scaled(const TLightMap::TChannels& Channels, double Factor)
{
    const auto channel = [Factor](double Value) { return std::clamp(Value * Factor, 0.0, 1.0); };
    return QColor::fromRgbF(channel(Channels.red), channel(Channels.green), channel(Channels.blue), 1.0);
}

QColor scaled(const QColor& Colour, double Factor)
{
    return scaled(channels(Colour), Factor);
}

} // namespace

TLightMap::TLightMap(const TWorldMapCoordinate& Origin, std::int32_t Width, std::int32_t Height, float AmbientLevel,
                     float LevelSeparatorFactor, float CloudMinimum, float IndoorAttenuation,
                     const QColor& AmbientColour, bool Surface)
    : m_Origin(Origin)
    , m_OriginInPixels(Origin.getX() * PixelsPerField, Origin.getY() * PixelsPerField, Origin.getZ())
    , m_Width(Width)
    , m_Height(Height)
    , m_CloudGridWidth(Width + CloudMargin)
    , m_CloudGridHeight(Height + CloudMargin)
    , m_CloudGridX(Origin.getX() + Origin.getZ() - LastSurfaceFloor)
    , m_CloudGridY(Origin.getY() + Origin.getZ() - LastSurfaceFloor)
    , m_MinimumLight(static_cast<std::uint8_t>(AmbientLevel * 127.0f))
    , m_Tint(Surface ? QColor(200, 200, 255) : QColor(255, 255, 255))
    , m_LevelSeparatorFactor(LevelSeparatorFactor)
    , m_CloudMinimum(CloudMinimum)
    , m_IndoorFactor(CloudMinimum * IndoorAttenuation)
    , m_AmbientColour(AmbientColour)
    , m_Surface(Surface)
{
    const std::size_t FieldCount = Width > 0 && Height > 0 ? static_cast<std::size_t>(Width) * Height : 0;
    m_FieldColours.assign(FieldCount, getBaseColour(Surface));
    m_BaseColours[false] = getBaseColour(false);
    m_BaseColours[true] = getBaseColour(true);
    m_AmbientBaseChannels = channels(m_BaseColours[true]);
    const std::size_t CloudCount = m_CloudGridWidth > 0 && m_CloudGridHeight > 0
                                       ? static_cast<std::size_t>(m_CloudGridWidth) * m_CloudGridHeight
                                       : 0;
    m_CloudGrid.assign(CloudCount, std::numeric_limits<float>::quiet_NaN());
    if (m_CloudMinimum != 1.0f)
    {
        m_CloudTime = cloudTime(QDateTime::currentMSecsSinceEpoch() % CloudTimePeriod);
    }
}

TLightMap::~TLightMap() = default;

TWorldMapCoordinate TLightMap::getOrigin() const
{
    return m_Origin;
}

std::int64_t TLightMap::fieldIndex(const TWorldMapCoordinate& Field) const
{
    const std::int32_t Shear = Field.getZ() - m_Origin.getZ();
    const std::int32_t Column = Field.getX() + Shear - m_Origin.getX();
    const std::int32_t Row = Field.getY() + Shear - m_Origin.getY();
    if (Column < 0 || Column >= m_Width || Row < 0 || Row >= m_Height)
    {
        return -1;
    }
    return static_cast<std::int64_t>(Row) * m_Width + Column;
}

const QColor* TLightMap::findFieldColour(const TWorldMapCoordinate& Field) const
{
    const std::int64_t Index = fieldIndex(Field);
    return Index < 0 ? nullptr : &m_FieldColours[static_cast<std::size_t>(Index)];
}

QColor* TLightMap::findFieldColour(const TWorldMapCoordinate& Field)
{
    const std::int64_t Index = fieldIndex(Field);
    return Index < 0 ? nullptr : &m_FieldColours[static_cast<std::size_t>(Index)];
}

float TLightMap::getCloudFactor(const TWorldMapCoordinate& Field) const
{
    const std::int32_t Column = Field.getX() - m_CloudGridX;
    const std::int32_t Row = Field.getY() - m_CloudGridY;
    if (Column < 0 || Column >= m_CloudGridWidth || Row < 0 || Row >= m_CloudGridHeight)
    {
        return 0.0f;
    }
    float& Factor = m_CloudGrid[static_cast<std::size_t>(Row) * m_CloudGridWidth + Column];
    // A computed cell is never NaN; without clouds the grid keeps its NaN values.
    if (std::isnan(Factor) && m_CloudMinimum != 1.0f)
    {
        Factor = clouds(static_cast<float>(Field.getX()) + m_CloudTime.dx,
                        static_cast<float>(Field.getY()) + m_CloudTime.dy, m_CloudTime, m_CloudMinimum);
    }
    return Factor;
}

int TLightMap::getLightness(const TWorldMapCoordinate& Field) const
{
    const QColor* pColour = findFieldColour(Field);
    return pColour ? pColour->lightness() : 0;
}

float TLightMap::getInterpolatedLightness(const TWorldMapSubfieldCoordinate& Position) const
{
    const std::int32_t Column = Position.getX() / PixelsPerField;
    const std::int32_t Row = Position.getY() / PixelsPerField;
    const float Fx = static_cast<float>(Position.getX() % PixelsPerField) * 0.03125f;
    const float Fy = static_cast<float>(Position.getY() % PixelsPerField) * 0.03125f;
    const auto lightness = [&](std::int32_t X, std::int32_t Y)
    { return static_cast<float>(getLightness(TWorldMapCoordinate(X, Y, Position.getZ()))); };
    return lightness(Column, Row) * (1 - Fx) * (1 - Fy) + lightness(Column + 1, Row) * Fx * (1 - Fy) +
           lightness(Column, Row + 1) * (1 - Fx) * Fy + lightness(Column + 1, Row + 1) * Fx * Fy;
}

QColor TLightMap::getFieldColour(const TWorldMapCoordinate& Field) const
{
    const QColor* pColour = findFieldColour(Field);
    return pColour ? *pColour : QColor(Qt::white);
}

void TLightMap::setFieldColour(const TWorldMapCoordinate& Field, const QColor& Colour)
{
    if (QColor* pColour = findFieldColour(Field))
    {
        *pColour = Colour;
    }
}

void TLightMap::addLightSource(const TWorldMapSubfieldCoordinate& Position, const creatures::TCreatureLight& Light,
                               const TLookup& Lookup)
{
    addLightSourceTo(Position, Light, Lookup, nullptr);
}

void TLightMap::addLightSource(const TWorldMapSubfieldCoordinate& Position, const creatures::TCreatureLight& Light,
                               const TLookup& Lookup, const std::vector<char>& Kept)
{
    if (Kept.size() != m_FieldColours.size())
    {
        throw std::invalid_argument("the kept fields do not match the light map");
    }
    addLightSourceTo(Position, Light, Lookup, Kept.data());
}

void TLightMap::addLightSourceTo(const TWorldMapSubfieldCoordinate& Position, const creatures::TCreatureLight& Light,
                                 const TLookup& Lookup, const char* pKept)
{
    const std::int32_t Radius = Light.intensity;
    if (Radius == 0)
    {
        return;
    }
    // The floor difference counts one pixel per floor.
    const std::int32_t Dz = Position.getZ() - m_Origin.getZ();
    const std::int32_t Ex = Position.getX() - m_Origin.getX() * PixelsPerField + Dz;
    const std::int32_t Ey = Position.getY() - m_Origin.getY() * PixelsPerField + Dz;
    const std::int32_t Cx = Ex / PixelsPerField;
    const std::int32_t Cy = Ey / PixelsPerField;
    const std::int64_t RadiusInPixels = static_cast<std::int64_t>(Radius) * PixelsPerField;
    const TChannels LightChannels = channels(Light.color);
    for (std::int32_t Row = std::max(Cy - Radius, 0); Row <= std::min(Cy + Radius, m_Height - 1); ++Row)
    {
        for (std::int32_t Column = std::max(Cx - Radius, 0); Column <= std::min(Cx + Radius, m_Width - 1); ++Column)
        {
            const std::size_t Index = static_cast<std::size_t>(Row) * m_Width + Column;
            if (pKept != nullptr && pKept[Index] == 0)
            {
                continue;
            }
            const std::int64_t DistanceX = static_cast<std::int64_t>(Column) * PixelsPerField - Ex;
            const std::int64_t DistanceY = static_cast<std::int64_t>(Row) * PixelsPerField - Ey;
            const std::int64_t DistanceSquared = DistanceX * DistanceX + DistanceY * DistanceY;
            if (DistanceSquared >= RadiusInPixels * RadiusInPixels)
            {
                continue;
            }
            float Factor = static_cast<float>(
                (static_cast<double>(RadiusInPixels) - std::sqrt(static_cast<double>(DistanceSquared))) * 0.03125 /
                FadingFields);
            Factor = std::clamp(Factor, 0.0f, 1.0f);
            if (!Lookup(TWorldMapCoordinate(m_Origin.getX() + Column, m_Origin.getY() + Row, Position.getZ())))
            {
                Factor *= m_LevelSeparatorFactor;
            }
            QColor& Colour = m_FieldColours[Index];
            // Both colours hold 16-bit channels, so the brighter of two channels as reals is the
            // larger of the two 16-bit values, and the colour made from it holds that value.
            const QRgba64 Source = scaled(LightChannels, Factor).rgba64();
            const QRgba64 Current = Colour.rgba64();
            Colour =
                QColor::fromRgba64(std::max(Current.red(), Source.red()), std::max(Current.green(), Source.green()),
                                   std::max(Current.blue(), Source.blue()));
        }
    }
}

void TLightMap::dimAll()
{
    // Most fields hold the colour of the field before them.
    QColor Last;
    QColor LastDimmed;
    bool HasLast = false;
    for (QColor& Colour : m_FieldColours)
    {
        if (!HasLast || Colour != Last)
        {
            Last = Colour;
            LastDimmed = scaled(Colour, m_LevelSeparatorFactor);
            HasLast = true;
        }
        Colour = LastDimmed;
    }
}

QColor TLightMap::getBaseColour(bool UseAmbient) const
{
    const QColor Ambient = UseAmbient ? m_AmbientColour : QColor(Qt::black);
    const int Minimum = m_MinimumLight * (255 - Ambient.red()) / 255;
    const auto channel = [Minimum](int Tint, int Ambient) { return std::min(Tint * Minimum / 255 + Ambient, 255); };
    return QColor(channel(m_Tint.red(), Ambient.red()), channel(m_Tint.green(), Ambient.green()),
                  channel(m_Tint.blue(), Ambient.blue()));
}

void TLightMap::resetFieldColour(const TWorldMapCoordinate& Field, bool UseAmbient, bool Outdoor)
{
    const auto It = m_BaseColours.find(UseAmbient);
    if (It == m_BaseColours.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    if (m_IndoorFactor != 1.0f && UseAmbient)
    {
        // Runs of fields share an attenuation (the indoor factor, a clear sky); a NaN never
        // matches, so the first reset always scales.
        const float Attenuation = getAttenuation(Field, Outdoor);
        if (!(Attenuation == m_LastAttenuation))
        {
            m_LastAttenuation = Attenuation;
            m_LastAttenuatedBase = scaled(m_AmbientBaseChannels, Attenuation);
        }
        setFieldColour(Field, m_LastAttenuatedBase);
        return;
    }
    setFieldColour(Field, It->second);
}

void TLightMap::resetFieldColour(const TWorldMapCoordinate& Field, bool Outdoor)
{
    resetFieldColour(Field, m_Surface, Outdoor);
}

float TLightMap::getAttenuation(const TWorldMapCoordinate& Field, bool Outdoor) const
{
    if (Outdoor)
    {
        return m_CloudMinimum == 1.0f ? 1.0f : getCloudFactor(Field);
    }
    return m_IndoorFactor;
}

QImage TLightMap::toImage() const
{
    QImage Image(std::max(m_Width, 0), std::max(m_Height, 0), QImage::Format_ARGB32_Premultiplied);
    for (std::int32_t Row = 0; Row < m_Height; ++Row)
    {
        for (std::int32_t Column = 0; Column < m_Width; ++Column)
        {
            Image.setPixel(Column, Row, m_FieldColours[static_cast<std::size_t>(Row) * m_Width + Column].rgba());
        }
    }
    return Image;
}

void TLightMap::copySecondColumnToFirst()
{
    if (m_Width < 2)
    {
        return;
    }
    for (std::int32_t Row = 0; Row < m_Height; ++Row)
    {
        m_FieldColours[static_cast<std::size_t>(Row) * m_Width] =
            m_FieldColours[static_cast<std::size_t>(Row) * m_Width + 1];
    }
}

void TLightMap::copySecondRowToFirst()
{
    if (m_Height < 2)
    {
        return;
    }
    std::copy(m_FieldColours.begin() + m_Width, m_FieldColours.begin() + 2 * m_Width, m_FieldColours.begin());
}

} // namespace norva::worldmap
