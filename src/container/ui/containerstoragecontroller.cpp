#include "container/ui/containerstoragecontroller.h"

#include "config/clientoptions.h"
#include "container/containerstorage.h"
#include "container/render/containerrenderprovider.h"
#include "game/sessioninterface/igamesession.h"
#include "container/ui/containercontroller.h"
#include "contracts/sidebar/isidebarmanager.h"
#include "input/actions/gameactionopencontainerinspecificsidebar.h"
#include "input/actions/gameactiontype.h"

namespace norva::container
{

namespace ActionType = norva::input::GameActionType;
using norva::container::TContainerID;

TContainerStorageController::TContainerStorageController(
    std::shared_ptr<contracts::ISidebarManager> pSidebarManager,
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pQmlEngine(pQmlEngine)
{
    m_DisplayTimer.setSingleShot(true);
    m_DisplayTimer.setInterval(0);
    connect(&m_DisplayTimer, &QTimer::timeout, this, &TContainerStorageController::onDisplayContainerAsynchronousTriggerd);
    if (m_pClientOptions)
    {
        connect(m_pClientOptions.get(), &norva::config::TClientOptions::containerStorageControllerOptionsChanged, this,
                &TContainerStorageController::onOptionsChanged);
    }
}

TContainerStorageController::~TContainerStorageController()
{
    m_SessionConnections.disconnectAll();
    m_Controllers.clear();
}

void TContainerStorageController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_DisplayAllowed = false;
    m_DisplayQueue.clear();
    m_Controllers.clear();
    m_pGameSession = pGameSession;
    m_pContainerStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
    if (!m_pGameSession)
    {
        return;
    }
    m_SessionConnections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::loginRampUpFinished, this,
                                     &TContainerStorageController::onLoginRampUpFinished));
    if (m_pContainerStorage)
    {
        m_SessionConnections.add(connect(m_pContainerStorage.get(), &norva::container::TContainerStorage::containerUpdated,
                                         this, &TContainerStorageController::onContainerUpdated));
        m_SessionConnections.add(connect(m_pContainerStorage.get(), &norva::container::TContainerStorage::containerRemoved,
                                         this, &TContainerStorageController::onContainerRemoved));
    }
}

void TContainerStorageController::refreshHoveredSlotCursors()
{
    for (const auto& [Id, pController] : m_Controllers)
    {
        pController->updateHoveredSlotCursor();
    }
}

std::vector<contracts::ISidebarWidgetStorage::TOpenWidget> TContainerStorageController::getOpenContainerWidgets() const
{
    std::vector<contracts::ISidebarWidgetStorage::TOpenWidget> Open;
    for (const auto& [Id, pController] : m_Controllers)
    {
        Open.push_back({contracts::CONTAINER_WIDGET, static_cast<qint32>(Id), pController.get()});
    }
    return Open;
}

void TContainerStorageController::disallowDisplayAndTakeContainersOutOfSidebars()
{
    m_DisplayAllowed = false;
    // Windows still waiting for a place would be placed after the restore put them where the
    // layout says; the restore queues every window it leaves outside a column again.
    m_DisplayQueue.clear();
    m_DisplayTimer.stop();
    if (!m_pSidebarManager)
    {
        return;
    }
    for (const auto& [Id, pController] : m_Controllers)
    {
        const contracts::TSidebarID Current = pController->getParentSidebarId();
        if (!m_pSidebarManager->isValidSidebarId(Current))
        {
            continue;
        }
        m_pSidebarManager->removeWidget(Current, *pController);
    }
}

void TContainerStorageController::allowDisplayAndEnqueueUnplacedContainers()
{
    m_DisplayAllowed = true;
    for (const auto& [Id, pController] : m_Controllers)
    {
        if (pController->getParentSidebarId() == contracts::NoSidebarId)
        {
            enqueueContainerForDisplay(Id);
        }
    }
}

std::shared_ptr<TContainerController> TContainerStorageController::getContainerController(TContainerID ContainerID) const
{
    const auto Found = m_Controllers.find(ContainerID);
    return Found == m_Controllers.end() ? nullptr : Found->second;
}

