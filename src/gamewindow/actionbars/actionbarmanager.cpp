#include "gamewindow/actionbars/actionbarmanager.h"

#include "gamewindow/actionbars/actionbarcontroller.h"

#include "config/clientoptions.h"
#include "input/actions/gameactiontoggleactionbar.h"
#include "input/actions/gameactiontoggleactionbars.h"
#include "input/actions/gameactiontype.h"

#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace norva::gamewindow
{

namespace
{

QQuickItem* findContainer(QQuickItem* pItem)
{
    if (!pItem)
    {
        return nullptr;
    }
    for (QQuickItem* pChild : pItem->childItems())
    {
        if (pChild->objectName() == QLatin1String("actionBarContainer"))
        {
            return pChild;
        }
        if (QQuickItem* pFound = findContainer(pChild))
        {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

TActionBarManager::TActionBarManager(QQuickItem* pSideItem, QQmlEngine* pEngine,
                                     std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                                     std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager,
                                     EActionBarPosition Position, QQuickItem* pGameWindowItem,
                                     std::shared_ptr<norva::input::TEventFilterManager> EventFilterManager)
    : m_pSideItem(pSideItem)
    , m_pEngine(pEngine)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pClientOptions(std::move(ClientOptions))
    , m_pChatModeManager(std::move(ChatModeManager))
    , m_pEventFilterManager(std::move(EventFilterManager))
    , m_Position(Position)
    , m_Vertical(Position == ACTION_BAR_POSITION_LEFT || Position == ACTION_BAR_POSITION_RIGHT)
    , m_pBarTable(&actionBarTableForPosition(Position))
{
    if (m_pClientOptions)
    {
        m_Connections.add(connect(m_pClientOptions.get(), &norva::config::TClientOptions::actionBarsOptionsChanged,
                                  this, &TActionBarManager::onActionBarsOptionsChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &norva::config::TClientOptions::actionBarsOptionsChanged,
                                  this, &TActionBarManager::lockedChanged));
    }
    if (m_pSideItem)
    {
        m_pSideItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    }
}

TActionBarManager::~TActionBarManager()
{
    if (m_pSideItem)
    {
        m_pSideItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
    m_Connections.disconnectAll();
}

bool TActionBarManager::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(actionBarSideLockTable().left.at(m_Position));
}

std::shared_ptr<TActionBarController> TActionBarManager::findActionBar(uint8_t ActionBarId) const
{
    const auto Found = std::find_if(m_Bars.begin(), m_Bars.end(),
                                    [ActionBarId](const auto& pBar) { return pBar->getActionBarId() == ActionBarId; });
    return Found == m_Bars.end() ? nullptr : *Found;
}

void TActionBarManager::createActionBar(uint8_t ActionBarId)
{
    if (!isActionBarInTable(ActionBarId, *m_pBarTable) || findActionBar(ActionBarId))
    {
        return;
    }
    QQuickItem* pContainer = findContainer(m_pSideItem);
    if (!pContainer)
    {
        return;
    }
    auto pBar = std::make_shared<TActionBarController>(
        ActionBarId, m_Vertical, actionBarSideLockTable().left.at(m_Position), m_pClientOptions, m_pChatModeManager,
        m_pEventFilterManager, ActionButtonsPerBar, m_pEngine, pContainer, m_pGameWindowItem);
    connect(pBar.get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_Bars.push_back(pBar);
    pBar->setFirstVisibleButtonIdCanBeSaved(m_FirstVisibleButtonIdCanBeSaved);
    pBar->setGameSession(m_pGameSession);
    emit numberOfActionBarsChanged();
}

void TActionBarManager::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    for (const auto& pBar : m_Bars)
    {
        pBar->setGameSession(m_pGameSession);
    }
}

void TActionBarManager::updateCooldowns(int64_t Now)
{
    for (const auto& pBar : m_Bars)
    {
        pBar->updateCooldowns(Now);
    }
}

void TActionBarManager::restoreLastAktionBarConfiguration()
{
    onActionBarsOptionsChanged();
}

void TActionBarManager::onActionBarsOptionsChanged()
{
    if (!m_pClientOptions)
    {
        return;
    }
    const bool SideShown = m_pClientOptions->getBoolOption(actionBarSideVisibilityTable().left.at(m_Position));
    for (const auto& [Option, ActionBarId] : m_pBarTable->left)
    {
        if (SideShown && m_pClientOptions->getBoolOption(Option))
        {
            createActionBar(ActionBarId);
            continue;
        }
        const auto Found = std::find_if(m_Bars.begin(), m_Bars.end(),
                                        [Id = ActionBarId](const auto& pBar) { return pBar->getActionBarId() == Id; });
        if (Found != m_Bars.end())
        {
            disconnect(Found->get(), &TActionBarController::publishGameAction, this,
                       &TActionBarManager::publishGameAction);
            m_Bars.erase(Found);
            emit numberOfActionBarsChanged();
        }
    }
}

void TActionBarManager::onLockButtonClicked()
{
    if (!m_pClientOptions)
    {
        return;
    }
    const norva::config::EClientOption Lock = actionBarSideLockTable().left.at(m_Position);
    m_pClientOptions->setBoolOption(Lock, !m_pClientOptions->getBoolOption(Lock));
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    m_FirstVisibleButtonIdCanBeSaved = CanBeSaved;
    for (const auto& pBar : m_Bars)
    {
        pBar->setFirstVisibleButtonIdCanBeSaved(CanBeSaved);
    }
}

void TActionBarManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (m_pClientOptions && pGameAction->getType() == norva::input::GameActionType::ToggleActionBar)
    {
        const auto pToggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleActionBar>(pGameAction);
        if (pToggle && isActionBarInTable(pToggle->getActionBarID(), *m_pBarTable))
        {
            const norva::config::EClientOption Show = getActionBarShowOption(pToggle->getActionBarID());
            m_pClientOptions->setBoolOption(Show, !m_pClientOptions->getBoolOption(Show));
        }
    }
    else if (m_pClientOptions && pGameAction->getType() == norva::input::GameActionType::ToggleActionBars)
    {
        const auto pToggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleActionBars>(pGameAction);
        if (pToggle && pToggle->getActionBarPosition() == m_Position)
        {
            const norva::config::EClientOption Side = actionBarSideVisibilityTable().left.at(m_Position);
            m_pClientOptions->setBoolOption(Side, !m_pClientOptions->getBoolOption(Side));
        }
    }
    // Afterwards the object dialogs, which wait for an object picked on screen.
    for (const auto& pBar : m_Bars)
    {
        pBar->handleGameAction(pGameAction);
    }
}

} // namespace norva::gamewindow

#include "moc_actionbarmanager.cpp"
