#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 226: fetch the compendium news again.
class TGameActionRefreshCompendiumNews : public IGameAction
{
public:
    int32_t getType() const override;
};

} // namespace norva::input
