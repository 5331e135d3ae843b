#include "gamewindow/battlelist/battlelistcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/actions/gameactionmakebattlelistprimary.h"
#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"
#include "input/mouseinputtogameactionmapper.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <array>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

namespace ActionType = norva::input::GameActionType;
using norva::config::PartyViewBattleListId;
using norva::config::PrimaryBattleListId;

// The entries of a creature's context menu; 1 stands for a separator.
const std::vector<std::int32_t>& creatureContextMenuOrder()
{
    static const std::vector<std::int32_t> Order = {68,  33,  34,  35, 36, 9,  10, 1,  44, 59,  121, 159, 160, 108, 109,
                                                    110, 111, 107, 16, 14, 13, 15, 17, 1,  147, 148, 149, 1,   38};
    return Order;
}

const std::array<const char*, norva::creatures::BattleListSortKey::Count> SortMenuTextIds = {
    "battlelist_configure_menuentry_sortby_age_ascending",
    "battlelist_configure_menuentry_sortby_age_descending",
    "battlelist_configure_menuentry_sortby_distance_ascending",
    "battlelist_configure_menuentry_sortby_distance_descending",
    "battlelist_configure_menuentry_sortby_hitpoints_ascending",
    "battlelist_configure_menuentry_sortby_hitpoints_descending",
    "battlelist_configure_menuentry_sortby_name_ascending",
    "battlelist_configure_menuentry_sortby_name_descending",
};

} // namespace

TBattleListController::TBattleListController(
    TBattleListID BattleListID, std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
    TBattleListDataModel* pModel, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pRenameDialog(std::make_unique<norva::contracts::TGenericEnterTextDialogController>(
          qtTrId("battlelist_rename"), qtTrId("battlelist_rename_text"), MaxNameLength, pQmlEngine,
          pGameWindowQuickItem))
    , m_BattleListID(BattleListID)
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        m_ItemConnections.add(connect(pItem, SIGNAL(currentlyHoveredCreatureChanged(int)), this,
                                      SLOT(onCurrentlyHoveredCreatureChanged(int))));
        m_ItemConnections.add(
            connect(pItem, SIGNAL(creatureClicked(int, int, int)), this, SLOT(onCreatureClicked(int, int, int))));
        m_ItemConnections.add(
            connect(pItem, SIGNAL(creatureTargetSelected(int)), this, SLOT(onCreatureTargetSelected(int))));
    }
    m_ItemConnections.add(connect(m_pRenameDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
                                  &TBattleListController::onNewNameEntered));
    m_Proxy.setSourceModel(pModel);
}

TBattleListController::~TBattleListController()
{
    QObject::disconnect(m_PremiumConnection);
    QObject::disconnect(m_MenuClosedConnection);
    m_ItemConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
    if (m_HoveredCreatureId != 0)
    {
        if (const auto pCursor = TMouseCursorController::getSharedInstance())
        {
            pCursor->onExitRegion(TMouseCursorController::RegionBattleList);
        }
    }
}

void TBattleListController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    setGameSession(pGameSession);
}

void TBattleListController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                                             &TBattleListController::onThisWidgetOptionsChanged));
            onThisWidgetOptionsChanged(m_BattleListID);
        }
    }
    m_Proxy.setGameSession(m_pGameSession);
}

void TBattleListController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TBattleListController::premiumTimeChanged);
    }
    emit premiumTimeChanged();
}

bool TBattleListController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_BattleListID);
}

void TBattleListController::onThisWidgetOptionsChanged(TBattleListID BattleListID)
{
    if (!m_pSidebarOptions || BattleListID != m_BattleListID)
    {
        return;
    }
    const auto& AllOptions = m_pSidebarOptions->getBattleListsOptions();
    const auto Found = AllOptions.find(m_BattleListID);
    if (Found == AllOptions.end())
    {
        // The entry is created with the defaults; saving brings this slot back with it.
        m_Options = norva::config::TBattleListWidgetOptions();
        saveWidgetOptions();
        return;
    }
    m_Options = Found->second;
    if (!isContentSizeTimerActive())
    {
        setInitialContentHeightAndMaximized(m_Options.contentHeight, m_Options.contentMaximized);
    }
    m_Proxy.setOptions(m_Options);
    emit optionsChanged();
}

void TBattleListController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    if (getWidgetItem())
    {
        m_Options.contentMaximized = isMaximized();
        m_Options.contentHeight = getContentHeight();
    }
    m_pSidebarOptions->setBattleListOptions(m_BattleListID, m_Options);
}

bool TBattleListController::isFilterActive(EBattleListWidgetFilterKey FilterKey) const
{
    return std::find(m_Options.filters.begin(), m_Options.filters.end(), qint32(FilterKey)) != m_Options.filters.end();
}

void TBattleListController::toggleFilter(EBattleListWidgetFilterKey FilterKey)
{
    const auto Found = std::find(m_Options.filters.begin(), m_Options.filters.end(), qint32(FilterKey));
    if (Found != m_Options.filters.end())
    {
        m_Options.filters.erase(Found);
    }
    else
    {
        m_Options.filters.push_back(qint32(FilterKey));
    }
    saveWidgetOptions();
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    m_Options.showFilters = !m_Options.showFilters;
    saveWidgetOptions();
}

void TBattleListController::chooseSortKey(int Key)
{
    m_Options.setSortOrder(Key);
    saveWidgetOptions();
}

