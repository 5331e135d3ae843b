#include "input/actions/gameactionshowlenshelp.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowLenshelp::TGameActionShowLenshelp(int32_t LenshelpID, const worldmap::TWorldMapCoordinate& Coordinate,
                                                 const QRectF& TriggerRectangle)
    : TGameActionSimple(GameActionType::ShowLenshelpForObject)
    , m_LenshelpID(LenshelpID)
    , m_Coordinate(Coordinate)
    , m_TriggerRectangle(TriggerRectangle)
{
}

int32_t TGameActionShowLenshelp::getLenshelpID() const
{
    return m_LenshelpID;
}

const worldmap::TWorldMapCoordinate& TGameActionShowLenshelp::getCoordinate() const
{
    return m_Coordinate;
}

const QRectF& TGameActionShowLenshelp::getTriggerRectangle() const
{
    return m_TriggerRectangle;
}

void TGameActionShowLenshelp::setTriggerRectangle(const QRectF& TriggerRectangle)
{
    m_TriggerRectangle = TriggerRectangle;
}

} // namespace norva::input
