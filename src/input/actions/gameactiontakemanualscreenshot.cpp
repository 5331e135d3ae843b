#include "input/actions/gameactiontakemanualscreenshot.h"

#include "input/actions/gameactiontype.h"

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
