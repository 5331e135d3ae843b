#include "input/actions/gameactionopencyclopedia.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenCyclopedia::TGameActionOpenCyclopedia(
    int32_t Tab, quint16 ObjectTypeID, const std::optional<norva::worldmap::TWorldMapCoordinate>& MapCoordinate,
    float MapScale)
    : TGameActionSimple(GameActionType::OpenCyclopedia)
    , m_Tab(Tab)
    , m_ObjectTypeID(ObjectTypeID)
    , m_MapCoordinate(MapCoordinate)
    , m_MapScale(MapScale)
{
}

int32_t TGameActionOpenCyclopedia::getTab() const
{
    return m_Tab;
}

quint16 TGameActionOpenCyclopedia::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

const std::optional<norva::worldmap::TWorldMapCoordinate>& TGameActionOpenCyclopedia::getMapCoordinate() const
{
    return m_MapCoordinate;
}

float TGameActionOpenCyclopedia::getMapScale() const
{
    return m_MapScale;
}

} // namespace norva::input
