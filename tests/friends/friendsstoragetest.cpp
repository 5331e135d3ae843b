// The friend system's storages: the first-entry rules of the friend list, the default visibility
// settings and the ordering of an account search result.
#include "friends/friendsstorage.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::friends;

TFriendList::TFriendEntry makeFriend(uint32_t AccountId, const char* Name, int Group)
{
    TFriendList::TFriendEntry Entry;
    Entry.character.accountId = AccountId;
    Entry.character.characterName = QString::fromUtf8(Name);
    Entry.friendGroup = Group;
    return Entry;
}

TAccountCharacterListEntry makeCharacter(const char* Name, bool Main)
{
    TAccountCharacterListEntry Character;
    Character.characterName = QString::fromUtf8(Name);
    Character.isMainCharacter = Main;
    return Character;
}

QStringList friendNames(const TFriendsFriendListStorage& Storage)
{
    QStringList Names;
    for (const auto& Entry : Storage.friendList())
        Names << QStringLiteral("%1:%2").arg(Entry.character.characterName).arg(Entry.friendGroup);
    return Names;
}

TEST(FriendsFriendListStorage, ActsOnTheFirstEntryOfAnAccountAndNotifiesEvenWhenNoneMatched)
{
    TFriendsFriendListStorage Storage;
    QSignalSpy Changed(&Storage, &TFriendsFriendListStorage::friendListChanged);
    Storage.setFriendList({makeFriend(7, "Ada", 1), makeFriend(9, "Bo", 2), makeFriend(7, "Cy", 3)});
    EXPECT_EQ(Changed.count(), 1);

    EXPECT_EQ(Storage.maincharNameForAccountID(7), "Ada");
    EXPECT_EQ(Storage.friendGroupForAccountID(7), 1);
    EXPECT_TRUE(Storage.maincharNameForAccountID(8).isNull());
    EXPECT_EQ(Storage.friendGroupForAccountID(8), 0);

    Storage.setFriendGroup(7, 2);
    EXPECT_EQ(friendNames(Storage), (QStringList{"Ada:2", "Bo:2", "Cy:3"}));
    Storage.setFriendGroup(8, 3);
    EXPECT_EQ(friendNames(Storage), (QStringList{"Ada:2", "Bo:2", "Cy:3"}));
    EXPECT_EQ(Changed.count(), 3);

    Storage.removeFriend(7);
    EXPECT_EQ(friendNames(Storage), (QStringList{"Bo:2", "Cy:3"}));
    EXPECT_EQ(Storage.maincharNameForAccountID(7), "Cy");
    Storage.removeFriend(8);
    EXPECT_EQ(friendNames(Storage), (QStringList{"Bo:2", "Cy:3"}));
    EXPECT_EQ(Changed.count(), 5);
}

TEST(FriendsInviteStorage, ReplacesBothInviteListsWithOneSignal)
{
    TFriendsInviteStorage Storage;
    QSignalSpy Invites(&Storage, &TFriendsInviteStorage::inviteListChanged);
    QSignalSpy Blacklist(&Storage, &TFriendsInviteStorage::blacklistChanged);
    TInviteList::TInviteListEntry Sent;
    Sent.accountId = 3;
    Storage.setInvites({Sent}, {Sent, Sent});
    Storage.setInvites({}, {Sent});
    EXPECT_EQ(Invites.count(), 2);
    EXPECT_TRUE(Storage.sentInvites().empty());
    EXPECT_EQ(Storage.receivedInvites().size(), 1u);
    EXPECT_EQ(Blacklist.count(), 0);

    TBlacklist::TBlacklistEntry Blocked;
    Blocked.blacklistDate = 1700000000;
    Storage.setBlacklist({Blocked});
    ASSERT_EQ(Storage.blacklist().size(), 1u);
    EXPECT_EQ(Storage.blacklist().front().blacklistDate, 1700000000u);
    EXPECT_EQ(Blacklist.count(), 1);
}

TEST(FriendsStorage, GivesDefaultVisibilitySettingsUntilTheServerSentSome)
{
    TFriendsStorage Storage(nullptr, nullptr, nullptr);
    ASSERT_NE(Storage.friendListStorage(), nullptr);
    ASSERT_NE(Storage.accountSearchStorage(), nullptr);
    ASSERT_NE(Storage.inviteStorage(), nullptr);
    QSignalSpy Changed(&Storage, &TFriendsStorage::visibilitySettingsChanged);

    const auto expectDefaults = [&Storage]()
    {
        const auto Settings = Storage.visibilitySettings();
        ASSERT_EQ(Settings.size(), 4u);
        for (int Group = 0; Group < 4; ++Group)
        {
            EXPECT_EQ(Settings[Group].friendGroup, Group);
            EXPECT_FALSE(Settings[Group].showCharacterInfo || Settings[Group].showAccountInfo ||
                         Settings[Group].allowInspect);
        }
    };
    expectDefaults();
    Storage.setVisibilitySettings({});
    expectDefaults();

    Storage.setVisibilitySettings({TVisibilitySetting{2, true, false, true}});
    const auto Settings = Storage.visibilitySettings();
    ASSERT_EQ(Settings.size(), 1u);
    EXPECT_EQ(Settings.front().friendGroup, 2);
    EXPECT_TRUE(Settings.front().allowInspect);
    EXPECT_EQ(Changed.count(), 2);
}

TEST(FriendsAccountSearchStorage, PutsTheMainCharacterFirstAndMarksIt)
{
    struct TCase
    {
        const char* name;
        std::vector<TAccountCharacterListEntry> characters;
        bool hasMainCharacter;
        const char* first;
    };
    const std::vector<TCase> Cases = {
        {"no characters", {}, false, nullptr},
        {"no main character", {makeCharacter("A", false), makeCharacter("B", false)}, false, nullptr},
        {"main character last",
         {makeCharacter("A", false), makeCharacter("B", false), makeCharacter("Main", true)},
         true,
         "Main"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TFriendsAccountSearchStorage Storage;
        QSignalSpy Received(&Storage, &TFriendsAccountSearchStorage::receivedAccountSearchResults);
        TAccountSearchResult Result;
        Result.accountId = 12;
        Result.loyaltyTitle = "Guardian";
        Result.badges.push_back(TAccountBadge{4, "Badge", "", true, true});
        Result.characters = Case.characters;
        Storage.setAccountSearchResult(Result);

        const auto& Stored = Storage.accountSearchResult();
        EXPECT_EQ(Received.count(), 1);
        EXPECT_EQ(Stored.accountId, 12u);
        EXPECT_EQ(Stored.loyaltyTitle, "Guardian");
        EXPECT_EQ(Stored.badges.size(), 1u);
        EXPECT_EQ(Stored.hasMainCharacter, Case.hasMainCharacter);
        ASSERT_EQ(Stored.characters.size(), Case.characters.size());
        if (Case.first)
            EXPECT_EQ(Stored.characters.front().characterName, Case.first);
    }
}

} // namespace
