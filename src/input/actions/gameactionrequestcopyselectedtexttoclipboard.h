#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 138: copy the selected chat text; the chat answers with a clipboard action.
class TGameActionRequestCopySelectedTextToClipboard : public TGameActionSimple
{
public:
    TGameActionRequestCopySelectedTextToClipboard();
};

} // namespace norva::input
