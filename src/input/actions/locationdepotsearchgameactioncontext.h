#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// An entry of the depot search's result list; the derived kinds tell which list.
class TLocationDepotSearchGameActionContext : public IGameActionContext
{
public:
    int32_t getIndex() const { return m_Index; }

protected:
    explicit TLocationDepotSearchGameActionContext(int32_t Index)
        : m_Index(Index)
    {
    }

private:
    int32_t m_Index;
};

} // namespace norva::input
