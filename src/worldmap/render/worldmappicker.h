#pragma once

#include "worldmap/render/worldmappickresult.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TCreaturePlaceholderAppearanceInstance;
}

namespace norva::renderer
{
class TRenderVolumeProvider;
}

namespace norva::worldmap
{

class TWorldMapField;
class TWorldMapRenderProvider;
class TWorldMapStorage;

// A field found among several candidates.
struct TWorldMapFoundField
{
    bool found = false;
    TWorldMapCoordinate coordinate;
    std::shared_ptr<TWorldMapField> field;
};

// Answers what lies under a point of the map view: the field, the objects of that field for each
// kind of action, the creature whose figure covers the point, and how light the spot is. Points
// are map pixels, in which the field (x, y, floor) covers the 32 x 32 pixels from
// ((x + floor) * 32, (y + floor) * 32). It keeps no state of its own. GUI thread only.
class TWorldMapPicker
{
public:
    TWorldMapPicker(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                    std::shared_ptr<TWorldMapStorage> pStorage);
    virtual ~TWorldMapPicker();

    // The first lookable field among the fields under the point, the highest floor first.
    virtual TWorldMapFoundField pickFieldAt(std::int32_t X, std::int32_t Y) const;
    // The first coordinate whose field exists and has a lookable ground or bottom object.
    virtual TWorldMapFoundField findFirstLookableField(const std::vector<TWorldMapCoordinate>& Coordinates) const;
    // One field per floor of the render volume, from its first (highest) floor to its last.
    virtual std::vector<TWorldMapCoordinate> getFieldsUnderPoint(std::int32_t X, std::int32_t Y) const;
    virtual TWorldMapCoordinate getFieldAtPointOnFloor(std::int32_t X, std::int32_t Y, std::int32_t Floor) const;
    virtual TWorldMapPickResult pick(std::int32_t X, std::int32_t Y) const;
    // The placeholder of the creature whose drawn square covers the point, among the top creatures
    // of the visible fields on the viewport's floor; the first field in the storage's order wins.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pickCreatureAt(std::int32_t X,
                                                                                                std::int32_t Y) const;

private:
    static constexpr std::int32_t FieldSize = TWorldMapSubfieldCoordinate::PixelsPerField;

    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
};

} // namespace norva::worldmap
