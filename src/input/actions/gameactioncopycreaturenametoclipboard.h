#pragma once

#include "input/actions/gameactioncopytexttoclipboard.h"

namespace norva::input
{

// Type 57: a creature's name, copied as it is.
class TGameActionCopyCreatureNameToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionCopyCreatureNameToClipboard(const QString& Text);
};

} // namespace norva::input
