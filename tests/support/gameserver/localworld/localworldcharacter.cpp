#include "support/gameserver/localworld/localworldcharacter.h"

#include "support/assetgen/assetgenerator.h"

#include <iterator>

namespace norva::test
{

std::shared_ptr<TLocalWorldCharacter> TLocalWorldCharacter::make(const TLocalWorldMapDescription& Map, uint32_t Id,
                                                                 const QString& Name)
{
    namespace ids = assetgen::ids;
    auto pCharacter = std::make_shared<TLocalWorldCharacter>();
    TLocalWorldCharacter& Character = *pCharacter;
    Character.creature.id = Id;
    Character.creature.name = Name;
    Character.creature.type = 0;
    Character.creature.outfit = Map.playerOutfit;
    Character.creature.position = Map.start;
    Character.level = Map.playerLevel;
    Character.vocation = Map.playerVocation;
    Character.maxHitPoints = static_cast<uint16_t>(150u + 5u * Character.level);
    Character.hitPoints = Character.maxHitPoints;
    Character.maxMana = static_cast<uint16_t>(30u + 5u * Character.level);
    Character.mana = Character.maxMana;
    Character.capacity = 40000u + 2500u * Character.level;
    Character.freeCapacity = Character.capacity;

    if (Map.playerCarriesThings)
    {
        auto pBackpack = TLocalWorldThing::makeContainer(QStringLiteral("backpack"), BackpackSlots, false);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::GoldCoin, 37), 0);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::Sword), 1);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::Vial, 0), 2);
        TLocalWorldThing::put(pBackpack, TLocalWorldThing::make(ids::Letter), 3);
        auto pBag = TLocalWorldThing::makeContainer(QStringLiteral("small bag"), BagSlots, true);
        const uint32_t BagTypes[] = {ids::Axe,      ids::GoldCoin, ids::Torch, ids::Letter, ids::Sword,
                                     ids::GoldCoin, ids::Vial,     ids::Axe,   ids::Torch,  ids::Letter};
        for (size_t Index = 0; Index < std::size(BagTypes); ++Index)
        {
            const uint8_t Count = BagTypes[Index] == ids::GoldCoin ? uint8_t(Index + 1) : 1;
            TLocalWorldThing::put(pBag, TLocalWorldThing::make(BagTypes[Index], Count), Index);
        }
        TLocalWorldThing::put(pBackpack, pBag, 0);
        Character.inventory[BackSlot] = pBackpack;
        Character.inventory[RightHandSlot] = TLocalWorldThing::make(ids::Axe);
    }

    Character.stash = {{static_cast<uint16_t>(ids::Sword), 3},
                       {static_cast<uint16_t>(ids::Axe), 12},
                       {static_cast<uint16_t>(ids::PlatinumCoin), 25}};
    Character.depot = {{static_cast<uint16_t>(ids::Sword), 2}, {static_cast<uint16_t>(ids::Backpack), 1}};
    Character.inbox = {{static_cast<uint16_t>(ids::Sword), 1}, {static_cast<uint16_t>(ids::Letter), 2}};
    return pCharacter;
}

} // namespace norva::test
