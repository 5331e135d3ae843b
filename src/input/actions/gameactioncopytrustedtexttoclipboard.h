#pragma once

#include "input/actions/gameactioncopytexttoclipboard.h"

namespace norva::input
{

// Type 140: a text of the client's own (or one the player confirmed), copied as it is.
class TGameActionCopyTrustedTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionCopyTrustedTextToClipboard(const QString& Text);
};

} // namespace norva::input
