#pragma once

#include "input/actions/locationdepotsearchgameactioncontext.h"

namespace norva::input
{

// Kind 13: an entry of the depot search's list of objects in the inbox.
class TLocationDepotSearchInboxItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    explicit TLocationDepotSearchInboxItemGameActionContext(int32_t Index)
        : TLocationDepotSearchGameActionContext(Index)
    {
    }

    int32_t getContextType() const override { return LocationDepotSearchInboxItem; }
};

} // namespace norva::input
