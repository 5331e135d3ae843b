#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 229: ask the server for the balance of one resource (gold, bank, prey cards, forge dust, ...).
class TGameActionRequestResourceBalance : public TGameActionSimple
{
public:
    explicit TGameActionRequestResourceBalance(int32_t ResourceType);

    int32_t getResourceType() const;

private:
    int32_t m_ResourceType;
};

} // namespace norva::input
