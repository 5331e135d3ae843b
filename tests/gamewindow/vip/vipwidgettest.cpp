// The VIP sidebar widget on its real QML and a test session's VIP storage: its rows, the sort and
// filter actions kept in the sidebar options, the add-group, rename and edit dialogs with what
// they publish, and the context menu of a right click.
#include "../analysers/analyserwidgettestsupport.h"

#include "config/sidebaroptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/vip/vipstorage.h"
#include "gamewindow/vip/editvipdialogcontroller.h"
#include "gamewindow/vip/vipgroupinfo.h"
#include "gamewindow/vip/vipwidgetcontroller.h"
#include "gamewindow/vip/vipwidgetdatamodelsortfilterproxy.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/gameactionviplist.h"
#include "input/actions/gameactionvipupdate.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace norva::test::vipwidget
{

using namespace norva::creatures;
using norva::gamewindow::TVipWidgetController;
namespace VipType = norva::input::GameActionType;

class VipWidgetTest : public TAnalyserWidgetFixture
{
protected:
    VipWidgetTest()
    {
        // The rows' tooltips and the widget's lens help.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::input::TMouseBinding Binding;
        Binding.inputContext = TVipWidgetController::MouseInputContext;
        Binding.mouseButton = Qt::RightButton;
        Binding.actionTypeIds = {VipType::ContextMenu};
        m_pMapper->registerMappingScheme(0, {Binding});
        m_pMapper->setControlScheme(0);
        m_pVips->setVipGroups({{2, QStringLiteral("beta"), true},
                               {5, QStringLiteral("Alpha"), true},
                               {7, QStringLiteral("gamma"), false}},
                              0);
        m_pVips->addOrUpdateVip(40, QStringLiteral("Ann"), QStringLiteral("met"), 3, true, BUDDY_STATUS_ONLINE, {7, 2});
        m_pVips->addOrUpdateVip(41, QStringLiteral("Bo"), QString(), 0, false, BUDDY_STATUS_OFFLINE, {});
        m_pWidget =
            std::make_unique<TVipWidgetController>(m_pMapper, m_Menu.window.contentItem(), m_Menu.window.engine());
        m_pWidget->connectToGameSession(m_pSession);
        QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
    }

    void act(std::shared_ptr<norva::input::IGameAction> pAction) { m_pWidget->handleGameAction(std::move(pAction)); }

    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<TVipStorage> m_pVips = m_pSession->getVipStorage();
    std::unique_ptr<TVipWidgetController> m_pWidget;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(VipWidgetTest, RowsShowAndSortAndFilterChoicesAreKeptWithTheCharacter)
{
    ASSERT_NE(m_pVips, nullptr);
    TDialogTestWindow::settle();
    // The list view shows the proxy: one row per VIP while the groups are hidden.
    const auto Lists = findItems(m_pWidget->getWidgetItem(), QStringLiteral("vipList"));
    ASSERT_EQ(Lists.size(), 1);
    EXPECT_EQ(Lists[0]->property("count").toInt(), 2);
    EXPECT_EQ(m_pWidget->getProxy()->index(0, 0).data(Qt::UserRole + 1).toString(), QStringLiteral("Ann"));

    const auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    act(std::make_shared<norva::input::TGameActionSortFilterVipList>(VipType::SortVipListByName));
    act(std::make_shared<norva::input::TGameActionSortFilterVipList>(VipType::SortVipListByStatus));
    act(std::make_shared<norva::input::TGameActionSortFilterVipList>(VipType::HideOfflineVips));
    act(std::make_shared<norva::input::TGameActionSortFilterVipList>(VipType::ShowVipGroups));
    const auto Stored = pOptions->getVipWidgetOptions();
    EXPECT_EQ(Stored.vipSortOrder, (std::vector<qint32>{2, 0}));
    EXPECT_TRUE(Stored.hideOfflineVips);
    EXPECT_TRUE(Stored.showGrouped);
    // Ann once per group, Bo offline and hidden.
    EXPECT_EQ(Lists[0]->property("count").toInt(), 2);
    EXPECT_EQ(m_pWidget->getProxy()->rowCount(), 2);

    // Options from elsewhere reach the proxy without being written back.
    QSignalSpy Config(m_pWidget->getProxy(), &norva::gamewindow::TVipWidgetDataModelSortFilterProxy::configChanged);
    auto Changed = Stored;
    Changed.vipSortOrder = {1, 7};
    Changed.hideOfflineVips = false;
    Changed.showGrouped = false;
    pOptions->setVipWidgetOptions(Changed);
    EXPECT_EQ(m_pWidget->getProxy()->getSortKeys(), (std::vector<int>{1}));
    EXPECT_FALSE(m_pWidget->getProxy()->getShowGroups());
    EXPECT_EQ(m_pWidget->getProxy()->rowCount(), 2);
    EXPECT_EQ(Config.count(), 0);

    // Shown in the window as a column shows it; the list lays out what it holds as a drawn window's
    // next frame would.
    m_pWidget->getWidgetItem()->setParentItem(m_Menu.window.contentItem());
    m_pWidget->getWidgetItem()->setVisible(true);
    m_pWidget->getWidgetItem()->setHeight(200);
    QMetaObject::invokeMethod(Lists[0], "forceLayout");
    QQuickItem* pEmpty = findItem(m_pWidget->getWidgetItem(), QStringLiteral("vipListEmpty"));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_FALSE(pEmpty->isVisible()) << "a list with VIPs shows them";

    // Without a session the list is empty, and says so in words.
    m_pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(m_pWidget->getProxy()->rowCount(), 0);
    QMetaObject::invokeMethod(Lists[0], "forceLayout");
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("vip_widget_no_vips"));
    EXPECT_NE(pEmpty->property("text").toString(), QStringLiteral("vip_widget_no_vips"));
    // Maximized, the widget is tall enough for the whole text.
    EXPECT_GE(m_pWidget->getWidgetItem()->property("maximizedContentHeight").toReal(),
              pEmpty->property("contentHeight").toReal());
}

TEST_F(VipWidgetTest, TheEditDialogOffersTheGroupsByNameAndSendsOnlyARealChange)
{
    auto& Dialog = m_pWidget->getEditVipDialog();
    act(std::make_shared<norva::input::TGameActionOpenEditVipDialog>(QStringLiteral("Nobody")));
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);

    const auto open = [&]
    {
        act(std::make_shared<norva::input::TGameActionOpenEditVipDialog>(QStringLiteral("Ann")));
        EXPECT_NE(Dialog.getDialogItem(), nullptr);
    };
    const auto groups = [&]
    {
        std::vector<std::string> Rows;
        for (QObject* pObject : Dialog.getGroupInfos())
        {
            const auto* pInfo = qobject_cast<norva::gamewindow::TVipGroupInfo*>(pObject);
            Rows.push_back(pInfo->getGroupName().toStdString() + (pInfo->isSelected() ? "+" : ""));
        }
        return Rows;
    };
    open();
    EXPECT_EQ(Dialog.getDialogItem()->property("vipName").toString(), QStringLiteral("Ann"));
    EXPECT_EQ(Dialog.getDialogItem()->property("vipIconID").toInt(), 3);
    EXPECT_EQ(groups(), (std::vector<std::string>{"Alpha", "beta+", "gamma+"}));
    EXPECT_EQ(findItems(Dialog.getDialogItem(), QStringLiteral("vipGroupCheckBox")).size(), 3);

    // Nothing changed but the group order: stored [7, 2], sent in name order [2, 7].
    QSignalSpy Aborted(&Dialog, &norva::contracts::TDialogControllerBase::abort);
    Dialog.onOkClicked(3, QStringLiteral("met"), true);
    ASSERT_EQ(m_Published.size(), 1u);
    auto pUpdate = std::dynamic_pointer_cast<norva::input::TGameActionRequestVipDataUpdate>(m_Published.back());
    ASSERT_NE(pUpdate, nullptr);
    EXPECT_EQ(pUpdate->getVipData().groupIds, (std::vector<std::uint8_t>{2, 7}));
    EXPECT_EQ(Aborted.count(), 0);

    // With the groups already in name order, OK without changes aborts.
    m_pVips->addOrUpdateVip(40, QStringLiteral("Ann"), QStringLiteral("met"), 3, true, BUDDY_STATUS_ONLINE, {2, 7});
    open();
    Dialog.onOkClicked(3 + 256, QStringLiteral("met"), true);
    EXPECT_EQ(Aborted.count(), 1);
    EXPECT_EQ(m_Published.size(), 1u);

    // Every group unchecked, a new icon and text: one update with the session's identity kept.
    open();
    for (QObject* pObject : Dialog.getGroupInfos())
    {
        qobject_cast<norva::gamewindow::TVipGroupInfo*>(pObject)->setSelected(false);
    }
    Dialog.onOkClicked(9, QStringLiteral("new"), false);
    ASSERT_EQ(m_Published.size(), 2u);
    pUpdate = std::dynamic_pointer_cast<norva::input::TGameActionRequestVipDataUpdate>(m_Published.back());
    ASSERT_NE(pUpdate, nullptr);
    const TVipData& Sent = pUpdate->getVipData();
    EXPECT_EQ(Sent.characterId, 40u);
    EXPECT_EQ(Sent.name, QStringLiteral("Ann"));
    EXPECT_EQ(Sent.iconId, 9);
    EXPECT_EQ(Sent.description, QStringLiteral("new"));
    EXPECT_FALSE(Sent.notifyOnLogin);
    EXPECT_TRUE(Sent.groupIds.empty());
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
}

