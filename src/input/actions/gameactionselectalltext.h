#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 137: select the whole text of the chat channel or field that has the focus.
class TGameActionSelectAllText : public TGameActionSimple
{
public:
    TGameActionSelectAllText();
};

} // namespace norva::input
