#include "friends/friendsprotocolmessagehandler.h"

#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsstorage.h"
#include "protocol/enumconverters.h"
#include "shared/colorpalette.h"

namespace norva::friends
{

namespace
{

namespace friendspb = norva::protobuf::protocol;

// The kinds of a friend-system data message.
enum EFriendDataKind : int
{
    FriendDataError = 0,
    FriendDataInviteNotice = 1,
    FriendDataFriendList = 2,
    FriendDataInvites = 3,
    FriendDataBlacklist = 4,
    FriendDataAccountSearch = 5,
    FriendDataBadges = 6,
    FriendDataFriendshipNotice = 7,
    FriendDataSettings = 8,
};

// The kinds of a friend-system error.
enum EFriendErrorKind : int
{
    FriendErrorNoMainCharacter = 0,
    FriendErrorOther = 1,
    FriendErrorNoSearchResult = 2,
};

QString friendsText(const std::string& Utf8)
{
    return QString::fromUtf8(Utf8.data(), static_cast<int>(Utf8.size()));
}

// The full form of a character. The friend list leaves the account id and takes no online
// state; the search results take the online state and leave the account id 0.
enum class ECharacterSource
{
    FriendList,
    SearchResult,
};

TAccountCharacterListEntry fullCharacter(const friendspb::FriendCharacterData& Data, ECharacterSource Source)
{
    TAccountCharacterListEntry Character;
    Character.isMainCharacter = Data.is_main_character();
    Character.accountId = Source == ECharacterSource::FriendList ? Data.account_id() : 0;
    Character.characterId = Data.character_id();
    Character.characterName = friendsText(Data.character_name());
    Character.isTournamentWinner = Data.is_tournament_winner();
    Character.title = friendsText(Data.character_title());
    Character.world = friendsText(Data.world());
    Character.vocation = friendsText(Data.vocation());
    Character.level = static_cast<uint16_t>(Data.level() & 0xFFFF);
    const auto& Outfit = Data.outfit();
    Character.outfitId = static_cast<uint16_t>(Outfit.outfit_type_id() & 0xFFFF);
    Character.headColor = ::shared::outfitColorIndexOrZero(Outfit.colors().head());
    Character.torsoColor = ::shared::outfitColorIndexOrZero(Outfit.colors().torso());
    Character.legsColor = ::shared::outfitColorIndexOrZero(Outfit.colors().legs());
    Character.detailColor = ::shared::outfitColorIndexOrZero(Outfit.colors().detail());
    Character.firstAddon = (Outfit.addons() & 1u) != 0;
    Character.secondAddon = (Outfit.addons() & 2u) != 0;
    Character.isOnline = Source == ECharacterSource::SearchResult && Data.is_online();
    return Character;
}

} // namespace

TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pStorage)
    : m_pStorage(pStorage ? std::move(pStorage) : std::make_shared<TFriendsStorage>(nullptr, nullptr, nullptr))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

