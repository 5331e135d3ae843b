#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 113: switch the party's shared experience on or off.
class TGameActionSetSharedExperience : public TGameActionSimple
{
public:
    explicit TGameActionSetSharedExperience(bool Enabled);

    bool isEnabled() const;

private:
    bool m_Enabled;
};

} // namespace norva::input
