#include "support/gameserver/localworld/localworlddepot.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldsessionstates.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace norva::test
{

namespace ids = assetgen::ids;

namespace
{

// What a character has stowed, in its depot and in its inbox from one session to its next.
struct TKeptDepot
{
    std::map<uint16_t, uint32_t> stash;
    std::map<uint16_t, uint32_t> depot;
    std::map<uint16_t, uint32_t> inbox;
};

// The stash action that takes objects out of the stash, and where its request comes from.
constexpr uint8_t StashRetrieve = 3;
constexpr uint8_t StashRetrieveFromDepotSearch = 1;
// Where the depot search takes an object from.
constexpr uint8_t DepotSearchFromDepot = 1;
constexpr uint8_t DepotSearchFromInbox = 2;
// The message box kind of a refused retrieve, which the stash dialog shows.
constexpr uint8_t MessageRetrieveError = 30;


QByteArray stashMessage(const std::map<uint16_t, uint32_t>& Stash)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::Stash).u16(static_cast<uint32_t>(Stash.size()));
    uint64_t Stowed = 0;
    for (const auto& [TypeId, Count] : Stash)
    {
        Wire.u16(TypeId).u32(Count);
        Stowed += Count;
    }
    Wire.u16(static_cast<uint32_t>(TLocalWorldDepot::StashSlots - std::min<uint64_t>(Stowed, TLocalWorldDepot::StashSlots)));
    return Wire.data();
}

// The type of a request, with its tier byte when the type has one.
uint16_t readUpgradeableType(TWireCursor& Cursor, uint8_t* pTier = nullptr)
{
    const uint16_t TypeId = Cursor.u16();
    const uint8_t Tier = isLocalWorldUpgradeable(TypeId) ? Cursor.u8() : 0;
    if (pTier)
    {
        *pTier = Tier;
    }
    return TypeId;
}

void appendUpgradeableType(TWireBuilder& Wire, uint16_t TypeId)
{
    Wire.u16(TypeId);
    if (isLocalWorldUpgradeable(TypeId))
    {
        Wire.u8(0);
    }
}

uint32_t countOf(const std::map<uint16_t, uint32_t>& Objects, uint16_t TypeId)
{
    const auto Found = Objects.find(TypeId);
    return Found == Objects.end() ? 0 : Found->second;
}

void appendObjects(TWireBuilder& Wire, uint16_t TypeId, uint32_t Count)
{
    const uint32_t Listed = std::min<uint32_t>(Count, 255);
    Wire.u8(Listed);
    for (uint32_t Index = 0; Index < Listed; ++Index)
    {
        appendLocalWorldObject(Wire, TypeId, 1);
    }
}

// The windows that show the locker, and those that show a container of the locker.
struct TLockerState
{
    std::set<uint8_t> windows;
    std::set<uint8_t> innerWindows;
    // Where the character stood when it last opened the locker: its windows close once it steps
    // from there out of the locker's reach.
    TLocalWorldPosition openedFrom;
};

// The type whose details the depot search shows, 0 while it shows its search.
struct TDepotSearchState
{
    uint16_t detailType = 0;
};

constexpr uint32_t LockerSlots = 30;
// Positions outside the map: y is 0x40 plus a window for a slot of a container window.
constexpr uint16_t LockerContentBaseY = 0x40;

// The locker's objects in the order its window shows them: the depot's objects, one slot each.
std::vector<uint16_t> lockerObjects(const std::map<uint16_t, uint32_t>& Depot)
{
    std::vector<uint16_t> Objects;
    for (const auto& [TypeId, Count] : Depot)
    {
        Objects.insert(Objects.end(), std::min(Count, LockerSlots), TypeId);
    }
    Objects.resize(std::min<size_t>(Objects.size(), LockerSlots));
    return Objects;
}

// The locker's window: the depot's objects on one page, with the depot search.
QByteArray lockerMessage(uint8_t Window, const std::map<uint16_t, uint32_t>& Depot)
{
    const std::vector<uint16_t> Objects = lockerObjects(Depot);
    TWireBuilder Wire;
    Wire.u8(serveropcodes::Container).u8(Window);
    appendLocalWorldObject(Wire, static_cast<uint16_t>(ids::Locker), 1);
    Wire.str16(QString::fromLatin1(TLocalWorldDepot::LockerName))
        .u8(LockerSlots)
        .boolean(false) // no parent
        .boolean(true)  // the depot search
        .boolean(true)
        .boolean(false)
        .u16(static_cast<uint32_t>(Objects.size()))
        .u16(0)
        .u8(static_cast<uint32_t>(Objects.size()));
    for (const uint16_t TypeId : Objects)
    {
        appendLocalWorldObject(Wire, TypeId, 1);
    }
    return Wire.data();
}

