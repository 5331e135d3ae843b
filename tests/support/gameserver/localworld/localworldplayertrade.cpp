#include "support/gameserver/localworld/localworldplayertrade.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldthing.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

namespace ids = assetgen::ids;

namespace
{

constexpr uint8_t PlayerCreatureType = 0;
constexpr uint8_t PaladinVocation = 2;

struct TOffered
{
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t z = 0;
    uint16_t typeId = 0;
    uint8_t stackPosition = 0;
    uint32_t creatureId = 0;
    // The tier of the offered object, which the world knows of a worn object.
    uint8_t tier = 0;
};

TOffered readOffer(const QByteArray& Message)
{
    TWireCursor cursor(Message);
    cursor.u8();
    TOffered offer;
    offer.x = cursor.u16();
    offer.y = cursor.u16();
    offer.z = cursor.u8();
    offer.typeId = cursor.u16();
    offer.stackPosition = cursor.u8();
    offer.creatureId = cursor.u32();
    return offer;
}

// The open trade of a session: the object the player offered, until accepted or rejected; with
// another character in the world, also who that is and whether the player accepted.
struct TOpenTrade
{
    bool open = false;
    TOffered offer;
    // The other character's creature id; the trading partner's for a trade with it.
    uint32_t partnerId = 0;
    // The player offered an object (a player asked to trade has none until it offers one back).
    bool offered = false;
    bool accepted = false;
};

// The session in the world whose character has the creature id, other than Session's.
TLocalWorldSession* sessionOfCharacter(TLocalWorldServer& Server, const TLocalWorldSession& Session, uint32_t Id)
{
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther.get() != &Session && pOther->isInWorld() && pOther->character->creature.id == Id)
        {
            return pOther.get();
        }
    }
    return nullptr;
}

// A side of a trade as the wire carries it: the name, then its one object or none.
QByteArray offerMessage(uint8_t Opcode, const QString& Name, const TOpenTrade& Side)
{
    TWireBuilder Wire;
    Wire.u8(Opcode).str16(Name).u8(Side.offered ? 1 : 0);
    if (Side.offered)
    {
        appendLocalWorldObject(Wire, Side.offer.typeId, 1, Side.offer.tier);
    }
    return Wire.data();
}

// The worn object an offer names, or nullptr when it names none the character wears.
std::shared_ptr<TLocalWorldThing> wornObject(const TLocalWorldCharacter& Character, const TOffered& Offer)
{
    constexpr uint16_t ContainerFlag = 0x40;
    if (Offer.x != NotOnMapX || (Offer.y & ContainerFlag) != 0)
    {
        return nullptr;
    }
    const auto Worn = Character.inventory.find(static_cast<uint8_t>(Offer.y));
    // A container stays with its owner: its contents are the owner's open windows.
    return Worn != Character.inventory.end() && Worn->second && Worn->second->typeId == Offer.typeId &&
                   !Worn->second->isContainer()
               ? Worn->second
               : nullptr;
}

// The slot of Taker that the object offered from Slot would land in holds something that stays:
// the trade cannot be done.
bool slotTaken(const TLocalWorldCharacter& Taker, const TOpenTrade& TakersTrade, uint8_t Slot)
{
    const auto Held = Taker.inventory.find(Slot);
    const bool Leaves = TakersTrade.offered && TakersTrade.offer.y == Slot;
    return Held != Taker.inventory.end() && Held->second && !Leaves;
}

