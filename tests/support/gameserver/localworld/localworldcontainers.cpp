#include "support/gameserver/localworld/localworldcontainers.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldsessionstates.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace norva::test
{

namespace ids = assetgen::ids;

namespace
{

// What a character wears and carries from one session to its next, by inventory slot; the store
// inbox is the store's.
struct TKeptCarried
{
    std::map<uint8_t, std::shared_ptr<TLocalWorldThing>> bySlot;
};

// Positions outside the map: x 0xFFFF, then y names an inventory slot, or 0x40 plus a window.
constexpr uint16_t ContainerBaseY = 0x40;

using TThing = TLocalWorldThing;

// The container windows a session has open: the container each shows and its page's first index.
struct TContainerWindows
{
    struct TWindow
    {
        std::shared_ptr<TThing> container;
        uint16_t firstIndex = 0;
    };
    std::map<uint8_t, TWindow> windows;
};

// The containers lying on the map that hold things for the session's character (a monster's corpse
// with its loot), by the field they lie on.
struct TFieldContainers
{
    std::vector<std::pair<TLocalWorldPosition, std::shared_ptr<TThing>>> lying;

    std::shared_ptr<TThing> find(const TLocalWorldPosition& Field, uint16_t TypeId) const
    {
        for (const auto& [At, pContainer] : lying)
        {
            if (At == Field && pContainer->typeId == TypeId)
            {
                return pContainer;
            }
        }
        return nullptr;
    }

    // Whether Thing is one of them or lies in one, however deep.
    bool holds(const TThing& Thing) const
    {
        const TThing* pOuter = &Thing;
        while (pOuter->parent != nullptr)
        {
            pOuter = pOuter->parent;
        }
        return std::any_of(lying.begin(), lying.end(), [pOuter](const auto& Lying) { return Lying.second.get() == pOuter; });
    }
};

std::shared_ptr<TThing> thing(uint32_t TypeId, uint8_t Count = 1)
{
    return TThing::make(TypeId, Count);
}

void put(const std::shared_ptr<TThing>& pContainer, const std::shared_ptr<TThing>& pThing, size_t Index)
{
    TThing::put(pContainer, pThing, Index);
}

// The object as the wire carries it: its type, then what its appearance flags ask for.
void appendThing(TWireBuilder& Wire, const TThing& Thing)
{
    appendLocalWorldObject(Wire, Thing.typeId, Thing.count, Thing.tier);
}

QByteArray containerMessage(uint8_t WindowId, const TThing& Container, uint16_t FirstIndex)
{
    TWireBuilder wire;
    wire.u8(serveropcodes::Container).u8(WindowId);
    appendThing(wire, Container);
    wire.str16(Container.name)
        .u8(Container.slotsPerPage)
        .boolean(Container.parent != nullptr)
        .boolean(false)
        .boolean(true)
        .boolean(Container.paginated)
        .u16(static_cast<uint32_t>(Container.contents.size()))
        .u16(FirstIndex);
    const size_t end = std::min(Container.contents.size(), size_t(FirstIndex) + Container.slotsPerPage);
    wire.u8(static_cast<uint32_t>(end > FirstIndex ? end - FirstIndex : 0));
    for (size_t index = FirstIndex; index < end; ++index)
    {
        appendThing(wire, *Container.contents[index]);
    }
    return wire.data();
}

QByteArray setInventoryMessage(uint8_t Slot, const TThing& Thing)
{
    TWireBuilder wire;
    wire.u8(serveropcodes::SetInventory).u8(Slot);
    appendThing(wire, Thing);
    return wire.data();
}

struct TPosition
{
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t z = 0;

    bool isInventory() const { return x == NotOnMapX && y > 0 && y < ContainerBaseY; }
    // No place known: the object is named by its type alone.
    bool isByType() const { return x == NotOnMapX && y == 0; }
    bool isContainer() const { return x == NotOnMapX && (y & ContainerBaseY) != 0; }
    bool isMap() const { return x != NotOnMapX; }
    uint8_t window() const { return static_cast<uint8_t>(y - ContainerBaseY); }
};

TPosition readPosition(TWireCursor& Cursor)
{
    TPosition position;
    position.x = Cursor.u16();
    position.y = Cursor.u16();
    position.z = Cursor.u8();
    return position;
}

// The shared owner of a thing the state holds, searched through the inventory and every container.
std::shared_ptr<TThing> findIn(const std::shared_ptr<TThing>& pHolder, const TThing* pWanted)
{
    if (pHolder.get() == pWanted)
    {
        return pHolder;
    }
    for (const auto& pThing : pHolder->contents)
    {
        if (auto pFound = findIn(pThing, pWanted))
        {
            return pFound;
        }
    }
    return nullptr;
}

// The first container of the type in the holder or in the containers in it, however deep.
std::shared_ptr<TThing> findContainerIn(const std::shared_ptr<TThing>& pHolder, uint16_t TypeId)
{
    if (pHolder->typeId == TypeId && pHolder->isContainer())
    {
        return pHolder;
    }
    for (const auto& pThing : pHolder->contents)
    {
        if (auto pFound = findContainerIn(pThing, TypeId))
        {
            return pFound;
        }
    }
    return nullptr;
}

// The first container of the type the character wears or carries (never the store inbox), slot by
// slot.
std::shared_ptr<TThing> findCarriedContainer(const TLocalWorldCharacter& Character, uint16_t TypeId)
{
    for (const auto& [Slot, pThing] : Character.inventory)
    {
        if (Slot == TLocalWorldCharacter::StoreInboxSlot)
        {
            continue;
        }
        if (auto pFound = findContainerIn(pThing, TypeId))
        {
            return pFound;
        }
    }
    return nullptr;
}

// A character reaches what lies on its own field or on one next to it, on its floor.
bool isWithinReach(const TLocalWorldGame& Game, const TLocalWorldPosition& Field)
{
    return Game.getPlayer().position.isNextTo(Field);
}

// A backpack or a bag lying on the map, with the page size of the character's own.
std::shared_ptr<TThing> makeFieldContainer(uint16_t TypeId)
{
    return TThing::makeContainer(
        TypeId, TypeId == ids::Backpack ? TLocalWorldCharacter::BackpackSlots : TLocalWorldCharacter::BagSlots,
        TypeId != ids::Backpack);
}

std::shared_ptr<TThing> findShared(const TLocalWorldCharacter& Character, const TThing* pWanted)
{
    for (const auto& [slot, pThing] : Character.inventory)
    {
        if (auto pFound = pWanted ? findIn(pThing, pWanted) : nullptr)
        {
            return pFound;
        }
    }
    return nullptr;
}

// What the character carries by object kind: the type and its tier (the axes of each tier are a
// kind of their own; 0 for every other type).
using TKindCounts = std::map<std::pair<uint16_t, uint8_t>, uint32_t>;

// Adds up what the character carries, by kind: a pile counts its pieces, anything else 1.
void countCarried(const TThing& Thing, TKindCounts& Counts)
{
    const bool Pile =
        Thing.typeId == ids::GoldCoin || Thing.typeId == ids::PlatinumCoin || Thing.typeId == ids::CrystalCoin;
    Counts[{Thing.typeId, Thing.tier}] += Pile ? Thing.count : 1;
    for (const auto& pContent : Thing.contents)
    {
        countCarried(*pContent, Counts);
    }
}

QByteArray playerInventoryMessage(const TLocalWorldCharacter& Character)
{
    TKindCounts Counts;
    for (const auto& [Slot, pThing] : Character.inventory)
    {
        if (Slot != TLocalWorldCharacter::StoreInboxSlot)
        {
            countCarried(*pThing, Counts);
        }
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::PlayerInventory).u16(static_cast<uint32_t>(Counts.size()));
    for (const auto& [Kind, Count] : Counts)
    {
        Wire.u16(Kind.first).u8(Kind.second).u16(std::min<uint32_t>(Count, 0xFFFF));
    }
    return Wire.data();
}

// The changed containers in the windows that show them and the carried counts anew.
std::vector<QByteArray> shownAnew(TLocalWorldSession& Session, const std::set<const TThing*>& Changed)
{
    std::vector<QByteArray> Messages;
    for (auto& [Window, Shown] : Session.state<TContainerWindows>().windows)
    {
        if (Changed.count(Shown.container.get()) != 0)
        {
            if (Shown.firstIndex >= Shown.container->contents.size())
            {
                Shown.firstIndex = 0;
            }
            Messages.push_back(containerMessage(Window, *Shown.container, Shown.firstIndex));
        }
    }
    Messages.push_back(playerInventoryMessage(*Session.character));
    return Messages;
}

} // namespace

QString TLocalWorldContainers::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    TWireCursor cursor(Message);
    const uint8_t opcode = cursor.u8();
    const auto position = [](const TPosition& Position)
    { return QStringLiteral("%1,%2,%3").arg(Position.x).arg(Position.y).arg(Position.z); };
    try
    {
        switch (opcode)
        {
        case clientopcodes::UseObject:
        {
            const TPosition at = readPosition(cursor);
            const uint16_t typeId = cursor.u16();
            cursor.u8();
            return QStringLiteral("use %1 type %2 window %3").arg(position(at)).arg(typeId).arg(cursor.u8());
        }
        case clientopcodes::CloseContainer:
            return QStringLiteral("close window %1").arg(cursor.u8());
        case clientopcodes::UpContainer:
            return QStringLiteral("up window %1").arg(cursor.u8());
        case clientopcodes::SeekInContainer:
        {
            const uint8_t window = cursor.u8();
            return QStringLiteral("seek window %1 index %2").arg(window).arg(cursor.u16());
        }
        case clientopcodes::MoveObject:
        {
            const TPosition from = readPosition(cursor);
            const uint16_t typeId = cursor.u16();
            cursor.u8();
            const TPosition to = readPosition(cursor);
            return QStringLiteral("move %1 type %2 to %3 count %4")
                .arg(position(from))
                .arg(typeId)
                .arg(position(to))
                .arg(cursor.u8());
        }
        case clientopcodes::GetObjectInfo:
        {
            QString Text = QStringLiteral("object info");
            for (uint8_t Count = cursor.u8(); Count > 0; --Count)
            {
                Text += QStringLiteral(" %1").arg(cursor.u16());
                cursor.u8();
            }
            return Text;
        }
        default:
            return QString();
        }
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("unreadable container request");
    }
}

