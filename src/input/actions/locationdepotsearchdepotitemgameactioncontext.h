#pragma once

#include "input/actions/locationdepotsearchgameactioncontext.h"

namespace norva::input
{

// Kind 12: an entry of the depot search's list of objects in the depot.
class TLocationDepotSearchDepotItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    explicit TLocationDepotSearchDepotItemGameActionContext(int32_t Index)
        : TLocationDepotSearchGameActionContext(Index)
    {
    }

    int32_t getContextType() const override { return LocationDepotSearchDepotItem; }
};

} // namespace norva::input