// The locker's open windows anew, with the depot as it is now.
std::vector<QByteArray> lockerWindowsAnew(TLocalWorldSession& Session)
{
    std::vector<QByteArray> Messages;
    for (const uint8_t Window : Session.state<TLockerState>().windows)
    {
        Messages.push_back(lockerMessage(Window, Session.character->depot));
    }
    return Messages;
}

// A backpack kept in the locker, opened: the depot keeps its objects by type alone, so the
// backpack is empty; its parent is the locker.
QByteArray lockerBackpackMessage(uint8_t Window)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::Container).u8(Window);
    appendLocalWorldObject(Wire, static_cast<uint16_t>(ids::Backpack), 1);
    Wire.str16(assetgen::objectName(ids::Backpack))
        .u8(TLocalWorldCharacter::BackpackSlots)
        .boolean(true) // the locker is its parent
        .boolean(false)
        .boolean(true)
        .boolean(false)
        .u16(0)
        .u16(0)
        .u8(0);
    return Wire.data();
}

// Where a type lies: its depot and inbox objects and its stowed count.
QByteArray detailListMessage(const TLocalWorldCharacter& Character, uint16_t TypeId)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::DepotSearchDetailList);
    appendUpgradeableType(Wire, TypeId);
    Wire.u32(countOf(Character.depot, TypeId));
    appendObjects(Wire, TypeId, countOf(Character.depot, TypeId));
    Wire.u32(countOf(Character.inbox, TypeId));
    appendObjects(Wire, TypeId, countOf(Character.inbox, TypeId));
    const uint32_t Stowed = countOf(Character.stash, TypeId);
    Wire.u8(Stowed != 0 ? 1 : 0);
    if (Stowed != 0)
    {
        Wire.u16(TypeId).u32(Stowed);
    }
    return Wire.data();
}

// Moves up to Count objects of the type from Place (the stash, the depot or the inbox) into the
// character's backpack and the containers in it, as a purchase from a trader goes, coins as piles
// of at most 100 that the carried gold then follows. The messages show the changed containers and
// the carried counts anew, and say in words what did not move and why.
std::vector<QByteArray> retrieveIntoBackpack(const TLocalWorldLog& Log, TLocalWorldSession& Session,
                                             std::map<uint16_t, uint32_t>& Place, uint16_t TypeId, uint32_t Count,
                                             const QString& PlaceName)
{
    const uint32_t Wanted = std::min(Count, countOf(Place, TypeId));
    const bool Coins = TypeId == ids::GoldCoin || TypeId == ids::PlatinumCoin || TypeId == ids::CrystalCoin;
    std::vector<QByteArray> Messages;
    uint32_t Retrieved = 0;
    bool TooHeavy = false;
    while (Retrieved < Wanted && !TooHeavy)
    {
        const uint32_t Pile = Coins ? std::min<uint32_t>(Wanted - Retrieved, 100) : 1;
        uint32_t Put = 0;
        std::vector<QByteArray> More = TLocalWorldContainers::putCarried(
            Session, TypeId, static_cast<uint8_t>(Pile), Coins ? 1 : Wanted - Retrieved, Put, TooHeavy, true);
        if (Put == 0)
        {
            break;
        }
        Retrieved += Coins ? Pile : Put;
        Messages.insert(Messages.end(), More.begin(), More.end());
    }
    if (Retrieved < Wanted || Wanted == 0)
    {
        const QString Lacking = TooHeavy ? QStringLiteral("You do not have enough capacity")
                                         : QStringLiteral("You have no room in your backpack");
        const QString Text = Wanted == 0      ? QStringLiteral("There is no such object in your %1.").arg(PlaceName)
                             : Retrieved == 0 ? Lacking + QLatin1Char('.')
                                              : QStringLiteral("%1 for %2 of the %3.")
                                                    .arg(Lacking)
                                                    .arg(Wanted - Retrieved)
                                                    .arg(Wanted);
        Log.write(QStringLiteral("sent ") + Text);
        Messages.push_back(
            TWireBuilder().u8(serveropcodes::ShowMessageDialog).u8(MessageRetrieveError).str16(Text).data());
    }
    if (Retrieved == 0)
    {
        return Messages;
    }
    Place[TypeId] -= Retrieved;
    if (Place[TypeId] == 0)
    {
        Place.erase(TypeId);
    }
    if (Coins)
    {
        for (QByteArray& Message : TLocalWorldContainers::settleCarriedGold(Session))
        {
            Messages.push_back(std::move(Message));
        }
    }
    Log.write(QStringLiteral("retrieved type %1 count %2 from the %3").arg(TypeId).arg(Retrieved).arg(PlaceName));
    return Messages;
}

} // namespace

