#include "input/actions/gameactionsetsharedexperience.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetSharedExperience::TGameActionSetSharedExperience(bool Enabled)
    : TGameActionSimple(GameActionType::SetSharedExperience)
    , m_Enabled(Enabled)
{
}

bool TGameActionSetSharedExperience::isEnabled() const
{
    return m_Enabled;
}

} // namespace norva::input
