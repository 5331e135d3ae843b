#include "support/gameserver/localworld/localworldhunting.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldbattle.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldparty.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldspells.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace norva::test
{

namespace
{

namespace assetids = assetgen::ids;

// The party-hunt analyser's requests.
constexpr uint8_t ActionReset = 0;
constexpr uint8_t ActionSetLootType = 1;
constexpr uint8_t ActionUpdatePrices = 2;
// Where the analyser takes the value of loot from: the market's averages or the leader's prices.
constexpr uint8_t LootTypeMarket = 0;
constexpr uint8_t LootTypeLeader = 1;
// A monster of the map description's creature types.
constexpr uint8_t CreatureTypeMonster = 1;
// The world's creature colours (head, torso, legs, detail), as the map shows them.
constexpr uint8_t OutfitColours[] = {78, 69, 58, 76};

// What the player hunted while the session lasts: the party-hunt analyser's figures.
struct THuntState
{
    qint64 startMilliseconds = QDateTime::currentMSecsSinceEpoch();
    uint8_t lootType = LootTypeMarket;
    std::map<uint16_t, uint64_t> leaderPrices;
    // Counts by object type.
    std::map<uint16_t, uint64_t> looted;
    std::map<uint16_t, uint64_t> wasted;
    uint64_t damage = 0;
    uint64_t healing = 0;
    // The characters of the party the analyser last showed, the leader first.
    std::vector<uint32_t> shownParty;

    // A new hunting session: the figures start again now; the loot type and the leader's prices
    // are the party's settings and stay.
    void reset()
    {
        startMilliseconds = QDateTime::currentMSecsSinceEpoch();
        looted.clear();
        wasted.clear();
        damage = 0;
        healing = 0;
    }

    uint64_t priceOf(uint16_t TypeId) const
    {
        if (TypeId == assetids::GoldCoin)
        {
            return 1;
        }
        if (lootType == LootTypeLeader)
        {
            const auto Found = leaderPrices.find(TypeId);
            if (Found != leaderPrices.end())
            {
                return Found->second;
            }
        }
        for (const TLocalWorldHunting::TMarketPrice& Price : TLocalWorldHunting::marketPrices())
        {
            if (Price.typeId == TypeId && Price.tier == 0)
            {
                return Price.averagePrice;
            }
        }
        return 0;
    }

    uint64_t valueOf(const std::map<uint16_t, uint64_t>& Counts) const
    {
        uint64_t Value = 0;
        for (const auto& [TypeId, Count] : Counts)
        {
            Value += priceOf(TypeId) * Count;
        }
        return Value;
    }
};

QString describeDrop(const TLocalWorldHunting::TDrop& Drop)
{
    QString Text = QStringLiteral("%1 \"%2\"").arg(Drop.typeId).arg(Drop.name);
    if (Drop.cumulative)
    {
        Text += QStringLiteral(" x%1").arg(Drop.count);
    }
    if (Drop.upgradeable)
    {
        Text += QStringLiteral(" tier %1").arg(Drop.tier);
    }
    return Text;
}

TWireBuilder& appendDrop(TWireBuilder& Wire, const TLocalWorldHunting::TDrop& Drop)
{
    Wire.u16(Drop.typeId);
    if (Drop.cumulative)
    {
        Wire.u8(Drop.count);
    }
    else if (Drop.upgradeable)
    {
        Wire.u8(Drop.tier);
    }
    return Wire;
}

uint64_t readU64(TWireCursor& Cursor)
{
    const uint64_t Low = Cursor.u32();
    const uint64_t High = Cursor.u32();
    return Low | (High << 32);
}

// Sends the messages in one packet, each named by its line in the world's output; a packet for
// another character than the one whose message is answered names it.
void sendLogged(TLocalWorldServer& Server, TLocalWorldSession& Session, const TLocalWorldLog& Log,
                const std::vector<std::pair<QByteArray, QString>>& Messages, bool NameTheCharacter = false)
{
    const QString Start = NameTheCharacter ? QStringLiteral("sent to %1: ").arg(Session.character->creature.name)
                                           : QStringLiteral("sent ");
    std::vector<QByteArray> Wire;
    for (const auto& [Message, Line] : Messages)
    {
        Log.write(Start + Line);
        Wire.push_back(Message);
    }
    Server.sendMessages(Session, Wire);
}

// The characters of the session's party, the leader first; the character alone when it is in no
// party.
std::vector<uint32_t> huntingPartyIds(TLocalWorldSession& Session)
{
    const TLocalWorldPartyMembership& Membership = Session.state<TLocalWorldPartyMembership>();
    if (Membership.members.empty())
    {
        return {Session.character->creature.id};
    }
    return Membership.members;
}

// The sessions in the world of the session's party, in the order of huntingPartyIds.
std::vector<TLocalWorldSession*> huntingPartySessions(const TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    std::vector<TLocalWorldSession*> Sessions;
    for (const uint32_t Id : huntingPartyIds(Session))
    {
        if (Id == Session.character->creature.id)
        {
            Sessions.push_back(&Session);
            continue;
        }
        for (const auto& pOther : Server.getSessions())
        {
            if (pOther->isInWorld() && pOther->game && pOther->character->creature.id == Id)
            {
                Sessions.push_back(pOther.get());
                break;
            }
        }
    }
    return Sessions;
}

// The party-hunt analyser as the session's character sees it: the leader and every member of its
// party, each with the figures of its own hunt valued at the leader's loot type and prices, and
// the leader's hunting session's length.
std::pair<QByteArray, QString> partyHuntAnalyser(const TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const std::vector<uint32_t> Ids = huntingPartyIds(Session);
    const std::vector<TLocalWorldSession*> Party = huntingPartySessions(Server, Session);
    const uint32_t LeaderId = Ids.front();
    const auto pLeader = std::find_if(Party.begin(), Party.end(),
                                      [LeaderId](const TLocalWorldSession* pMember)
                                      { return pMember->character->creature.id == LeaderId; });
    const THuntState& Leading = (pLeader != Party.end() ? *pLeader : &Session)->state<THuntState>();
    QString Line = QStringLiteral("party hunt analyser: loot type %1, leader %2").arg(Leading.lootType).arg(LeaderId);
    std::vector<TLocalWorldHunting::TPartyMember> Members;
    for (TLocalWorldSession* pMember : Party)
    {
        const THuntState& Own = pMember->state<THuntState>();
        TLocalWorldHunting::TPartyMember Member;
        Member.characterId = pMember->character->creature.id;
        Member.name = pMember->character->creature.name;
        Member.gain = Leading.valueOf(Own.looted);
        Member.waste = Leading.valueOf(Own.wasted);
        Member.damage = Own.damage;
        Member.healing = Own.healing;
        Members.push_back(Member);
        Line += QStringLiteral("; %1 gain %2, waste %3, damage %4, healing %5")
                    .arg(Member.characterId)
                    .arg(Member.gain)
                    .arg(Member.waste)
                    .arg(Member.damage)
                    .arg(Member.healing);
    }
    const qint64 Elapsed = QDateTime::currentMSecsSinceEpoch() - Leading.startMilliseconds;
    const auto Seconds = static_cast<uint32_t>(std::max<qint64>(0, Elapsed) / 1000);
    Session.state<THuntState>().shownParty = Ids;
    return {TLocalWorldHunting::partyHuntAnalyserMessage(Seconds, LeaderId, Leading.lootType, Members), Line};
}

// The figures of one member changed: every member of its party is shown the analyser again.
void sendPartyHuntAnalysers(TLocalWorldServer& Server, TLocalWorldSession& Session, const TLocalWorldLog& Log)
{
    for (TLocalWorldSession* pMember : huntingPartySessions(Server, Session))
    {
        sendLogged(Server, *pMember, Log, {partyHuntAnalyser(Server, *pMember)}, pMember != &Session);
    }
}

// A session whose party changed since its analyser last showed it is shown the analyser again.
void showChangedParty(TLocalWorldServer& Server, TLocalWorldSession& Session, const TLocalWorldLog& Log)
{
    const THuntState* pState = Session.states.find<THuntState>();
    if (pState != nullptr && Session.isInWorld() && Session.game && pState->shownParty != huntingPartyIds(Session))
    {
        sendLogged(Server, Session, Log, {partyHuntAnalyser(Server, Session)}, true);
    }
}

// What a character is told of experience it gains: the gain without and with its bonus, the
// gain over its head, and its new total in its player data.
std::vector<std::pair<QByteArray, QString>> experienceGained(TLocalWorldSession& Session, uint64_t Base,
                                                             uint64_t Actual)
{
    TLocalWorldCharacter& Character = *Session.character;
    const TLocalWorldPosition& At = Character.creature.position;
    std::vector<std::pair<QByteArray, QString>> Messages;
    Messages.emplace_back(TLocalWorldHunting::xpChangedMessage(Base, Actual),
                          QStringLiteral("xp changed: base %1, actual %2").arg(Base).arg(Actual));
    const QString Gained = QStringLiteral("You gained %1 experience points.").arg(Actual);
    Messages.push_back(
        {amountTextMessage(ModeExperience, At.x, At.y, At.z, static_cast<int32_t>(Actual), ExperienceColour, Gained),
         QStringLiteral("text mode %1: %2").arg(ModeExperience).arg(Gained)});
    // The experience is the character's: its player data, its page and the highscores tell it.
    Character.gainExperience(Actual);
    Messages.emplace_back(
        Session.game->playerDataCurrent(),
        QStringLiteral("player data: %1 experience at level %2").arg(Character.experience).arg(Character.level));
    return Messages;
}

// Who gains the experience of a kill: the killer alone, or, when its party shares experience,
// every member of the party in the world, each an even part of it.
std::vector<TLocalWorldSession*> experienceSharers(const TLocalWorldServer& Server, TLocalWorldSession& Killer)
{
    const TLocalWorldPartyMembership& Membership = Killer.state<TLocalWorldPartyMembership>();
    if (!Membership.sharedExperience || Membership.members.size() < 2)
    {
        return {&Killer};
    }
    return huntingPartySessions(Server, Killer);
}

std::pair<QByteArray, QString> impact(uint8_t Kind, uint32_t Amount, uint8_t Element = 0,
                                      const QString& Source = QString())
{
    QString Line = QStringLiteral("impact tracking: kind %1, amount %2").arg(Kind).arg(Amount);
    if (Kind != TLocalWorldHunting::ImpactHealing)
    {
        Line += QStringLiteral(", element %1").arg(Element);
    }
    if (Kind == TLocalWorldHunting::ImpactDamageTaken)
    {
        Line += QStringLiteral(", source \"%1\"").arg(Source);
    }
    return {TLocalWorldHunting::impactTrackingMessage(Kind, Amount, Element, Source), Line};
}

// A world whose client reads no appearances (see TLocalWorldMapDescription::playerCarriesThings)
// sends no object whose extra bytes only the appearances tell: such a client would misread the rest
// of the packet.
bool clientReadsAppearances(const TLocalWorldServer& Server)
{
    return Server.getWorld().map.playerCarriesThings;
}

std::vector<TLocalWorldHunting::TDrop> dropsFor(const TLocalWorldServer& Server)
{
    std::vector<TLocalWorldHunting::TDrop> Drops = TLocalWorldHunting::dropTable();
    if (!clientReadsAppearances(Server))
    {
        Drops.erase(std::remove_if(Drops.begin(), Drops.end(),
                                   [](const TLocalWorldHunting::TDrop& Drop)
                                   { return Drop.cumulative || Drop.upgradeable; }),
                    Drops.end());
    }
    return Drops;
}

std::vector<TLocalWorldHunting::TMarketPrice> pricesFor(const TLocalWorldServer& Server)
{
    std::vector<TLocalWorldHunting::TMarketPrice> Prices = TLocalWorldHunting::marketPrices();
    if (!clientReadsAppearances(Server))
    {
        Prices.erase(std::remove_if(Prices.begin(), Prices.end(),
                                    [](const TLocalWorldHunting::TMarketPrice& Price) { return Price.upgradeable; }),
                     Prices.end());
    }
    return Prices;
}

// The slots of a monster's corpse.
constexpr uint8_t CorpseSlots = 8;

// "A slime" of a monster named "Slime".
QString monsterCalled(const TLocalWorldCreature& Creature)
{
    return QStringLiteral("a %1").arg(Creature.name.toLower());
}

// The loot message: each drop as an object markup of its type around its name.
QString lootTextOf(const TLocalWorldCreature& Creature, const std::vector<TLocalWorldHunting::TDrop>& Drops)
{
    QStringList Objects;
    for (const TLocalWorldHunting::TDrop& Drop : Drops)
    {
        Objects << QStringLiteral("{%1|%2}").arg(Drop.typeId).arg(localWorldObjectName(Drop.typeId, Drop.count));
    }
    return QStringLiteral("Loot of %1: %2.")
        .arg(monsterCalled(Creature),
             Objects.isEmpty() ? QStringLiteral("nothing") : Objects.join(QStringLiteral(", ")));
}

std::pair<QByteArray, QString> textLine(const QByteArray& Message, uint8_t Mode, const QString& Text)
{
    return {Message, QStringLiteral("text mode %1: %2").arg(Mode).arg(Text)};
}

// The player hits the monster twice, the monster hits back once between; the monster dies, leaves
// its corpse and its drops, which the player loots (the experience is shared out after). Every step
// is reported to the analysers and, as a game server does, told in texts and shown on the map:
// the monster's health as it drops, the player's hit points, the corpse in the monster's place.
std::vector<std::pair<QByteArray, QString>> fightOut(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                                     const TLocalWorldCreature& Target)
{
    using Hunting = TLocalWorldHunting;
    TLocalWorldGame& Game = *Session.game;
    TLocalWorldCharacter& Character = *Session.character;
    const TLocalWorldPosition& At = Target.position;
    const TLocalWorldPosition& PlayerAt = Character.creature.position;
    const QString Name = monsterCalled(Target);
    const auto hit = [&](uint8_t HealthLeft)
    {
        const QString Text = QStringLiteral("%1 loses %2 hit points due to your attack.")
                                 .arg(Name.left(1).toUpper() + Name.mid(1))
                                 .arg(Hunting::PlayerHit);
        Server.showCreatureHealthToOthers(Session, Target.id, HealthLeft);
        return std::vector<std::pair<QByteArray, QString>>{
            impact(Hunting::ImpactDamageDealt, Hunting::PlayerHit, Hunting::ElementPhysical),
            textLine(amountTextMessage(ModeDamageDealt, At.x, At.y, At.z, Hunting::PlayerHit, DamageColour, Text),
                     ModeDamageDealt, Text),
            {Game.setCreatureHealth(Target.id, HealthLeft),
             QStringLiteral("creature health: %1 at %2%").arg(Target.id).arg(HealthLeft)}};
    };

    std::vector<std::pair<QByteArray, QString>> Messages = hit(50);
    // The monster's blow costs hit points; the character keeps at least one.
    Character.hitPoints = static_cast<uint16_t>(std::max<int>(1, int(Character.hitPoints) - int(Hunting::CreatureHit)));
    const QString Received =
        QStringLiteral("You lose %1 hit points due to an attack by %2.").arg(Hunting::CreatureHit).arg(Name);
    Messages.push_back(
        impact(Hunting::ImpactDamageTaken, Hunting::CreatureEarthHit, Hunting::ElementEarth, Target.name));
    Messages.push_back(
        impact(Hunting::ImpactDamageTaken, Hunting::CreaturePhysicalHit, Hunting::ElementPhysical, Target.name));
    Messages.push_back(textLine(amountTextMessage(ModeDamageReceived, PlayerAt.x, PlayerAt.y, PlayerAt.z,
                                                  Hunting::CreatureHit, DamageColour, Received),
                                ModeDamageReceived, Received));
    Messages.emplace_back(
        Game.playerDataCurrent(),
        QStringLiteral("player data: %1 of %2 hit points").arg(Character.hitPoints).arg(Character.maxHitPoints));
    const auto HealthPercent =
        static_cast<uint8_t>(Character.maxHitPoints == 0 ? 100 : Character.hitPoints * 100 / Character.maxHitPoints);
    Messages.emplace_back(
        TWireBuilder().u8(serveropcodes::CreatureHealth).u32(Character.creature.id).u8(HealthPercent).data(),
        QStringLiteral("creature health: %1 at %2%").arg(Character.creature.id).arg(HealthPercent));
    for (auto& Message : hit(0))
    {
        Messages.push_back(std::move(Message));
    }

    Messages.emplace_back(Game.removeCreature(Target.id), QStringLiteral("creature removed: %1").arg(Target.id));
    const std::vector<Hunting::TDrop> Drops = dropsFor(Server);
    // The corpse is a container, whose bytes only a client that reads the appearances knows: for
    // any other the monster leaves none. It holds the drops but the coins, which go to the
    // character at once.
    TLocalWorldItem Corpse;
    Corpse.position = At;
    if (clientReadsAppearances(Server))
    {
        Corpse.typeId = static_cast<uint16_t>(assetids::SlimeCorpse);
        const auto pCorpse = TLocalWorldThing::makeContainer(assetids::SlimeCorpse, CorpseSlots, false);
        QStringList Held;
        for (const Hunting::TDrop& Drop : Drops)
        {
            if (Drop.typeId != assetids::GoldCoin)
            {
                const auto pThing = TLocalWorldThing::make(Drop.typeId, Drop.count);
                pThing->tier = Drop.tier;
                TLocalWorldThing::put(pCorpse, pThing, pCorpse->contents.size());
                Held << localWorldObjectName(Drop.typeId, Drop.count);
            }
        }
        TLocalWorldContainers::leaveOnField(Session, At, pCorpse);
        Messages.emplace_back(Game.addItem(Corpse),
                              QStringLiteral("corpse at %1,%2,%3 holding %4")
                                  .arg(At.x)
                                  .arg(At.y)
                                  .arg(At.z)
                                  .arg(Held.isEmpty() ? QStringLiteral("nothing") : Held.join(QStringLiteral(", "))));
    }
    Server.showCreatureDeathToOthers(Session, Target.id, Corpse);

    Messages.emplace_back(Hunting::killTrackingMessage(Target.name, Target.outfit, Drops),
                          QStringLiteral("kill tracking: \"%1\" with %2 drops").arg(Target.name).arg(Drops.size()));
    for (const Hunting::TDrop& Drop : Drops)
    {
        Messages.emplace_back(Hunting::itemLootedMessage(Drop), QStringLiteral("item looted: ") + describeDrop(Drop));
    }
    const QString Loot = lootTextOf(Target, Drops);
    Messages.push_back(textLine(textMessage(ModeLoot, Loot), ModeLoot, Loot));
    // The looted coins are the character's: the gold it carries grows by them.
    uint64_t Coins = 0;
    for (const Hunting::TDrop& Drop : Drops)
    {
        Coins += Drop.typeId == assetids::GoldCoin ? Drop.count : 0;
    }
    if (Coins != 0)
    {
        Character.inventoryGold += Coins;
        Messages.emplace_back(TLocalWorldCharacterStatus::resourceBalanceMessage(
                                  TLocalWorldCharacterStatus::InventoryGoldResource, Character.inventoryGold),
                              QStringLiteral("inventory gold: %1").arg(Character.inventoryGold));
    }

    return Messages;
}

} // namespace

std::vector<TLocalWorldHunting::TDrop> TLocalWorldHunting::dropTable()
{
    return {{static_cast<uint16_t>(assetids::GoldCoin), QStringLiteral("gold coin"), true, GoldCoinsDropped},
            {static_cast<uint16_t>(assetids::Sword), QStringLiteral("short sword")},
            {static_cast<uint16_t>(assetids::Axe), QStringLiteral("war axe"), false, 1, true, 0}};
}

std::vector<TLocalWorldHunting::TMarketPrice> TLocalWorldHunting::marketPrices()
{
    std::vector<TMarketPrice> Prices = {{static_cast<uint16_t>(assetids::Sword), false, 0},
                                        {static_cast<uint16_t>(assetids::Axe), true, 0},
                                        {static_cast<uint16_t>(assetids::Axe), true, 1},
                                        {static_cast<uint16_t>(assetids::Backpack), false, 0},
                                        {static_cast<uint16_t>(assetids::Vial), false, 0}};
    for (TMarketPrice& Price : Prices)
    {
        Price.averagePrice = localWorldMarketAverage(Price.typeId, Price.tier);
    }
    return Prices;
}

QByteArray TLocalWorldHunting::killTrackingMessage(const QString& CreatureName, uint16_t Outfit,
                                                   const std::vector<TDrop>& Drops)
{
    if (Drops.size() > 255)
    {
        throw std::runtime_error("more drops than a kill report holds");
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::KillTracking).str16(CreatureName).u16(Outfit);
    if (Outfit != 0)
    {
        for (const uint8_t Colour : OutfitColours)
        {
            Wire.u8(Colour);
        }
        Wire.u8(0);
    }
    else
    {
        // No object shown instead of an outfit.
        Wire.u16(0);
    }
    Wire.u8(static_cast<uint32_t>(Drops.size()));
    for (const TDrop& Drop : Drops)
    {
        appendDrop(Wire, Drop);
    }
    return Wire.data();
}

QByteArray TLocalWorldHunting::itemLootedMessage(const TDrop& Drop)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::ItemLooted);
    return appendDrop(Wire, Drop).str16(Drop.name).data();
}