QString TLocalWorldDepot::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    try
    {
        switch (Opcode)
        {
        case clientopcodes::StashAction:
        {
            const uint8_t Action = Cursor.u8();
            if (Action <= 2)
            {
                const uint16_t X = Cursor.u16();
                const uint16_t Y = Cursor.u16();
                const uint8_t Z = Cursor.u8();
                const uint16_t TypeId = Cursor.u16();
                Cursor.u8();
                const QString Where = QStringLiteral("%1,%2,%3").arg(X).arg(Y).arg(Z);
                if (Action == 0)
                {
                    return QStringLiteral("stow %1 type %2 count %3").arg(Where).arg(TypeId).arg(Cursor.u8());
                }
                return QStringLiteral("%1 %2 type %3")
                    .arg(Action == 1 ? QStringLiteral("stow content of") : QStringLiteral("stow all of"), Where)
                    .arg(TypeId);
            }
            if (Action == 3)
            {
                const uint16_t TypeId = Cursor.u16();
                const uint32_t Count = Cursor.u32();
                return QStringLiteral("retrieve type %1 count %2 source %3").arg(TypeId).arg(Count).arg(Cursor.u8());
            }
            return QStringLiteral("stash action %1").arg(Action);
        }
        case clientopcodes::DepotSearchRetrieve:
        {
            uint8_t Tier = 0;
            const uint16_t TypeId = readUpgradeableType(Cursor, &Tier);
            return QStringLiteral("search retrieve type %1 tier %2 source %3").arg(TypeId).arg(Tier).arg(Cursor.u8());
        }
        case clientopcodes::OpenDepotSearch:
            return QStringLiteral("search open");
        case clientopcodes::CloseDepotSearch:
            return QStringLiteral("search close");
        case clientopcodes::DepotSearchType:
        {
            uint8_t Tier = 0;
            const uint16_t TypeId = readUpgradeableType(Cursor, &Tier);
            return QStringLiteral("search type %1 tier %2").arg(TypeId).arg(Tier);
        }
        default:
            return QString();
        }
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("unreadable depot request");
    }
}

std::vector<QByteArray> TLocalWorldDepot::depotChanged(TLocalWorldSession& Session, uint16_t TypeId)
{
    if (!Session.character)
    {
        return {};
    }
    std::vector<QByteArray> Messages = lockerWindowsAnew(Session);
    if (TypeId != 0 && Session.state<TDepotSearchState>().detailType == TypeId)
    {
        Messages.push_back(detailListMessage(*Session.character, TypeId));
    }
    return Messages;
}

void TLocalWorldDepot::keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept)
{
    Kept.get<TKeptDepot>() = {Character.stash, Character.depot, Character.inbox};
}

void TLocalWorldDepot::restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept)
{
    if (const TKeptDepot* pKept = Kept.find<TKeptDepot>())
    {
        Character.stash = pKept->stash;
        Character.depot = pKept->depot;
        Character.inbox = pKept->inbox;
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldDepot::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::StashAction},
            {op::DepotSearchRetrieve},
            {op::MoveObject, UseAndMoveTurn},
            {op::UseObject, UseAndMoveTurn},
            {op::CloseContainer, UseAndMoveTurn},
            {op::UpContainer, UseAndMoveTurn},
            {op::OpenDepotSearch},
            {op::CloseDepotSearch},
            {op::DepotSearchType}};
}

bool TLocalWorldDepot::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(Line);
    return true;
}

std::vector<QByteArray> TLocalWorldDepot::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Server.getWorld().map.playerCarriesThings || !Session.game)
    {
        return {};
    }
    std::vector<QByteArray> Messages;
    Messages.push_back(
        TWireBuilder().u8(serveropcodes::SpecialContainersAvailable).boolean(true).boolean(false).data());
    // The stash and the locker belong to the map, which sends them again with their fields.
    for (const TLocalWorldItem& Item : {TLocalWorldItem{{StashX, StashY, StashZ}, uint16_t(ids::SupplyStash), 1},
                                        TLocalWorldItem{{LockerX, LockerY, LockerZ}, uint16_t(ids::Locker), 1}})
    {
        for (QByteArray& Message : Session.game->placeItem(Item))
        {
            Messages.push_back(std::move(Message));
        }
    }
    return Messages;
}

