// The friend system against the local world through the live session's network pipeline: the
// handler's actions reach the world with their fields, and the world's answers fill the friends
// storages (friend list, invites, blacklist, search results, badges, settings).
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"

#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/assets/appearances.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace norva::friends;

// The outfit appearances of the generated asset set: the looks a client can draw.
std::set<uint32_t> outfitsOfTheAssetSet()
{
    const std::vector<norva::test::assetgen::TGeneratedSpritesheet> Sheets = {
        {QString(), 1, 144, 0}, {QString(), 145, 180, 3}, {QString(), 181, 252, 1}};
    norva::protobuf::appearances::Appearances Appearances;
    const QByteArray Bytes = norva::test::assetgen::makeAppearances(Sheets);
    std::set<uint32_t> Outfits;
    if (Appearances.ParseFromArray(Bytes.constData(), Bytes.size()))
    {
        for (const auto& Outfit : Appearances.outfit())
        {
            Outfits.insert(Outfit.id());
        }
    }
    return Outfits;
}

class FriendsLocalWorldTest : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    void SetUp() override
    {
        norva::test::TLocalWorldDescription description;
        // A world of another name than the local world's default: the lists name the world played.
        description.worldName = QStringLiteral("Brightwater");
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        using Queue = norva::protocol::TProtocolMessageQueue;
        QObject::connect(queue.get(), &Queue::receivedFriendSystemDataMessage, &handler,
                         &TFriendsProtocolMessageHandler::handleFriendSystemDataMessage);
        QObject::connect(&handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction, queue.get(),
                         &Queue::sendFriendSystemAction);
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
    }

    bool hasLine(const QString& Line) const { return worldLines.contains(Line); }
    std::string output() const { return worldLines.join('\n').toStdString(); }

    std::shared_ptr<TFriendsStorage> pStorage = std::make_shared<TFriendsStorage>(
        std::make_shared<TFriendsFriendListStorage>(), std::make_shared<TFriendsAccountSearchStorage>(),
        std::make_shared<TFriendsInviteStorage>());
    TFriendsProtocolMessageHandler handler{pStorage};
    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
};

TEST_F(FriendsLocalWorldTest, ListsArriveAndAnAcceptedInviteBecomesAFriend)
{
    const auto& Friends = pStorage->friendListStorage()->friendList();
    handler.sendRequestFriendList();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Friends.size() == 2; })) << output();
    EXPECT_TRUE(hasLine("friends: received action 0")) << output();
    EXPECT_EQ(Friends[0].character.characterName, "Ilka Stone");
    EXPECT_EQ(Friends[0].character.accountId, 2002u);
    EXPECT_EQ(Friends[0].friendGroup, 3);
    EXPECT_EQ(Friends[0].character.vocation, "Druid");
    EXPECT_EQ(Friends[0].character.level, 54);
    EXPECT_EQ(Friends[0].character.world, "Brightwater");

    const auto pInvites = pStorage->inviteStorage();
    handler.sendRequestInviteList();
    handler.sendRequestBlacklist();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pInvites->blacklist().size() == 1; })) << output();
    ASSERT_EQ(pInvites->receivedInvites().size(), 1u);
    ASSERT_EQ(pInvites->sentInvites().size(), 1u);
    EXPECT_EQ(pInvites->receivedInvites().front().mainCharacterName, "Mira Vale");
    EXPECT_EQ(pInvites->blacklist().front().mainCharacterName, "Grim Tor");

    QSignalSpy Friendship(&handler, &TFriendsProtocolMessageHandler::newFriendshipReceived);
    handler.sendAcceptInvite(2004, 1);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Friendship.count() == 1; })) << output();
    EXPECT_TRUE(hasLine("friends: received action 4 account=2004 group=1")) << output();
    EXPECT_TRUE(pInvites->receivedInvites().empty());
    ASSERT_EQ(Friends.size(), 3u);
    EXPECT_EQ(pStorage->friendListStorage()->friendGroupForAccountID(2004), 1);

    // Every friend wears a look the client can draw.
    const std::set<uint32_t> Outfits = outfitsOfTheAssetSet();
    ASSERT_FALSE(Outfits.empty());
    for (const auto& Friend : Friends)
    {
        EXPECT_EQ(Outfits.count(Friend.character.outfitId), 1u)
            << Friend.character.characterName.toStdString() << " " << Friend.character.outfitId;
    }
}

TEST_F(FriendsLocalWorldTest, SearchBadgesAndSettingsComeBackAndAnUnknownNameFindsNothing)
{
    const auto pSearch = pStorage->accountSearchStorage();
    QSignalSpy NoResult(pSearch.get(), &TFriendsAccountSearchStorage::receivedNoResultsFound);
    handler.sendSearchAccount("Nobody Here");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return NoResult.count() == 1; })) << output();
    EXPECT_TRUE(hasLine("friends: received action 11 search=\"Nobody Here\"")) << output();

    QSignalSpy Results(pSearch.get(), &TFriendsAccountSearchStorage::receivedAccountSearchResults);
    handler.sendSearchAccount("odo frey");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Results.count() == 1; })) << output();
    const auto& Result = pSearch->accountSearchResult();
    EXPECT_EQ(Result.accountId, 2005u);
    EXPECT_TRUE(Result.isFriendOrInvited);
    EXPECT_TRUE(Result.hasMainCharacter);
    ASSERT_EQ(Result.characters.size(), 1u);
    EXPECT_EQ(Result.characters.front().characterName, "Odo Frey");
    EXPECT_TRUE(Result.characters.front().isOnline);
    EXPECT_EQ(Result.characters.front().world, "Brightwater");
    EXPECT_EQ(outfitsOfTheAssetSet().count(Result.characters.front().outfitId), 1u);

    QSignalSpy Badges(pStorage.get(), &TFriendsStorage::accountBadgesChanged);
    handler.sendSetBadgeVisibility(2, true);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Badges.count() == 1; })) << output();
    EXPECT_TRUE(hasLine("friends: received action 13 badge=2 visible=1")) << output();
    ASSERT_EQ(pStorage->accountBadges().size(), 2u);
    EXPECT_TRUE(pStorage->accountBadges()[1].visibleToOthers);

    QSignalSpy Settings(pStorage.get(), &TFriendsStorage::visibilitySettingsChanged);
    handler.sendSetVisibilitySetting(TVisibilitySetting{0, true, false, true});
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Settings.count() == 1; })) << output();
    EXPECT_TRUE(hasLine("friends: received action 16 setting=0:101")) << output();
    const auto Stored = pStorage->visibilitySettings();
    ASSERT_EQ(Stored.size(), 4u);
    EXPECT_TRUE(Stored[0].showCharacterInfo && Stored[0].allowInspect);

    handler.sendSetCharacterTitle(7);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return hasLine("friends: received action 14 title=7"); }))
        << output();
}

} // namespace
