// The friend system's protocol handler: the fields of every friend-system action, the order of
// the error signals and the conversion of each data kind into the storages.
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsstorage.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace
{

using namespace norva::friends;
namespace pb = norva::protobuf::protocol;

struct TFriendsHandlerFixture
{
    std::shared_ptr<TFriendsStorage> pStorage = std::make_shared<TFriendsStorage>(
        std::make_shared<TFriendsFriendListStorage>(), std::make_shared<TFriendsAccountSearchStorage>(),
        std::make_shared<TFriendsInviteStorage>());
    TFriendsProtocolMessageHandler Handler{pStorage};
    std::vector<pb::GameclientMessageFriendSystemAction> Sent;

    TFriendsHandlerFixture()
    {
        QObject::connect(&Handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction, &Handler,
                         [this](const auto& Message) { Sent.push_back(Message); });
    }
};

// The fields a message carries besides the action, as "field=value" texts.
QStringList presentFields(const pb::GameclientMessageFriendSystemAction& Message)
{
    QStringList Fields;
    if (Message.has_account_id())
        Fields << QStringLiteral("account=%1").arg(Message.account_id());
    if (Message.has_friend_group())
        Fields << QStringLiteral("group=%1").arg(Message.friend_group());
    if (Message.has_search_string())
        Fields << QStringLiteral("search=%1").arg(QString::fromStdString(Message.search_string()));
    if (Message.has_badge_id())
        Fields << QStringLiteral("badge=%1").arg(Message.badge_id());
    if (Message.has_badge_visible())
        Fields << QStringLiteral("visible=%1").arg(Message.badge_visible());
    if (Message.has_character_title_id())
        Fields << QStringLiteral("title=%1").arg(Message.character_title_id());
    if (Message.has_setting())
    {
        const auto& Setting = Message.setting();
        Fields << QStringLiteral("setting=%1:%2%3%4")
                      .arg(Setting.friend_group())
                      .arg(Setting.show_character_info())
                      .arg(Setting.show_account_info())
                      .arg(Setting.allow_inspect());
    }
    return Fields;
}

TEST(FriendsProtocolMessageHandler, SendsEachActionWithExactlyItsFields)
{
    struct TCase
    {
        int action;
        std::function<void(TFriendsProtocolMessageHandler&)> send;
        QStringList fields;
    };
    const std::vector<TCase> Cases = {
        {0, [](auto& H) { H.sendRequestFriendList(); }, {}},
        {1, [](auto& H) { H.sendRequestInviteList(); }, {}},
        {2, [](auto& H) { H.sendRequestBlacklist(); }, {}},
        {3, [](auto& H) { H.sendInviteAccount(11); }, {"account=11"}},
        {4, [](auto& H) { H.sendAcceptInvite(12, 3); }, {"account=12", "group=3"}},
        {5, [](auto& H) { H.sendRejectInvite(13); }, {"account=13"}},
        {6, [](auto& H) { H.sendCancelInvite(14); }, {"account=14"}},
        {7, [](auto& H) { H.sendBlacklistAccount(15); }, {"account=15"}},
        {8, [](auto& H) { H.sendRemoveFromBlacklist(16); }, {"account=16"}},
        {9, [](auto& H) { H.sendRemoveFriend(4000000000u); }, {"account=4000000000"}},
        {10, [](auto& H) { H.sendChangeFriendGroup(18, 0); }, {"account=18", "group=0"}},
        {11, [](auto& H) { H.sendSearchAccount(QString::fromUtf8("Zoë Smith")); }, {"search=Zoë Smith"}},
        {12, [](auto& H) { H.sendRequestAccountBadges(); }, {}},
        {13, [](auto& H) { H.sendSetBadgeVisibility(21, false); }, {"badge=21", "visible=0"}},
        {14, [](auto& H) { H.sendSetCharacterTitle(255); }, {"title=255"}},
        {15, [](auto& H) { H.sendRequestVisibilitySettings(); }, {}},
        {16,
         [](auto& H) {
             H.sendSetVisibilitySetting(TVisibilitySetting{2, true, false, true});
         },
         {"setting=2:101"}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.action);
        TFriendsHandlerFixture Fixture;
        Case.send(Fixture.Handler);
        ASSERT_EQ(Fixture.Sent.size(), 1u);
        ASSERT_TRUE(Fixture.Sent.front().has_action());
        EXPECT_EQ(Fixture.Sent.front().action(), Case.action);
        EXPECT_EQ(presentFields(Fixture.Sent.front()), Case.fields);
    }
}

TEST(FriendsProtocolMessageHandler, RefusesAFriendGroupOutsideItsRangeBeforeSending)
{
    const std::vector<std::pair<const char*, std::function<void(TFriendsProtocolMessageHandler&)>>> Cases = {
        {"accept", [](auto& H) { H.sendAcceptInvite(1, 4); }},
        {"change group", [](auto& H) { H.sendChangeFriendGroup(1, -1); }},
        {"setting",
         [](auto& H) {
             H.sendSetVisibilitySetting(TVisibilitySetting{7, true, true, true});
         }},
    };
    for (const auto& [Name, Send] : Cases)
    {
        SCOPED_TRACE(Name);
        TFriendsHandlerFixture Fixture;
        try
        {
            Send(Fixture.Handler);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
        EXPECT_TRUE(Fixture.Sent.empty());
    }
}

// Records the handler's and the search storage's signals by name, in the order they come.
QStringList* recordFriendsSignals(TFriendsHandlerFixture& Fixture)
{
    auto* pNames = new QStringList;
    auto& Handler = Fixture.Handler;
    QObject::connect(&Handler, &QObject::destroyed, [pNames]() { delete pNames; });
    const auto record = [pNames, &Handler](auto* pSender, auto Signal, const char* Name)
    { QObject::connect(pSender, Signal, &Handler, [pNames, Name]() { pNames->append(QString::fromLatin1(Name)); }); };
    record(&Handler, &TFriendsProtocolMessageHandler::errorReceived, "error");
    record(&Handler, &TFriendsProtocolMessageHandler::cannotUseFriendSystemError, "cannotUse");
    QObject::connect(&Handler, &TFriendsProtocolMessageHandler::genericFriendSystemError, &Handler,
                     [pNames](const QString& Text) { pNames->append("generic:" + Text); });
    record(&Handler, &TFriendsProtocolMessageHandler::newFriendInviteReceived, "invite");
    record(&Handler, &TFriendsProtocolMessageHandler::newFriendshipReceived, "friendship");
    const auto pSearch = Fixture.pStorage->accountSearchStorage().get();
    record(pSearch, &TFriendsAccountSearchStorage::receivedAccountSearchResults, "searchResults");
    record(pSearch, &TFriendsAccountSearchStorage::receivedNoResultsFound, "noResults");
    return pNames;
}

TEST(FriendsProtocolMessageHandler, RaisesTheSignalsOfEachErrorAndNoticeInOrder)
{
    struct TCase
    {
        const char* name;
        std::function<void(pb::GameserverMessageFriendSystemData&)> fill;
        QStringList signalNames;
    };
    const std::vector<TCase> Cases = {
        {"error without its sub-message", [](auto&) {}, {"cannotUse", "error"}},
        {"generic error",
         [](auto& M)
         {
             M.mutable_error()->set_error_type(pb::FRIENDSYSTEM_ERROR_OTHER);
             M.mutable_error()->set_error_message("<b>Käse</b> is busy");
         },
         {"generic:<b>Käse</b> is busy", "error"}},
        {"no search result",
         [](auto& M) { M.mutable_error()->set_error_type(pb::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS); },
         {"searchResults", "noResults", "error"}},
        {"invite notice", [](auto& M) { M.set_data_type(pb::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE); }, {"invite"}},
        {"friendship notice",
         [](auto& M) { M.set_data_type(pb::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE); },
         {"friendship"}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TFriendsHandlerFixture Fixture;
        auto* pNames = recordFriendsSignals(Fixture);
        TAccountSearchResult Earlier;
        Earlier.accountId = 5;
        Earlier.characters.resize(2);
        Fixture.pStorage->accountSearchStorage()->setAccountSearchResult(Earlier);
        pNames->clear();

        pb::GameserverMessageFriendSystemData Message;
        Message.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ERROR);
        Case.fill(Message);
        Fixture.Handler.handleFriendSystemDataMessage(Message);
        EXPECT_EQ(*pNames, Case.signalNames);
        if (Case.signalNames.contains("noResults"))
        {
            const auto& Result = Fixture.pStorage->accountSearchStorage()->accountSearchResult();
            EXPECT_EQ(Result.accountId, 0u);
            EXPECT_TRUE(Result.characters.empty());
        }
    }
}

pb::FriendCharacterData makeCharacterData(uint32_t AccountId, const char* Name, bool Main)
{
    pb::FriendCharacterData Data;
    Data.set_account_id(AccountId);
    Data.set_character_id(AccountId * 10);
    Data.set_character_name(Name);
    Data.set_is_main_character(Main);
    Data.set_character_title("Scout");
    Data.set_world("Vale");
    Data.set_vocation("Druid");
    Data.set_level(0x10000 + 42);
    Data.set_is_online(true);
    Data.set_is_tournament_winner(true);
    auto* pOutfit = Data.mutable_outfit();
    pOutfit->set_outfit_type_id(0x10000 + 130);
    pOutfit->mutable_colors()->set_head(1);
    pOutfit->mutable_colors()->set_torso(133);
    pOutfit->mutable_colors()->set_legs(134);
    pOutfit->mutable_colors()->set_detail(500);
    pOutfit->set_addons(2);
    return Data;
}

TEST(FriendsProtocolMessageHandler, StoresTheFriendListInTheFullCharacterForm)
{
    TFriendsHandlerFixture Fixture;
    pb::GameserverMessageFriendSystemData Message;
    Message.set_data_type(pb::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    for (const auto& [Id, Group] :
         {std::pair{7u, pb::FRIENDSYSTEM_GROUP_CLOSEFRIEND}, {3u, pb::FRIENDSYSTEM_GROUP_CONTACT}})
    {
        auto* pEntry = Message.add_friends();
        *pEntry->mutable_main_character() = makeCharacterData(Id, Id == 7 ? "Ada" : "Bo", true);
        pEntry->set_friendship_date(99);
        pEntry->set_friend_group(Group);
    }
    QSignalSpy Changed(Fixture.pStorage->friendListStorage().get(), &TFriendsFriendListStorage::friendListChanged);
    Fixture.Handler.handleFriendSystemDataMessage(Message);

    EXPECT_EQ(Changed.count(), 1);
    const auto& Friends = Fixture.pStorage->friendListStorage()->friendList();
    ASSERT_EQ(Friends.size(), 2u);
    EXPECT_EQ(Friends[0].friendGroup, 3);
    EXPECT_EQ(Friends[1].friendGroup, 1);
    const auto& Ada = Friends[0].character;
    EXPECT_EQ(Ada.accountId, 7u);
    EXPECT_EQ(Ada.characterId, 70u);
    EXPECT_EQ(Ada.characterName, "Ada");
    EXPECT_EQ(Ada.title, "Scout");
    EXPECT_EQ(Ada.world, "Vale");
    EXPECT_EQ(Ada.vocation, "Druid");
    EXPECT_EQ(Ada.level, 42);
    EXPECT_EQ(Ada.outfitId, 130);
    EXPECT_EQ(std::vector<int>({Ada.headColor, Ada.torsoColor, Ada.legsColor, Ada.detailColor}),
              std::vector<int>({1, 133, 0, 0}));
    EXPECT_FALSE(Ada.firstAddon);
    EXPECT_TRUE(Ada.secondAddon);
    EXPECT_TRUE(Ada.isTournamentWinner);
    EXPECT_FALSE(Ada.isOnline);

    // A group outside the range throws and keeps the list.
    Message.mutable_friends(0)->set_friend_group(static_cast<pb::FRIENDSYSTEM_GROUP>(4));
    EXPECT_THROW(Fixture.Handler.handleFriendSystemDataMessage(Message), std::runtime_error);
    EXPECT_EQ(Fixture.pStorage->friendListStorage()->friendList().size(), 2u);
    EXPECT_EQ(Changed.count(), 1);
}

TEST(FriendsProtocolMessageHandler, SplitsInvitesAndReplacesWholeLists)
{
    TFriendsHandlerFixture Fixture;
    const auto pInvites = Fixture.pStorage->inviteStorage();
    QSignalSpy Changed(pInvites.get(), &TFriendsInviteStorage::inviteListChanged);
    const auto invitesMessage = [](std::vector<bool> SentFlags)
    {
        pb::GameserverMessageFriendSystemData Message;
        Message.set_data_type(pb::FRIENDSYSTEM_DATATYPE_INVITELIST);
        uint32_t Id = 1;
        for (bool SentFlag : SentFlags)
        {
            auto* pEntry = Message.add_invitations();
            *pEntry->mutable_main_character() = makeCharacterData(Id++, "Main", true);
            pEntry->set_invite_date(1700000000 + Id);
            pEntry->set_is_sent_invite(SentFlag);
            pEntry->set_inviter_name("Alt");
        }
        return Message;
    };
    Fixture.Handler.handleFriendSystemDataMessage(invitesMessage({true, false, true}));
    ASSERT_EQ(pInvites->sentInvites().size(), 2u);
    ASSERT_EQ(pInvites->receivedInvites().size(), 1u);
    const auto& Received = pInvites->receivedInvites().front();
    EXPECT_EQ(Received.accountId, 2u);
    EXPECT_EQ(Received.characterId, 0u);
    EXPECT_EQ(Received.mainCharacterName, "Main");
    EXPECT_EQ(Received.title, "Scout");
    EXPECT_EQ(Received.inviterName, "Alt");
    EXPECT_EQ(Received.inviteDate, 1700000003u);
    EXPECT_TRUE(Received.isTournamentWinner);

    Fixture.Handler.handleFriendSystemDataMessage(invitesMessage({true}));
    EXPECT_EQ(pInvites->sentInvites().size(), 1u);
    EXPECT_TRUE(pInvites->receivedInvites().empty());
    Fixture.Handler.handleFriendSystemDataMessage(invitesMessage({false}));
    EXPECT_TRUE(pInvites->sentInvites().empty());
    EXPECT_EQ(pInvites->receivedInvites().size(), 1u);
    EXPECT_EQ(Changed.count(), 3);

    pb::GameserverMessageFriendSystemData Blacklist;
    Blacklist.set_data_type(pb::FRIENDSYSTEM_DATATYPE_BLACKLIST);
    auto* pBlocked = Blacklist.add_blacklist();
    *pBlocked->mutable_main_character() = makeCharacterData(9, "Pest", true);
    pBlocked->set_blacklist_date(1600000000);
    Fixture.Handler.handleFriendSystemDataMessage(Blacklist);
    ASSERT_EQ(pInvites->blacklist().size(), 1u);
    const auto& Blocked = pInvites->blacklist().front();
    EXPECT_EQ(Blocked.accountId, 9u);
    EXPECT_EQ(Blocked.characterId, 0u);
    EXPECT_EQ(Blocked.mainCharacterName, "Pest");
    EXPECT_FALSE(Blocked.isTournamentWinner);
    EXPECT_EQ(Blocked.blacklistDate, 1600000000u);
}

TEST(FriendsProtocolMessageHandler, TakesAccountInformationOfASearchResultOnlyWhenShown)
{
    for (const bool Shown : {false, true})
    {
        SCOPED_TRACE(Shown);
        TFriendsHandlerFixture Fixture;
        pb::GameserverMessageFriendSystemData Message;
        Message.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
        auto* pResults = Message.mutable_account_search();
        pResults->set_show_account_info(Shown);
        pResults->set_is_online(true);
        pResults->set_is_premium(true);
        pResults->set_is_friend_or_invited(true);
        pResults->set_is_on_blacklist(true);
        pResults->set_account_id(77);
        pResults->set_last_game_login(1650000000);
        pResults->set_loyalty_title("Steward");
        pResults->add_badges()->set_badge_id(3);
        *pResults->add_characters() = makeCharacterData(77, "Alt", false);
        *pResults->add_characters() = makeCharacterData(77, "Main", true);
        Fixture.Handler.handleFriendSystemDataMessage(Message);

        const auto& Result = Fixture.pStorage->accountSearchStorage()->accountSearchResult();
        EXPECT_TRUE(Result.isFriendOrInvited);
        EXPECT_TRUE(Result.isOnBlacklist);
        EXPECT_EQ(Result.accountId, 77u);
        EXPECT_EQ(Result.isOnline, Shown);
        EXPECT_EQ(Result.isPremium, Shown);
        EXPECT_EQ(Result.lastGameLogin, Shown ? 1650000000u : 0u);
        EXPECT_EQ(Result.loyaltyTitle, Shown ? "Steward" : "");
        ASSERT_EQ(Result.badges.size(), Shown ? 1u : 0u);
        if (Shown)
        {
            EXPECT_EQ(Result.badges.front().badgeId, 3u);
            EXPECT_TRUE(Result.badges.front().unlocked && Result.badges.front().visibleToOthers);
        }
        EXPECT_TRUE(Result.hasMainCharacter);
        ASSERT_EQ(Result.characters.size(), 2u);
        EXPECT_EQ(Result.characters.front().characterName, "Main");
        EXPECT_EQ(Result.characters.front().accountId, 0u);
        EXPECT_TRUE(Result.characters.front().isOnline);
    }
}

TEST(FriendsProtocolMessageHandler, StoresBadgesAndVisibilitySettings)
{
    TFriendsHandlerFixture Fixture;
    QSignalSpy BadgesChanged(Fixture.pStorage.get(), &TFriendsStorage::accountBadgesChanged);
    QSignalSpy SettingsChanged(Fixture.pStorage.get(), &TFriendsStorage::visibilitySettingsChanged);

    pb::GameserverMessageFriendSystemData Badges;
    Badges.set_data_type(pb::FRIENDSYSTEM_DATATYPE_BADGELIST);
    auto* pBadge = Badges.add_badges();
    pBadge->set_badge_id(8);
    pBadge->set_badge_name("Explorer");
    pBadge->set_badge_description("Saw it all");
    pBadge->set_is_unlocked(true);
    pBadge->set_is_visible(false);
    Fixture.Handler.handleFriendSystemDataMessage(Badges);
    ASSERT_EQ(Fixture.pStorage->accountBadges().size(), 1u);
    const auto& Badge = Fixture.pStorage->accountBadges().front();
    EXPECT_EQ(Badge.badgeId, 8u);
    EXPECT_EQ(Badge.name, "Explorer");
    EXPECT_EQ(Badge.description, "Saw it all");
    EXPECT_TRUE(Badge.unlocked);
    EXPECT_FALSE(Badge.visibleToOthers);

    pb::GameserverMessageFriendSystemData Settings;
    Settings.set_data_type(pb::FRIENDSYSTEM_DATATYPE_SETTINGS);
    auto* pSetting = Settings.add_settings();
    pSetting->set_friend_group(pb::FRIENDSYSTEM_GROUP_FRIEND);
    pSetting->set_show_account_info(true);
    Fixture.Handler.handleFriendSystemDataMessage(Settings);
    const auto Stored = Fixture.pStorage->visibilitySettings();
    ASSERT_EQ(Stored.size(), 1u);
    EXPECT_EQ(Stored.front().friendGroup, 2);
    EXPECT_FALSE(Stored.front().showCharacterInfo);
    EXPECT_TRUE(Stored.front().showAccountInfo);
    EXPECT_FALSE(Stored.front().allowInspect);
    EXPECT_EQ(BadgesChanged.count(), 1);
    EXPECT_EQ(SettingsChanged.count(), 1);
}

} // namespace
