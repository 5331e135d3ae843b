#include "creatures/vip/vipgameactionhandler.h"
#include "creatures/vip/vipprotocolmessagehandler.h"
#include "creatures/vip/vipstorage.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/gameactionvipupdate.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::creatures;
namespace pb = norva::protobuf::protocol;

pb::GameserverMessageBuddyData buddyData(std::uint32_t Id, const std::string& Name, std::uint32_t Icon,
                                         pb::BUDDY_STATUS Status, std::vector<std::uint32_t> Groups,
                                         bool Notify = false)
{
    pb::GameserverMessageBuddyData Message;
    auto* const pBuddy = Message.mutable_buddy();
    pBuddy->set_character_id(Id);
    pBuddy->set_name(Name);
    pBuddy->set_description("met at the \xc3\xa4rena");
    pBuddy->set_icon_id(Icon);
    pBuddy->set_notify_on_login(Notify);
    pBuddy->set_status(Status);
    for (const std::uint32_t Group : Groups)
    {
        pBuddy->add_group_ids(Group);
    }
    return Message;
}

pb::GameserverMessageBuddyStatusChange statusChange(std::uint32_t Id, pb::BUDDY_STATUS Status)
{
    pb::GameserverMessageBuddyStatusChange Message;
    Message.mutable_buddy()->set_character_id(Id);
    Message.mutable_buddy()->set_status(Status);
    return Message;
}

struct IconCase
{
    std::uint32_t Sent;
    std::uint8_t Stored;
};

TEST(VipProtocolMessageHandler, StoresAWholeEntryWithIconAndGroupIdsCutToTheirLowByte)
{
    // 300 keeps its low byte 44, which is above 10 and so becomes 0; 266 keeps 10.
    const std::vector<IconCase> Cases = {{300, 0}, {5, 5}, {10, 10}, {11, 0}, {266, 10}};
    for (const IconCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Sent);
        auto pStorage = std::make_shared<TVipStorage>();
        TVipProtocolMessageHandler Handler(pStorage);
        QSignalSpy Added(pStorage.get(), &TVipStorage::vipDataChangedOrAdded);
        Handler.handleBuddyData(
            buddyData(70000, "J\xc3\xb6rn", Case.Sent, pb::BUDDY_STATUS_PENDING, {7, 256, 2, 511}, true));
        ASSERT_EQ(Added.count(), 1);
        const TVipData Vip = pStorage->getVipData(70000);
        EXPECT_EQ(Vip.name, QString::fromUtf8("J\xc3\xb6rn"));
        EXPECT_EQ(Vip.description, QString::fromUtf8("met at the \xc3\xa4rena"));
        EXPECT_EQ(Vip.iconId, Case.Stored);
        EXPECT_TRUE(Vip.notifyOnLogin);
        EXPECT_EQ(Vip.state, BUDDY_STATUS_PENDING);
        EXPECT_EQ(Vip.groupIds, (std::vector<std::uint8_t>{7, 0, 2, 255}));
    }
}

TEST(VipProtocolMessageHandler, OnlyAStatusChangeFromOfflineToOnlineAnnouncesTheLogin)
{
    auto pStorage = std::make_shared<TVipStorage>();
    TVipProtocolMessageHandler Handler(pStorage);
    QSignalSpy Published(pStorage.get(), &TVipStorage::publishGameAction);
    int States = 0;
    QObject::connect(pStorage.get(), &TVipStorage::vipStateChanged, [&States] { ++States; });

    Handler.handleBuddyData(buddyData(4, "Ann", 1, pb::BUDDY_STATUS_OFFLINE, {}, true));
    // Whole entry data with a new status replaces the state silently.
    Handler.handleBuddyData(buddyData(4, "Ann", 1, pb::BUDDY_STATUS_ONLINE, {}, true));
    EXPECT_EQ(pStorage->getVipData(4).state, BUDDY_STATUS_ONLINE);
    EXPECT_EQ(Published.count(), 0);
    EXPECT_EQ(States, 0);

    Handler.handleBuddyStatusChange(statusChange(4, pb::BUDDY_STATUS_OFFLINE));
    Handler.handleBuddyStatusChange(statusChange(4, pb::BUDDY_STATUS_ONLINE));
    EXPECT_EQ(Published.count(), 2);
    Handler.handleBuddyStatusChange(statusChange(4, pb::BUDDY_STATUS_EXERCISEWEAPONTRAINING));
    Handler.handleBuddyStatusChange(statusChange(4, pb::BUDDY_STATUS_ONLINE));
    EXPECT_EQ(Published.count(), 2);
    EXPECT_EQ(States, 4);
    // An unknown id changes nothing.
    Handler.handleBuddyStatusChange(statusChange(99, pb::BUDDY_STATUS_ONLINE));
    EXPECT_EQ(States, 4);
}