std::map<uint16_t, uint32_t> TLocalWorldContainers::carriedCounts(const TLocalWorldSession& Session)
{
    TKindCounts Kinds;
    if (Session.character)
    {
        for (const auto& [Slot, pThing] : Session.character->inventory)
        {
            if (Slot != TLocalWorldCharacter::StoreInboxSlot)
            {
                countCarried(*pThing, Kinds);
            }
        }
    }
    std::map<uint16_t, uint32_t> Counts;
    for (const auto& [Kind, Count] : Kinds)
    {
        Counts[Kind.first] += Count;
    }
    return Counts;
}

std::vector<QByteArray> TLocalWorldContainers::takeCarried(TLocalWorldSession& Session, uint16_t TypeId,
                                                           uint32_t Amount, uint32_t& Taken, bool AlsoWorn,
                                                           std::optional<uint8_t> Tier)
{
    Taken = 0;
    if (!Session.character)
    {
        return {};
    }
    const auto Matches = [TypeId, Tier](const TThing& Thing)
    { return Thing.typeId == TypeId && !Thing.isContainer() && (!Tier || Thing.tier == *Tier); };
    std::set<const TThing*> Changed;
    std::function<void(TThing&)> takeFrom = [&](TThing& Container)
    {
        for (auto Content = Container.contents.begin(); Content != Container.contents.end() && Taken < Amount;)
        {
            if (Matches(**Content))
            {
                Content = Container.contents.erase(Content);
                ++Taken;
                Changed.insert(&Container);
            }
            else
            {
                takeFrom(**Content);
                ++Content;
            }
        }
    };
    auto& Inventory = Session.character->inventory;
    for (const auto& [Slot, pThing] : Inventory)
    {
        if (Slot != TLocalWorldCharacter::StoreInboxSlot)
        {
            takeFrom(*pThing);
        }
    }
    std::vector<QByteArray> Messages;
    for (auto Worn = Inventory.begin(); AlsoWorn && Worn != Inventory.end() && Taken < Amount;)
    {
        if (Worn->first != TLocalWorldCharacter::StoreInboxSlot && Matches(*Worn->second))
        {
            Messages.push_back(TWireBuilder().u8(serveropcodes::DeleteInventory).u8(Worn->first).data());
            Worn = Inventory.erase(Worn);
            ++Taken;
        }
        else
        {
            ++Worn;
        }
    }
    if (Taken == 0)
    {
        return {};
    }
    for (QByteArray& Message : shownAnew(Session, Changed))
    {
        Messages.push_back(std::move(Message));
    }
    return Messages;
}

