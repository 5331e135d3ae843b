#include "support/gameserver/localworld/localworldcharacter.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldobjects.h"

#include <QJsonArray>

#include <algorithm>
#include <bitset>
#include <iterator>

namespace norva::test
{

namespace
{

// The bit of the adventurer's blessing, which the counts leave out.
constexpr uint16_t AdventurerBlessing = 1;
// The nine blessing bits.
constexpr uint16_t AllBlessings = 0x1FF;
// The highest tier of the forge's costs, and so of a character's axe.
constexpr int MaxWeaponTier = 2;
// The ticket purchase states (none, pending, regular, restricted store) and the phases (sign-up,
// running, finished) the login's session may name.
constexpr int MaxTournamentTicketState = 3;
constexpr int MaxTournamentPhase = 2;

} // namespace

uint8_t TLocalWorldCharacterDefinition::vocationOfName(const QString& Name)
{
    static const char* const Names[] = {"Knight", "Paladin", "Sorcerer", "Druid"};
    static const char* const PromotedNames[] = {"Elite Knight", "Royal Paladin", "Master Sorcerer", "Elder Druid"};
    for (uint8_t Index = 0; Index < std::size(Names); ++Index)
    {
        if (Name.compare(QLatin1String(Names[Index]), Qt::CaseInsensitive) == 0)
        {
            return static_cast<uint8_t>(Index + 1);
        }
        if (Name.compare(QLatin1String(PromotedNames[Index]), Qt::CaseInsensitive) == 0)
        {
            return static_cast<uint8_t>(Index + 11);
        }
    }
    return 0;
}

bool TLocalWorldCharacter::payGold(uint64_t Gold)
{
    if (inventoryGold + bankGold < Gold)
    {
        return false;
    }
    const uint64_t FromInventory = std::min(Gold, inventoryGold);
    inventoryGold -= FromInventory;
    bankGold -= Gold - FromInventory;
    return true;
}

namespace
{

uint64_t coinWorth(const TLocalWorldThing& Thing)
{
    namespace ids = assetgen::ids;
    switch (Thing.typeId)
    {
    case ids::GoldCoin:
        return Thing.count;
    case ids::PlatinumCoin:
        return uint64_t(Thing.count) * 100;
    case ids::CrystalCoin:
        return uint64_t(Thing.count) * 10000;
    default:
        return 0;
    }
}

uint64_t worthInside(const TLocalWorldThing& Thing)
{
    uint64_t Worth = coinWorth(Thing);
    for (const auto& pContent : Thing.contents)
    {
        Worth += worthInside(*pContent);
    }
    return Worth;
}

void removeCoins(TLocalWorldThing& Container, bool Deep)
{
    auto& Contents = Container.contents;
    Contents.erase(
        std::remove_if(Contents.begin(), Contents.end(), [](const auto& pThing) { return coinWorth(*pThing) != 0; }),
        Contents.end());
    if (Deep)
    {
        for (const auto& pContent : Contents)
        {
            removeCoins(*pContent, true);
        }
    }
}

} // namespace

uint64_t TLocalWorldCharacter::coinGold() const
{
    uint64_t Worth = 0;
    for (const auto& [Slot, pThing] : inventory)
    {
        Worth += pThing ? worthInside(*pThing) : 0;
    }
    return Worth;
}

uint64_t TLocalWorldCharacter::weightOf(const TLocalWorldThing& Thing)
{
    namespace ids = assetgen::ids;
    const bool Pile =
        Thing.typeId == ids::GoldCoin || Thing.typeId == ids::PlatinumCoin || Thing.typeId == ids::CrystalCoin;
    uint64_t Weight = uint64_t(localWorldObjectWeight(Thing.typeId)) * (Pile ? std::max<uint8_t>(Thing.count, 1) : 1);
    for (const auto& pContent : Thing.contents)
    {
        Weight += weightOf(*pContent);
    }
    return Weight;
}

uint32_t TLocalWorldCharacter::carriedWeight() const
{
    uint64_t Weight = 0;
    for (const auto& [Slot, pThing] : inventory)
    {
        Weight += pThing && Slot != StoreInboxSlot ? weightOf(*pThing) : 0;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(Weight, UINT32_MAX));
}

uint32_t TLocalWorldCharacter::freeCapacityNow() const
{
    const uint32_t Weight = carriedWeight();
    return capacity > Weight ? capacity - Weight : 0;
}

bool TLocalWorldCharacter::canCarry(const TLocalWorldThing& Thing, const TLocalWorldThing* pLeaving) const
{
    const uint64_t Carried = carriedWeight();
    const uint64_t Left = Carried - std::min(Carried, pLeaving ? weightOf(*pLeaving) : 0);
    return weightOf(Thing) <= (capacity > Left ? capacity - Left : 0);
}

void TLocalWorldCharacter::setCoinGold(uint64_t Gold)
{
    namespace ids = assetgen::ids;
    const auto Back = inventory.find(BackSlot);
    std::shared_ptr<TLocalWorldThing> pBackpack =
        Back != inventory.end() && Back->second && Back->second->isContainer() ? Back->second : nullptr;
    if (!pBackpack)
    {
        // Nowhere to carry coins: the carried gold is a figure alone.
        inventoryGold = settledGold = Gold;
        return;
    }
    uint64_t Loose = 0;
    for (const auto& pThing : pBackpack->contents)
    {
        Loose += coinWorth(*pThing);
    }
    const uint64_t Elsewhere = coinGold() - Loose;
    // The new coins lie where the backpack's first loose coins lay, or at its front.
    const auto FirstLoose = std::find_if(pBackpack->contents.begin(), pBackpack->contents.end(),
                                         [](const auto& pThing) { return coinWorth(*pThing) != 0; });
    size_t At = FirstLoose != pBackpack->contents.end() ? size_t(FirstLoose - pBackpack->contents.begin()) : 0;
    uint64_t Rest = Gold;
    if (Elsewhere <= Gold)
    {
        removeCoins(*pBackpack, false);
        Rest -= Elsewhere;
    }
    else
    {
        // Coins in a slot of their own stay; the containers' coins are changed.
        for (const auto& [Slot, pThing] : inventory)
        {
            removeCoins(*pThing, true);
            Rest -= std::min(Rest, coinWorth(*pThing));
        }
    }
    At = std::min(At, pBackpack->contents.size());
    // The largest coins first.
    std::vector<std::shared_ptr<TLocalWorldThing>> Piles;
    for (const auto& [TypeId, Worth] :
         {std::pair<uint32_t, uint64_t>(ids::CrystalCoin, 10000), std::pair<uint32_t, uint64_t>(ids::PlatinumCoin, 100),
          std::pair<uint32_t, uint64_t>(ids::GoldCoin, 1)})
    {
        uint64_t Count = Rest / Worth;
        Rest -= Count * Worth;
        while (Count > 0)
        {
            const auto Pile = static_cast<uint8_t>(std::min<uint64_t>(Count, 100));
            Piles.push_back(TLocalWorldThing::make(TypeId, Pile));
            Count -= Pile;
        }
    }
    for (const auto& pPile : Piles)
    {
        if (pBackpack->paginated || pBackpack->contents.size() < pBackpack->slotsPerPage)
        {
            TLocalWorldThing::put(pBackpack, pPile, At++);
        }
        else
        {
            bankGold += coinWorth(*pPile);
        }
    }
    inventoryGold = settledGold = coinGold();
}

bool TLocalWorldCharacterDefinition::fromAccounts(const QJsonObject& Accounts, uint32_t FirstId,
                                                  std::vector<TLocalWorldCharacterDefinition>& Definitions,
                                                  QString& Error)
{
    if (!Accounts.value(QLatin1String("accounts")).isArray())
    {
        Error = QStringLiteral("the accounts file has no array \"accounts\"");
        return false;
    }
    std::map<int, QJsonObject> Worlds;
    for (const QJsonValue& World : Accounts.value(QLatin1String("worlds")).toArray())
    {
        Worlds[World.toObject().value(QLatin1String("id")).toInt(-1)] = World.toObject();
    }
    std::vector<TLocalWorldCharacterDefinition> Read;
    for (const QJsonValue& Account : Accounts.value(QLatin1String("accounts")).toArray())
    {
        for (const QJsonValue& Value : Account.toObject().value(QLatin1String("characters")).toArray())
        {
            const QJsonObject Object = Value.toObject();
            TLocalWorldCharacterDefinition Definition;
            Definition.name = Object.value(QLatin1String("name")).toString();
            Definition.account = Account.toObject().value(QLatin1String("email")).toString();
            const double Id = Object.value(QLatin1String("id")).toDouble(double(FirstId) + double(Read.size()));
            const int Level = Object.value(QLatin1String("level")).toInt(Definition.level);
            const int Blessings = Object.value(QLatin1String("blessings")).toInt(Definition.blessings);
            const double BankGold = Object.value(QLatin1String("bankgold")).toDouble(double(Definition.bankGold));
            const double InventoryGold =
                Object.value(QLatin1String("inventorygold")).toDouble(double(Definition.inventoryGold));
            const int WeaponTier = Object.value(QLatin1String("weapontier")).toInt(Definition.weaponTier);
            if (Definition.name.isEmpty() || Id < 1 || Id > 0xFFFFFFFF || Level < 1 || Level > 0xFFFF ||
                Blessings < 0 || Blessings > AllBlessings || BankGold < 0 || InventoryGold < 0 || WeaponTier < 0 ||
                WeaponTier > MaxWeaponTier)
            {
                Error = QStringLiteral("the character \"%1\" has no name or a value out of range").arg(Definition.name);
                return false;
            }
            Definition.id = static_cast<uint32_t>(Id);
            Definition.level = static_cast<uint16_t>(Level);
            Definition.vocation = vocationOfName(Object.value(QLatin1String("vocation")).toString());
            Definition.blessings = static_cast<uint16_t>(Blessings);
            Definition.bankGold = static_cast<uint64_t>(BankGold);
            Definition.inventoryGold = static_cast<uint64_t>(InventoryGold);
            Definition.weaponTier = static_cast<uint8_t>(WeaponTier);
            Definition.warHammer = Object.value(QLatin1String("warhammer")).toBool(Definition.warHammer);
            for (const QJsonValue& Vip : Object.value(QLatin1String("vips")).toArray())
            {
                Definition.vips << Vip.toString();
            }
            Definition.returner = Account.toObject()
                                      .value(QLatin1String("session"))
                                      .toObject()
                                      .value(QLatin1String("isreturner"))
                                      .toBool(false);
            Definition.loyaltyTitle = Account.toObject().value(QLatin1String("loyaltytitle")).toString();
            const QJsonObject Session = Account.toObject().value(QLatin1String("session")).toObject();
            const int TicketState = Session.value(QLatin1String("tournamentticketpurchasestate")).toInt(0);
            const int Phase = Session.value(QLatin1String("tournamentcyclephase")).toInt(-1);
            if (TicketState < 0 || TicketState > MaxTournamentTicketState || Phase < -1 || Phase > MaxTournamentPhase)
            {
                Error =
                    QStringLiteral("the account of \"%1\" has a tournament value out of range").arg(Definition.name);
                return false;
            }
            Definition.tournamentTicketState = static_cast<uint8_t>(TicketState);
            Definition.tournamentPhase = Phase;
            const double Vouchers = Account.toObject().value(QLatin1String("tournamentticketvouchers")).toDouble(0);
            if (Vouchers < 0 || Vouchers > 0xFFFFFFFF)
            {
                Error = QStringLiteral("the account of \"%1\" has a voucher count out of range").arg(Definition.name);
                return false;
            }
            Definition.ticketVouchers = static_cast<uint32_t>(Vouchers);
            const auto World = Worlds.find(Object.value(QLatin1String("worldid")).toInt(-1));
            if (World != Worlds.end())
            {
                Definition.world = World->second.value(QLatin1String("name")).toString();
                if (Object.value(QLatin1String("istournamentparticipant")).toBool(false) &&
                    World->second.value(QLatin1String("istournamentworld")).toBool(false))
                {
                    Definition.tournamentCharacter =
                        World->second.value(QLatin1String("restrictedstore")).toBool(false)
                            ? ETournamentCharacter::RestrictedStore
                            : ETournamentCharacter::Regular;
                }
            }
            for (const TLocalWorldCharacterDefinition& Earlier : Read)
            {
                if (Earlier.id == Definition.id || Earlier.name == Definition.name)
                {
                    Error = QStringLiteral("two characters share the id %1 or the name \"%2\"")
                                .arg(Definition.id)
                                .arg(Definition.name);
                    return false;
                }
            }
            Read.push_back(Definition);
        }
    }
    Definitions = std::move(Read);
    return true;
}

uint64_t TLocalWorldCharacter::experienceForLevel(uint16_t Level)
{
    // 50/3 (L^3 - 6 L^2 + 17 L - 12): 0 at level 1, 100 at level 2, 4,200 at level 8.
    const int64_t L = Level;
    return static_cast<uint64_t>(50 * (L * L * L - 6 * L * L + 17 * L - 12) / 3);
}

void TLocalWorldCharacter::gainExperience(uint64_t Points)
{
    experience += Points;
    while (level < 0xFFFF && experience >= experienceForLevel(static_cast<uint16_t>(level + 1)))
    {
        ++level;
    }
    const uint64_t LevelStart = experienceForLevel(level);
    const uint64_t NextLevel = experienceForLevel(static_cast<uint16_t>(std::min<int>(level + 1, 0xFFFF)));
    levelPercent =
        NextLevel > LevelStart ? static_cast<uint8_t>((experience - LevelStart) * 100 / (NextLevel - LevelStart)) : 0;
}

int TLocalWorldCharacter::blessingCount() const
{
    return static_cast<int>(std::bitset<16>(blessings & AllBlessings & ~AdventurerBlessing).count());
}

std::shared_ptr<TLocalWorldCharacter> TLocalWorldCharacter::make(const TLocalWorldMapDescription& Map, uint32_t Id,
                                                                 const QString& Name)
{
    TLocalWorldCharacterDefinition Definition;
    Definition.id = Id;
    Definition.name = Name;
    Definition.level = Map.playerLevel;
    Definition.vocation = Map.playerVocation;
    return make(Map, Definition);
}

std::shared_ptr<TLocalWorldCharacter> TLocalWorldCharacter::make(const TLocalWorldMapDescription& Map,
                                                                 const TLocalWorldCharacterDefinition& Definition)
{
    namespace ids = assetgen::ids;
    auto pCharacter = std::make_shared<TLocalWorldCharacter>();
    TLocalWorldCharacter& Character = *pCharacter;
    Character.creature.id = Definition.id;
    Character.creature.name = Definition.name;
    Character.account = Definition.account;
    Character.creature.type = 0;
    Character.creature.outfit = Map.playerOutfit;
    Character.creature.position = Map.start;
    Character.level = Definition.level;
    Character.vocation = Definition.vocation;
    const uint64_t LevelStart = experienceForLevel(Character.level);
    const uint64_t NextLevel = experienceForLevel(static_cast<uint16_t>(std::min<int>(Character.level + 1, 0xFFFF)));
    Character.experience = LevelStart + (NextLevel - LevelStart) * Character.levelPercent / 100;
    Character.blessings = Definition.blessings;
    Character.returner = Definition.returner;
    Character.loyaltyTitle = Definition.loyaltyTitle;
    Character.tournamentTicketState = Definition.tournamentTicketState;
    Character.ticketVouchers = Definition.ticketVouchers;
    Character.world = Definition.world;
    Character.tournamentPhase = Definition.tournamentPhase;
    Character.bankGold = Definition.bankGold;
    Character.inventoryGold = Definition.inventoryGold;
    Character.maxHitPoints = static_cast<uint16_t>(150u + 5u * Character.level);
    Character.hitPoints = Character.maxHitPoints;
    Character.maxMana = static_cast<uint16_t>(30u + 5u * Character.level);
    Character.mana = Character.maxMana;
    Character.capacity = 40000u + 2500u * Character.level;
    Character.freeCapacity = Character.capacity;

    if (Map.playerCarriesThings)
    {
        auto pBackpack = TLocalWorldThing::makeContainer(ids::Backpack, BackpackSlots, false);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::GoldCoin, 37), 0);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::Sword), 1);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::Vial, 0), 2);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::Letter), 3);
        auto pBag = TLocalWorldThing::makeContainer(ids::SmallBag, BagSlots, true);
        const uint32_t BagTypes[] = {ids::Axe,      ids::GoldCoin, ids::Torch, ids::Letter, ids::Sword,
                                     ids::GoldCoin, ids::Vial,     ids::Axe,   ids::Torch,  ids::Letter};
        for (size_t Index = 0; Index < std::size(BagTypes); ++Index)
        {
            const uint8_t Count = BagTypes[Index] == ids::GoldCoin ? uint8_t(Index + 1) : 1;
            TLocalWorldThing::put(pBag, TLocalWorldThing::make(BagTypes[Index], Count), Index);
        }
        TLocalWorldThing::put(pBackpack, pBag, 0);
        Character.inventory[BackSlot] = pBackpack;
        Character.inventory[LeftHandSlot] = TLocalWorldThing::make(ids::Axe);
        Character.inventory[LeftHandSlot]->tier = Definition.weaponTier;
        if (Definition.warHammer)
        {
            Character.inventory[RightHandSlot] = TLocalWorldThing::make(ids::WarHammer);
        }
        // What the store delivers waits in the store inbox, empty at first.
        Character.inventory[StoreInboxSlot] =
            TLocalWorldThing::makeContainer(ids::StoreInbox, StoreInboxSlots, true);
        // The carried gold is in the coins: the backpack's own coins make up what the bag's leave.
        Character.setCoinGold(Character.inventoryGold);
    }
    Character.freeCapacity = Character.freeCapacityNow();

    Character.stash = {{static_cast<uint16_t>(ids::Sword), 3},
                       {static_cast<uint16_t>(ids::Axe), 12},
                       {static_cast<uint16_t>(ids::PlatinumCoin), 25}};
    Character.depot = {{static_cast<uint16_t>(ids::Sword), 2}, {static_cast<uint16_t>(ids::Backpack), 1}};
    Character.inbox = {{static_cast<uint16_t>(ids::Sword), 1}, {static_cast<uint16_t>(ids::Letter), 2}};
    return pCharacter;
}

} // namespace norva::test