TEST(VipProtocolMessageHandler, ReplacesTheGroupsAndTheRemainingCount)
{
    auto pStorage = std::make_shared<TVipStorage>();
    TVipProtocolMessageHandler Handler(pStorage);
    QSignalSpy Changed(pStorage.get(), &TVipStorage::vipGroupDataChanged);
    pb::GameserverMessageBuddyGroupData Message;
    const auto addGroup = [&Message](std::uint32_t Id, const std::string& Name, bool Editable)
    {
        auto* const pGroup = Message.add_groups();
        pGroup->set_group_id(Id);
        pGroup->set_name(Name);
        pGroup->set_is_editable(Editable);
    };
    addGroup(1, "Enemies", false);
    addGroup(258, "Hunters", true);
    addGroup(2, "Traders", true);
    Message.set_remaining_user_groups(3);
    Handler.handleBuddyGroupData(Message);

    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(pStorage->getRemainingUserDefinedGroups(), 3);
    const auto Groups = pStorage->getVipGroups();
    ASSERT_EQ(Groups.size(), 2u);
    // Id 258 is group 2, and the later group of one id wins.
    EXPECT_EQ(Groups[0].name, QStringLiteral("Enemies"));
    EXPECT_FALSE(Groups[0].editable);
    EXPECT_EQ(Groups[1].groupId, 2);
    EXPECT_EQ(Groups[1].name, QStringLiteral("Traders"));
    EXPECT_TRUE(Groups[1].editable);
}

class VipGameActionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pStorage->addOrUpdateVip(5, QStringLiteral("Bo"), QStringLiteral("old"), 2, false, BUDDY_STATUS_OFFLINE, {1});
        m_pStorage->setVipGroups({{1, QStringLiteral("Friends"), true}, {2, QStringLiteral("Guild"), false}}, 4);
    }

    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipGameActionHandler m_Handler{m_pStorage};
};

TEST_F(VipGameActionHandlerTest, AddingAVipSendsTheNameAndLeavesTheStorageToTheServer)
{
    std::vector<std::string> Sent;
    QObject::connect(&m_Handler, &TVipGameActionHandler::sendAddBuddy,
                     [&](const pb::GameclientMessageAddBuddy& Message) { Sent.push_back(Message.name()); });
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddNewVip>(QString::fromUtf8("\xc3\x85sa")));
    EXPECT_EQ(Sent, (std::vector<std::string>{"\xc3\x85sa"}));
    EXPECT_EQ(m_pStorage->getVipCount(), 1);
}

TEST_F(VipGameActionHandlerTest, RemovingAVipTakesItOutBeforeTheMessageLeavesAndAnUnknownNameSendsNothing)
{
    std::vector<std::string> Order;
    QObject::connect(m_pStorage.get(), &TVipStorage::vipDataRemoved, [&] { Order.push_back("removed"); });
    QObject::connect(&m_Handler, &TVipGameActionHandler::sendRemoveBuddy,
                     [&](const pb::GameclientMessageRemoveBuddy& Message)
                     { Order.push_back("sent " + std::to_string(Message.character_id())); });

    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveVip>(QStringLiteral("bo")));
    EXPECT_TRUE(Order.empty());
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveVip>(QStringLiteral("Bo")));
    EXPECT_EQ(Order, (std::vector<std::string>{"removed", "sent 5"}));
    EXPECT_EQ(m_pStorage->getVipCount(), 0);
}

