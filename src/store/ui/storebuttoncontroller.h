#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "shared/highlighttimer.h"
#include "shared/qtconnectionmanager.h"
#include "store/storeopenparameters.h"

#include <QObject>

#include <memory>

namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::store
{

class TStoreProtocolMessageHandler;

// Backs the button bar's store button: where the store opens when it is pressed (a deep link the
// server may set, consumed when the highlight ends), the server's sale and new indicators, and a
// ten-minute highlight when the server announces either. An indicator's highlight is protected:
// it outlasts a withdrawn deep link and ends when its time is up or the store opens. GUI thread
// only.
class TStoreButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)
    Q_PROPERTY(bool newFlag READ getNewFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ getSaleFlag NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 600000;

    explicit TStoreButtonController(QObject* pParent = nullptr);
    ~TStoreButtonController() override;

    bool isHighlighted() const { return m_HighlightTimer.isHighlighted(); }
    bool getNewFlag() const { return m_NewFlag; }
    bool getSaleFlag() const { return m_SaleFlag; }
    const norva::store::TStoreOpenParameters& getStoreDeeplink() const { return m_StoreDeeplink; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void changed();

public slots:
    // Publishes the open-store action with the current deep link.
    void onOpenStoreButtonClicked();
    // Follows the session's store protocol handler from now on; the connections to an earlier
    // session's handler are dropped first.
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void onStoreDeeplinkChanged(norva::store::TStoreOpenParameters StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    // Ends the highlight unless it is protected and Protected is false; the deep link returns to
    // the store's main page either way.
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

private:
    ::shared::THighlightTimer m_HighlightTimer{HighlightMilliseconds};
    norva::store::TStoreOpenParameters m_StoreDeeplink;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::store::TStoreProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_NewFlag = false;
    bool m_SaleFlag = false;
};

} // namespace norva::store