TEST_F(VipWidgetTest, GroupDialogsFollowTheRemainingGroupsAndTheRenamedGroup)
{
    act(std::make_shared<norva::input::TGameActionOpenAddVipGroupDialog>());
    EXPECT_NE(m_pWidget->getMessageDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_pWidget->getAddGroupDialog().getDialogItem(), nullptr);
    m_pWidget->getMessageDialog().close();

    m_pVips->setVipGroups(m_pVips->getVipGroups(), 3);
    act(std::make_shared<norva::input::TGameActionOpenAddVipGroupDialog>());
    EXPECT_NE(m_pWidget->getAddGroupDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_pWidget->getAddGroupDialog().getCaption(), qtTrId("add_new_vip_group_caption").arg(3));
    m_pWidget->getAddGroupDialog().onOkClicked(QStringLiteral("Hunters"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.back()->getType(), VipType::AddNewVipGroup);

    act(std::make_shared<norva::input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("nobody's")));
    EXPECT_EQ(m_pWidget->getRenameGroupDialog().getDialogItem(), nullptr);
    act(std::make_shared<norva::input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("beta")));
    EXPECT_NE(m_pWidget->getRenameGroupDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_pWidget->getRenameGroupDialog().getEnteredText(), QStringLiteral("beta"));
    m_pWidget->getRenameGroupDialog().onOkClicked(QStringLiteral("Delta"));
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pRename = std::dynamic_pointer_cast<norva::input::TGameActionRequestVipGroupUpdate>(m_Published.back());
    ASSERT_NE(pRename, nullptr);
    EXPECT_EQ(pRename->getGroupData().groupId, 2);
    EXPECT_EQ(pRename->getGroupData().name, QStringLiteral("Delta"));
    EXPECT_TRUE(pRename->getGroupData().editable);
    EXPECT_EQ(m_pWidget->getEditedGroup().groupId, 255);
}

TEST_F(VipWidgetTest, ARightClickOpensTheMenuAndADoubleClickOpensAPrivateChat)
{
    ASSERT_NE(m_pSession->getVipWidgetGameActionProvider(), nullptr);
    m_pWidget->onVipOrGroupClicked(QStringLiteral("Ann"), QString(), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(m_Menu.menu->isShown());
    EXPECT_TRUE(m_Published.empty());
    m_pWidget->onVipOrGroupClicked(QStringLiteral("Ann"), QString(), Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_Menu.menu->isShown(); }, 20000));
    const auto Rows = m_Menu.entries();
    ASSERT_FALSE(Rows.empty());
    EXPECT_NE(Rows.front(), "-");
    EXPECT_NE(Rows.back(), "-");
    EXPECT_EQ(std::adjacent_find(Rows.begin(), Rows.end(),
                                 [](const std::string& A, const std::string& B) { return A == "-" && B == "-"; }),
              Rows.end());

    m_pWidget->onVipDoubleClicked(QStringLiteral("Ann"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.back()->getType(), VipType::OpenPrivateChatChannel);
}

} // namespace norva::test::vipwidget
