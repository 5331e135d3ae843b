#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 115: the attitude towards other players (0 dove, 1 white hand, 2 yellow hand, 3 red fist).
class TGameActionSetPvPMode : public TGameActionSimple
{
public:
    explicit TGameActionSetPvPMode(int32_t PvPMode);

    int32_t getPvPMode() const;

private:
    int32_t m_PvPMode;
};

} // namespace norva::input