QByteArray TLocalWorldHunting::itemWastedMessage(uint16_t TypeId)
{
    return TWireBuilder().u8(serveropcodes::ItemWasted).u16(TypeId).data();
}

QByteArray TLocalWorldHunting::impactTrackingMessage(uint8_t Kind, uint32_t Amount, uint8_t Element,
                                                     const QString& Source)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::ImpactTracking).u8(Kind).u32(Amount);
    if (Kind != ImpactHealing)
    {
        Wire.u8(Element);
    }
    if (Kind == ImpactDamageTaken)
    {
        Wire.str16(Source);
    }
    return Wire.data();
}

QByteArray TLocalWorldHunting::xpChangedMessage(uint64_t Base, uint64_t Actual)
{
    return TWireBuilder().u8(serveropcodes::XpChanged).u64(Base).u64(Actual).data();
}

QByteArray TLocalWorldHunting::marketStatisticsMessage(const std::vector<TMarketPrice>& Prices)
{
    if (Prices.size() > 0xFFFF)
    {
        throw std::runtime_error("more prices than a market statistics message holds");
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MarketStatistics).u16(static_cast<uint32_t>(Prices.size()));
    for (const TMarketPrice& Price : Prices)
    {
        Wire.u16(Price.typeId);
        if (Price.upgradeable)
        {
            Wire.u8(Price.tier);
        }
        Wire.u64(Price.averagePrice);
    }
    return Wire.data();
}

