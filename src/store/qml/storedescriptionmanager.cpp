#include "store/qml/storedescriptionmanager.h"

#include "game/sessioninterface/igamesession.h"
#include "store/handlers/storeprotocolmessagehandler.h"

namespace norva::store
{

TStoreDescriptionManager::TStoreDescriptionManager(QObject* pParent)
    : QObject(pParent)
{
}

TStoreDescriptionManager::~TStoreDescriptionManager() = default;

void TStoreDescriptionManager::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    // The old session's handler answers no more.
    m_RequestsInFlight.clear();
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<TStoreProtocolMessageHandler>())
    {
        m_SessionConnections.add(connect(pHandler.get(), &TStoreProtocolMessageHandler::storeOfferDescriptionReceived,
                                         this, &TStoreDescriptionManager::onOfferDescriptionReceived));
    }
}

std::optional<TStoreOfferDescription> TStoreDescriptionManager::findDescription(TOfferID OfferId) const
{
    const auto It = m_Descriptions.constFind(OfferId);
    if (It == m_Descriptions.constEnd())
    {
        return std::nullopt;
    }
    return It.value();
}

void TStoreDescriptionManager::requestDescription(TOfferID OfferId)
{
    const auto pHandler = m_SessionParts.get<TStoreProtocolMessageHandler>();
    if (!pHandler || m_RequestsInFlight.contains(OfferId))
    {
        return;
    }
    m_RequestsInFlight.insert(OfferId);
    pHandler->requestOfferDescription(OfferId);
}

void TStoreDescriptionManager::clearDescriptions()
{
    m_Descriptions.clear();
    m_RequestsInFlight.clear();
}

void TStoreDescriptionManager::onOfferDescriptionReceived(TOfferID OfferID, TStoreOfferDescription Description)
{
    m_RequestsInFlight.remove(OfferID);
    m_Descriptions.insert(OfferID, Description);
    emit offerDescriptionLoaded(OfferID);
}

} // namespace norva::store

#include "moc_storedescriptionmanager.cpp"