void TLocalWorldDepot::clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    TLockerState* pLocker = Session.states.find<TLockerState>();
    if (!pLocker || (pLocker->windows.empty() && pLocker->innerWindows.empty()) || !Session.game)
    {
        return;
    }
    const TLocalWorldPosition& At = Session.game->getPlayer().position;
    if (At == pLocker->openedFrom || At.isNextTo({LockerX, LockerY, LockerZ}))
    {
        return;
    }
    std::set<uint8_t> Windows = pLocker->windows;
    Windows.insert(pLocker->innerWindows.begin(), pLocker->innerWindows.end());
    *pLocker = TLockerState();
    std::vector<QByteArray> Closes;
    for (const uint8_t Window : Windows)
    {
        Closes.push_back(TWireBuilder().u8(serveropcodes::CloseContainer).u8(Window).data());
    }
    log(Server).write(QStringLiteral("closed the locker, which the character left"));
    Server.sendMessages(Session, Closes);
}

bool TLocalWorldDepot::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                         const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    TLocalWorldCharacter& Character = *Session.character;
    const TLocalWorldLog Log = log(Server);
    TWireCursor Cursor(Message);
    Cursor.u8();
    std::vector<QByteArray> Answers;
    switch (Opcode)
    {
    case clientopcodes::UseObject:
    {
        const uint16_t X = Cursor.u16();
        const uint16_t Y = Cursor.u16();
        const uint8_t Z = Cursor.u8();
        const uint16_t TypeId = Cursor.u16();
        TLockerState& Locker = Session.state<TLockerState>();
        if (TypeId == ids::Locker && X == LockerX && Y == LockerY && Z == LockerZ)
        {
            Cursor.u8();
            const uint8_t Window = Cursor.u8();
            Locker.windows.insert(Window);
            Locker.innerWindows.erase(Window);
            if (Session.game)
            {
                Locker.openedFrom = Session.game->getPlayer().position;
            }
            Log.write(QStringLiteral("open locker in window %1").arg(Window));
            Answers.push_back(lockerMessage(Window, Character.depot));
            break;
        }
        // A container in the locker's window: X names no field, Y the window, Z the slot.
        if (X == NotOnMapX && Y >= LockerContentBaseY && Locker.windows.count(Y - LockerContentBaseY) != 0)
        {
            const std::vector<uint16_t> Objects = lockerObjects(Character.depot);
            if (TypeId != ids::Backpack || Z >= Objects.size() || Objects[Z] != TypeId)
            {
                return false;
            }
            Cursor.u8();
            const uint8_t Window = Cursor.u8();
            // Opened into a window of the locker, that window shows the backpack from now on.
            Locker.windows.erase(Window);
            Locker.innerWindows.insert(Window);
            Log.write(QStringLiteral("open backpack of the locker in window %1").arg(Window));
            Answers.push_back(lockerBackpackMessage(Window));
            break;
        }
        if (TypeId != ids::SupplyStash)
        {
            return false;
        }
        Log.write(QStringLiteral("open stash at %1,%2,%3").arg(X).arg(Y).arg(Z));
        Answers.push_back(stashMessage(Character.stash));
        break;
    }
    case clientopcodes::CloseContainer:
    {
        const uint8_t Window = Cursor.u8();
        TLockerState& Locker = Session.state<TLockerState>();
        if (Locker.innerWindows.erase(Window) != 0)
        {
            Log.write(QStringLiteral("close backpack of the locker in window %1").arg(Window));
        }
        else if (Locker.windows.erase(Window) != 0)
        {
            Log.write(QStringLiteral("close locker"));
        }
        else
        {
            return false;
        }
        Answers.push_back(TWireBuilder().u8(serveropcodes::CloseContainer).u8(Window).data());
        break;
    }
    case clientopcodes::MoveObject:
    {
        const uint16_t FromX = Cursor.u16();
        const uint16_t FromY = Cursor.u16();
        const uint8_t FromZ = Cursor.u8();
        const uint16_t TypeId = Cursor.u16();
        const uint8_t StackPosition = Cursor.u8();
        const uint16_t ToX = Cursor.u16();
        const uint16_t ToY = Cursor.u16();
        const uint8_t ToZ = Cursor.u8();
        const uint8_t Count = Cursor.u8();
        // Only an object lying on the map and dropped onto the supply stash is this feature's.
        if (FromX == NotOnMapX || ToX != StashX || ToY != StashY || ToZ != StashZ)
        {
            return false;
        }
        const uint32_t Stowed = std::max<uint32_t>(Count, 1);
        Character.stash[TypeId] += Stowed;
        Log.write(QStringLiteral("stowed type %1 count %2 from %3,%4,%5")
                      .arg(TypeId)
                      .arg(Stowed)
                      .arg(FromX)
                      .arg(FromY)
                      .arg(FromZ));
        Answers.push_back(
            TWireBuilder().u8(serveropcodes::DeleteOnMap).coordinate(FromX, FromY, FromZ).u8(StackPosition).data());
        if (Session.state<TDepotSearchState>().detailType == TypeId)
        {
            Answers.push_back(detailListMessage(Character, TypeId));
        }
        break;
    }
    case clientopcodes::StashAction:
    {
        // Stowing from a container is named in the world's output when it came (logClientMessage).
        if (Cursor.u8() != StashRetrieve)
        {
            break;
        }
        const uint16_t TypeId = Cursor.u16();
        const uint32_t Count = Cursor.u32();
        const uint8_t Source = Cursor.u8();
        Answers = retrieveIntoBackpack(Log, Session, Character.stash, TypeId, Count, QStringLiteral("stash"));
        // The stash dialog shows the stash anew when asked from it; the depot search its details
        // when asked from it or while it shows the type's details.
        if (Source != StashRetrieveFromDepotSearch)
        {
            Answers.push_back(stashMessage(Character.stash));
        }
        if (Source == StashRetrieveFromDepotSearch || Session.state<TDepotSearchState>().detailType == TypeId)
        {
            Answers.push_back(detailListMessage(Character, TypeId));
        }
        break;
    }
    case clientopcodes::DepotSearchRetrieve:
    {
        const uint16_t TypeId = readUpgradeableType(Cursor);
        const uint8_t Source = Cursor.u8();
        if (Source != DepotSearchFromDepot && Source != DepotSearchFromInbox)
        {
            break;
        }
        // One object a request, as the row's button takes one.
        Answers = retrieveIntoBackpack(
            Log, Session, Source == DepotSearchFromDepot ? Character.depot : Character.inbox, TypeId, 1,
            Source == DepotSearchFromDepot ? QStringLiteral("depot") : QStringLiteral("inbox"));
        if (Source == DepotSearchFromDepot)
        {
            for (QByteArray& Message : lockerWindowsAnew(Session))
            {
                Answers.push_back(std::move(Message));
            }
        }
        Answers.push_back(detailListMessage(Character, TypeId));
        break;
    }
    case clientopcodes::UpContainer:
    {
        // Up from a backpack of the locker shows the locker in its window again.
        const uint8_t Window = Cursor.u8();
        TLockerState& Locker = Session.state<TLockerState>();
        if (Locker.innerWindows.erase(Window) == 0)
        {
            return false;
        }
        Locker.windows.insert(Window);
        Log.write(QStringLiteral("up to the locker in window %1").arg(Window));
        Answers.push_back(lockerMessage(Window, Character.depot));
        break;
    }
    case clientopcodes::CloseDepotSearch:
        // Named in the world's output when it came (logClientMessage).
        Session.state<TDepotSearchState>().detailType = 0;
        break;
    case clientopcodes::OpenDepotSearch:
    {
        // The search again, without details.
        Session.state<TDepotSearchState>().detailType = 0;
        // Every place the details name: the depot, the inbox and the stash.
        std::map<uint16_t, uint32_t> Found = Character.depot;
        for (const auto* pPlace : {&Character.inbox, &Character.stash})
        {
            for (const auto& [TypeId, Count] : *pPlace)
            {
                Found[TypeId] += Count;
            }
        }
        TWireBuilder Wire;
        Wire.u8(serveropcodes::DepotSearchResult).u16(static_cast<uint32_t>(Found.size()));
        for (const auto& [TypeId, Count] : Found)
        {
            appendUpgradeableType(Wire, TypeId);
            Wire.u16(std::min<uint32_t>(Count, 0xFFFF));
        }
        Answers.push_back(Wire.data());
        break;
    }
    case clientopcodes::DepotSearchType:
    {
        const uint16_t TypeId = readUpgradeableType(Cursor);
        Session.state<TDepotSearchState>().detailType = TypeId;
        Answers.push_back(detailListMessage(Character, TypeId));
        break;
    }
    default:
        return false;
    }
    if (!Answers.empty())
    {
        Server.sendMessages(Session, Answers);
    }
    return true;
}

} // namespace norva::test
