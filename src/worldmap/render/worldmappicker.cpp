#include "worldmap/render/worldmappicker.h"

#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

namespace norva::worldmap
{

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                 std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                 std::shared_ptr<TWorldMapStorage> pStorage)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pStorage(std::move(pStorage))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

TWorldMapFoundField TWorldMapPicker::pickFieldAt(std::int32_t X, std::int32_t Y) const
{
    return findFirstLookableField(getFieldsUnderPoint(X, Y));
}

TWorldMapFoundField TWorldMapPicker::findFirstLookableField(const std::vector<TWorldMapCoordinate>& Coordinates) const
{
    for (const TWorldMapCoordinate& Coordinate : Coordinates)
    {
        std::shared_ptr<TWorldMapField> pField = m_pStorage->getField(Coordinate);
        if (pField && pField->hasLookableGroundOrBottom())
        {
            return {true, Coordinate, std::move(pField)};
        }
    }
    return {};
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::getFieldsUnderPoint(std::int32_t X, std::int32_t Y) const
{
    const TWorldMapCuboid Volume = m_pRenderVolumeProvider->getVolume();
    const std::int32_t FirstFloor = Volume.getHighestTopLeftCoordinate().getZ();
    const std::int32_t FloorCount = Volume.getExtent().getZ();
    std::vector<TWorldMapCoordinate> Fields;
    Fields.reserve(FloorCount > 0 ? static_cast<std::size_t>(FloorCount) : 0);
    for (std::int32_t Floor = FirstFloor; Floor < FirstFloor + FloorCount; ++Floor)
    {
        Fields.push_back(getFieldAtPointOnFloor(X, Y, Floor));
    }
    return Fields;
}

TWorldMapCoordinate TWorldMapPicker::getFieldAtPointOnFloor(std::int32_t X, std::int32_t Y, std::int32_t Floor) const
{
    // Integer division truncates toward zero, as the map's own conversion does.
    return TWorldMapCoordinate((X - FieldSize * Floor) / FieldSize, (Y - FieldSize * Floor) / FieldSize, Floor);
}

TWorldMapPickResult TWorldMapPicker::pick(std::int32_t X, std::int32_t Y) const
{
    TWorldMapPickResult Result;
    const TWorldMapFoundField Found = pickFieldAt(X, Y);
    if (!Found.found)
    {
        return Result;
    }
    const TWorldMapField& Field = *Found.field;
    Result.picked = true;
    Result.pickedField = Found.coordinate;
    Result.pointField = getFieldAtPointOnFloor(X, Y, m_pRenderVolumeProvider->getViewport()->getFloor());
    Result.light = m_pRenderProvider->getLightLevelAtField(Result.pointField);
    Result.walkability = Field.getWalkability();
    Result.topLookObject = Field.getTopLookObject();
    Result.topUseObject = Field.getTopUseObject();
    Result.topMoveObject = Field.getTopMoveObject();
    Result.topUseTarget = Field.getTopUseTarget();
    Result.topCorpseContainer = Field.getTopCorpseContainer();
    if (const auto pCreature = Field.getTopCreature())
    {
        Result.topCreature = {Field.getStackPosition(pCreature), pCreature};
    }
    return Result;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
TWorldMapPicker::pickCreatureAt(std::int32_t X, std::int32_t Y) const
{
    const auto pViewport = m_pRenderVolumeProvider->getViewport();
    const std::int32_t Floor = pViewport->getFloor();
    const std::int32_t PointX = X - FieldSize * Floor;
    const std::int32_t PointY = Y - FieldSize * Floor;
    for (const auto& [Coordinate, pField] : m_pStorage->getFieldsInCuboid(pViewport->getVisibleArea()))
    {
        if (!pField)
        {
            continue;
        }
        auto pPlaceholder = pField->getTopCreature();
        const auto pCreature = pPlaceholder ? pPlaceholder->getCreature() : nullptr;
        if (!pCreature)
        {
            continue;
        }
        const TWorldMapSubfieldCoordinate Sprite = pCreature->getSpriteSubfieldPosition();
        if (PointX >= Sprite.getX() && PointX < Sprite.getX() + FieldSize && PointY >= Sprite.getY() &&
            PointY < Sprite.getY() + FieldSize)
        {
            return pPlaceholder;
        }
    }
    return nullptr;
}

} // namespace norva::worldmap
