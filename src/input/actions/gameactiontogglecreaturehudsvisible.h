#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 99: show or hide the names and bars above the creatures.
class TGameActionToggleCreatureHudsVisible : public TGameActionSimple
{
public:
    TGameActionToggleCreatureHudsVisible();
};

} // namespace norva::input