// Both accepted: each offered object leaves its owner's slot for the same slot of the other
// character, or for its backpack when that slot holds something that stays. The messages each
// side is sent, the first session's first.
std::pair<std::vector<QByteArray>, std::vector<QByteArray>>
exchange(TLocalWorldServer& Server, TLocalWorldSession& First, TLocalWorldSession& Second)
{
    TOpenTrade& FirstTrade = First.state<TOpenTrade>();
    TOpenTrade& SecondTrade = Second.state<TOpenTrade>();
    TLocalWorldCharacter& FirstCharacter = *First.character;
    TLocalWorldCharacter& SecondCharacter = *Second.character;
    const auto Given = [](TLocalWorldCharacter& Character, const TOpenTrade& Trade)
    { return Trade.offered ? wornObject(Character, Trade.offer) : nullptr; };
    const std::shared_ptr<TLocalWorldThing> FromFirst = Given(FirstCharacter, FirstTrade);
    const std::shared_ptr<TLocalWorldThing> FromSecond = Given(SecondCharacter, SecondTrade);
    std::vector<QByteArray> ToFirst;
    std::vector<QByteArray> ToSecond;
    // Whether each taker's slot is free once its own offer left it, decided before either moves.
    const bool FirstIntoSlot =
        !FromSecond || !slotTaken(FirstCharacter, FirstTrade, static_cast<uint8_t>(SecondTrade.offer.y));
    const bool SecondIntoSlot =
        !FromFirst || !slotTaken(SecondCharacter, SecondTrade, static_cast<uint8_t>(FirstTrade.offer.y));
    const auto Move = [&Server](TLocalWorldSession& Giver, std::vector<QByteArray>& ToGiver, TLocalWorldSession& Taker,
                                std::vector<QByteArray>& ToTaker, const std::shared_ptr<TLocalWorldThing>& Thing,
                                uint8_t Slot, bool IntoSlot)
    {
        const auto Held = Giver.character->inventory.find(Slot);
        if (Held != Giver.character->inventory.end() && Held->second == Thing)
        {
            Giver.character->inventory.erase(Held);
            ToGiver.push_back(TWireBuilder().u8(serveropcodes::DeleteInventory).u8(Slot).data());
        }
        if (IntoSlot)
        {
            Taker.character->inventory[Slot] = Thing;
            TWireBuilder Set;
            Set.u8(serveropcodes::SetInventory).u8(Slot);
            appendLocalWorldObject(Set, Thing->typeId, Thing->count, Thing->tier);
            ToTaker.push_back(Set.data());
        }
        else
        {
            const std::vector<QByteArray> Put = TLocalWorldContainers::putIntoBackpack(Taker, Thing);
            ToTaker.insert(ToTaker.end(), Put.begin(), Put.end());
        }
        Server.writeLog(QStringLiteral("player trade: %1 gave type %2 from slot %3 to %4%5")
                            .arg(Giver.character->creature.name)
                            .arg(Thing->typeId)
                            .arg(Slot)
                            .arg(Taker.character->creature.name)
                            .arg(IntoSlot ? QString() : QStringLiteral("'s backpack")));
    };
    if (FromFirst)
    {
        Move(First, ToFirst, Second, ToSecond, FromFirst, static_cast<uint8_t>(FirstTrade.offer.y), SecondIntoSlot);
    }
    if (FromSecond)
    {
        Move(Second, ToSecond, First, ToFirst, FromSecond, static_cast<uint8_t>(SecondTrade.offer.y), FirstIntoSlot);
    }
    ToFirst.push_back(
        textMessage(ModeStatus, QStringLiteral("Trade with %1 completed.").arg(SecondCharacter.creature.name)));
    ToSecond.push_back(
        textMessage(ModeStatus, QStringLiteral("Trade with %1 completed.").arg(FirstCharacter.creature.name)));
    return {ToFirst, ToSecond};
}

// Ends the trade of Session and of its partner in the world, each told with CloseTrade.
void closeTrades(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const TOpenTrade Trade = Session.state<TOpenTrade>();
    Session.state<TOpenTrade>() = TOpenTrade();
    if (Trade.open && Trade.partnerId != TLocalWorldPlayerTrade::PartnerId)
    {
        if (TLocalWorldSession* pPartner = sessionOfCharacter(Server, Session, Trade.partnerId))
        {
            TOpenTrade* pPartnerTrade = pPartner->states.find<TOpenTrade>();
            if (pPartnerTrade && pPartnerTrade->open && pPartnerTrade->partnerId == Session.character->creature.id)
            {
                *pPartnerTrade = TOpenTrade();
                Server.sendMessages(*pPartner, {TWireBuilder().u8(serveropcodes::CloseTrade).data()});
            }
        }
    }
}

