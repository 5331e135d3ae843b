#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 6: a location the client does not name; the server looks the thing up by its type.
class TLocationUnknownContext : public IGameActionContext
{
public:
    TLocationUnknownContext() = default;

    int32_t getContextType() const override { return LocationUnknown; }
};

} // namespace norva::input
