#include "gamewindow/battlelist/battlelistcontrollerstorage.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/battlelist/battlelistgameactionhandler.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "input/actions/gameactionmakebattlelistprimary.h"
#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"

#include <QDebug>

#include <stdexcept>

namespace norva::gamewindow
{

using contracts::ISidebarWidgetStorage;
using contracts::TSidebarID;
using contracts::registerSidebarMetaTypes;
using contracts::BATTLE_LIST_WIDGET;
using contracts::PARTY_LIST_WIDGET;

namespace
{

namespace ActionType = norva::input::GameActionType;
using norva::config::PartyViewBattleListId;
using norva::config::PrimaryBattleListId;

const QColor StatusLineColor(240, 240, 240, 255);
const QColor NeedPremiumColor(24, 114, 195, 255);

} // namespace

TBattleListControllerStorage::TBattleListControllerStorage(
    std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper, QQuickItem* pGameWindowItem,
    QQmlEngine* pQmlEngine)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pGameWindowItem(pGameWindowItem)
    , m_pQmlEngine(pQmlEngine)
{
    registerSidebarMetaTypes();
    qRegisterMetaType<TBattleListID>("norva::gamewindow::TBattleListID");
    // A list the player closes leaves the character's sidebar layout at once.
    connect(this, &TBattleListControllerStorage::battleListRemovedFromStorage, this,
            &ISidebarWidgetStorage::widgetRemovedFromStorage);
}

TBattleListControllerStorage::~TBattleListControllerStorage()
{
    m_Connections.disconnectAll();
    m_BattleLists.clear();
    m_pPrimaryBattleList.reset();
    m_pPartyView.reset();
}

void TBattleListControllerStorage::publishStatusLine(const char* TextId, const QColor& Color)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(qtTrId(TextId), Color));
}

void TBattleListControllerStorage::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_Connections.disconnectAll();
    removeAllBattleLists(true);
    m_pGameSession = pGameSession;
    m_pSidebarOptions.reset();
    m_pGameActionHandler.reset();
    if (m_pGameSession)
    {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        }
        m_Connections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::loginRampUpFinished, this,
                                  &TBattleListControllerStorage::onLoginRampUpFinished));
        const auto pCreatures = m_pGameSession->getCreatureStorage();
        const auto pProvider = m_pGameSession->getBattleListRenderProvider();
        if (pCreatures && pProvider && m_pSidebarOptions)
        {
            m_pGameActionHandler =
                std::make_shared<TBattleListGameActionHandler>(m_pSidebarOptions, pCreatures, pProvider);
            m_Connections.add(connect(m_pGameActionHandler.get(), &TBattleListGameActionHandler::publishGameAction,
                                      this, &TBattleListControllerStorage::publishGameAction));
        }
    }
    for (const auto& [Id, pList] : m_BattleLists)
    {
        pList->setGameSession(m_pGameSession);
    }
}

void TBattleListControllerStorage::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pStorage)
{
    m_pPremiumTimeStorage = pStorage;
    for (const auto& [Id, pList] : m_BattleLists)
    {
        pList->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

std::vector<ISidebarWidgetStorage::TOpenWidget> TBattleListControllerStorage::getOpenWidgets() const
{
    std::vector<TOpenWidget> Open;
    for (const auto& [Id, pList] : m_BattleLists)
    {
        Open.push_back({BATTLE_LIST_WIDGET, qint32(Id), pList.get()});
    }
    return Open;
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case ActionType::ToggleWidget:
        if (const auto pToggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleWidget>(pGameAction))
        {
            if (pToggle->getWidgetType() == BATTLE_LIST_WIDGET)
            {
                if (m_pPrimaryBattleList)
                {
                    m_pPrimaryBattleList->onRequestClose();
                }
                else
                {
                    openBattleList(pToggle->getSidebarID(), AnyBattleListId, true, false);
                }
            }
            else if (pToggle->getWidgetType() == PARTY_LIST_WIDGET)
            {
                if (m_pPartyView)
                {
                    m_pPartyView->onRequestClose();
                }
                else
                {
                    openBattleList(pToggle->getSidebarID(), AnyBattleListId, false, true);
                }
            }
        }
        break;
    case ActionType::OpenSecondaryBattleListInSpecificSidebar:
        if (const auto pOpen =
                std::dynamic_pointer_cast<norva::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                    pGameAction))
        {
            openBattleList(pOpen->getSidebarID(), pOpen->getBattleListID(), false, false);
        }
        break;
    case ActionType::MakeBattleListPrimary:
        if (const auto pMake = std::dynamic_pointer_cast<norva::input::TGameActionMakeBattleListPrimary>(pGameAction))
        {
            makeBattleListPrimary(pMake->getBattleListID());
        }
        break;
    default:
        break;
    }
    if (m_pGameActionHandler)
    {
        m_pGameActionHandler->handleGameAction(pGameAction);
    }
}

