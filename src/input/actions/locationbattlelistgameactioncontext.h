#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 2: the battle list.
class TLocationBattleListGameActionContext : public IGameActionContext
{
public:
    TLocationBattleListGameActionContext() = default;

    int32_t getContextType() const override { return LocationBattleList; }
};

} // namespace norva::input
