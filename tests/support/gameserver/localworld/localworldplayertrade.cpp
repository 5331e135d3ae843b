#include "support/gameserver/localworld/localworldplayertrade.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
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

// The open trade of a session: the object the player offered, until accepted or rejected.
struct TOpenTrade
{
    bool open = false;
    TOffered offer;
};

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

std::vector<QByteArray> TLocalWorldPlayerTrade::enterWorld(TLocalWorldServer&, TLocalWorldSession& Session)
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
    TLocalWorldPosition field = Session.character->creature.position;
    // In the room's south-west corner, off the ways the walks from the start take.
    field.x -= 3;
    field.y += 4;
    if (!Session.game->isWalkable(field))
    {
        return {};
    }
    // The partner belongs to the map, which sends it again with its field.
    return Session.game->addCreature(partnerCreature(field));
}

bool TLocalWorldPlayerTrade::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                               const QByteArray& Message)
{
    switch (Opcode)
    {
    case clientopcodes::TradeObject:
    {
        const TOffered offer = readOffer(Message);
        if (offer.creatureId != PartnerId || !Session.character)
        {
            return true;
        }
        TWireBuilder own;
        own.u8(serveropcodes::OwnOffer).str16(Session.character->creature.name).u8(1);
        appendLocalWorldObject(own, offer.typeId, 1);
        TWireBuilder counter;
        counter.u8(serveropcodes::CounterOffer).str16(partnerName()).u8(1);
        appendLocalWorldObject(counter, static_cast<uint16_t>(ids::GoldCoin), CounterOfferCoins);
        Session.state<TOpenTrade>() = {true, offer};
        Server.sendMessages(Session, {own.data(), counter.data()});
        return true;
    }
    case clientopcodes::LookTrade:
        return true;
    case clientopcodes::AcceptTrade:
    {
        TOpenTrade& Trade = Session.state<TOpenTrade>();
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
        Session.state<TOpenTrade>() = TOpenTrade();
        Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::CloseTrade).data()});
        return true;
    default:
        return false;
    }
}

} // namespace norva::test