namespace
{

// The first object of the type and tier (no container) that the character wears or carries, never
// in the store inbox: one in a slot before those in the containers; Slot names the slot of a worn
// one and is 0 for one in a container.
std::shared_ptr<TThing> firstOfTier(const TLocalWorldCharacter& Character, uint16_t TypeId, uint8_t Tier, uint8_t& Slot)
{
    const auto Matches = [TypeId, Tier](const TThing& Thing)
    { return Thing.typeId == TypeId && Thing.tier == Tier && !Thing.isContainer(); };
    std::function<std::shared_ptr<TThing>(const TThing&)> findInside = [&](const TThing& Container)
    {
        for (const auto& pContent : Container.contents)
        {
            if (Matches(*pContent))
            {
                return pContent;
            }
            if (auto pFound = findInside(*pContent))
            {
                return pFound;
            }
        }
        return std::shared_ptr<TThing>();
    };
    Slot = 0;
    for (const bool Worn : {true, false})
    {
        for (const auto& [WornSlot, pThing] : Character.inventory)
        {
            if (WornSlot == TLocalWorldCharacter::StoreInboxSlot || !pThing)
            {
                continue;
            }
            if (Worn && Matches(*pThing))
            {
                Slot = WornSlot;
                return pThing;
            }
            if (!Worn)
            {
                if (auto pFound = findInside(*pThing))
                {
                    return pFound;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

std::vector<QByteArray> TLocalWorldContainers::changeCarriedTier(TLocalWorldSession& Session, uint16_t TypeId,
                                                                 uint8_t Tier, uint8_t NewTier)
{
    uint8_t Slot = 0;
    const std::shared_ptr<TThing> pThing =
        Session.character ? firstOfTier(*Session.character, TypeId, Tier, Slot) : nullptr;
    if (!pThing)
    {
        return {};
    }
    pThing->tier = NewTier;
    std::vector<QByteArray> Messages;
    std::set<const TThing*> Changed;
    if (Slot != 0)
    {
        Messages.push_back(setInventoryMessage(Slot, *pThing));
    }
    else
    {
        Changed.insert(pThing->parent);
    }
    for (QByteArray& Message : shownAnew(Session, Changed))
    {
        Messages.push_back(std::move(Message));
    }
    return Messages;
}

namespace
{

// The backpack on the character's back, or nullptr when it carries none.
std::shared_ptr<TThing> carriedBackpack(const TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return nullptr;
    }
    const auto Back = Session.character->inventory.find(TLocalWorldCharacter::BackSlot);
    return Back != Session.character->inventory.end() && Back->second && Back->second->isContainer() ? Back->second
                                                                                                     : nullptr;
}

// Whether Thing is Container or lies in it, however deep.
bool liesWithin(const TThing& Thing, const TThing& Container)
{
    for (const TThing* pThing = &Thing; pThing != nullptr; pThing = pThing->parent)
    {
        if (pThing == &Container)
        {
            return true;
        }
    }
    return false;
}

bool hasRoom(const TThing& Backpack)
{
    return Backpack.paginated || Backpack.contents.size() < Backpack.slotsPerPage;
}

} // namespace

std::vector<QByteArray> TLocalWorldContainers::putCarried(TLocalWorldSession& Session, uint16_t TypeId, uint8_t Count,
                                                          uint32_t Amount, uint32_t& Put, bool& TooHeavy,
                                                          bool IntoInnerContainers)
{
    Put = 0;
    TooHeavy = false;
    const std::shared_ptr<TThing> pBackpack = carriedBackpack(Session);
    if (!pBackpack)
    {
        return {};
    }
    // The backpack's own slots first, then (when asked) those of the containers in it, the outer
    // ones first.
    std::vector<std::shared_ptr<TThing>> Containers{pBackpack};
    for (size_t Index = 0; IntoInnerContainers && Index < Containers.size(); ++Index)
    {
        for (const auto& pThing : Containers[Index]->contents)
        {
            if (pThing->isContainer())
            {
                Containers.push_back(pThing);
            }
        }
    }
    std::set<const TThing*> Changed;
    for (const auto& pContainer : Containers)
    {
        for (; Put < Amount && hasRoom(*pContainer); ++Put)
        {
            const std::shared_ptr<TThing> pThing = TLocalWorldThing::make(TypeId, Count);
            if (!Session.character->canCarry(*pThing))
            {
                TooHeavy = true;
                break;
            }
            // A new object goes first into the container, as a game server puts it.
            TLocalWorldThing::put(pContainer, pThing, 0);
            Changed.insert(pContainer.get());
        }
        if (TooHeavy)
        {
            break;
        }
    }
    return Put != 0 ? shownAnew(Session, Changed) : std::vector<QByteArray>();
}

void TLocalWorldContainers::leaveOnField(TLocalWorldSession& Session, const TLocalWorldPosition& Field,
                                         const std::shared_ptr<TLocalWorldThing>& Container)
{
    Session.state<TFieldContainers>().lying.emplace_back(Field, Container);
}

std::vector<QByteArray> TLocalWorldContainers::takeOffField(TLocalWorldSession& Session,
                                                            const TLocalWorldPosition& Field, uint16_t TypeId,
                                                            uint32_t& Taken, bool& Lies)
{
    Taken = 0;
    const std::shared_ptr<TThing> pLying = Session.state<TFieldContainers>().find(Field, TypeId);
    Lies = pLying && Session.game && Session.game->hasItem(Field, TypeId);
    const std::shared_ptr<TThing> pBackpack = carriedBackpack(Session);
    if (!Lies || !pBackpack)
    {
        return {};
    }
    for (auto Content = pLying->contents.begin();
         Content != pLying->contents.end() && hasRoom(*pBackpack);)
    {
        if (!Session.character->canCarry(**Content))
        {
            ++Content;
            continue;
        }
        TLocalWorldThing::put(pBackpack, *Content, 0);
        Content = pLying->contents.erase(Content);
        ++Taken;
    }
    return Taken != 0 ? shownAnew(Session, {pBackpack.get(), pLying.get()}) : std::vector<QByteArray>();
}

bool TLocalWorldContainers::backpackHasRoom(const TLocalWorldSession& Session)
{
    const std::shared_ptr<TThing> pBackpack = carriedBackpack(Session);
    return pBackpack && hasRoom(*pBackpack);
}

std::vector<QByteArray> TLocalWorldContainers::putIntoBackpack(TLocalWorldSession& Session,
                                                               const std::shared_ptr<TLocalWorldThing>& Thing)
{
    const std::shared_ptr<TThing> pBackpack = carriedBackpack(Session);
    if (!pBackpack || !hasRoom(*pBackpack))
    {
        return {};
    }
    TLocalWorldThing::put(pBackpack, Thing, 0);
    return shownAnew(Session, {pBackpack.get()});
}

std::shared_ptr<TLocalWorldThing> TLocalWorldContainers::carriedThingAt(TLocalWorldSession& Session, uint16_t X,
                                                                        uint16_t Y, uint8_t Z)
{
    const TPosition Position{X, Y, Z};
    if (!Session.character)
    {
        return nullptr;
    }
    if (Position.isInventory())
    {
        const auto Slot = Session.character->inventory.find(static_cast<uint8_t>(Y));
        return Slot != Session.character->inventory.end() ? Slot->second : nullptr;
    }
    if (Position.isContainer())
    {
        const auto& Windows = Session.state<TContainerWindows>().windows;
        const auto Window = Windows.find(Position.window());
        if (Window != Windows.end())
        {
            const size_t Index = size_t(Window->second.firstIndex) + Z;
            const auto& Contents = Window->second.container->contents;
            return Index < Contents.size() ? Contents[Index] : nullptr;
        }
    }
    return nullptr;
}

bool TLocalWorldContainers::carriesInContainer(const TLocalWorldSession& Session, const TLocalWorldThing& Thing)
{
    if (!Session.character || Thing.parent == nullptr)
    {
        return false;
    }
    for (const auto& [Slot, pWorn] : Session.character->inventory)
    {
        if (Slot != TLocalWorldCharacter::StoreInboxSlot && pWorn && liesWithin(*Thing.parent, *pWorn))
        {
            return true;
        }
    }
    return false;
}

std::vector<QByteArray> TLocalWorldContainers::takeOutOfContainer(TLocalWorldSession& Session,
                                                                  const TLocalWorldThing& Thing)
{
    if (!carriesInContainer(Session, Thing))
    {
        return {};
    }
    TThing* pContainer = Thing.parent;
    auto& Contents = pContainer->contents;
    const auto Lying = std::find_if(Contents.begin(), Contents.end(),
                                    [&Thing](const std::shared_ptr<TThing>& pContent) { return pContent.get() == &Thing; });
    if (Lying == Contents.end())
    {
        return {};
    }
    (*Lying)->parent = nullptr;
    Contents.erase(Lying);
    return shownAnew(Session, {pContainer});
}

bool TLocalWorldContainers::putIntoStoreInbox(TLocalWorldSession& Session,
                                              const std::vector<std::shared_ptr<TLocalWorldThing>>& Things,
                                              std::vector<QByteArray>& Messages)
{
    if (!Session.character)
    {
        return false;
    }
    const auto Inbox = Session.character->inventory.find(TLocalWorldCharacter::StoreInboxSlot);
    if (Inbox == Session.character->inventory.end() || !Inbox->second || !Inbox->second->isContainer())
    {
        return false;
    }
    // Each new object goes first into the inbox, as a game server puts it, so the last of a
    // delivery leads.
    for (const auto& pThing : Things)
    {
        TLocalWorldThing::put(Inbox->second, pThing, 0);
    }
    for (auto& [Window, Shown] : Session.state<TContainerWindows>().windows)
    {
        if (Shown.container == Inbox->second)
        {
            Messages.push_back(containerMessage(Window, *Shown.container, Shown.firstIndex));
        }
    }
    return true;
}

std::vector<QByteArray> TLocalWorldContainers::settleCarriedGold(TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return {};
    }
    TLocalWorldCharacter& Character = *Session.character;
    const auto Back = Character.inventory.find(TLocalWorldCharacter::BackSlot);
    if (Back == Character.inventory.end() || !Back->second || !Back->second->isContainer())
    {
        return {};
    }
    const uint64_t Coins = Character.coinGold();
    if (Character.inventoryGold == Character.settledGold && Coins == Character.settledGold)
    {
        return {};
    }
    std::vector<QByteArray> Messages;
    if (Character.inventoryGold != Character.settledGold)
    {
        Character.setCoinGold(Character.inventoryGold);
        for (auto& [Window, Shown] : Session.state<TContainerWindows>().windows)
        {
            if (Shown.firstIndex >= Shown.container->contents.size())
            {
                Shown.firstIndex = 0;
            }
            Messages.push_back(containerMessage(Window, *Shown.container, Shown.firstIndex));
        }
        Messages.push_back(playerInventoryMessage(Character));
    }
    else
    {
        Character.inventoryGold = Character.settledGold = Coins;
    }
    using TStatus = TLocalWorldCharacterStatus;
    Messages.push_back(TStatus::resourceBalanceMessage(TStatus::BankGoldResource, Character.bankGold));
    Messages.push_back(TStatus::resourceBalanceMessage(TStatus::InventoryGoldResource, Character.inventoryGold));
    return Messages;
}

void TLocalWorldContainers::keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept)
{
    TKeptCarried& Carried = Kept.get<TKeptCarried>();
    Carried.bySlot = Character.inventory;
    Carried.bySlot.erase(TLocalWorldCharacter::StoreInboxSlot);
}

void TLocalWorldContainers::restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept)
{
    const TKeptCarried* pKept = Kept.find<TKeptCarried>();
    if (!pKept)
    {
        return;
    }
    // The character's own things take the slots the world first gave it (the store inbox stays the
    // store's); the carried gold is what its coins are worth.
    const auto Inbox = Character.inventory.find(TLocalWorldCharacter::StoreInboxSlot);
    const std::shared_ptr<TLocalWorldThing> pInbox = Inbox != Character.inventory.end() ? Inbox->second : nullptr;
    Character.inventory = pKept->bySlot;
    if (pInbox)
    {
        Character.inventory[TLocalWorldCharacter::StoreInboxSlot] = pInbox;
    }
    Character.inventoryGold = Character.settledGold = Character.coinGold();
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldContainers::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::MoveObject, UseAndMoveTurn},  {op::UseObject, UseAndMoveTurn}, {op::CloseContainer, UseAndMoveTurn},
            {op::UpContainer, UseAndMoveTurn}, {op::SeekInContainer},           {op::GetObjectInfo}};
}