void TFriendsProtocolMessageHandler::sendRequestFriendList()
{
    sendAction(friendspb::FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
}

void TFriendsProtocolMessageHandler::sendRequestInviteList()
{
    sendAction(friendspb::FRIENDSYSTEM_ACTION_LOADINVITELIST);
}

void TFriendsProtocolMessageHandler::sendRequestBlacklist()
{
    sendAction(friendspb::FRIENDSYSTEM_ACTION_LOADBLACKLIST);
}

void TFriendsProtocolMessageHandler::sendInviteAccount(uint32_t AccountId)
{
    sendAccountAction(friendspb::FRIENDSYSTEM_ACTION_SENDINVITE, AccountId);
}

void TFriendsProtocolMessageHandler::sendAcceptInvite(uint32_t AccountId, int FriendGroup)
{
    sendAccountGroupAction(friendspb::FRIENDSYSTEM_ACTION_ACCEPTINVITE, AccountId, FriendGroup);
}

void TFriendsProtocolMessageHandler::sendRejectInvite(uint32_t AccountId)
{
    sendAccountAction(friendspb::FRIENDSYSTEM_ACTION_DECLINEINVITE, AccountId);
}

void TFriendsProtocolMessageHandler::sendCancelInvite(uint32_t AccountId)
{
    sendAccountAction(friendspb::FRIENDSYSTEM_ACTION_CANCELINVITE, AccountId);
}

void TFriendsProtocolMessageHandler::sendBlacklistAccount(uint32_t AccountId)
{
    sendAccountAction(friendspb::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST, AccountId);
}

void TFriendsProtocolMessageHandler::sendRemoveFromBlacklist(uint32_t AccountId)
{
    sendAccountAction(friendspb::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST, AccountId);
}

void TFriendsProtocolMessageHandler::sendRemoveFriend(uint32_t AccountId)
{
    sendAccountAction(friendspb::FRIENDSYSTEM_ACTION_REMOVEFRIEND, AccountId);
}

void TFriendsProtocolMessageHandler::sendChangeFriendGroup(uint32_t AccountId, int FriendGroup)
{
    sendAccountGroupAction(friendspb::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP, AccountId, FriendGroup);
}

void TFriendsProtocolMessageHandler::sendSearchAccount(const QString& SearchText)
{
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(friendspb::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    Message.set_search_string(SearchText.toStdString());
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::sendRequestAccountBadges()
{
    sendAction(friendspb::FRIENDSYSTEM_ACTION_LOADBADGES);
}

void TFriendsProtocolMessageHandler::sendSetBadgeVisibility(uint32_t BadgeId, bool Visible)
{
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(friendspb::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    Message.set_badge_id(BadgeId);
    Message.set_badge_visible(Visible);
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::sendSetCharacterTitle(uint8_t TitleId)
{
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(friendspb::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
    Message.set_character_title_id(TitleId);
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::sendRequestVisibilitySettings()
{
    sendAction(friendspb::FRIENDSYSTEM_ACTION_LOADSETTINGS);
}

void TFriendsProtocolMessageHandler::sendSetVisibilitySetting(const TVisibilitySetting& Setting)
{
    const int Group = norva::protocol::convertFriendSystemGroupToProtobuf(Setting.friendGroup);
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(friendspb::FRIENDSYSTEM_ACTION_CHANGESETTING);
    auto* pSetting = Message.mutable_setting();
    pSetting->set_friend_group(static_cast<friendspb::FRIENDSYSTEM_GROUP>(Group));
    pSetting->set_show_character_info(Setting.showCharacterInfo);
    pSetting->set_show_account_info(Setting.showAccountInfo);
    pSetting->set_allow_inspect(Setting.allowInspect);
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::sendAction(friendspb::FRIENDSYSTEM_ACTION Action)
{
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(Action);
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::sendAccountAction(friendspb::FRIENDSYSTEM_ACTION Action, uint32_t AccountId)
{
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(Action);
    Message.set_account_id(AccountId);
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::sendAccountGroupAction(friendspb::FRIENDSYSTEM_ACTION Action, uint32_t AccountId,
                                                            int FriendGroup)
{
    const int Group = norva::protocol::convertFriendSystemGroupToProtobuf(FriendGroup);
    friendspb::GameclientMessageFriendSystemAction Message;
    Message.set_action(Action);
    Message.set_account_id(AccountId);
    Message.set_friend_group(static_cast<friendspb::FRIENDSYSTEM_GROUP>(Group));
    emit sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(
    const friendspb::GameserverMessageFriendSystemData& FriendSystemDataMessage)
{
    switch (static_cast<int>(FriendSystemDataMessage.data_type()))
    {
    case FriendDataError:
        handleError(FriendSystemDataMessage.error());
        return;
    case FriendDataInviteNotice:
        emit newFriendInviteReceived();
        return;
    case FriendDataFriendList:
        handleFriendList(FriendSystemDataMessage);
        return;
    case FriendDataInvites:
        handleInvites(FriendSystemDataMessage);
        return;
    case FriendDataBlacklist:
        handleBlacklist(FriendSystemDataMessage);
        return;
    case FriendDataAccountSearch:
        handleAccountSearch(FriendSystemDataMessage.account_search());
        return;
    case FriendDataBadges:
        handleBadges(FriendSystemDataMessage);
        return;
    case FriendDataFriendshipNotice:
        emit newFriendshipReceived();
        return;
    case FriendDataSettings:
        handleSettings(FriendSystemDataMessage);
        return;
    default:
        return;
    }
}

void TFriendsProtocolMessageHandler::handleError(const friendspb::FriendDataError& Error)
{
    switch (static_cast<int>(Error.error_type()))
    {
    case FriendErrorNoSearchResult:
    {
        const auto pSearch = m_pStorage->accountSearchStorage();
        pSearch->setAccountSearchResult(TAccountSearchResult());
        emit pSearch->receivedNoResultsFound();
        break;
    }
    case FriendErrorNoMainCharacter:
        emit cannotUseFriendSystemError();
        break;
    case FriendErrorOther:
        emit genericFriendSystemError(friendsText(Error.error_message()));
        break;
    default:
        break;
    }
    emit errorReceived();
}

void TFriendsProtocolMessageHandler::handleFriendList(const friendspb::GameserverMessageFriendSystemData& Message)
{
    TFriendEntries Friends;
    Friends.reserve(static_cast<size_t>(Message.friends_size()));
    for (const auto& Entry : Message.friends())
    {
        TFriendList::TFriendEntry Friend;
        Friend.character = fullCharacter(Entry.main_character(), ECharacterSource::FriendList);
        Friend.friendGroup = norva::protocol::convertFriendSystemGroup(static_cast<int>(Entry.friend_group()));
        Friends.push_back(std::move(Friend));
    }
    m_pStorage->friendListStorage()->setFriendList(std::move(Friends));
}

void TFriendsProtocolMessageHandler::handleInvites(const friendspb::GameserverMessageFriendSystemData& Message)
{
    std::vector<TInviteList::TInviteListEntry> Sent;
    std::vector<TInviteList::TInviteListEntry> Received;
    for (const auto& Entry : Message.invitations())
    {
        const auto& Character = Entry.main_character();
        TInviteList::TInviteListEntry Invite;
        Invite.isMainCharacter = Character.is_main_character();
        Invite.accountId = Character.account_id();
        Invite.characterId = 0;
        Invite.mainCharacterName = friendsText(Character.character_name());
        Invite.isTournamentWinner = Character.is_tournament_winner();
        Invite.title = friendsText(Character.character_title());
        Invite.inviterName = friendsText(Entry.inviter_name());
        Invite.inviteDate = Entry.invite_date();
        (Entry.is_sent_invite() ? Sent : Received).push_back(std::move(Invite));
    }
    m_pStorage->inviteStorage()->setInvites(std::move(Sent), std::move(Received));
}

void TFriendsProtocolMessageHandler::handleBlacklist(const friendspb::GameserverMessageFriendSystemData& Message)
{
    std::vector<TBlacklist::TBlacklistEntry> Blacklist;
    Blacklist.reserve(static_cast<size_t>(Message.blacklist_size()));
    for (const auto& Entry : Message.blacklist())
    {
        const auto& Character = Entry.main_character();
        TBlacklist::TBlacklistEntry Blocked;
        Blocked.isMainCharacter = Character.is_main_character();
        Blocked.accountId = Character.account_id();
        Blocked.characterId = 0;
        Blocked.mainCharacterName = friendsText(Character.character_name());
        Blocked.isTournamentWinner = false;
        Blocked.blacklistDate = Entry.blacklist_date();
        Blacklist.push_back(std::move(Blocked));
    }
    m_pStorage->inviteStorage()->setBlacklist(std::move(Blacklist));
}

void TFriendsProtocolMessageHandler::handleAccountSearch(const friendspb::FriendAccountSearchResults& Results)
{
    TAccountSearchResult Result;
    Result.isFriendOrInvited = Results.is_friend_or_invited();
    Result.isOnBlacklist = Results.is_on_blacklist();
    Result.accountId = Results.account_id();
    Result.showAccountInfo = Results.show_account_info();
    if (Result.showAccountInfo)
    {
        Result.isOnline = Results.is_online();
        Result.isPremium = Results.is_premium();
        Result.lastGameLogin = Results.last_game_login();
        Result.loyaltyTitle = friendsText(Results.loyalty_title());
        for (const auto& Badge : Results.badges())
            Result.badges.push_back(
                TAccountBadge{Badge.badge_id(), friendsText(Badge.badge_name()), QString(), true, true});
    }
    for (const auto& Character : Results.characters())
        Result.characters.push_back(fullCharacter(Character, ECharacterSource::SearchResult));
    m_pStorage->accountSearchStorage()->setAccountSearchResult(std::move(Result));
}

void TFriendsProtocolMessageHandler::handleBadges(const friendspb::GameserverMessageFriendSystemData& Message)
{
    std::vector<TAccountBadge> Badges;
    Badges.reserve(static_cast<size_t>(Message.badges_size()));
    for (const auto& Badge : Message.badges())
        Badges.push_back(TAccountBadge{Badge.badge_id(), friendsText(Badge.badge_name()),
                                       friendsText(Badge.badge_description()), Badge.is_unlocked(),
                                       Badge.is_visible()});
    m_pStorage->setAccountBadges(std::move(Badges));
}

void TFriendsProtocolMessageHandler::handleSettings(const friendspb::GameserverMessageFriendSystemData& Message)
{
    std::vector<TVisibilitySetting> Settings;
    Settings.reserve(static_cast<size_t>(Message.settings_size()));
    for (const auto& Entry : Message.settings())
        Settings.push_back(
            TVisibilitySetting{norva::protocol::convertFriendSystemGroup(static_cast<int>(Entry.friend_group())),
                               Entry.show_character_info(), Entry.show_account_info(), Entry.allow_inspect()});
    m_pStorage->setVisibilitySettings(std::move(Settings));
}

} // namespace norva::friends

#include "moc_friendsprotocolmessagehandler.cpp"