// An offer to another character in the world: the offering side sees its offer, the other side
// the offered object (with its own offer, when it made one), so that both trade windows show the
// trade; either side may offer back until both accept.
void offerToCharacter(TLocalWorldServer& Server, TLocalWorldSession& Session, TLocalWorldSession& Partner,
                      const TOffered& Offer)
{
    TLocalWorldCharacter& Character = *Session.character;
    const uint32_t PartnerId = Partner.character->creature.id;
    TOpenTrade& Own = Session.state<TOpenTrade>();
    TOpenTrade& Other = Partner.state<TOpenTrade>();
    const auto Busy = [](const TOpenTrade& Trade, uint32_t With) { return Trade.open && Trade.partnerId != With; };
    if (!wornObject(Character, Offer))
    {
        // A worn container is worn too: the refusal names why that one stays.
        const auto Worn =
            Offer.x == NotOnMapX ? Character.inventory.find(static_cast<uint8_t>(Offer.y)) : Character.inventory.end();
        const bool WornContainer = Worn != Character.inventory.end() && Worn->second &&
                                   Worn->second->typeId == Offer.typeId && Worn->second->isContainer();
        Server.sendMessages(
            Session, {textMessage(ModeFailure, WornContainer ? QStringLiteral("You cannot trade a container.")
                                                             : QStringLiteral("You can only trade what you wear."))});
        return;
    }
    if (Busy(Own, PartnerId) || Busy(Other, Character.creature.id))
    {
        Server.sendMessages(
            Session, {textMessage(ModeFailure, QStringLiteral("%1 is already trading.")
                                                   .arg(Busy(Own, PartnerId) ? Character.creature.name
                                                                             : Partner.character->creature.name))});
        return;
    }
    const bool PartnerAsked = !Other.open;
    Own = {true, Offer, PartnerId, true, false};
    if (PartnerAsked)
    {
        Other = {true, TOffered(), Character.creature.id, false, false};
    }
    // A new offer asks both sides to accept again.
    Other.accepted = false;
    Server.writeLog(QStringLiteral("player trade: %1 offers type %2 to %3")
                        .arg(Character.creature.name)
                        .arg(Offer.typeId)
                        .arg(Partner.character->creature.name));
    Server.sendMessages(Session, {offerMessage(serveropcodes::OwnOffer, Character.creature.name, Own),
                                  offerMessage(serveropcodes::CounterOffer, Partner.character->creature.name, Other)});
    std::vector<QByteArray> ToPartner{offerMessage(serveropcodes::OwnOffer, Partner.character->creature.name, Other),
                                      offerMessage(serveropcodes::CounterOffer, Character.creature.name, Own)};
    if (PartnerAsked)
    {
        ToPartner.push_back(
            textMessage(ModeStatus, QStringLiteral("%1 wants to trade with you.").arg(Character.creature.name)));
    }
    Server.sendMessages(Partner, ToPartner);
}

// The player accepts a trade with another character; once both did, the objects change hands.
void acceptWithCharacter(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    TOpenTrade& Own = Session.state<TOpenTrade>();
    TLocalWorldSession* pPartner = sessionOfCharacter(Server, Session, Own.partnerId);
    if (pPartner == nullptr)
    {
        Own = TOpenTrade();
        Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::CloseTrade).data()});
        return;
    }
    Own.accepted = true;
    const TOpenTrade& Other = pPartner->state<TOpenTrade>();
    if (!Other.accepted)
    {
        Server.sendMessages(
            *pPartner,
            {textMessage(ModeStatus, QStringLiteral("%1 accepted the trade.").arg(Session.character->creature.name))});
        return;
    }
    const TLocalWorldCharacter& Character = *Session.character;
    const TLocalWorldCharacter& PartnerCharacter = *pPartner->character;
    // An offered object lands in the taker's slot of its kind or, when that is taken, in its backpack.
    const bool OwnLands = !Own.offered || !slotTaken(PartnerCharacter, Other, static_cast<uint8_t>(Own.offer.y)) ||
                          TLocalWorldContainers::backpackHasRoom(*pPartner);
    const bool OtherLands = !Other.offered || !slotTaken(Character, Own, static_cast<uint8_t>(Other.offer.y)) ||
                            TLocalWorldContainers::backpackHasRoom(Session);
    // Each side takes on what it receives once what it gives has left it, within its capacity.
    const std::shared_ptr<TLocalWorldThing> FromOwn = Own.offered ? wornObject(Character, Own.offer) : nullptr;
    const std::shared_ptr<TLocalWorldThing> FromOther =
        Other.offered ? wornObject(PartnerCharacter, Other.offer) : nullptr;
    const bool OwnCarries = !FromOther || Character.canCarry(*FromOther, FromOwn.get());
    const bool OtherCarries = !FromOwn || PartnerCharacter.canCarry(*FromOwn, FromOther.get());
    QString Refusal;
    if (!OwnLands || !OtherLands)
    {
        Refusal = QStringLiteral("%1 has no free place for the object offered.")
                      .arg(OwnLands ? Character.creature.name : PartnerCharacter.creature.name);
    }
    else if (!OwnCarries || !OtherCarries)
    {
        Refusal = QStringLiteral("%1 does not have enough capacity for the object offered.")
                      .arg(OwnCarries ? PartnerCharacter.creature.name : Character.creature.name);
    }
    if (!Refusal.isEmpty())
    {
        // Both accept again once the place or the capacity is there.
        Own.accepted = false;
        pPartner->state<TOpenTrade>().accepted = false;
        Server.writeLog(QStringLiteral("player trade: refused, ") + Refusal);
        Server.sendMessages(Session, {textMessage(ModeFailure, Refusal)});
        Server.sendMessages(*pPartner, {textMessage(ModeFailure, Refusal)});
        return;
    }
    auto [ToOwn, ToPartner] = exchange(Server, Session, *pPartner);
    Own = TOpenTrade();
    pPartner->state<TOpenTrade>() = TOpenTrade();
    ToOwn.push_back(TWireBuilder().u8(serveropcodes::CloseTrade).data());
    ToPartner.push_back(TWireBuilder().u8(serveropcodes::CloseTrade).data());
    Server.sendMessages(Session, ToOwn);
    Server.sendMessages(*pPartner, ToPartner);
}