void TBattleListControllerStorage::openBattleList(TSidebarID SidebarId, TBattleListID RequestedId, bool IsPrimary,
                                                  bool IsPartyView)
{
    if (RequestedId == PrimaryBattleListId)
    {
        IsPrimary = true;
    }
    if (m_BattleLists.size() >= MaxOpenBattleLists)
    {
        publishStatusLine(IsPartyView ? "battlelist_party_can_not_open_more" : "battlelist_can_not_open_more",
                          StatusLineColor);
        return;
    }
    TBattleListID Id = RequestedId;
    if (Id >= MaxOpenBattleLists || m_BattleLists.count(Id) != 0)
    {
        Id = 0;
        while (m_BattleLists.count(Id) != 0)
        {
            ++Id;
        }
    }
    if (m_pSidebarOptions)
    {
        try
        {
            if (IsPrimary)
            {
                m_pSidebarOptions->setPrimaryBattleListId(Id);
            }
            else if (IsPartyView)
            {
                m_pSidebarOptions->setPartyViewBattleListId(Id);
            }
        }
        catch (const std::runtime_error& Error)
        {
            qWarning().noquote() << "The battle list's options could not be moved:" << Error.what();
        }
    }

    std::shared_ptr<TBattleListController> pList;
    try
    {
        pList = std::make_shared<TBattleListController>(Id, m_pMouseInputMapper, &m_DataModel, m_pGameWindowItem,
                                                        m_pQmlEngine);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The battle list could not be opened:" << Error.what();
        return;
    }
    connect(pList.get(), &TBattleListController::battleListClosed, this,
            &TBattleListControllerStorage::onBattleListClosed, Qt::QueuedConnection);
    connect(pList.get(), &TBattleListController::publishGameAction, this,
            &TBattleListControllerStorage::publishGameAction);
    pList->setGameSession(m_pGameSession);
    pList->setPremiumTimeStorage(m_pPremiumTimeStorage);
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
    {
        pList->maximize();
    }

    const bool Premium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
    if (!pList->isPrimary() && !Premium)
    {
        pList->removeThisBattleListOptionsIfNotSpecialBattleList();
        publishStatusLine("battlelist_need_premium", NeedPremiumColor);
        return;
    }

    if (m_pSidebarManager)
    {
        m_pSidebarManager->addWidget(SidebarId, *pList);
    }
    m_BattleLists[Id] = pList;
    if (pList->isPrimary())
    {
        m_pPrimaryBattleList = pList;
        emit widgetVisible(BATTLE_LIST_WIDGET);
    }
    else if (pList->isPartyView())
    {
        m_pPartyView = pList;
        emit widgetVisible(PARTY_LIST_WIDGET);
    }
}

void TBattleListControllerStorage::makeBattleListPrimary(TBattleListID BattleListID)
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const std::shared_ptr<TBattleListController> pOldPrimary = std::move(m_pPrimaryBattleList);
    m_pPrimaryBattleList.reset();
    emit widgetHidden(BATTLE_LIST_WIDGET);

    auto Options = m_pSidebarOptions->getBattleListsOptions();
    bool Found = false;
    const auto Open = m_BattleLists.find(BattleListID);
    const auto Entry = Options.find(BattleListID);
    // Only an open list that is not the party view can become primary.
    if (Open != m_BattleLists.end() && Entry != Options.end() && !Entry->second.isPartyView)
    {
        for (auto& [Id, ListOptions] : Options)
        {
            ListOptions.isPrimary = Id == BattleListID;
        }
        m_pPrimaryBattleList = Open->second;
        emit widgetVisible(BATTLE_LIST_WIDGET);
        Found = true;
    }
    if (Found)
    {
        m_pSidebarOptions->setBattleListsOptions(Options);
        return;
    }
    m_pPrimaryBattleList = pOldPrimary;
    if (m_pPrimaryBattleList)
    {
        emit widgetVisible(BATTLE_LIST_WIDGET);
    }
}

void TBattleListControllerStorage::onBattleListClosed(TBattleListID BattleListID)
{
    const auto Found = m_BattleLists.find(BattleListID);
    if (Found == m_BattleLists.end())
    {
        return;
    }
    const std::shared_ptr<TBattleListController> pList = Found->second;
    if (pList == m_pPrimaryBattleList)
    {
        m_pPrimaryBattleList.reset();
        emit widgetHidden(BATTLE_LIST_WIDGET);
    }
    if (pList == m_pPartyView)
    {
        m_pPartyView.reset();
        emit widgetHidden(PARTY_LIST_WIDGET);
    }
    m_BattleLists.erase(Found);
    emit battleListRemovedFromStorage();
}

void TBattleListControllerStorage::removeAllBattleLists(bool SaveFirst)
{
    if (SaveFirst)
    {
        for (const auto& [Id, pList] : m_BattleLists)
        {
            pList->saveWidgetOptions();
        }
    }
    m_BattleLists.clear();
    if (m_pPrimaryBattleList)
    {
        m_pPrimaryBattleList.reset();
        emit widgetHidden(BATTLE_LIST_WIDGET);
    }
    if (m_pPartyView)
    {
        m_pPartyView.reset();
        emit widgetHidden(PARTY_LIST_WIDGET);
    }
}

void TBattleListControllerStorage::onLoginRampUpFinished()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    auto Options = m_pSidebarOptions->getBattleListsOptions();
    for (auto It = Options.begin(); It != Options.end();)
    {
        const bool Keep = m_BattleLists.count(It->first) != 0 || It->second.isPrimary || It->second.isPartyView;
        It = Keep ? std::next(It) : Options.erase(It);
    }
    m_pSidebarOptions->setBattleListsOptions(Options);
}

void TBattleListControllerStorage::triggerUpdate()
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListRenderProvider() : nullptr;
    m_DataModel.updateFromDrawCommands(pProvider ? pProvider->getDrawCommands()
                                                 : std::vector<norva::creatures::TBattleListDrawCommand>{});
}

} // namespace norva::gamewindow

#include "moc_battlelistcontrollerstorage.cpp"