TEST_F(VipGameActionHandlerTest, EditingKeepsTheNewerStoredStateAndSendsNeitherNameNorState)
{
    TVipData Edited = m_pStorage->getVipData(5);
    m_pStorage->setVipState(5, BUDDY_STATUS_ONLINE);
    Edited.description = QStringLiteral("new");
    Edited.iconId = 9;
    Edited.notifyOnLogin = true;
    Edited.groupIds = {2, 1};

    std::vector<pb::BuddyInfo> Sent;
    QObject::connect(&m_Handler, &TVipGameActionHandler::sendEditBuddy,
                     [&](const pb::GameclientMessageEditBuddy& Message) { Sent.push_back(Message.buddy()); });
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRequestVipDataUpdate>(Edited));

    const TVipData Stored = m_pStorage->getVipData(5);
    EXPECT_EQ(Stored.state, BUDDY_STATUS_ONLINE);
    EXPECT_EQ(Stored.description, QStringLiteral("new"));
    ASSERT_EQ(Sent.size(), 1u);
    const pb::BuddyInfo& Buddy = Sent[0];
    EXPECT_EQ(Buddy.character_id(), 5u);
    EXPECT_EQ(Buddy.description(), "new");
    EXPECT_EQ(Buddy.icon_id(), 9u);
    EXPECT_TRUE(Buddy.notify_on_login());
    EXPECT_EQ(std::vector<std::uint32_t>(Buddy.group_ids().begin(), Buddy.group_ids().end()),
              (std::vector<std::uint32_t>{2, 1}));
    EXPECT_FALSE(Buddy.has_name());
    EXPECT_FALSE(Buddy.has_status());
}

TEST_F(VipGameActionHandlerTest, GroupRequestsLeaveWithoutChangingTheGroupsAndAnUnknownGroupGoesAsTheEmptyGroup)
{
    std::vector<pb::GameclientMessageBuddyGroup> Sent;
    QObject::connect(&m_Handler, &TVipGameActionHandler::sendBuddyGroup,
                     [&](const pb::GameclientMessageBuddyGroup& Message) { Sent.push_back(Message); });

    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddNewVipGroup>(QStringLiteral("Team")));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveVipGroup>(QStringLiteral("Guild")));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveVipGroup>(QStringLiteral("guild")));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveVipGroup>(QString()));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionRequestVipGroupUpdate>(
        TVipGroupData{1, QStringLiteral("Pals"), true}));
    // Other VIP types are not this handler's.
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionOpenEditVipDialog>(QStringLiteral("Bo")));

    ASSERT_EQ(Sent.size(), 5u);
    EXPECT_EQ(Sent[0].add().name(), "Team");
    ASSERT_TRUE(Sent[1].has_remove());
    EXPECT_EQ(Sent[1].remove().group_id(), 2u);
    // Names match exactly; a name no group has removes the empty group 255.
    for (const std::size_t Index : {std::size_t(2), std::size_t(3)})
    {
        ASSERT_TRUE(Sent[Index].has_remove());
        EXPECT_EQ(Sent[Index].remove().group_id(), 255u);
    }
    ASSERT_TRUE(Sent[4].has_edit());
    EXPECT_EQ(Sent[4].edit().group_id(), 1u);
    EXPECT_EQ(Sent[4].edit().name(), "Pals");
    EXPECT_EQ(m_pStorage->getVipGroupMap().at(1).name, QStringLiteral("Friends"));
    EXPECT_EQ(m_pStorage->getVipGroups().size(), 2u);
}

} // namespace
