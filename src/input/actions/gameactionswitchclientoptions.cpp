#include "input/actions/gameactionswitchclientoptions.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSwitchClientOptions::TGameActionSwitchClientOptions(int32_t OptionsMode)
    : TGameActionSimple(GameActionType::SwitchClientOptions)
    , m_OptionsMode(OptionsMode)
{
}

int32_t TGameActionSwitchClientOptions::getOptionsMode() const
{
    return m_OptionsMode;
}

} // namespace norva::input
