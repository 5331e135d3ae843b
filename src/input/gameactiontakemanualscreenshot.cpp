#include "input/gameactiontakemanualscreenshot.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionTakeManualScreenshot::TGameActionTakeManualScreenshot() {}

int32_t TGameActionTakeManualScreenshot::getType() const
{
    return GameActionType::TakeManualScreenshot;
}

bool TGameActionTakeManualScreenshot::isManualScreenshot() const
{
    return true;
}

} // namespace norva::input
