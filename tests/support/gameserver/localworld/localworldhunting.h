#pragma once

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace norva::test
{

// The hunting reports of the local world, which feed the client's analysers: an attack on one of
// the world's monsters is fought out at once (the player hits twice, the creature hits back once
// between, then dies and leaves its corpse and its drops, which the player loots) and reported as
// impacts, the kill with its drops, each looted object and the experience gained with a bonus; as
// a game server does, the fight is also told in texts (the damage dealt and received, "Loot of a
// slime: ..." and the experience) and shown on the map (the creature's health as it drops, the
// player's hit points, the creature gone and its corpse in its place). A healing spell reports the
// healing, an object the player uses on itself reports it used up. Entering the world
// brings the average market prices of the drops and the party-hunt analyser, which the client's
// reset, loot type and price requests answer again; a request of the market statistics brings the
// prices again. The analyser shows the character's party (see TLocalWorldParty): its leader and
// each member with the figures of its own hunt, or the character alone; every member is shown it
// again when any member's figures or the party change. The experience of a kill is the killer's,
// or, in a party sharing experience, split evenly among its members, each told its own part and
// its new total. The fight is shown to every other character in the world too, and the killed
// creature stays dead for all of them (TLocalWorldServer::showCreatureDeathToOthers). A world whose
// client reads no appearances (TLocalWorldMapDescription::playerCarriesThings off) leaves out the
// drops and prices whose wire bytes depend on them: the coins and the axe. Every message sent is
// written into the world's output as a line starting with "hunting: sent ".
class TLocalWorldHunting : public TLocalWorldFeature
{
public:
    // Attack, talk and a use on a creature are read first here, then passed on to the battle and
    // the spells.
    static constexpr int SharedTurn = 1;

    // The kinds of an impact report.
    static constexpr uint8_t ImpactHealing = 0;
    static constexpr uint8_t ImpactDamageDealt = 1;
    static constexpr uint8_t ImpactDamageTaken = 2;
    // Elements of an impact report.
    static constexpr uint8_t ElementPhysical = 0;
    static constexpr uint8_t ElementEarth = 2;

    // The fight against any of the world's monsters.
    static constexpr uint32_t PlayerHit = 60;
    static constexpr uint32_t CreatureHit = 12;
    // The monster's blow is mostly earth, the rest physical: two kinds of damage taken.
    static constexpr uint32_t CreatureEarthHit = 8;
    static constexpr uint32_t CreaturePhysicalHit = CreatureHit - CreatureEarthHit;
    static constexpr uint64_t BaseExperience = 40;
    // The experience the player gets, in per cent of the base: its stamina's factor.
    static constexpr uint64_t ExperienceBonusPercent = TLocalWorldCharacter::StaminaXpFactorPercent;
    static constexpr uint8_t GoldCoinsDropped = 12;

    // An object as a drop list or a loot report carries it: its type, its count for a cumulative
    // type, its tier for an upgradeable one.
    struct TDrop
    {
        uint16_t typeId = 0;
        QString name;
        bool cumulative = false;
        uint8_t count = 1;
        bool upgradeable = false;
        uint8_t tier = 0;
    };

    // An average market price; a tier other than 0 prices an upgraded object, which a client
    // that values plain objects leaves aside.
    struct TMarketPrice
    {
        uint16_t typeId = 0;
        bool upgradeable = false;
        uint8_t tier = 0;
        uint64_t averagePrice = 0;
    };

    struct TPartyMember
    {
        uint32_t characterId = 0;
        QString name;
        bool inParty = true;
        uint64_t gain = 0;
        uint64_t waste = 0;
        uint64_t damage = 0;
        uint64_t healing = 0;
    };

    // What one of the world's monsters drops each time it dies: gold coins, a short sword and a
    // war axe.
    static std::vector<TDrop> dropTable();
    // The prices sent on entering the world.
    static std::vector<TMarketPrice> marketPrices();

    // Server messages, opcode and fields, as the wire layouts give them. The outfit is sent
    // with the world's creature colours and no add-ons.
    static QByteArray killTrackingMessage(const QString& CreatureName, uint16_t Outfit,
                                          const std::vector<TDrop>& Drops);
    static QByteArray itemLootedMessage(const TDrop& Drop);
    static QByteArray itemWastedMessage(uint16_t TypeId);
    // The element goes out for damage only, the source for damage taken only.
    static QByteArray impactTrackingMessage(uint8_t Kind, uint32_t Amount, uint8_t Element = 0,
                                            const QString& Source = QString());
    static QByteArray xpChangedMessage(uint64_t Base, uint64_t Actual);
    static QByteArray marketStatisticsMessage(const std::vector<TMarketPrice>& Prices);
    // With the members' names when Members carries any name.
    static QByteArray partyHuntAnalyserMessage(uint32_t SessionSeconds, uint32_t LeaderId, uint8_t LootType,
                                               const std::vector<TPartyMember>& Members);

    QString getName() const override { return QStringLiteral("hunting"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    // Names the party-hunt analyser's requests; attacks, talk and uses are named by the features
    // they are passed on to.
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    // A character whose party changed is shown its analyser again.
    void clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
};

} // namespace norva::test
