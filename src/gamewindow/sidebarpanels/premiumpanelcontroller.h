#pragma once

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "game/premiumfeature.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace norva::store
{
class TStoreProtocolMessageHandler;
}
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
class TPremiumMessage;
class TPremiumTimeStorage;
} // namespace norva::game
namespace norva::input
{
class IGameAction;
}
namespace norva::store
{
struct TStoreOpenParameters;
}

namespace norva::gamewindow
{

// The sidebar panel that advertises premium time: the messages of the premium features the server
// names, a maximised or minimised state and a highlight of the maximise button. Shown to free
// accounts and to premium accounts with at most three days left.
class TPremiumPanelController : public contracts::TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> premiumMessages READ getPremiumMessages NOTIFY premiumMessagesChanged FINAL)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged FINAL)
    Q_PROPERTY(bool highlightMaximizeButton READ isHighlightMaximizeButton NOTIFY highlightMaximizeButtonChanged FINAL)

public:
    static constexpr int HighlightAfterStoreLinkMs = 600000;
    static constexpr int HighlightAfterFeatureListMs = 5000;

    explicit TPremiumPanelController(std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TPremiumPanelController() override;

    // Hides the item at once: the session decides whether it shows.
    void setPanelItem(QQuickItem* pItem) override;
    void destroyPanelItem() override;
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // Replaces the storage; with one, the remaining days are taken at once and on every change.
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);
    // Switches the highlight on for Milliseconds, unless maximised or a longer highlight runs.
    void startHighlight(int Milliseconds);
    // Free accounts, and premium accounts with an end time and at most three whole days left.
    bool shouldShowPanel() const;

    const QList<QObject*>& getPremiumMessages() const { return m_PremiumMessages; }
    bool isMaximized() const { return m_IsMaximized; }
    bool isHighlightMaximizeButton() const { return m_HighlightMaximizeButton; }
    const QTimer& getHighlightTimer() const { return m_HighlightTimer; }

    Q_INVOKABLE void maximizePanel();
    Q_INVOKABLE void minimizePanel();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    void isVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onNewPremiumFeatureList(std::vector<norva::game::EPremiumFeature> Features);
    void onStoreDeeplinkChanged(const norva::store::TStoreOpenParameters& Parameters);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

private:
    void setMaximized(bool Maximized);
    void setHighlight(bool Highlight);
    void minimizeAndShow();
    bool isFreeAccountWithoutEndTime() const;

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::map<std::uint8_t, std::shared_ptr<norva::game::TPremiumMessage>> m_Messages;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::store::TStoreProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumTimeConnection;
    QMetaObject::Connection m_VisibleConnection;
    QList<QObject*> m_PremiumMessages;
    bool m_IsMaximized = false;
    bool m_HighlightMaximizeButton = false;
    QTimer m_HighlightTimer;
};

} // namespace norva::gamewindow
