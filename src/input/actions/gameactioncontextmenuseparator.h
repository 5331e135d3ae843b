#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 1: a separator line between the entries of a context menu. It only ever stands in menu
// action lists; no handler acts on it.
class TGameActionContextMenuSeparator : public IGameAction
{
public:
    TGameActionContextMenuSeparator() = default;

    int32_t getType() const override;
};

} // namespace norva::input
