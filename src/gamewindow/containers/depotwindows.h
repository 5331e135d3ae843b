#pragma once

#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TTraderStorage;
} // namespace norva::game

namespace norva::input
{
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::gamewindow
{

class TConfirmMoveObjectToStashDialogController;
class TDepotSearchWidgetController;
class TSidebarManager;
class TStashDialogController;

// What the player sees of the depot: the stash dialog and the stow confirmation, which live for
// the whole run, and the depot search widget, which exists from the server's opening of the depot
// search until it is closed by the player or the server. The client hands it each session and
// the actions of its router, and takes the actions the three publish.
class TDepotWindows : public QObject
{
    Q_OBJECT

public:
    TDepotWindows(std::shared_ptr<TSidebarManager> pSidebarManager,
                  std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                  std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                  std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
                  std::shared_ptr<norva::game::TTraderStorage> pTraderStorage,
                  std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
                  QQuickItem* pDialogParentItem, QQmlEngine* pQmlEngine);
    ~TDepotWindows() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    TStashDialogController& getStashDialog() const { return *m_pStashDialog; }
    TConfirmMoveObjectToStashDialogController& getConfirmDialog() const { return *m_pConfirmDialog; }
    // The open depot search, or null.
    TDepotSearchWidgetController* getDepotSearchWidget() const { return m_pDepotSearch.get(); }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void openDepotSearch();
    void closeDepotSearch();

private:
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QQuickItem* m_pGameWindowQuickItem;
    QQmlEngine* m_pQmlEngine;
    std::unique_ptr<TStashDialogController> m_pStashDialog;
    std::unique_ptr<TConfirmMoveObjectToStashDialogController> m_pConfirmDialog;
    std::unique_ptr<TDepotSearchWidgetController> m_pDepotSearch;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace norva::gamewindow
