#include "gamewindow/vip/vipwidgetcontroller.h"

#include "chat/chatchannelidentifier.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/gameactions/lists/vipwidgetgameactionprovider.h"
#include "creatures/vip/vipstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/vip/editvipdialogcontroller.h"
#include "gamewindow/vip/vipwidgetdatamodel.h"
#include "gamewindow/vip/vipwidgetdatamodelsortfilterproxy.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/gameactionvipupdate.h"
#include "input/mouseinputtogameactionmapper.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

namespace VipActionType = norva::input::GameActionType;

// The entries of the VIP widget's context menu; 1 stands for a separator.
const std::vector<std::int32_t>& vipContextMenuOrder()
{
    static const std::vector<std::int32_t> Order = {123, 122, 44,  120, 1, 128, 127, 125, 1,   130, 131, 132,
                                                    133, 134, 136, 135, 1, 147, 1,   262, 263, 1,   57};
    return Order;
}

std::vector<int> vipSortKeysFromOptions(const std::vector<qint32>& Stored)
{
    std::vector<int> Keys;
    for (const qint32 Key : Stored)
    {
        if (Key >= TVipWidgetDataModelSortFilterProxy::ByName && Key <= TVipWidgetDataModelSortFilterProxy::ByState)
        {
            Keys.push_back(Key);
        }
    }
    return Keys;
}

} // namespace

TVipWidgetController::TVipWidgetController(
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pModel(new TVipWidgetDataModel(this))
    , m_pProxy(new TVipWidgetDataModelSortFilterProxy(this))
{
    m_pProxy->setDynamicSortFilter(true);
    m_pProxy->sort(0, Qt::AscendingOrder);
    m_pAddVipDialog = std::make_unique<norva::contracts::TGenericEnterTextDialogController>(
        qtTrId("add_new_vip_caption"), qtTrId("add_new_vip_text"), MaxNameLength, pQmlEngine, pGameWindowQuickItem);
    m_pAddGroupDialog = std::make_unique<norva::contracts::TGenericEnterTextDialogController>(
        qtTrId("add_new_vip_group_caption"), qtTrId("add_new_vip_group_text"), MaxNameLength, pQmlEngine,
        pGameWindowQuickItem);
    m_pRenameGroupDialog = std::make_unique<norva::contracts::TGenericEnterTextDialogController>(
        qtTrId("edit_vip_group_caption"), qtTrId("edit_vip_group_text"), MaxNameLength, pQmlEngine,
        pGameWindowQuickItem);
    m_pEditVipDialog = std::make_unique<TEditVipDialogController>(pQmlEngine, pGameWindowQuickItem);
    m_pMessageDialog = std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pGameWindowQuickItem, nullptr);
    m_pMessageDialog->setCloseOnButtonClick(true);
    m_pProxy->setSourceModel(m_pModel);
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(m_pProxy));
    }
    connect(m_pProxy, &TVipWidgetDataModelSortFilterProxy::configChanged, this,
            &TVipWidgetController::saveWidgetOptions);
    connect(m_pAddVipDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onPlayerNameToAddToVipListReceived);
    connect(m_pAddGroupDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameToAddToVipListReceived);
    connect(m_pRenameGroupDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameEditedReceived);
    connect(m_pEditVipDialog.get(), &TEditVipDialogController::vipDataUpdated, this,
            &TVipWidgetController::onVipDataEdited);
}

TVipWidgetController::~TVipWidgetController()
{
    m_SessionConnections.disconnectAll();
    m_pModel->setVipStorage(nullptr);
}

void TVipWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pAddVipDialog->close();
    m_pAddGroupDialog->close();
    m_pEditVipDialog->close();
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
                                             &norva::config::TSidebarOptions::vipWidgetOptionsChanged, this,
                                             &TVipWidgetController::onWidgetOptionsChanged));
            onWidgetOptionsChanged();
        }
    }
    m_pModel->setVipStorage(m_pGameSession ? m_pGameSession->getVipStorage() : nullptr);
}

void TVipWidgetController::onVipDoubleClicked(QString VipName)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionChatChannel>(
        VipActionType::OpenPrivateChatChannel,
        std::make_shared<norva::chat::TMessageToChatChannelIdentifier>(VipName)));
}