// The partner: a paladin in the default outfit, facing south.
TLocalWorldCreature partnerCreature(const TLocalWorldPosition& Field)
{
    TLocalWorldCreature Partner;
    Partner.id = TLocalWorldPlayerTrade::PartnerId;
    Partner.name = TLocalWorldPlayerTrade::partnerName();
    Partner.type = PlayerCreatureType;
    Partner.outfit = static_cast<uint16_t>(ids::Outfit);
    Partner.vocation = PaladinVocation;
    Partner.position = Field;
    return Partner;
}

// The partner accepts at once: an object offered from an equipment slot leaves it, the partner's
// coins join the gold the character carries, and the status line says so. An object offered from
// a container or the map stays where it is, and no coins come for it.
std::vector<QByteArray> completeTrade(TLocalWorldServer& Server, TLocalWorldCharacter& Character, const TOffered& Offer)
{
    constexpr uint16_t ContainerFlag = 0x40;
    const auto Worn = Character.inventory.find(static_cast<uint8_t>(Offer.y));
    if (Offer.x != NotOnMapX || (Offer.y & ContainerFlag) != 0 || Worn == Character.inventory.end() || !Worn->second ||
        Worn->second->typeId != Offer.typeId)
    {
        const QString Refused =
            QStringLiteral("%1 only takes what you wear.").arg(TLocalWorldPlayerTrade::partnerName());
        return {textMessage(ModeFailure, Refused)};
    }
    if (!Character.canCarry(*TLocalWorldThing::make(ids::GoldCoin, TLocalWorldPlayerTrade::CounterOfferCoins),
                            Worn->second.get()))
    {
        return {textMessage(ModeFailure, QStringLiteral("You do not have enough capacity."))};
    }
    Character.inventory.erase(Worn);
    Character.inventoryGold += TLocalWorldPlayerTrade::CounterOfferCoins;
    Server.writeLog(QStringLiteral("player trade: gave type %1 from slot %2, took %3 gold coins, carries %4")
                        .arg(Offer.typeId)
                        .arg(Offer.y)
                        .arg(TLocalWorldPlayerTrade::CounterOfferCoins)
                        .arg(Character.inventoryGold));
    const QString Done = QStringLiteral("Trade with %1 completed: you received %2 gold coins.")
                             .arg(TLocalWorldPlayerTrade::partnerName())
                             .arg(TLocalWorldPlayerTrade::CounterOfferCoins);
    return {TWireBuilder().u8(serveropcodes::DeleteInventory).u8(static_cast<uint8_t>(Offer.y)).data(),
            TLocalWorldCharacterStatus::resourceBalanceMessage(TLocalWorldCharacterStatus::InventoryGoldResource,
                                                               Character.inventoryGold),
            textMessage(ModeStatus, Done)};
}

} // namespace

