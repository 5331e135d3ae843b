// The local world's VIP list through two clients' live network pipelines: one character adds the
// other, which logs in and out, and the first client's own VIP storage hears both (the login
// announced); edits and group changes are stored, echoed and written to the world's output. The
// start screen's count of players online follows who plays.
#include "support/gameserver/localworld/localworldvip.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/httpserver/httptestserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/loginservice/clientwebservicepeer.h"

#include "creatures/vip/vipprotocolmessagehandler.h"
#include "creatures/vip/vipstorage.h"
#include "game/liveinformationrequestuploader.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/jsondocumenthttppostsender.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{

namespace vippb = norva::protobuf::protocol;
using norva::creatures::TVipStorage;

// One client of the world, with the VIP storage and handler its session would have.
struct TVipClient : norva::test::TLocalWorldClientLink
{
    TVipClient()
    {
        buildPipeline();
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = norva::creatures::TVipProtocolMessageHandler;
        QObject::connect(queue.get(), &Queue::receivedBuddyDataMessage, &handler, &Handler::handleBuddyData);
        QObject::connect(queue.get(), &Queue::receivedBuddyStatusChangeMessage, &handler,
                         &Handler::handleBuddyStatusChange);
        QObject::connect(queue.get(), &Queue::receivedBuddyGroupDataMessage, &handler, &Handler::handleBuddyGroupData);
        QObject::connect(storage.get(), &TVipStorage::publishGameAction, [this] { ++announcements; });
    }

    std::shared_ptr<TVipStorage> storage = std::make_shared<TVipStorage>();
    norva::creatures::TVipProtocolMessageHandler handler{storage};
    int announcements = 0;
};

class LocalWorldVipTest : public testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::TLocalWorldDescription description;
        description.worldName = norva::test::LocalWorldName;
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        ASSERT_TRUE(pWatcher->signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return pWatcher->storage->getVipGroups().size() == 3; }))
            << output();
    }

    bool hasLine(const QString& Line) const { return worldLines.contains(Line); }
    std::string output() const { return worldLines.join('\n').toStdString(); }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    std::unique_ptr<TVipClient> pWatcher = std::make_unique<TVipClient>();
    QStringList worldLines;
};

TEST_F(LocalWorldVipTest, AnAddedCharacterLoggingInAndOutReachesTheWatchersStorage)
{
    EXPECT_EQ(pWatcher->storage->getRemainingUserDefinedGroups(), norva::test::TLocalWorldVip::MaximumUserGroups);
    vippb::GameclientMessageAddBuddy Add;
    Add.set_name("Bren Ashford");
    pWatcher->queue->sendAddBuddy(Add);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return pWatcher->storage->getVipCount() == 1; })) << output();
    const auto Vip = pWatcher->storage->getVipDataByName(QStringLiteral("Bren Ashford"));
    EXPECT_EQ(Vip.state, norva::creatures::BUDDY_STATUS_OFFLINE);
    EXPECT_TRUE(Vip.notifyOnLogin);
    EXPECT_TRUE(hasLine(QStringLiteral("vip: received add Bren Ashford"))) << output();

    auto pOther = std::make_unique<TVipClient>();
    ASSERT_TRUE(pOther->signIn(*pServer, QStringLiteral("Bren Ashford")));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pWatcher->storage->getVipData(Vip.characterId).state == norva::creatures::BUDDY_STATUS_ONLINE; }))
        << output();
    // The status line and the console message of the login.
    EXPECT_EQ(pWatcher->announcements, 2);
    EXPECT_TRUE(hasLine(QStringLiteral("vip: sent status %1 online to Mira Stonehand").arg(Vip.characterId)))
        << output();
    // The newcomer's own list is empty and nobody watches the watcher.
    EXPECT_EQ(pOther->storage->getVipCount(), 0);

    pOther.reset();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pWatcher->storage->getVipData(Vip.characterId).state == norva::creatures::BUDDY_STATUS_OFFLINE; }))
        << output();
    EXPECT_EQ(pWatcher->announcements, 2);

    // The watcher's list, sent anew on a later entry, still has the one who left offline.
    TVipClient Again;
    ASSERT_TRUE(Again.signIn(*pServer, QStringLiteral("Mira Stonehand")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Again.storage->getVipCount() == 1; })) << output();
    EXPECT_EQ(Again.storage->getVipData(Vip.characterId).state, norva::creatures::BUDDY_STATUS_OFFLINE);
}

TEST(LocalWorldVipList, ACharacterEntersWithTheVipsOfItsDefinitionAsFriends)
{
    norva::test::TLocalWorldDescription Description;
    Description.worldName = norva::test::LocalWorldName;
    norva::test::TLocalWorldCharacterDefinition Mira;
    Mira.name = QStringLiteral("Mira Stonehand");
    Mira.id = Description.playerCreatureId;
    Mira.vips << QStringLiteral("Bren Ashford") << QStringLiteral("Ola Fenn");
    Description.characters.push_back(Mira);
    norva::test::TLocalWorldCharacterDefinition Bren;
    Bren.name = QStringLiteral("Bren Ashford");
    Bren.id = Description.playerCreatureId + 1;
    Description.characters.push_back(Bren);
    norva::test::TListeningLocalWorldServer Server(Description);
    TVipClient Client;
    ASSERT_TRUE(Client.signIn(Server, Mira.name));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Client.storage->getVipCount() == 2; }));
    for (const QString& Name : Mira.vips)
    {
        const auto Vip = Client.storage->getVipDataByName(Name);
        EXPECT_EQ(Vip.state, norva::creatures::BUDDY_STATUS_OFFLINE) << Name.toStdString();
        EXPECT_EQ(Vip.groupIds, std::vector<std::uint8_t>{2}) << Name.toStdString();
    }
    // A character the world knows is listed under the id it plays under; a name of no character
    // shares its id with no character and with no creature of the map.
    EXPECT_EQ(Client.storage->getVipDataByName(Bren.name).characterId, Bren.id);
    const uint32_t Stranger = Client.storage->getVipDataByName(QStringLiteral("Ola Fenn")).characterId;
    EXPECT_NE(Stranger, Mira.id);
    EXPECT_NE(Stranger, Bren.id);
    for (const auto& Creature : Description.map.creatures)
    {
        EXPECT_NE(Stranger, Creature.id) << Creature.name.toStdString();
    }

    // A character without VIPs in its definition starts with none.
    TVipClient Other;
    ASSERT_TRUE(Other.signIn(Server, Bren.name));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Other.storage->getVipGroups().size() == 3; }));
    EXPECT_EQ(Other.storage->getVipCount(), 0);
}

