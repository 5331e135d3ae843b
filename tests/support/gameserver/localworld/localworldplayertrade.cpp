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
// Positions outside the map: x 0xFFFF, then y names an inventory slot, or 0x40 plus a window.
constexpr uint16_t OfferedContainerBaseY = 0x40;

struct TOffered
{
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t z = 0;
    uint16_t typeId = 0;
    uint8_t stackPosition = 0;
    uint32_t creatureId = 0;
    // The tier of the offered object, which the world knows of a carried object.
    uint8_t tier = 0;
    // The offered object itself, worn in a slot or lying in a carried container; it must still be
    // the character's when the trade is done.
    std::shared_ptr<TLocalWorldThing> thing;

    // The equipment slot the object was offered from, 0 for one from a container.
    uint8_t slot() const { return x == NotOnMapX && y < OfferedContainerBaseY ? static_cast<uint8_t>(y) : 0; }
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

// What an offer names of the character's things: the object worn in the slot or lying in the
// slot of an open container window, of the offered type and no container; with the reason in
// Refusal when there is none.
std::shared_ptr<TLocalWorldThing> offeredObject(TLocalWorldSession& Session, const TOffered& Offer, QString& Refusal)
{
    std::shared_ptr<TLocalWorldThing> pThing;
    if (Offer.x == NotOnMapX && Offer.y != 0)
    {
        pThing = TLocalWorldContainers::carriedThingAt(Session, Offer.x, Offer.y, Offer.z);
    }
    const bool InContainer = pThing && pThing->parent != nullptr;
    if (!pThing || pThing->typeId != Offer.typeId ||
        (InContainer && !TLocalWorldContainers::carriesInContainer(Session, *pThing)))
    {
        Refusal = QStringLiteral("You can only trade what you carry.");
        return nullptr;
    }
    // A container stays with its owner: its contents are the owner's open windows.
    if (pThing->isContainer())
    {
        Refusal = QStringLiteral("You cannot trade a container.");
        return nullptr;
    }
    return pThing;
}

// The offered object while the character still has it where it was offered from: worn in that
// slot or in one of its containers; nullptr once it left.
std::shared_ptr<TLocalWorldThing> stillOffered(const TLocalWorldSession& Session, const TOffered& Offer)
{
    if (!Offer.thing || !Session.character)
    {
        return nullptr;
    }
    if (const uint8_t Slot = Offer.slot())
    {
        const auto Worn = Session.character->inventory.find(Slot);
        return Worn != Session.character->inventory.end() && Worn->second == Offer.thing ? Offer.thing : nullptr;
    }
    return TLocalWorldContainers::carriesInContainer(Session, *Offer.thing) ? Offer.thing : nullptr;
}

// A trade request the world refuses: the character reads why, and the world's output says so.
void refuse(TLocalWorldServer& Server, TLocalWorldSession& Session, const QString& Reason)
{
    Server.writeLog(QStringLiteral("player trade: refused %1, %2").arg(Session.character->creature.name, Reason));
    Server.sendMessages(Session, {textMessage(ModeFailure, Reason)});
}

// Where the offered object comes from, for the world's output.
QString offeredFrom(const TOffered& Offer)
{
    return Offer.slot() != 0 ? QStringLiteral("slot %1").arg(Offer.slot())
                             : QStringLiteral("a container (window %1 slot %2)").arg(Offer.y - OfferedContainerBaseY).arg(Offer.z);
}

// The object offered from Giver's slot lands in the same slot of Taker when that holds nothing,
// or what Taker gives in the trade; an object from a container, or one whose slot holds something
// that stays, goes into the taker's backpack.
bool landsInSlot(const TLocalWorldCharacter& Taker, const TOpenTrade& TakersTrade, const TOffered& GiversOffer)
{
    const uint8_t Slot = GiversOffer.slot();
    if (Slot == 0)
    {
        return false;
    }
    const auto Held = Taker.inventory.find(Slot);
    const bool Leaves = TakersTrade.offered && Held != Taker.inventory.end() && TakersTrade.offer.thing == Held->second;
    return Held == Taker.inventory.end() || !Held->second || Leaves;
}

// The offered object leaves the character: its slot empties, or the container it lay in shows
// it gone.
std::vector<QByteArray> giveUp(TLocalWorldSession& Giver, const TOffered& Offer)
{
    if (const uint8_t Slot = Offer.slot())
    {
        // In a swap the slot may already hold what the other side gave.
        auto& Inventory = Giver.character->inventory;
        const auto Worn = Inventory.find(Slot);
        if (Worn == Inventory.end() || Worn->second != Offer.thing)
        {
            return {};
        }
        Inventory.erase(Worn);
        return {TWireBuilder().u8(serveropcodes::DeleteInventory).u8(Slot).data()};
    }
    return TLocalWorldContainers::takeOutOfContainer(Giver, *Offer.thing);
}

// Both accepted: each offered object leaves its owner for the same slot of the other character,
// or for its backpack when it came from a container or that slot holds something that stays. The
// messages each side is sent, the first session's first.
std::pair<std::vector<QByteArray>, std::vector<QByteArray>>
exchange(TLocalWorldServer& Server, TLocalWorldSession& First, TLocalWorldSession& Second)
{
    TOpenTrade& FirstTrade = First.state<TOpenTrade>();
    TOpenTrade& SecondTrade = Second.state<TOpenTrade>();
    TLocalWorldCharacter& FirstCharacter = *First.character;
    TLocalWorldCharacter& SecondCharacter = *Second.character;
    const auto Given = [](const TLocalWorldSession& Session, const TOpenTrade& Trade)
    { return Trade.offered ? stillOffered(Session, Trade.offer) : nullptr; };
    const std::shared_ptr<TLocalWorldThing> FromFirst = Given(First, FirstTrade);
    const std::shared_ptr<TLocalWorldThing> FromSecond = Given(Second, SecondTrade);
    std::vector<QByteArray> ToFirst;
    std::vector<QByteArray> ToSecond;
    // Whether each taker's slot is free once its own offer left it, decided before either moves.
    const bool FirstIntoSlot = FromSecond && landsInSlot(FirstCharacter, FirstTrade, SecondTrade.offer);
    const bool SecondIntoSlot = FromFirst && landsInSlot(SecondCharacter, SecondTrade, FirstTrade.offer);
    const auto Move = [&Server](TLocalWorldSession& Giver, std::vector<QByteArray>& ToGiver, TLocalWorldSession& Taker,
                                std::vector<QByteArray>& ToTaker, const TOffered& Offer, bool IntoSlot)
    {
        const std::vector<QByteArray> Gone = giveUp(Giver, Offer);
        ToGiver.insert(ToGiver.end(), Gone.begin(), Gone.end());
        const std::shared_ptr<TLocalWorldThing>& Thing = Offer.thing;
        if (IntoSlot)
        {
            Thing->parent = nullptr;
            Taker.character->inventory[Offer.slot()] = Thing;
            TWireBuilder Set;
            Set.u8(serveropcodes::SetInventory).u8(Offer.slot());
            appendLocalWorldObject(Set, Thing->typeId, Thing->count, Thing->tier);
            ToTaker.push_back(Set.data());
        }
        else
        {
            const std::vector<QByteArray> Put = TLocalWorldContainers::putIntoBackpack(Taker, Thing);
            ToTaker.insert(ToTaker.end(), Put.begin(), Put.end());
        }
        Server.writeLog(QStringLiteral("player trade: %1 gave type %2 from %3 to %4%5")
                            .arg(Giver.character->creature.name)
                            .arg(Thing->typeId)
                            .arg(offeredFrom(Offer))
                            .arg(Taker.character->creature.name)
                            .arg(IntoSlot ? QString() : QStringLiteral("'s backpack")));
    };
    if (FromFirst)
    {
        Move(First, ToFirst, Second, ToSecond, FirstTrade.offer, SecondIntoSlot);
    }
    if (FromSecond)
    {
        Move(Second, ToSecond, First, ToFirst, SecondTrade.offer, FirstIntoSlot);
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
    if (Busy(Own, PartnerId) || Busy(Other, Character.creature.id))
    {
        refuse(Server, Session,
               QStringLiteral("%1 is already trading.")
                   .arg(Busy(Own, PartnerId) ? Character.creature.name : Partner.character->creature.name));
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
    Server.writeLog(QStringLiteral("player trade: %1 offers type %2 from %3 to %4")
                        .arg(Character.creature.name)
                        .arg(Offer.typeId)
                        .arg(offeredFrom(Offer))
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
    // An offered object lands in the taker's slot of its kind or, when it came from a container or
    // that slot is taken, in its backpack.
    const bool OwnLands =
        !Own.offered || landsInSlot(PartnerCharacter, Other, Own.offer) || TLocalWorldContainers::backpackHasRoom(*pPartner);
    const bool OtherLands =
        !Other.offered || landsInSlot(Character, Own, Other.offer) || TLocalWorldContainers::backpackHasRoom(Session);
    // Each side takes on what it receives once what it gives has left it, within its capacity.
    const std::shared_ptr<TLocalWorldThing> FromOwn = Own.offered ? stillOffered(Session, Own.offer) : nullptr;
    const std::shared_ptr<TLocalWorldThing> FromOther = Other.offered ? stillOffered(*pPartner, Other.offer) : nullptr;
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

// The partner accepts at once: an object offered from an equipment slot or a carried container
// leaves it, the partner's coins join the gold the character carries, and the status line says
// so. An object offered from the map stays where it is, and no coins come for it.
std::vector<QByteArray> completeTrade(TLocalWorldServer& Server, TLocalWorldSession& Session, const TOffered& Offer)
{
    TLocalWorldCharacter& Character = *Session.character;
    const std::shared_ptr<TLocalWorldThing> pGiven = stillOffered(Session, Offer);
    if (!pGiven)
    {
        const QString Refused =
            QStringLiteral("%1 only takes what you carry.").arg(TLocalWorldPlayerTrade::partnerName());
        Server.writeLog(QStringLiteral("player trade: refused %1, %2").arg(Character.creature.name, Refused));
        return {textMessage(ModeFailure, Refused)};
    }
    if (!Character.canCarry(*TLocalWorldThing::make(ids::GoldCoin, TLocalWorldPlayerTrade::CounterOfferCoins),
                            pGiven.get()))
    {
        const QString Refused = QStringLiteral("You do not have enough capacity.");
        Server.writeLog(QStringLiteral("player trade: refused %1, %2").arg(Character.creature.name, Refused));
        return {textMessage(ModeFailure, Refused)};
    }
    std::vector<QByteArray> Answers = giveUp(Session, Offer);
    Character.inventoryGold += TLocalWorldPlayerTrade::CounterOfferCoins;
    Server.writeLog(QStringLiteral("player trade: gave type %1 from %2, took %3 gold coins, carries %4")
                        .arg(Offer.typeId)
                        .arg(offeredFrom(Offer))
                        .arg(TLocalWorldPlayerTrade::CounterOfferCoins)
                        .arg(Character.inventoryGold));
    const QString Done = QStringLiteral("Trade with %1 completed: you received %2 gold coins.")
                             .arg(TLocalWorldPlayerTrade::partnerName())
                             .arg(TLocalWorldPlayerTrade::CounterOfferCoins);
    Answers.push_back(TLocalWorldCharacterStatus::resourceBalanceMessage(
        TLocalWorldCharacterStatus::InventoryGoldResource, Character.inventoryGold));
    Answers.push_back(textMessage(ModeStatus, Done));
    return Answers;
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
        QString Refusal;
        offer.thing = offeredObject(Session, offer, Refusal);
        if (offer.thing)
        {
            offer.tier = offer.thing->tier;
        }
        if (offer.creatureId != PartnerId)
        {
            if (TLocalWorldSession* pPartner = sessionOfCharacter(Server, Session, offer.creatureId))
            {
                if (offer.thing)
                {
                    offerToCharacter(Server, Session, *pPartner, offer);
                }
                else
                {
                    refuse(Server, Session, Refusal);
                }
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
            Answers = completeTrade(Server, Session, Trade.offer);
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
