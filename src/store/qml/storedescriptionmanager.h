#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"
#include "store/offerid.h"
#include "store/storerecords.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

namespace norva::game
{
class IGameSession;
}

namespace norva::store
{

class TStoreProtocolMessageHandler;

// The offer descriptions received so far, asked for one at a time when an offer is first shown.
// At most one request per offer is in flight: it ends when the description arrives, the store
// dialog closes or the session changes. GUI thread only.
class TStoreDescriptionManager : public QObject
{
    Q_OBJECT

public:
    explicit TStoreDescriptionManager(QObject* pParent = nullptr);
    ~TStoreDescriptionManager() override;

    // Follows the new session's store handler; the descriptions received so far stay.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    std::optional<TStoreOfferDescription> findDescription(TOfferID OfferId) const;
    // Asks the current session's store handler, unless a request for the offer is in flight.
    virtual void requestDescription(TOfferID OfferId);
    // Called whenever the store dialog closes.
    void clearDescriptions();

signals:
    void offerDescriptionLoaded(norva::store::TOfferID OfferID);

private slots:
    void onOfferDescriptionReceived(norva::store::TOfferID OfferID, norva::store::TStoreOfferDescription Description);

private:
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::store::TStoreProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    QHash<TOfferID, TStoreOfferDescription> m_Descriptions;
    QSet<TOfferID> m_RequestsInFlight;
};

} // namespace norva::store