TEST_F(LocalWorldVipTest, EditsAndGroupChangesAreStoredAndEchoed)
{
    vippb::GameclientMessageBuddyGroup AddGroup;
    AddGroup.mutable_add()->set_name("Hunters");
    pWatcher->queue->sendBuddyGroup(AddGroup);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return pWatcher->storage->getVipGroups().size() == 4; }))
        << output();
    const auto Hunters = pWatcher->storage->getVipGroupByName(QStringLiteral("Hunters"));
    EXPECT_EQ(Hunters.groupId, norva::test::TLocalWorldVip::FirstUserGroupId);
    EXPECT_TRUE(Hunters.editable);
    EXPECT_EQ(pWatcher->storage->getRemainingUserDefinedGroups(), norva::test::TLocalWorldVip::MaximumUserGroups - 1);

    vippb::GameclientMessageAddBuddy Add;
    Add.set_name("Bren Ashford");
    pWatcher->queue->sendAddBuddy(Add);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return pWatcher->storage->getVipCount() == 1; })) << output();
    const auto Id = pWatcher->storage->getVipDataByName(QStringLiteral("Bren Ashford")).characterId;

    vippb::GameclientMessageEditBuddy Edit;
    Edit.mutable_buddy()->set_character_id(Id);
    Edit.mutable_buddy()->set_description("axe");
    Edit.mutable_buddy()->set_icon_id(4);
    Edit.mutable_buddy()->set_notify_on_login(false);
    Edit.mutable_buddy()->add_group_ids(Hunters.groupId);
    Edit.mutable_buddy()->add_group_ids(2);
    pWatcher->queue->sendEditBuddy(Edit);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pWatcher->storage->getVipData(Id).iconId == 4; })) << output();
    EXPECT_EQ(pWatcher->storage->getVipData(Id).groupIds, (std::vector<std::uint8_t>{Hunters.groupId, 2}));
    EXPECT_TRUE(
        hasLine(QStringLiteral("vip: received edit %1 description \"axe\" icon 4 notify 0 groups [10,2]").arg(Id)))
        << output();

    // Removing the group takes it off the VIP as well; a fixed group stays.
    vippb::GameclientMessageBuddyGroup Fixed;
    Fixed.mutable_remove()->set_group_id(2);
    pWatcher->queue->sendBuddyGroup(Fixed);
    vippb::GameclientMessageBuddyGroup Remove;
    Remove.mutable_remove()->set_group_id(Hunters.groupId);
    pWatcher->queue->sendBuddyGroup(Remove);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pWatcher->storage->getVipData(Id).groupIds == std::vector<std::uint8_t>{2}; }))
        << output();
    EXPECT_EQ(pWatcher->storage->getVipGroups().size(), 3u);
    EXPECT_TRUE(hasLine(QStringLiteral("vip: refused group change 2"))) << output();
}

} // namespace

namespace
{

// The start screen's community figures count the characters that play in the local world: the
// world keeps their number in a file that the client web service beside the login answers from.
TEST(LocalWorldPlayersOnline, TheCommunityFiguresCountTheCharactersInTheWorld)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString OnlineFile = Folder.filePath(QStringLiteral("online.txt"));
    norva::test::TLocalWorldDescription Description;
    Description.worldName = norva::test::LocalWorldName;
    norva::test::TListeningLocalWorldServer Server(Description);
    Server.setPlayersOnlineFile(OnlineFile);

    norva::test::THttpTestServer Http;
    ASSERT_TRUE(Http.isListening());
    norva::test::TClientWebServicePeer ClientWebService(Http);
    ClientWebService.setPlayersOnlineFile(OnlineFile);
    norva::game::TLiveInformationRequestUploader Figures(ClientWebService.url(),
                                                         std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    const auto playersOnline = [&Figures]
    {
        QSignalSpy Received(&Figures, &norva::game::TLiveInformationRequestUploader::newLiveInformationReceived);
        Figures.requestUpdate();
        return Received.wait(10000) ? Figures.getPlayersOnline() : -1;
    };
    EXPECT_EQ(playersOnline(), 0);

    auto pFirst = std::make_unique<TVipClient>();
    ASSERT_TRUE(pFirst->signIn(Server, QStringLiteral("Mira Stonehand")));
    TVipClient Second;
    ASSERT_TRUE(Second.signIn(Server, QStringLiteral("Bren Ashford")));
    ASSERT_TRUE(norva::test::waitWithEvents([&Server] { return Server.countCharactersInWorld() == 2; }));
    EXPECT_EQ(playersOnline(), 2);

    pFirst.reset();
    ASSERT_TRUE(norva::test::waitWithEvents([&Server] { return Server.countCharactersInWorld() == 1; }));
    EXPECT_EQ(playersOnline(), 1);
}

} // namespace
