#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 75: switch the game window into targeting mode; the pick comes back as type 76, the end of
// the mode as type 77.
class TGameActionStartTargetSelection : public TGameActionSimple
{
public:
    TGameActionStartTargetSelection();
};

} // namespace norva::input