void TBattleListController::onShowConfigurationMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("battlelist_rename")), &TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestEditName);
    if (!m_Options.isPartyView)
    {
        connect(pMenu->addEntry(qtTrId("battlelist_open_secondary"),
                                hasPremiumStatus() ? QString() : qtTrId("context_premium_feature")),
                &TContextMenuEntryItem::triggered, this, &TBattleListController::requestOpenSecondaryBattleList);
    }
    if (!m_Options.isPrimary && !m_Options.isPartyView)
    {
        connect(pMenu->addEntry(qtTrId("battlelist_make_primary")), &TContextMenuEntryItem::triggered, this,
                &TBattleListController::requestMakePrimary);
    }
    pMenu->addSeparator();
    const qint32 Current = m_Options.sortOrder.empty() ? -1 : m_Options.sortOrder.front();
    for (int Key = 0; Key < norva::creatures::BattleListSortKey::Count; ++Key)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(SortMenuTextIds[std::size_t(Key)]));
        pEntry->setCheckable(true);
        pEntry->setChecked(Key == Current);
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, Key] { chooseSortKey(Key); });
    }
    pMenu->showAtMousePosition();
}

void TBattleListController::requestOpenSecondaryBattleList()
{
    if (hasPremiumStatus())
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, 255));
        return;
    }
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 0;
    Parameters.offerDeeplink = -1;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
}

void TBattleListController::requestEditName()
{
    m_pRenameDialog->showDialog(m_Options.name);
}

void TBattleListController::onNewNameEntered(QString EnteredName)
{
    m_Options.name = EnteredName.left(int(MaxNameLength)).toHtmlEscaped();
    saveWidgetOptions();
}

void TBattleListController::requestMakePrimary()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionMakeBattleListPrimary>(m_BattleListID));
}

void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    m_pSidebarOptions->removeBattleListOptions(m_BattleListID);
    if (m_Options.isPrimary)
    {
        m_pSidebarOptions->setBattleListOptions(PrimaryBattleListId, m_Options);
    }
    else if (m_Options.isPartyView)
    {
        m_pSidebarOptions->setBattleListOptions(PartyViewBattleListId, m_Options);
    }
}

void TBattleListController::onRequestClose()
{
    removeThisBattleListOptionsIfNotSpecialBattleList();
    emit battleListClosed(m_BattleListID);
    emit widgetClosed();
}

std::vector<std::shared_ptr<norva::input::IGameAction>> TBattleListController::creatureActions(int CreatureID) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListGameActionProvider() : nullptr;
    if (!pProvider || CreatureID < 0)
    {
        return {};
    }
    // For id 0 (no row under the pointer) the provider gives the highlight of no creature, which
    // ends the highlight of the row the pointer left.
    return pProvider->getGameActionsForCreature(std::uint32_t(CreatureID));
}

void TBattleListController::onCurrentlyHoveredCreatureChanged(int CreatureID)
{
    m_HoveredCreatureId = CreatureID;
    if (!m_pGameSession)
    {
        return;
    }
    const int Looked = m_ContextMenuCreatureId != 0 ? m_ContextMenuCreatureId : CreatureID;
    const auto Actions = creatureActions(Looked);
    const auto pCursor = TMouseCursorController::getSharedInstance();
    if (m_pMouseInputMapper && pCursor)
    {
        const auto Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
            inputContext(), Qt::LeftButton, QGuiApplication::queryKeyboardModifiers(), Actions);
        if (!Bound.empty() && Bound.front())
        {
            pCursor->setRegionCursor(TMouseCursorController::RegionBattleList,
                                     TMouseCursorController::getCursorTypeForGameAction(Bound.front()));
        }
    }
    if (pCursor)
    {
        if (CreatureID == 0)
        {
            pCursor->onExitRegion(TMouseCursorController::RegionBattleList);
        }
        else
        {
            pCursor->onEnterRegion(TMouseCursorController::RegionBattleList);
        }
    }
    // Receivers ignore an empty action, so none is published.
    if (const auto pHighlight = norva::input::findGameActionByType(Actions, ActionType::HighlightCreature))
    {
        emit publishGameAction(pHighlight);
    }
}

void TBattleListController::onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseInputMapper)
    {
        return;
    }
    const auto Actions = creatureActions(CreatureID);
    const auto Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        inputContext(), static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw), Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() != ActionType::ContextMenu)
    {
        emit publishGameAction(Bound.front());
        return;
    }
    m_ContextMenuCreatureId = CreatureID;
    onCurrentlyHoveredCreatureChanged(m_HoveredCreatureId);
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    const auto Menu = norva::input::buildContextMenuGameActions(Actions, creatureContextMenuOrder());
    QObject::disconnect(m_MenuClosedConnection);
    m_MenuClosedConnection = connect(pMenu.get(), &TContextMenuController::contextMenuClosed, this,
                                     &TBattleListController::onContextMenuControllerMenuClosed);
    pMenu->showGameActions(Menu, InputContextBattleList, *m_pMouseInputMapper);
}

void TBattleListController::onContextMenuControllerMenuClosed()
{
    m_ContextMenuCreatureId = 0;
    onCurrentlyHoveredCreatureChanged(m_HoveredCreatureId);
    QObject::disconnect(m_MenuClosedConnection);
}

void TBattleListController::onCreatureTargetSelected(int CreatureIDRaw)
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pSelected =
            norva::input::findGameActionByType(creatureActions(CreatureIDRaw), ActionType::TargetSelected))
    {
        emit publishGameAction(pSelected);
    }
}

} // namespace norva::gamewindow

#include "moc_battlelistcontroller.cpp"
