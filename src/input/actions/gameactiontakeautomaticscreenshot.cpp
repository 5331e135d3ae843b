#include "input/actions/gameactiontakeautomaticscreenshot.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionTakeAutomaticScreenshot::TGameActionTakeAutomaticScreenshot(uint8_t EventType)
    : TGameActionSimple(GameActionType::TakeAutomaticScreenshot)
    , m_EventType(EventType)
{
}

uint8_t TGameActionTakeAutomaticScreenshot::getEventType() const
{
    return m_EventType;
}

} // namespace norva::input
