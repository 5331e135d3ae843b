#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 278: ask the server for the details of one store transaction.
class TGameActionRequestTransactionDetailsFromServer : public TGameActionSimple
{
public:
    explicit TGameActionRequestTransactionDetailsFromServer(uint32_t TransactionID);

    uint32_t getTransactionID() const;

private:
    uint32_t m_TransactionID;
};

} // namespace norva::input