void TContainerStorageController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == ActionType::SessionPlaybackStarted)
    {
        removeControllersOfClosedContainers();
        return;
    }
    if (pGameAction->getType() != ActionType::OpenContainerInSpecificSidebar || !m_pSidebarManager)
    {
        return;
    }
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenContainerInSpecificSidebar>(pGameAction);
    if (!pOpen)
    {
        return;
    }
    const TContainerID Id = TContainerID(pOpen->getContainerID());
    if (!getContainerController(Id))
    {
        createContainerController(Id, true);
    }
    const auto pController = getContainerController(Id);
    const contracts::TSidebarID Current = pController->getParentSidebarId();
    if (m_pSidebarManager->isValidSidebarId(Current))
    {
        m_pSidebarManager->removeWidget(Current, *pController);
    }
    m_pSidebarManager->addWidget(contracts::TSidebarID(pOpen->getSidebarID()), *pController);
}

void TContainerStorageController::onLoginRampUpFinished()
{
    m_DisplayAllowed = true;
    removeControllersOfClosedContainers();
    // Windows the server opened during the login wait for a place; the sidebar layout is restored
    // when the character's configuration loads, before they come, so nobody else would place them.
    allowDisplayAndEnqueueUnplacedContainers();
}

void TContainerStorageController::onContainerUpdated(TContainerID ContainerID, bool IsNewContainer)
{
    if (getContainerController(ContainerID))
    {
        updateContainerController(ContainerID, IsNewContainer);
        return;
    }
    createContainerController(ContainerID, IsNewContainer);
    if (m_DisplayAllowed)
    {
        enqueueContainerForDisplay(ContainerID);
    }
}

void TContainerStorageController::onContainerRemoved(TContainerID ContainerID)
{
    const auto Found = m_Controllers.find(ContainerID);
    if (Found == m_Controllers.end())
    {
        return;
    }
    Found->second->removeThisContainersOptions();
    m_Controllers.erase(Found);
    emit containerRemovedFromStorage();
}

void TContainerStorageController::onOptionsChanged()
{
    for (const auto& [Id, pController] : m_Controllers)
    {
        updateContainerController(Id, false);
    }
}

void TContainerStorageController::createContainerController(TContainerID ContainerID, bool IsNewContainer)
{
    auto pController = std::make_shared<TContainerController>(ContainerID, m_pMouseMapper, m_pClientOptions,
                                                              m_pGameWindowQuickItem, m_pQmlEngine);
    m_Controllers[ContainerID] = pController;
    updateContainerController(ContainerID, IsNewContainer);
    pController->setGameSession(m_pGameSession);
    connect(pController.get(), &TContainerController::publishGameAction, this,
            &TContainerStorageController::publishGameAction);
}

void TContainerStorageController::updateContainerController(TContainerID ContainerID, bool ResetScrollView)
{
    const auto pController = getContainerController(ContainerID);
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerRenderProvider() : nullptr;
    if (pController && pProvider)
    {
        pController->updateFromRenderInformation(pProvider->getContainerRenderInfo(ContainerID, ResetScrollView));
    }
}

void TContainerStorageController::enqueueContainerForDisplay(TContainerID ContainerID)
{
    m_DisplayQueue.push_back(ContainerID);
    if (!m_DisplayTimer.isActive())
    {
        m_DisplayTimer.start();
    }
}

void TContainerStorageController::onDisplayContainerAsynchronousTriggerd()
{
    if (m_DisplayQueue.empty())
    {
        return;
    }
    const TContainerID Id = m_DisplayQueue.front();
    m_DisplayQueue.pop_front();
    const auto pController = getContainerController(Id);
    if (pController && m_pSidebarManager)
    {
        m_pSidebarManager->addWidgetToSidebarWithFreeSpace(*pController);
    }
    if (!m_DisplayQueue.empty() && !m_DisplayTimer.isActive())
    {
        m_DisplayTimer.start();
    }
}

void TContainerStorageController::removeControllersOfClosedContainers()
{
    if (!m_pContainerStorage)
    {
        return;
    }
    for (auto It = m_Controllers.begin(); It != m_Controllers.end();)
    {
        if (!m_pContainerStorage->getContainer(It->first))
        {
            It->second->removeThisContainersOptions();
            It = m_Controllers.erase(It);
        }
        else
        {
            ++It;
        }
    }
}

} // namespace norva::container

#include "moc_containerstoragecontroller.cpp"
