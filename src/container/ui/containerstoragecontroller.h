#pragma once

#include "container/containerid.h"
#include "contracts/sidebar/sidebarcontainerwindows.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::config
{
class TClientOptions;
}

namespace norva::container
{
class TContainerStorage;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::contracts
{
class ISidebarManager;
} // namespace norva::contracts

namespace norva::container
{

class TContainerController;

// Follows the session's open containers: one window per container, refreshed on every change,
// put into a sidebar one per event-loop turn once the login has settled, moved into a chosen
// sidebar on request, and removed when its container is gone. The sidebar widgets manager keeps
// the windows' columns in the character's layout.
class TContainerStorageController : public contracts::ISidebarContainerWindows
{
    Q_OBJECT

public:
    TContainerStorageController(std::shared_ptr<contracts::ISidebarManager> pSidebarManager,
                                std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                                std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TContainerStorageController() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // Once per rendered frame: the cursor follows modifier keys pressed without a mouse move.
    void refreshHoveredSlotCursors();
    std::vector<contracts::ISidebarWidgetStorage::TOpenWidget> getOpenContainerWidgets() const override;
    void disallowDisplayAndTakeContainersOutOfSidebars() override;
    // Lets new windows into the sidebars and queues those that wait, in ascending id order.
    void allowDisplayAndEnqueueUnplacedContainers() override;
    bool isDisplayAllowed() const { return m_DisplayAllowed; }

    std::shared_ptr<TContainerController> getContainerController(norva::container::TContainerID ContainerID) const;
    const std::map<norva::container::TContainerID, std::shared_ptr<TContainerController>>& getContainerControllers() const
    {
        return m_Controllers;
    }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onLoginRampUpFinished();

private slots:
    void onContainerUpdated(norva::container::TContainerID ContainerID, bool IsNewContainer);
    void onContainerRemoved(norva::container::TContainerID ContainerID);
    void onOptionsChanged();
    void onDisplayContainerAsynchronousTriggerd();

private:
    void createContainerController(norva::container::TContainerID ContainerID, bool IsNewContainer);
    void updateContainerController(norva::container::TContainerID ContainerID, bool ResetScrollView);
    void enqueueContainerForDisplay(norva::container::TContainerID ContainerID);
    void removeControllersOfClosedContainers();

    std::shared_ptr<contracts::ISidebarManager> m_pSidebarManager;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QQuickItem* m_pGameWindowQuickItem;
    QQmlEngine* m_pQmlEngine;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::container::TContainerStorage> m_pContainerStorage;
    std::map<norva::container::TContainerID, std::shared_ptr<TContainerController>> m_Controllers;
    bool m_DisplayAllowed = false;
    std::deque<norva::container::TContainerID> m_DisplayQueue;
    QTimer m_DisplayTimer;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace norva::container
