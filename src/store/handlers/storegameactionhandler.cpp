#include "store/handlers/storegameactionhandler.h"

#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionrequesttransactiondetailsfromserver.h"
#include "input/actions/gameactiontype.h"
#include "store/handlers/storeprotocolmessagehandler.h"

namespace norva::store
{

TStoreGameActionHandler::TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TStoreGameActionHandler::~TStoreGameActionHandler() = default;

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    using namespace norva::input;
    switch (pGameAction->getType())
    {
    case GameActionType::OpenStore:
        handleOpenStoreGameAction(std::dynamic_pointer_cast<TGameActionOpenStore>(pGameAction));
        return;
    case GameActionType::BuyHirelingNameOrSexChange:
        handleBuyHirelingNameOrSexChangeAction(
            std::dynamic_pointer_cast<TGameActionBuyHirelingNameOrSexChange>(pGameAction));
        return;
    case GameActionType::RequestTransactionDetailsFromServer:
        handleRequestTransactionDetailsGameAction(
            std::dynamic_pointer_cast<TGameActionRequestTransactionDetailsFromServer>(pGameAction));
        return;
    default:
        return;
    }
}

void TStoreGameActionHandler::handleOpenStoreGameAction(std::shared_ptr<norva::input::TGameActionOpenStore> pAction)
{
    if (pAction && m_pProtocolHandler)
    {
        m_pProtocolHandler->requestStoreOffers(pAction->getParameters());
    }
}

void TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction(
    std::shared_ptr<norva::input::TGameActionBuyHirelingNameOrSexChange> pAction)
{
    if (pAction && m_pProtocolHandler)
    {
        m_pProtocolHandler->requestStoreOffers(pAction->getParameters());
    }
}

void TStoreGameActionHandler::handleRequestTransactionDetailsGameAction(
    std::shared_ptr<norva::input::TGameActionRequestTransactionDetailsFromServer> pAction)
{
    if (pAction && m_pProtocolHandler)
    {
        m_pProtocolHandler->requestTransactionDetails(pAction->getTransactionID());
    }
}

} // namespace norva::store

#include "moc_storegameactionhandler.cpp"
