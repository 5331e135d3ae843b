#include "support/gameserver/localworld/localworldfriends.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace norva::test
{

namespace
{

// The actions of a friend-system action message, as the wire numbers them.
enum EWorldFriendAction : uint8_t
{
    LoadFriendList = 0,
    LoadInvites = 1,
    LoadBlacklist = 2,
    SendInvite = 3,
    AcceptInvite = 4,
    DeclineInvite = 5,
    CancelInvite = 6,
    AddToBlacklist = 7,
    RemoveFromBlacklist = 8,
    RemoveFriend = 9,
    ChangeFriendGroup = 10,
    SearchAccount = 11,
    LoadBadges = 12,
    ChangeBadgeVisibility = 13,
    SetCharacterTitle = 14,
    LoadSettings = 15,
    ChangeSetting = 16,
};

// The data kinds of a friend-system data message.
enum EWorldFriendData : uint8_t
{
    DataError = 0,
    DataFriendList = 2,
    DataInvites = 3,
    DataBlacklist = 4,
    DataSearchResult = 5,
    DataBadges = 6,
    DataFriendshipNotice = 7,
    DataSettings = 8,
};

constexpr uint8_t ErrorNoSearchResult = 2;

// One action as the client sends it; the fields its action does not carry stay 0.
struct TWorldFriendAction
{
    uint8_t action = 0;
    uint32_t account = 0;
    uint8_t group = 0;
    QString search;
    uint32_t badge = 0;
    bool visible = false;
    uint8_t title = 0;
    std::array<uint8_t, 4> setting{};
};

// An account of the world's friend system with its main character.
struct TWorldAccount
{
    uint32_t id = 0;
    QString name;
    QString title;
    QString vocation;
    uint16_t level = 0;
    uint16_t outfit = 0;
};

// The characters wear the generated set's player outfits, which every client can draw.
constexpr uint16_t Outfit = assetgen::ids::Outfit;
constexpr uint16_t SmallOutfit = assetgen::ids::SmallOutfit;

const std::vector<TWorldAccount>& worldAccounts()
{
    static const std::vector<TWorldAccount> Accounts = {
        {2002, QStringLiteral("Ilka Stone"), QStringLiteral("Pathfinder"), QStringLiteral("Druid"), 54, Outfit},
        {2003, QStringLiteral("Brann Holt"), QStringLiteral("Warden"), QStringLiteral("Knight"), 31, Outfit},
        {2004, QStringLiteral("Mira Vale"), QStringLiteral("Seeker"), QStringLiteral("Sorcerer"), 12, SmallOutfit},
        {2005, QStringLiteral("Odo Frey"), QString(), QStringLiteral("Paladin"), 77, SmallOutfit},
        {2006, QStringLiteral("Grim Tor"), QString(), QStringLiteral("Knight"), 9, Outfit},
    };
    return Accounts;
}

const TWorldAccount* findAccount(uint32_t Id)
{
    const auto& Accounts = worldAccounts();
    const auto It = std::find_if(Accounts.begin(), Accounts.end(), [Id](const auto& A) { return A.id == Id; });
    return It != Accounts.end() ? &*It : nullptr;
}

struct TWorldFriendEntry
{
    uint32_t account = 0;
    uint8_t group = 0;
};
struct TWorldInvite
{
    uint32_t account = 0;
    bool sent = false;
    uint32_t date = 0;
};
struct TWorldBadge
{
    uint32_t id = 0;
    QString name;
    QString description;
    bool unlocked = false;
    bool visible = false;
};

// What the server keeps of a session's account in the friend system.
struct TWorldFriends
{
    std::vector<TWorldFriendEntry> friends = {{2002, 3}, {2003, 2}};
    std::vector<TWorldInvite> invites = {{2004, false, 1700000000}, {2005, true, 1700003600}};
    std::vector<std::pair<uint32_t, uint32_t>> blacklist = {{2006, 1690000000}};
    std::vector<TWorldBadge> badges = {
        {1, QStringLiteral("Veteran"), QStringLiteral("Played for a year"), true, true},
        {2, QStringLiteral("Explorer"), QStringLiteral("Saw every island"), false, false},
    };
    // Group, show character info, show account info, allow inspect.
    std::vector<std::array<uint8_t, 4>> settings = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 1}};
    // The world every listed character plays on: the world the session plays.
    QString world = LocalWorldName;
};

