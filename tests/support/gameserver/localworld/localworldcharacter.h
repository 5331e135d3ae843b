#pragma once

#include "support/gameserver/localworld/localworldcombatstatistics.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldthing.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace norva::test
{

// What the local world knows of a character before it enters: one definition per character, read
// from the accounts file that the login web service serves too, so that the character list, the
// world and every feature tell the same level, vocation, blessings and gold.
struct TLocalWorldCharacterDefinition
{
    QString name;
    // The e-mail of the account the character belongs to (empty for a character of no account).
    QString account;
    // The creature id; the client keeps the character's settings under it.
    uint32_t id = 0;
    uint16_t level = 8;
    // 1 knight, 2 paladin, 3 sorcerer, 4 druid; plus 10 when promoted; 0 none.
    uint8_t vocation = 1;
    // The blessing bits the character holds (2 turn of fortune, 4 calm of the hermit, ... 256).
    uint16_t blessings = 6;
    uint64_t bankGold = 1000;
    uint64_t inventoryGold = 250;
    // The names on its VIP list when it first enters the world.
    QStringList vips;
    // Its account returns after a long absence (the account's "session" "isreturner").
    bool returner = false;
    // The upgrade tier of the war axe it holds in its left hand.
    uint8_t weaponTier = 0;
    // Whether it holds a war hammer (of tier 0) in its right hand.
    bool warHammer = false;
    // Its account's loyalty title (empty for an account that has earned none).
    QString loyaltyTitle;
    // Its account's tournament as the character list tells it (the account's "session"
    // "tournamentticketpurchasestate" and "tournamentcyclephase"): the ticket bought (0 none, 2
    // regular, 3 restricted store) and the tournament's phase (0 sign-up, 1 running, 2 finished;
    // -1 where the account names none).
    uint8_t tournamentTicketState = 0;
    int tournamentPhase = -1;
    // Its account's tournament ticket vouchers (the account object's "tournamentticketvouchers").
    uint32_t ticketVouchers = 0;
    // The name of the world it plays on (the "worlds" entry of its "worldid"; empty for none).
    QString world;
    // Whether it is one of its account's tournament characters ("istournamentparticipant" on a
    // tournament world), and then of which kind.
    enum class ETournamentCharacter : uint8_t
    {
        None,
        Regular,
        RestrictedStore
    };
    ETournamentCharacter tournamentCharacter = ETournamentCharacter::None;

    // The characters of every account of an accounts file (see loginwebservicepeer.h), in the
    // file's order: each character object's "name", "level" and "vocation" (the character list's
    // name, such as "Knight" or "Elite Knight"), and optionally "blessings" (the bits), "bankgold",
    // "inventorygold", "vips" (an array of names), "weapontier" (0 to 2, the tiers the forge
    // has costs for) and "warhammer" (true for the hammer in the right hand); the account object's optional "loyaltytitle" and its "session"'s tournament
    // values and its optional "tournamentticketvouchers" are each of its characters'. The character's "worldid" names its world in the file's
    // "worlds"; "istournamentparticipant" on a world with "istournamentworld" makes it a tournament
    // character, of the restricted store where that world has "restrictedstore". A
    // character without "id" gets FirstId plus its place in the file, so that no two characters
    // share one. Returns false with a message for a file of another shape.
    static bool fromAccounts(const QJsonObject& Accounts, uint32_t FirstId,
                             std::vector<TLocalWorldCharacterDefinition>& Definitions, QString& Error);
    // The vocation number of a vocation's name; 0 for none or an unknown name.
    static uint8_t vocationOfName(const QString& Name);
};

// The character a session plays: what the world's game and every feature read and change. The
// session makes it at the login from the world's map; the game moves its creature, the
// containers move its things, the depot stows into its stash and the trader takes its gold.
struct TLocalWorldCharacter
{
    // The inventory slot of the backpack.
    static constexpr uint8_t BackSlot = 3;
    // The inventory slots of the right and the left hand.
    static constexpr uint8_t RightHandSlot = 5;
    static constexpr uint8_t LeftHandSlot = 6;
    // The inventory slot of the store inbox, whose objects weigh nothing on the character.
    static constexpr uint8_t StoreInboxSlot = 11;
    // Slots per page of the backpack and of the bag inside it.
    static constexpr uint8_t BackpackSlots = 8;
    static constexpr uint8_t BagSlots = 4;
    // Slots per page of the store inbox, which has as many pages as it needs.
    static constexpr uint8_t StoreInboxSlots = 8;

    // The character's creature on the map: id, name, outfit, position and direction.
    TLocalWorldCreature creature;
    // The e-mail of its account; empty for a character that belongs to no account.
    QString account;
    uint16_t level = 8;
    // 1 knight, 2 paladin, 3 sorcerer, 4 druid; plus 10 when promoted.
    uint8_t vocation = 1;
    uint16_t hitPoints = 0;
    uint16_t maxHitPoints = 0;
    uint16_t mana = 0;
    uint16_t maxMana = 0;
    // In hundredths of an ounce: what it can carry now (as the client was last told), in all, and
    // without its level.
    uint32_t freeCapacity = 0;
    uint32_t capacity = 0;
    uint32_t baseCapacity = 40000;
    // Experience in points and the per cent reached of the next level, which agree with the level.
    uint64_t experience = 0;
    uint8_t levelPercent = 37;
    // The stamina's experience factor in per cent (full stamina gives a bonus): the player data and
    // the character page tell it, and every kill's experience grows by it.
    static constexpr uint16_t StaminaXpFactorPercent = 150;
    // The condition the skills widget (the player data) and the character page both tell: stamina
    // and offline training in minutes, the time its food lasts in seconds, its base speed, and
    // each skill's progress to its next value in hundredths of a per cent.
    static constexpr uint16_t StaminaMinutes = 2520;
    static constexpr uint16_t OfflineTrainingMinutes = 720;
    static constexpr uint16_t FoodSeconds = 600;
    static constexpr uint16_t BaseSpeed = 220;
    static constexpr uint16_t SkillProgress = 2500;
    // Its account returns after a long absence: the world points it to the returners' news.
    bool returner = false;
    // Its account's loyalty title, which the highscores and the character information tell.
    QString loyaltyTitle;
    // Its account's tournament ticket and phase as the character list tells them (see
    // TLocalWorldCharacterDefinition), where the tournament dialog's answers start from.
    uint8_t tournamentTicketState = 0;
    int tournamentPhase = -1;
    // Its account's tournament ticket vouchers and the name of its own world (see
    // TLocalWorldCharacterDefinition).
    uint32_t ticketVouchers = 0;
    QString world;
    // The blessing bits it holds (see TLocalWorldCharacterDefinition).
    uint16_t blessings = 0;
    // Those of them bought in the store.
    uint16_t storeBlessings = 0;
    // Magic level, then fist, club, sword, axe, distance, shielding, fishing.
    std::array<uint16_t, 8> skills{2, 12, 14, 18, 13, 11, 16, 10};
    // The combat statistics that the skills message and the character information carry.
    TLocalWorldCombatStatistics combat;
    // What it wears, by inventory slot; the backpack holds its carried things.
    std::map<uint8_t, std::shared_ptr<TLocalWorldThing>> inventory;
    // Stowed counts by object type, and the depot's and the inbox's single objects by type.
    std::map<uint16_t, uint32_t> stash;
    std::map<uint16_t, uint32_t> depot;
    std::map<uint16_t, uint32_t> inbox;
    // The gold balances the trader reports: the bank account's and the carried coins'. The coins
    // in the containers are the carried gold: a feature that pays or earns changes inventoryGold,
    // and the world settles the coins to it (see TLocalWorldContainers::settleCarriedGold); coins
    // the player moves off or onto the character change inventoryGold in turn.
    uint64_t bankGold = 1000;
    uint64_t inventoryGold = 250;
    // The carried gold the coins held when they were last settled.
    uint64_t settledGold = 250;

    // The character as it enters a world with Map for the first time: at the map's start, in
    // the map's outfit, at its level and vocation with full hit points and mana; a backpack with
    // a few things and a paged bag in it, an axe in the hand and an empty store inbox, when the
    // map has it carry things; a few stowed object types and a filled depot and inbox.
    static std::shared_ptr<TLocalWorldCharacter> make(const TLocalWorldMapDescription& Map, uint32_t Id,
                                                      const QString& Name);
    // The same, at the definition's id, level, vocation, blessings and gold.
    static std::shared_ptr<TLocalWorldCharacter> make(const TLocalWorldMapDescription& Map,
                                                      const TLocalWorldCharacterDefinition& Definition);

    // Takes Gold from the carried coins first, then from the bank; false, and nothing taken, when
    // the character has less than that.
    bool payGold(uint64_t Gold);
    // The worth of the coins the character carries in its containers and slots (a gold coin 1, a
    // platinum coin 100, a crystal coin 10,000 gold).
    uint64_t coinGold() const;
    // Makes the carried coins worth Gold: the coins lying loose in the backpack are changed first
    // (piles of at most 100, the largest coins first, where its first loose coins lay); when the coins elsewhere
    // are already worth more, every coin in the containers is changed. What finds no room in the
    // backpack goes to the bank. inventoryGold and settledGold become the worth of the coins.
    void setCoinGold(uint64_t Gold);
    // The weight of what the character carries in hundredths of an ounce: every slot but the
    // store inbox, each container with its contents, a pile by its pieces.
    uint32_t carriedWeight() const;
    // What it can carry on: its capacity less the carried weight, 0 when it carries more.
    uint32_t freeCapacityNow() const;
    // The weight of the thing with its contents in hundredths of an ounce, a pile by its pieces.
    static uint64_t weightOf(const TLocalWorldThing& Thing);
    // Whether the character can take Thing on, once Leaving (when given) has left it: its weight
    // fits the free capacity the character would have then. Every object that comes to the
    // character from elsewhere (a purchase, a retrieval, a trade) passes this rule.
    bool canCarry(const TLocalWorldThing& Thing, const TLocalWorldThing* pLeaving = nullptr) const;

    // The experience at which Level begins.
    static uint64_t experienceForLevel(uint16_t Level);
    // Adds Points to the experience; the level and the per cent of the next one follow it.
    void gainExperience(uint64_t Points);
    // The blessings it holds, the adventurer's blessing not counted, and how many there are.
    int blessingCount() const;
    static constexpr int MaximumBlessings = 8;
};

} // namespace norva::test