void TVipWidgetController::onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseInputMapper)
    {
        return;
    }
    const auto pProvider = m_pGameSession->getVipWidgetGameActionProvider();
    if (!pProvider)
    {
        return;
    }
    const auto Actions =
        pProvider->getGameActionsForVip(VipName, GroupName, m_pProxy->getHideOffline(), !m_pProxy->getShowGroups());
    const auto Bound = m_pMouseInputMapper->getAvailableGameActionsForMouseInput(
        MouseInputContext, static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw), Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() != VipActionType::ContextMenu)
    {
        emit publishGameAction(Bound.front());
        return;
    }
    const auto Menu = norva::input::buildContextMenuGameActions(Actions, vipContextMenuOrder());
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (Menu.empty() || !pMenu)
    {
        return;
    }
    pMenu->showGameActions(Menu, MouseInputContext, *m_pMouseInputMapper);
}

void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

void TVipWidgetController::onPlayerNameToAddToVipListReceived(QString PlayerName)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionAddNewVip>(PlayerName));
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(QString GroupName)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionAddNewVipGroup>(GroupName));
}

void TVipWidgetController::onGroupNameEditedReceived(QString GroupName)
{
    norva::creatures::TVipGroupData Renamed = m_EditedGroup;
    Renamed.name = GroupName;
    emit publishGameAction(std::make_shared<norva::input::TGameActionRequestVipGroupUpdate>(Renamed));
    m_EditedGroup = norva::creatures::TVipGroupData();
}

void TVipWidgetController::onVipDataEdited(norva::creatures::TVipData VipData)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionRequestVipDataUpdate>(VipData));
}

void TVipWidgetController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    const auto pVips = m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
    switch (pGameAction->getType())
    {
    case VipActionType::OpenAddVipDialog:
        m_pAddVipDialog->showDialog(QString());
        return;
    case VipActionType::OpenEditVipDialog:
    {
        const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionVip>(pGameAction);
        if (!pVips || !pAction)
        {
            return;
        }
        const norva::creatures::TVipData Vip = pVips->getVipDataByName(pAction->getName());
        if (!Vip.isEmpty())
        {
            m_pEditVipDialog->open(Vip, pVips->getVipGroupMap());
        }
        return;
    }
    case VipActionType::OpenAddVipGroupDialog:
        if (pVips && pVips->getRemainingUserDefinedGroups() > 0)
        {
            m_pAddGroupDialog->setCaption(
                qtTrId("add_new_vip_group_caption").arg(pVips->getRemainingUserDefinedGroups()));
            m_pAddGroupDialog->showDialog(QString());
        }
        else
        {
            m_pMessageDialog->showDialog(qtTrId("no_more_userdefined_groups_caption"),
                                         qtTrId("no_more_userdefined_groups_text"), norva::contracts::createOkButtons());
        }
        return;
    case VipActionType::OpenEditVipGroupDialog:
    {
        const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionVipGroup>(pGameAction);
        if (!pVips || !pAction)
        {
            return;
        }
        m_EditedGroup = pVips->getVipGroupByName(pAction->getGroupName());
        if (m_EditedGroup.groupId != norva::creatures::TVipGroupData().groupId)
        {
            m_pRenameGroupDialog->showDialog(m_EditedGroup.name);
        }
        return;
    }
    case VipActionType::SortVipListByName:
        m_pProxy->chooseSortKey(TVipWidgetDataModelSortFilterProxy::ByName);
        return;
    case VipActionType::SortVipListByIcon:
        m_pProxy->chooseSortKey(TVipWidgetDataModelSortFilterProxy::ByType);
        return;
    case VipActionType::SortVipListByStatus:
        m_pProxy->chooseSortKey(TVipWidgetDataModelSortFilterProxy::ByState);
        return;
    case VipActionType::HideOfflineVips:
        m_pProxy->changeHideOffline(true);
        return;
    case VipActionType::ShowOfflineVips:
        m_pProxy->changeHideOffline(false);
        return;
    case VipActionType::ShowVipGroups:
        m_pProxy->changeShowGroups(true);
        return;
    case VipActionType::HideVipGroups:
        m_pProxy->changeShowGroups(false);
        return;
    default:
        return;
    }
}

void TVipWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TVipWidgetOptions Options = m_pSidebarOptions->getVipWidgetOptions();
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    Options.vipSortOrder.assign(m_pProxy->getSortKeys().begin(), m_pProxy->getSortKeys().end());
    Options.hideOfflineVips = m_pProxy->getHideOffline();
    Options.showGrouped = m_pProxy->getShowGroups();
    m_pSidebarOptions->setVipWidgetOptions(Options);
}

void TVipWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const norva::config::TVipWidgetOptions Options = m_pSidebarOptions->getVipWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    m_pProxy->restoreOptions(vipSortKeysFromOptions(Options.vipSortOrder), Options.hideOfflineVips,
                             Options.showGrouped);
}

} // namespace norva::gamewindow

#include "moc_vipwidgetcontroller.cpp"
