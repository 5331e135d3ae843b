#pragma once

#include "gamewindow/actionbars/actionbartables.h"

#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace norva::config
{
class TClientOptions;
}

namespace norva::chat
{
class TChatModeManager;
}

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

class TActionBarController;

// The action bars of one side of the game window: creates and removes its bars as their show
// options and the side's show option say, toggles them on request, locks the side, and hands
// the session and the frame step to its bars. The side item's property "controller" holds it.
class TActionBarManager : public QObject
{
    Q_OBJECT

    Q_PROPERTY(uint actionBarCount READ getActionBarCount NOTIFY numberOfActionBarsChanged FINAL)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged FINAL)

public:
    // A position other than 0, 1 or 2 throws std::invalid_argument.
    TActionBarManager(QQuickItem* pSideItem, QQmlEngine* pEngine,
                      std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                      std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager, EActionBarPosition Position,
                      QQuickItem* pGameWindowItem = nullptr,
                      std::shared_ptr<norva::input::TEventFilterManager> EventFilterManager = nullptr);
    ~TActionBarManager() override;

    uint getActionBarCount() const { return static_cast<uint>(m_Bars.size()); }
    bool isLocked() const;
    EActionBarPosition getPosition() const { return m_Position; }
    // The bars in creation order.
    const std::vector<std::shared_ptr<TActionBarController>>& getActionBars() const { return m_Bars; }
    // Null when the bar does not exist.
    std::shared_ptr<TActionBarController> findActionBar(uint8_t ActionBarId) const;

    // Creates the bar when it belongs to this side, this side has no bar of that id, and the side
    // item has an "actionBarContainer" item.
    void createActionBar(uint8_t ActionBarId);
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void updateCooldowns(int64_t Now);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void numberOfActionBarsChanged();
    void lockedChanged();

public slots:
    void restoreLastAktionBarConfiguration();
    void onActionBarsOptionsChanged();
    void onLockButtonClicked();
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    ::shared::TQtConnectionManager m_Connections;
    QQuickItem* m_pSideItem;
    QQmlEngine* m_pEngine;
    QQuickItem* m_pGameWindowItem;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    EActionBarPosition m_Position;
    bool m_Vertical;
    const TActionBarTable* m_pBarTable;
    bool m_FirstVisibleButtonIdCanBeSaved = true;
    std::vector<std::shared_ptr<TActionBarController>> m_Bars;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
};

} // namespace norva::gamewindow