QString TLocalWorldPlayerTrade::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    try
    {
        switch (static_cast<uint8_t>(Message.at(0)))
        {
        case clientopcodes::TradeObject:
        {
            const TOffered offer = readOffer(Message);
            return QStringLiteral("offer %1,%2,%3 type %4 to %5")
                .arg(offer.x)
                .arg(offer.y)
                .arg(offer.z)
                .arg(offer.typeId)
                .arg(offer.creatureId);
        }
        case clientopcodes::LookTrade:
        {
            TWireCursor cursor(Message);
            cursor.u8();
            const uint8_t side = cursor.u8();
            return QStringLiteral("look side %1 index %2").arg(side).arg(cursor.u8());
        }
        case clientopcodes::AcceptTrade:
            return QStringLiteral("accept");
        case clientopcodes::RejectTrade:
            return QStringLiteral("reject");
        default:
            return QString();
        }
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("unreadable trade request");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldPlayerTrade::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::TradeObject}, {op::LookTrade}, {op::AcceptTrade}, {op::RejectTrade}};
}

bool TLocalWorldPlayerTrade::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(Line);
    return true;
}

std::vector<QByteArray> TLocalWorldPlayerTrade::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.game || !Session.character)
    {
        return {};
    }
    if (Session.game->findCreature(PartnerId) != nullptr)
    {
        // A second world entry: the partner stands on the map that the full map showed.
        return {};
    }
    // One field of the world for every session: in the room's south-west corner, seen from the
    // map's start, off the ways the walks from the start take. Where a character entered (a step
    // aside from another, or where it last stood) does not move it.
    TLocalWorldPosition field = Session.game->getMap().start;
    field.x -= 3;
    field.y += 4;
    if (!Session.game->isWalkable(field))
    {
        return {};
    }
    // The partner belongs to the map, which sends it again with its field; the output names the
    // field for a program that walks or trades there.
    Server.writeLog(
        QStringLiteral("player trade: the partner waits at %1,%2,%3").arg(field.x).arg(field.y).arg(field.z));
    return Session.game->addCreature(partnerCreature(field));
}

bool TLocalWorldPlayerTrade::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                               const QByteArray& Message)
{
    switch (Opcode)
    {
    case clientopcodes::TradeObject:
    {
        TOffered offer = readOffer(Message);
        if (!Session.character)
        {
            return true;
        }
        if (const auto pWorn = wornObject(*Session.character, offer))
        {
            offer.tier = pWorn->tier;
        }
        if (offer.creatureId != PartnerId)
        {
            if (TLocalWorldSession* pPartner = sessionOfCharacter(Server, Session, offer.creatureId))
            {
                offerToCharacter(Server, Session, *pPartner, offer);
            }
            else
            {
                Server.sendMessages(Session, {notPossibleMessage()});
            }
            return true;
        }
        TWireBuilder own;
        own.u8(serveropcodes::OwnOffer).str16(Session.character->creature.name).u8(1);
        appendLocalWorldObject(own, offer.typeId, 1, offer.tier);
        TWireBuilder counter;
        counter.u8(serveropcodes::CounterOffer).str16(partnerName()).u8(1);
        appendLocalWorldObject(counter, static_cast<uint16_t>(ids::GoldCoin), CounterOfferCoins);
        Session.state<TOpenTrade>() = {true, offer, PartnerId, true, false};
        Server.sendMessages(Session, {own.data(), counter.data()});
        return true;
    }
    case clientopcodes::LookTrade:
        return true;
    case clientopcodes::AcceptTrade:
    {
        TOpenTrade& Trade = Session.state<TOpenTrade>();
        if (Trade.open && Trade.partnerId != PartnerId && Session.character)
        {
            acceptWithCharacter(Server, Session);
            return true;
        }
        std::vector<QByteArray> Answers;
        if (Trade.open && Session.character)
        {
            Answers = completeTrade(Server, *Session.character, Trade.offer);
        }
        Trade = TOpenTrade();
        Answers.push_back(TWireBuilder().u8(serveropcodes::CloseTrade).data());
        Server.sendMessages(Session, Answers);
        return true;
    }
    case clientopcodes::RejectTrade:
        if (Session.character)
        {
            closeTrades(Server, Session);
        }
        Session.state<TOpenTrade>() = TOpenTrade();
        Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::CloseTrade).data()});
        return true;
    default:
        return false;
    }
}

void TLocalWorldPlayerTrade::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    // The partner's trade ends with the character's session.
    if (Session.character && Session.states.find<TOpenTrade>() != nullptr)
    {
        closeTrades(Server, Session);
    }
}

} // namespace norva::test