bool TLocalWorldContainers::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(Line);
    return true;
}

std::vector<QByteArray> TLocalWorldContainers::enterWorld(TLocalWorldServer&, TLocalWorldSession& Session)
{
    // A world entry starts without open windows.
    Session.state<TContainerWindows>() = TContainerWindows();
    if (!Session.character || Session.character->inventory.empty())
    {
        return {};
    }
    std::vector<QByteArray> messages;
    for (const auto& [slot, pThing] : Session.character->inventory)
    {
        messages.push_back(setInventoryMessage(slot, *pThing));
    }
    messages.push_back(playerInventoryMessage(*Session.character));
    return messages;
}

bool TLocalWorldContainers::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                              const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    TLocalWorldCharacter& character = *Session.character;
    TContainerWindows& state = Session.state<TContainerWindows>();
    TWireCursor cursor(Message);
    cursor.u8();
    std::vector<QByteArray> answers;

    // The container shown in a window, or null.
    const auto windowContainer = [&state](uint8_t Window) -> TContainerWindows::TWindow*
    {
        const auto window = state.windows.find(Window);
        return window == state.windows.end() ? nullptr : &window->second;
    };
    // The object at a position, with the container and index it lies at (none for the inventory).
    struct TFound
    {
        std::shared_ptr<TThing> thing;
        std::shared_ptr<TThing> container;
        size_t index = 0;
    };
    const auto thingAt = [&](const TPosition& Position) -> TFound
    {
        TFound result;
        if (Position.isInventory())
        {
            const auto slot = character.inventory.find(static_cast<uint8_t>(Position.y));
            if (slot != character.inventory.end())
            {
                result.thing = slot->second;
            }
        }
        else if (Position.isContainer())
        {
            if (TContainerWindows::TWindow* pWindow = windowContainer(Position.window()))
            {
                result.container = pWindow->container;
                result.index = size_t(pWindow->firstIndex) + Position.z;
                if (result.index < pWindow->container->contents.size())
                {
                    result.thing = pWindow->container->contents[result.index];
                }
            }
        }
        return result;
    };
    // Every window showing the container gets the container anew at its page.
    const auto refreshWindowsOf = [&](const TThing* pContainer)
    {
        for (auto& [window, shown] : state.windows)
        {
            if (shown.container.get() == pContainer)
            {
                const size_t total = pContainer->contents.size();
                while (shown.firstIndex > 0 && shown.firstIndex >= total)
                {
                    shown.firstIndex = static_cast<uint16_t>(shown.firstIndex - pContainer->slotsPerPage);
                }
                answers.push_back(containerMessage(window, *pContainer, shown.firstIndex));
            }
        }
    };

    switch (Opcode)
    {
    case clientopcodes::UseObject:
    {
        const TPosition position = readPosition(cursor);
        const uint16_t typeId = cursor.u16();
        cursor.u8();
        const uint8_t window = cursor.u8();
        TFound used = thingAt(position);
        if (position.isByType())
        {
            // A use by type alone (from a hotkey or an action button): the first container of the
            // type the character wears or carries.
            used.thing = findCarriedContainer(character, typeId);
        }
        if (position.isMap() && Session.game)
        {
            const TLocalWorldPosition field{position.x, position.y, position.z};
            if (Session.game->hasItem(field, typeId) && isWithinReach(*Session.game, field))
            {
                TFieldContainers& lying = Session.state<TFieldContainers>();
                used.thing = lying.find(field, typeId);
                if (!used.thing && (typeId == ids::Backpack || typeId == ids::SmallBag))
                {
                    // A backpack or bag of the map, empty until the character puts something in.
                    used.thing = makeFieldContainer(typeId);
                    lying.lying.emplace_back(field, used.thing);
                }
            }
        }
        if (!used.thing || used.thing->typeId != typeId || !used.thing->isContainer())
        {
            return position.isInventory() || position.isContainer();
        }
        state.windows[window] = {used.thing, 0};
        answers.push_back(containerMessage(window, *used.thing, 0));
        break;
    }
    case clientopcodes::CloseContainer:
    {
        const uint8_t window = cursor.u8();
        if (state.windows.erase(window) != 0)
        {
            answers.push_back(TWireBuilder().u8(serveropcodes::CloseContainer).u8(window).data());
        }
        break;
    }
    case clientopcodes::UpContainer:
    {
        const uint8_t window = cursor.u8();
        TContainerWindows::TWindow* pWindow = windowContainer(window);
        if (!pWindow || !pWindow->container->parent)
        {
            break;
        }
        const std::shared_ptr<TThing> pParent = findShared(character, pWindow->container->parent);
        if (!pParent)
        {
            break;
        }
        pWindow->container = pParent;
        pWindow->firstIndex = 0;
        answers.push_back(containerMessage(window, *pWindow->container, 0));
        break;
    }
    case clientopcodes::SeekInContainer:
    {
        const uint8_t window = cursor.u8();
        const uint16_t index = cursor.u16();
        TContainerWindows::TWindow* pWindow = windowContainer(window);
        if (!pWindow || pWindow->container->slotsPerPage == 0)
        {
            break;
        }
        const uint16_t pageStart = static_cast<uint16_t>(index - index % pWindow->container->slotsPerPage);
        if (pageStart < pWindow->container->contents.size() || pageStart == 0)
        {
            pWindow->firstIndex = pageStart;
        }
        answers.push_back(containerMessage(window, *pWindow->container, pWindow->firstIndex));
        break;
    }
    case clientopcodes::MoveObject:
    {
        const TPosition from = readPosition(cursor);
        const uint16_t typeId = cursor.u16();
        const uint8_t stackPosition = cursor.u8();
        const TPosition to = readPosition(cursor);
        cursor.u8();
        // An object moved between the character and a container on the map changes what it carries.
        bool changesCarried = false;
        if (from.isMap() && to.isMap())
        {
            // Moves on the map belong to the world's own game.
            return false;
        }
        // Only the store puts objects into the store inbox: a move into it is refused before
        // anything moves.
        const auto storeInbox = character.inventory.find(TLocalWorldCharacter::StoreInboxSlot);
        const TThing* pStoreInbox = storeInbox != character.inventory.end() ? storeInbox->second.get() : nullptr;
        const TContainerWindows::TWindow* pTargetWindow = to.isContainer() ? windowContainer(to.window()) : nullptr;
        if ((to.isInventory() && to.y == TLocalWorldCharacter::StoreInboxSlot) ||
            (pStoreInbox && pTargetWindow && pTargetWindow->container.get() == pStoreInbox))
        {
            answers.push_back(notPossibleMessage());
            break;
        }
        // The container object a drop onto a window's slot goes into, found before the moved
        // object leaves its own slot, which may lie before it in the same window.
        std::shared_ptr<TThing> pDropTarget;
        if (pTargetWindow && to.z != 255)
        {
            const size_t index = size_t(pTargetWindow->firstIndex) + to.z;
            const auto& contents = pTargetWindow->container->contents;
            if (index < contents.size() && contents[index]->isContainer())
            {
                pDropTarget = contents[index];
            }
        }
        std::shared_ptr<TThing> pMoved;
        std::shared_ptr<TThing> pSourceContainer;
        size_t sourceIndex = 0;
        if (from.isMap())
        {
            pMoved = thing(typeId);
            answers.push_back(TWireBuilder()
                                  .u8(serveropcodes::DeleteOnMap)
                                  .coordinate(from.x, from.y, from.z)
                                  .u8(stackPosition)
                                  .data());
        }
        else
        {
            const TFound source = thingAt(from);
            if (!source.thing || source.thing->typeId != typeId)
            {
                break;
            }
            pMoved = source.thing;
            // What comes out of a container lying on the map onto the character must fit its
            // free capacity.
            const TFieldContainers& lying = Session.state<TFieldContainers>();
            const TContainerWindows::TWindow* pTarget = to.isContainer() ? windowContainer(to.window()) : nullptr;
            const bool ontoCharacter = to.isInventory() || (pTarget && !lying.holds(*pTarget->container));
            if (lying.holds(*pMoved) && ontoCharacter && !character.canCarry(*pMoved))
            {
                answers.push_back(textMessage(ModeFailure, QStringLiteral("This object is too heavy for you to carry.")));
                break;
            }
            changesCarried = lying.holds(*pMoved) || (pTarget && lying.holds(*pTarget->container));
            // A container never goes into itself or into a container it holds (a drop onto an
            // object of a window puts it into that window's container or into the object, which
            // lies there too): it would leave the character's things and hold itself.
            const TContainerWindows::TWindow* pInto = to.isContainer() ? windowContainer(to.window()) : nullptr;
            if (pInto && liesWithin(*pInto->container, *pMoved))
            {
                answers.push_back(notPossibleMessage());
                break;
            }
            if (source.container)
            {
                source.container->contents.erase(source.container->contents.begin() +
                                                 static_cast<std::ptrdiff_t>(source.index));
                pSourceContainer = source.container;
                sourceIndex = source.index;
            }
            else
            {
                character.inventory.erase(static_cast<uint8_t>(from.y));
                answers.push_back(TWireBuilder().u8(serveropcodes::DeleteInventory).u8(from.y).data());
            }
        }

        if (to.isMap())
        {
            TWireBuilder wire;
            wire.u8(serveropcodes::CreateOnMap).coordinate(to.x, to.y, to.z).u8(1);
            appendThing(wire, *pMoved);
            answers.push_back(wire.data());
            pMoved->parent = nullptr;
        }
        else if (to.isInventory())
        {
            const uint8_t slot = static_cast<uint8_t>(to.y);
            const auto occupied = character.inventory.find(slot);
            if (occupied != character.inventory.end() && occupied->second->isContainer() && occupied->second != pMoved)
            {
                // A drop onto a worn container (the backpack on the back) puts the object into it.
                put(occupied->second, pMoved, 0);
                refreshWindowsOf(occupied->second.get());
            }
            else
            {
                if (occupied != character.inventory.end() && pSourceContainer)
                {
                    // The object worn there goes where the moved one came from.
                    put(pSourceContainer, occupied->second, sourceIndex);
                }
                pMoved->parent = nullptr;
                character.inventory[slot] = pMoved;
                answers.push_back(setInventoryMessage(slot, *pMoved));
            }
        }
        else if (to.isContainer())
        {
            TContainerWindows::TWindow* pWindow = windowContainer(to.window());
            if (!pWindow)
            {
                break;
            }
            std::shared_ptr<TThing> pTarget = pWindow->container;
            const size_t index = size_t(pWindow->firstIndex) + to.z;
            // A drop onto a container object puts the object into it.
            if (pDropTarget && pDropTarget != pMoved)
            {
                pTarget = pDropTarget;
                put(pTarget, pMoved, 0);
            }
            else
            {
                put(pTarget, pMoved, to.z == 255 ? 0 : std::min(index, pTarget->contents.size()));
            }
            refreshWindowsOf(pTarget.get());
        }
        if (pSourceContainer)
        {
            refreshWindowsOf(pSourceContainer.get());
        }
        if (changesCarried)
        {
            answers.push_back(playerInventoryMessage(character));
        }
        break;
    }
    case clientopcodes::GetObjectInfo:
    {
        TWireBuilder names;
        const uint8_t count = cursor.u8();
        names.u8(serveropcodes::ObjectInfo).u8(count);
        for (uint8_t index = 0; index < count; ++index)
        {
            const uint16_t typeId = cursor.u16();
            const uint8_t data = cursor.u8();
            // An object type this world does not have (one a preset's action bar names) has no
            // name here: the client then says "object" rather than showing a number.
            names.u16(typeId).u8(data).str16(assetgen::objectName(typeId));
        }
        answers.push_back(names.data());
        break;
    }
    default:
        return false;
    }
    if (!answers.empty())
    {
        Server.sendMessages(Session, answers);
    }
    return true;
}

} // namespace norva::test
