#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 106: show the chat tab to the left of the current one.
class TGameActionDisplayPreviousChatChannelTab : public TGameActionSimple
{
public:
    TGameActionDisplayPreviousChatChannelTab();
};

} // namespace norva::input
