#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 98: remove the oldest message shown over the world map.
class TGameActionClearOldestMessageFromMapwindow : public TGameActionSimple
{
public:
    TGameActionClearOldestMessageFromMapwindow();
};

} // namespace norva::input