TWorldFriendAction readFriendAction(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    TWorldFriendAction Action;
    Action.action = Cursor.u8();
    switch (Action.action)
    {
    case SendInvite:
    case DeclineInvite:
    case CancelInvite:
    case AddToBlacklist:
    case RemoveFromBlacklist:
    case RemoveFriend:
        Action.account = Cursor.u32();
        break;
    case AcceptInvite:
    case ChangeFriendGroup:
        Action.account = Cursor.u32();
        Action.group = Cursor.u8();
        break;
    case SearchAccount:
        Action.search = Cursor.str16();
        break;
    case ChangeBadgeVisibility:
        Action.badge = Cursor.u32();
        Action.visible = Cursor.u8() != 0;
        break;
    case SetCharacterTitle:
        Action.title = Cursor.u8();
        break;
    case ChangeSetting:
        for (uint8_t& Value : Action.setting)
            Value = Cursor.u8();
        break;
    default:
        break;
    }
    noMoreBytes(Cursor, "the friend-system action");
    return Action;
}

QString describeFriendAction(const TWorldFriendAction& Action)
{
    QStringList Fields{QStringLiteral("action %1").arg(Action.action)};
    switch (Action.action)
    {
    case SendInvite:
    case DeclineInvite:
    case CancelInvite:
    case AddToBlacklist:
    case RemoveFromBlacklist:
    case RemoveFriend:
        Fields << QStringLiteral("account=%1").arg(Action.account);
        break;
    case AcceptInvite:
    case ChangeFriendGroup:
        Fields << QStringLiteral("account=%1").arg(Action.account) << QStringLiteral("group=%1").arg(Action.group);
        break;
    case SearchAccount:
        Fields << QStringLiteral("search=\"%1\"").arg(Action.search);
        break;
    case ChangeBadgeVisibility:
        Fields << QStringLiteral("badge=%1").arg(Action.badge) << QStringLiteral("visible=%1").arg(Action.visible);
        break;
    case SetCharacterTitle:
        Fields << QStringLiteral("title=%1").arg(Action.title);
        break;
    case ChangeSetting:
        Fields << QStringLiteral("setting=%1:%2%3%4")
                      .arg(Action.setting[0])
                      .arg(Action.setting[1])
                      .arg(Action.setting[2])
                      .arg(Action.setting[3]);
        break;
    default:
        break;
    }
    return Fields.join(QLatin1Char(' '));
}

void writeOutfit(TWireBuilder& Wire, uint16_t Outfit)
{
    Wire.u16(Outfit).u8(78).u8(69).u8(58).u8(76).u8(1);
}

// The full character form of friend list entries and search results, after the account id.
void writeMainCharacter(TWireBuilder& Wire, const TWorldAccount& Account, const QString& World)
{
    Wire.u32(Account.id * 10).str16(Account.name).boolean(false).str16(Account.title);
    Wire.str16(World).str16(Account.vocation).u16(Account.level);
    writeOutfit(Wire, Account.outfit);
}

QByteArray friendListMessage(const TWorldFriends& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData).u8(DataFriendList).u16(static_cast<uint32_t>(State.friends.size()));
    for (const auto& Friend : State.friends)
    {
        const TWorldAccount* pAccount = findAccount(Friend.account);
        Wire.u32(Friend.account);
        writeMainCharacter(Wire, *pAccount, State.world);
        Wire.u8(Friend.group).u32(1680000000);
    }
    return Wire.data();
}

