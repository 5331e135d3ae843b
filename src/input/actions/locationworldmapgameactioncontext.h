#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 3: the world map as a whole.
class TLocationWorldMapGameActionContext : public IGameActionContext
{
public:
    TLocationWorldMapGameActionContext() = default;

    int32_t getContextType() const override { return LocationWorldMap; }
};

} // namespace norva::input
