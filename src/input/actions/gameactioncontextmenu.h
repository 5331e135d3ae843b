#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 2: offered where a context menu can be opened; the consumer that picks it shows the menu
// instead of publishing it. No handler acts on it.
class TGameActionContextMenu : public IGameAction
{
public:
    TGameActionContextMenu() = default;

    int32_t getType() const override;
};

} // namespace norva::input
