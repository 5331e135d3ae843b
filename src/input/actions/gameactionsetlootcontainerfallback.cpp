#include "input/actions/gameactionsetlootcontainerfallback.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetLootContainerFallback::TGameActionSetLootContainerFallback(bool UseMainBackpack)
    : TGameActionSimple(GameActionType::SetLootContainerFallback)
    , m_UseMainBackpack(UseMainBackpack)
{
}

bool TGameActionSetLootContainerFallback::isUseMainBackpack() const
{
    return m_UseMainBackpack;
}

} // namespace norva::input
