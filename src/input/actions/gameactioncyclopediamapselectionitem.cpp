#include "input/actions/gameactioncyclopediamapselectionitem.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionCyclopediaMapSelectionItem::TGameActionCyclopediaMapSelectionItem(
    const worldmap::TWorldMapArea& Area, const worldmap::TGenericWorldMapAreaData& AreaData)
    : TGameActionSimple(GameActionType::CyclopediaMapSelectionItem)
    , m_Area(Area)
    , m_AreaData(AreaData)
{
}

const worldmap::TWorldMapArea& TGameActionCyclopediaMapSelectionItem::getArea() const
{
    return m_Area;
}

const worldmap::TGenericWorldMapAreaData& TGameActionCyclopediaMapSelectionItem::getAreaData() const
{
    return m_AreaData;
}

} // namespace norva::input
