#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Types 116 (chase opponents) and 119 (secure mode): switch one tactics setting to the carried
// flag instead of toggling it.
class TGameActionTacticsFlag : public TGameActionSimple
{
public:
    TGameActionTacticsFlag(int32_t Type, bool Flag);

    bool getFlag() const;

private:
    bool m_Flag;
};

} // namespace norva::input