QByteArray invitesMessage(const TWorldFriends& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData).u8(DataInvites).u16(static_cast<uint32_t>(State.invites.size()));
    for (const auto& Invite : State.invites)
    {
        const TWorldAccount* pAccount = findAccount(Invite.account);
        Wire.boolean(Invite.sent).u32(Invite.account).str16(pAccount->name).boolean(false).str16(pAccount->title);
        Wire.str16(Invite.sent ? QStringLiteral("Local Knight") : pAccount->name).u32(Invite.date);
    }
    return Wire.data();
}

QByteArray blacklistMessage(const TWorldFriends& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData).u8(DataBlacklist).u16(static_cast<uint32_t>(State.blacklist.size()));
    for (const auto& [Account, Date] : State.blacklist)
        Wire.u32(Account).str16(findAccount(Account)->name).u32(Date);
    return Wire.data();
}

QByteArray searchMessage(const TWorldFriends& State, const QString& Text)
{
    const auto& Accounts = worldAccounts();
    const auto It =
        std::find_if(Accounts.begin(), Accounts.end(),
                     [&Text](const auto& Account) { return Account.name.compare(Text, Qt::CaseInsensitive) == 0; });
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData);
    if (It == Accounts.end())
    {
        Wire.u8(DataError).u8(ErrorNoSearchResult);
        return Wire.data();
    }
    const bool Befriended =
        std::any_of(State.friends.begin(), State.friends.end(), [&It](const auto& F) { return F.account == It->id; }) ||
        std::any_of(State.invites.begin(), State.invites.end(), [&It](const auto& I) { return I.account == It->id; });
    const bool Blocked =
        std::any_of(State.blacklist.begin(), State.blacklist.end(), [&It](const auto& B) { return B.first == It->id; });
    Wire.u8(DataSearchResult).u32(It->id).boolean(Befriended).boolean(Blocked).boolean(true);
    Wire.boolean(true)
        .u32(1700000000)
        .boolean(true)
        .str16(QStringLiteral("Steward"))
        .u8(1)
        .u32(1)
        .str16(QStringLiteral("Veteran"));
    Wire.boolean(false).u8(1);
    Wire.u32(It->id * 10).str16(It->name).boolean(true).str16(It->title).str16(State.world);
    Wire.str16(It->vocation).u16(It->level).boolean(true);
    writeOutfit(Wire, It->outfit);
    return Wire.data();
}

QByteArray badgesMessage(const TWorldFriends& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData).u8(DataBadges).u8(static_cast<uint32_t>(State.badges.size()));
    for (const auto& Badge : State.badges)
        Wire.u32(Badge.id).str16(Badge.name).str16(Badge.description).boolean(Badge.unlocked).boolean(Badge.visible);
    return Wire.data();
}

QByteArray settingsMessage(const TWorldFriends& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData).u8(DataSettings).u8(static_cast<uint32_t>(State.settings.size()));
    for (const auto& Setting : State.settings)
        Wire.u8(Setting[0]).u8(Setting[1]).u8(Setting[2]).u8(Setting[3]);
    return Wire.data();
}

QByteArray friendshipNotice()
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::FriendSystemData).u8(DataFriendshipNotice);
    return Wire.data();
}

template <typename TList, typename TPredicate>
void eraseFrom(TList& List, TPredicate Predicate)
{
    List.erase(std::remove_if(List.begin(), List.end(), Predicate), List.end());
}

