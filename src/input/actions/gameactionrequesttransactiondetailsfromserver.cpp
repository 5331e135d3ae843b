#include "input/actions/gameactionrequesttransactiondetailsfromserver.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestTransactionDetailsFromServer::TGameActionRequestTransactionDetailsFromServer(uint32_t TransactionID)
    : TGameActionSimple(GameActionType::RequestTransactionDetailsFromServer)
    , m_TransactionID(TransactionID)
{
}

uint32_t TGameActionRequestTransactionDetailsFromServer::getTransactionID() const
{
    return m_TransactionID;
}

} // namespace norva::input
