#pragma once

#include "input/actions/gameactioncopytexttoclipboard.h"

namespace norva::input
{

// Type 56: a chat line the player copies. It may hold another player's link, so it is treated
// as untrusted text.
class TGameActionCopyChatEntryToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionCopyChatEntryToClipboard(const QString& Text);
};

} // namespace norva::input