QByteArray TLocalWorldHunting::partyHuntAnalyserMessage(uint32_t SessionSeconds, uint32_t LeaderId, uint8_t LootType,
                                                        const std::vector<TPartyMember>& Members)
{
    if (Members.size() > 255)
    {
        throw std::runtime_error("more members than a party-hunt analyser message holds");
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::PartyHuntAnalyser).u32(SessionSeconds).u32(LeaderId).u8(LootType);
    Wire.u8(static_cast<uint32_t>(Members.size()));
    bool Named = false;
    for (const TPartyMember& Member : Members)
    {
        Wire.u32(Member.characterId).boolean(Member.inParty);
        Wire.u64(Member.gain).u64(Member.waste).u64(Member.damage).u64(Member.healing);
        Named = Named || !Member.name.isEmpty();
    }
    Wire.boolean(Named);
    if (Named)
    {
        Wire.u8(static_cast<uint32_t>(Members.size()));
        for (const TPartyMember& Member : Members)
        {
            Wire.u32(Member.characterId).str16(Member.name);
        }
    }
    return Wire.data();
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldHunting::getClientOpcodes() const
{
    return {{clientopcodes::Attack, SharedTurn},
            {clientopcodes::Talk, SharedTurn},
            {clientopcodes::UseOnCreature, SharedTurn},
            {clientopcodes::PartyHuntAnalyser},
            {clientopcodes::MarketStatistics}};
}

std::vector<QByteArray> TLocalWorldHunting::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return {};
    }
    // A new entry starts a new hunting session.
    THuntState& State = Session.state<THuntState>();
    State.reset();
    const std::vector<TMarketPrice> Prices = pricesFor(Server);
    const auto Analyser = partyHuntAnalyser(Server, Session);
    log(Server).write(QStringLiteral("sent market statistics: %1 prices").arg(Prices.size()));
    log(Server).write(QStringLiteral("sent ") + Analyser.second);
    return {marketStatisticsMessage(Prices), Analyser.first};
}

