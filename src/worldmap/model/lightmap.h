#pragma once

#include "creatures/types/creaturelight.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QColor>
#include <QImage>

#include <QSize>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace norva::worldmap
{

// The light picture of the visible map for one frame: one colour per field of the visible area.
// Every field starts at the base light (outdoor fields shaded by drifting clouds), light sources
// brighten the fields around them, and the map's sprites are tinted by the result. Fields of other
// floors are found where they are drawn (floors are sheared).
class TLightMap
{
public:
    using TLookup = std::function<bool(const TWorldMapCoordinate&)>;

    // AmbientLevel scales the minimum light (0 to 1); CloudMinimum is the brightness under the
    // densest cloud (1: no clouds); the indoor factor is CloudMinimum x IndoorAttenuation.
    TLightMap(const TWorldMapCoordinate& Origin, std::int32_t Width, std::int32_t Height, float AmbientLevel,
              float LevelSeparatorFactor, float CloudMinimum, float IndoorAttenuation, const QColor& AmbientColour,
              bool Surface);
    virtual ~TLightMap();

    virtual TWorldMapCoordinate getOrigin() const;
    // Null outside the map.
    virtual const QColor* findFieldColour(const TWorldMapCoordinate& Field) const;
    virtual QColor* findFieldColour(const TWorldMapCoordinate& Field);
    // 0 outside the cloud grid.
    virtual float getCloudFactor(const TWorldMapCoordinate& Field) const;
    // 0 outside the map.
    virtual int getLightness(const TWorldMapCoordinate& Field) const;
    // The lightness of the four fields around a pixel, weighted by the pixel's place among them.
    virtual float getInterpolatedLightness(const TWorldMapSubfieldCoordinate& Position) const;
    // White outside the map.
    virtual QColor getFieldColour(const TWorldMapCoordinate& Field) const;
    // Ignored outside the map.
    virtual void setFieldColour(const TWorldMapCoordinate& Field, const QColor& Colour);
    // Full light up to five fields less than the intensity from the source, fading to nothing at
    // the intensity; fields for which Lookup is false get the level separator factor of it.
    virtual void addLightSource(const TWorldMapSubfieldCoordinate& Position, const creatures::TCreatureLight& Light,
                                const TLookup& Lookup);
    // The same for the fields whose entry of Kept (width x height, row by row) is not 0 alone: a
    // field whose colour is reset later in the frame keeps no trace of the light.
    void addLightSource(const TWorldMapSubfieldCoordinate& Position, const creatures::TCreatureLight& Light,
                        const TLookup& Lookup, const std::vector<char>& Kept);
    virtual void dimAll();
    virtual QColor getBaseColour(bool UseAmbient) const;
    virtual void resetFieldColour(const TWorldMapCoordinate& Field, bool UseAmbient, bool Outdoor);
    virtual void resetFieldColour(const TWorldMapCoordinate& Field, bool Outdoor);
    virtual float getAttenuation(const TWorldMapCoordinate& Field, bool Outdoor) const;
    virtual QImage toImage() const;
    // The size of toImage: width x height fields.
    QSize getSize() const { return QSize(std::max(m_Width, 0), std::max(m_Height, 0)); }
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    // A colour's red, green and blue as QColor gives them as reals.
    struct TChannels
    {
        double red;
        double green;
        double blue;
    };

    // The parts of the clouds that depend on the time alone, the same for every cell of a grid.
    struct TCloudTime
    {
        float dx;
        float dy;
        float xDrift;
        float yDrift;
        float phases[3];
    };

private:
    // Index into the field colours; -1 outside the map.
    std::int64_t fieldIndex(const TWorldMapCoordinate& Field) const;
    void addLightSourceTo(const TWorldMapSubfieldCoordinate& Position, const creatures::TCreatureLight& Light,
                          const TLookup& Lookup, const char* pKept);

    TWorldMapCoordinate m_Origin;
    TWorldMapSubfieldCoordinate m_OriginInPixels;
    std::int32_t m_Width;
    std::int32_t m_Height;
    std::int32_t m_CloudGridWidth;
    std::int32_t m_CloudGridHeight;
    std::int32_t m_CloudGridX;
    std::int32_t m_CloudGridY;
    std::uint8_t m_MinimumLight;
    QColor m_Tint;
    float m_LevelSeparatorFactor;
    float m_CloudMinimum;
    float m_IndoorFactor;
    QColor m_AmbientColour;
    std::map<bool, QColor> m_BaseColours;
    // The channels of the base colour with the ambient colour, which every attenuated reset scales.
    TChannels m_AmbientBaseChannels;
    // The last attenuation a reset scaled that base by, and the colour it made.
    float m_LastAttenuation = std::numeric_limits<float>::quiet_NaN();
    QColor m_LastAttenuatedBase;
    bool m_Surface;
    std::vector<QColor> m_FieldColours;
    // The sky of the moment the map was made; a cell of the grid is computed when it is first
    // read, most of the grid lying under roofs or outside the fields a frame resets.
    TCloudTime m_CloudTime{};
    mutable std::vector<float> m_CloudGrid;
};

} // namespace norva::worldmap
