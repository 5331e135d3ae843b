#pragma once

#include "input/actions/gameactioncopytexttoclipboard.h"

namespace norva::input
{

// Type 141: asks the player to confirm copying a text that may contain a link; the link-copy
// warning copies it on confirmation.
class TGameActionRequestConformationForCopyingTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionRequestConformationForCopyingTextToClipboard(const QString& Text);
};

} // namespace norva::input