bool TLocalWorldHunting::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    if (static_cast<uint8_t>(Message.at(0)) != clientopcodes::PartyHuntAnalyser || Message.size() < 2)
    {
        return false;
    }
    const auto Action = static_cast<uint8_t>(Message.at(1));
    QString Text = QStringLiteral("party hunt analyser request: action %1").arg(Action);
    if (Action == ActionSetLootType && Message.size() == 3)
    {
        Text += QStringLiteral(", loot type %1").arg(static_cast<uint8_t>(Message.at(2)));
    }
    log(Server).write(Text);
    return true;
}

bool TLocalWorldHunting::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                           const QByteArray& Message)
{
    if (!Session.character || !Session.game)
    {
        return false;
    }
    THuntState& State = Session.state<THuntState>();
    const TLocalWorldLog Log = log(Server);
    const TLocalWorldCreature& Player = Session.character->creature;

    if (Opcode == clientopcodes::Attack)
    {
        const uint32_t TargetId = TLocalWorldBattle::readAttack(Message).creatureId;
        const TLocalWorldCreature* pFound = Session.game->findCreature(TargetId);
        // Stopping an attack, an NPC or an unknown id: no fight. The battle reads the attack next.
        if (!pFound || pFound->type != CreatureTypeMonster)
        {
            return false;
        }
        const TLocalWorldCreature Target = *pFound;
        std::vector<std::pair<QByteArray, QString>> Fight = fightOut(Server, Session, Target);
        const std::vector<TLocalWorldSession*> Sharers = experienceSharers(Server, Session);
        const uint64_t Base = BaseExperience / Sharers.size();
        const uint64_t Actual = BaseExperience * ExperienceBonusPercent / 100 / Sharers.size();
        if (Sharers.size() > 1)
        {
            QStringList Shares;
            for (const TLocalWorldSession* pSharer : Sharers)
            {
                Shares << QStringLiteral("%1 %2").arg(pSharer->character->creature.name).arg(Actual);
            }
            Log.write(QStringLiteral("shared experience of the kill: ") + Shares.join(QStringLiteral(", ")));
        }
        for (auto& Message : experienceGained(Session, Base, Actual))
        {
            Fight.push_back(std::move(Message));
        }
        sendLogged(Server, Session, Log, Fight);
        for (TLocalWorldSession* pSharer : Sharers)
        {
            if (pSharer != &Session)
            {
                sendLogged(Server, *pSharer, Log, experienceGained(*pSharer, Base, Actual), true);
            }
        }
        State.damage += 2 * PlayerHit;
        for (const TDrop& Drop : dropsFor(Server))
        {
            State.looted[Drop.typeId] += Drop.cumulative ? Drop.count : 1;
        }
        // The party-hunt analyser follows the hunt as the other analysers do.
        sendPartyHuntAnalysers(Server, Session, Log);
        return false;
    }

    if (Opcode == clientopcodes::Talk)
    {
        uint8_t Mode = 0;
        const QString Words = TLocalWorldSpells::readTalkText(Message, &Mode);
        const uint32_t Healing = Mode == ModeSay ? TLocalWorldSpells::healingOf(Words, Session) : 0;
        if (Healing > 0)
        {
            State.healing += Healing;
            sendLogged(Server, Session, Log, {impact(ImpactHealing, Healing)});
            sendPartyHuntAnalysers(Server, Session, Log);
        }
        // The spells cast the words next.
        return false;
    }

    if (Opcode == clientopcodes::UseOnCreature)
    {
        const TLocalWorldSpells::TUseOnCreature Use = TLocalWorldSpells::readUseOnCreature(Message);
        if (Use.creatureId == Player.id)
        {
            // The object used on the player is drunk or spent.
            State.wasted[Use.objectTypeId] += 1;
            sendLogged(
                Server, Session, Log,
                {{itemWastedMessage(Use.objectTypeId), QStringLiteral("item wasted: %1").arg(Use.objectTypeId)}});
            sendPartyHuntAnalysers(Server, Session, Log);
        }
        return false;
    }

    if (Opcode == clientopcodes::MarketStatistics)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        noMoreBytes(Cursor, "a market statistics request");
        const std::vector<TMarketPrice> Prices = pricesFor(Server);
        sendLogged(
            Server, Session, Log,
            {{marketStatisticsMessage(Prices), QStringLiteral("market statistics: %1 prices").arg(Prices.size())}});
        return true;
    }

    if (Opcode == clientopcodes::PartyHuntAnalyser)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint8_t Action = Cursor.u8();
        if (Action == ActionReset)
        {
            State.reset();
        }
        else if (Action == ActionSetLootType)
        {
            const uint8_t LootType = Cursor.u8();
            if (LootType != LootTypeMarket && LootType != LootTypeLeader)
            {
                throw std::runtime_error("unknown loot type of a party-hunt analyser request");
            }
            State.lootType = LootType;
        }
        else if (Action == ActionUpdatePrices)
        {
            const uint16_t Count = Cursor.u16();
            for (uint16_t Index = 0; Index < Count; ++Index)
            {
                const uint16_t TypeId = Cursor.u16();
                State.leaderPrices[TypeId] = readU64(Cursor);
            }
        }
        else
        {
            throw std::runtime_error("unknown party-hunt analyser action");
        }
        noMoreBytes(Cursor, "a party-hunt analyser request");
        sendPartyHuntAnalysers(Server, Session, Log);
        return true;
    }
    return false;
}

void TLocalWorldHunting::clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    showChangedParty(Server, Session, log(Server));
}

void TLocalWorldHunting::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    // The party the closing character left shows it gone to those who stay.
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther.get() != &Session && pOther->character)
        {
            showChangedParty(Server, *pOther, log(Server));
        }
    }
}

} // namespace norva::test