// Applies the action and gives the messages that answer it, with the line naming each.
std::vector<std::pair<QByteArray, QString>> answerFriendAction(TWorldFriends& State, const TWorldFriendAction& Action)
{
    const auto isAccount = [&Action](const auto& Entry) { return Entry.account == Action.account; };
    const auto friendList = [&State] {
        return std::pair{friendListMessage(State), QStringLiteral("friend list, %1 entries").arg(State.friends.size())};
    };
    const auto invites = [&State] {
        return std::pair{invitesMessage(State), QStringLiteral("invites, %1 entries").arg(State.invites.size())};
    };
    const auto blacklist = [&State] {
        return std::pair{blacklistMessage(State), QStringLiteral("blacklist, %1 entries").arg(State.blacklist.size())};
    };
    const auto badges = [&State] {
        return std::pair{badgesMessage(State), QStringLiteral("badges, %1 entries").arg(State.badges.size())};
    };
    const auto settings = [&State] {
        return std::pair{settingsMessage(State), QStringLiteral("settings, %1 entries").arg(State.settings.size())};
    };
    switch (Action.action)
    {
    case LoadFriendList:
        return {friendList()};
    case LoadInvites:
        return {invites()};
    case LoadBlacklist:
        return {blacklist()};
    case SendInvite:
        if (findAccount(Action.account) && std::none_of(State.invites.begin(), State.invites.end(), isAccount))
            State.invites.push_back({Action.account, true, 1700007200});
        return {invites()};
    case AcceptInvite:
    {
        const bool Received = std::any_of(State.invites.begin(), State.invites.end(),
                                          [&Action](const auto& I) { return I.account == Action.account && !I.sent; });
        if (!Received)
            return {invites()};
        eraseFrom(State.invites, isAccount);
        State.friends.push_back({Action.account, Action.group});
        return {invites(), friendList(), {friendshipNotice(), QStringLiteral("friendship notice")}};
    }
    case DeclineInvite:
    case CancelInvite:
        eraseFrom(State.invites, isAccount);
        return {invites()};
    case AddToBlacklist:
        if (findAccount(Action.account) && std::none_of(State.blacklist.begin(), State.blacklist.end(),
                                                        [&Action](const auto& B) { return B.first == Action.account; }))
            State.blacklist.push_back({Action.account, 1700010800});
        eraseFrom(State.friends, isAccount);
        eraseFrom(State.invites, isAccount);
        return {blacklist()};
    case RemoveFromBlacklist:
        eraseFrom(State.blacklist, [&Action](const auto& B) { return B.first == Action.account; });
        return {blacklist()};
    case RemoveFriend:
        eraseFrom(State.friends, isAccount);
        return {friendList()};
    case ChangeFriendGroup:
        for (auto& Friend : State.friends)
        {
            if (Friend.account == Action.account)
                Friend.group = Action.group;
        }
        return {friendList()};
    case SearchAccount:
    {
        QByteArray Answer = searchMessage(State, Action.search);
        const bool Found = static_cast<uint8_t>(Answer.at(1)) == DataSearchResult;
        return {{Answer, Found ? QStringLiteral("search result") : QStringLiteral("no search result")}};
    }
    case LoadBadges:
        return {badges()};
    case ChangeBadgeVisibility:
        for (auto& Badge : State.badges)
        {
            if (Badge.id == Action.badge)
                Badge.visible = Action.visible;
        }
        return {badges()};
    case LoadSettings:
        return {settings()};
    case ChangeSetting:
        for (auto& Setting : State.settings)
        {
            if (Setting[0] == Action.setting[0])
                Setting = Action.setting;
        }
        return {settings()};
    default:
        // Actions that change nothing the friend system shows (the character information takes
        // the choice of a title before the friend system sees it).
        return {};
    }
}

} // namespace

QString TLocalWorldFriends::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty() || static_cast<uint8_t>(Message.at(0)) != clientopcodes::FriendSystemAction)
        return QString();
    try
    {
        return describeFriendAction(readFriendAction(Message));
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("action (unreadable)");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldFriends::getClientOpcodes() const
{
    // After the character information, which takes the choice of a title.
    return {{clientopcodes::FriendSystemAction, 2}};
}

bool TLocalWorldFriends::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
        return false;
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldFriends::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                           const QByteArray& Message)
{
    if (Opcode != clientopcodes::FriendSystemAction || !Session.character)
        return false;
    const TWorldFriendAction Action = readFriendAction(Message);
    std::vector<QByteArray> Messages;
    TWorldFriends& State = Session.state<TWorldFriends>();
    State.world = Server.getWorld().worldName;
    for (const auto& [Answer, Line] : answerFriendAction(State, Action))
    {
        log(Server).write(QStringLiteral("sent ") + Line);
        Messages.push_back(Answer);
    }
    if (!Messages.empty())
        Server.sendMessages(Session, Messages);
    return true;
}

} // namespace norva::test
