#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 154: thank a player for a statement in the help channel.
class TGameActionThankYou : public TGameActionSimple
{
public:
    explicit TGameActionThankYou(uint32_t StatementID);

    uint32_t getStatementID() const;

private:
    uint32_t m_StatementID;
};

} // namespace norva::input
