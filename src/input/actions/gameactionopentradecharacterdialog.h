#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 284: open the character trade dialog.
class TGameActionOpenTradeCharacterDialog : public TGameActionSimple
{
public:
    TGameActionOpenTradeCharacterDialog();
};

} // namespace norva::input
