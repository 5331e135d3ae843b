#include "support/gameserver/localworld/localworldnpctrade.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldspells.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace norva::test
{

namespace
{

constexpr uint8_t ResourceBankGold = 0;
constexpr uint8_t ResourceInventoryGold = 1;

// The type id and data byte that name a good in every trade request.
struct TObjectReference
{
    uint16_t typeId = 0;
    uint8_t data = 0;
};

TObjectReference readObjectReference(TWireCursor& Cursor)
{
    TObjectReference Reference;
    Reference.typeId = Cursor.u16();
    Reference.data = Cursor.u8();
    return Reference;
}

// What a session's open trade last told the client of the goods the character carries; no trade
// is open while it is empty. The conversation the greeting began outlasts a trade window the
// player closes, until the character says farewell or walks away.
struct TOpenNpcTrade
{
    bool open = false;
    QByteArray sentGoods;
    bool talking = false;
};

// The modes of the trader's words in the NPC channel: the greeting that opens it, the lines after.
constexpr uint8_t ModeNpcFromStartBlock = 10;
constexpr uint8_t ModeNpcFrom = 11;

// The trader's words; only the greeting carries the field it stands on.
QByteArray traderSays(const TLocalWorldCreature& Trader, uint8_t Mode, const QString& Text)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::Talk).u32(0).str16(Trader.name).u16(0).u8(Mode);
    if (Mode == ModeNpcFromStartBlock)
    {
        Wire.coordinate(Trader.position.x, Trader.position.y, Trader.position.z);
    }
    return Wire.str16(Text).data();
}

const TLocalWorldCreature* findTrader(const TLocalWorldSession& Session)
{
    const auto& Creatures = Session.game->getMap().creatures;
    const auto Found = std::find_if(Creatures.cbegin(), Creatures.cend(),
                                    [](const TLocalWorldCreature& Creature) { return Creature.type == 2; });
    return Found != Creatures.cend() ? &*Found : nullptr;
}

// A trader hears a character and trades with it only while the character stands near it: on the
// trader's floor, at most this many fields away along x and along y, as near as the client lets
// a player greet it.
constexpr int TraderReach = 3;

bool isNearTrader(const TLocalWorldSession& Session, const TLocalWorldCreature& Trader)
{
    const TLocalWorldPosition& At = Session.game->getPlayer().position;
    return At.z == Trader.position.z && std::abs(At.x - Trader.position.x) <= TraderReach &&
           std::abs(At.y - Trader.position.y) <= TraderReach;
}

// The trader when it stands near the character; otherwise the answer that says why not (the
// failure text the client shows for a trader out of reach) is sent and the result is nullptr.
const TLocalWorldCreature* traderInReach(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                         const TLocalWorldLog& Log)
{
    const TLocalWorldCreature* pTrader = findTrader(Session);
    if (pTrader && isNearTrader(Session, *pTrader))
    {
        return pTrader;
    }
    const QByteArray Answer =
        pTrader ? textMessage(ModeFailure, QStringLiteral("You are too far away.")) : notPossibleMessage();
    Log.write(pTrader ? QStringLiteral("sent You are too far away.") : QStringLiteral("sent not possible"));
    Server.sendMessages(Session, {Answer});
    return nullptr;
}

} // namespace

const std::vector<TLocalWorldNpcTrade::TGood>& TLocalWorldNpcTrade::getGoods()
{
    static const std::vector<TGood> Goods = {
        {static_cast<uint16_t>(assetgen::ids::Sword), 0, QStringLiteral("short sword"),
         localWorldObjectWeight(assetgen::ids::Sword), 400, 120},
        {static_cast<uint16_t>(assetgen::ids::Axe), 0, QStringLiteral("war axe"),
         localWorldObjectWeight(assetgen::ids::Axe), 250, 0},
        {static_cast<uint16_t>(assetgen::ids::Vial), 1, QStringLiteral("vial of water"),
         localWorldObjectWeight(assetgen::ids::Vial), 10, 5},
        {static_cast<uint16_t>(assetgen::ids::Torch), 0, QStringLiteral("torch"),
         localWorldObjectWeight(assetgen::ids::Torch), 2, 0},
    };
    return Goods;
}

QString TLocalWorldNpcTrade::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    try
    {
        TWireCursor Cursor(Message);
        const uint8_t Opcode = Cursor.u8();
        switch (Opcode)
        {
        case clientopcodes::LookNpcTrade:
        {
            const TObjectReference Good = readObjectReference(Cursor);
            return QStringLiteral("look %1 data %2").arg(Good.typeId).arg(Good.data);
        }
        case clientopcodes::BuyObject:
        {
            const TObjectReference Good = readObjectReference(Cursor);
            const uint8_t Amount = Cursor.u8();
            const uint8_t IgnoreCapacity = Cursor.u8();
            const uint8_t Backpacks = Cursor.u8();
            return QStringLiteral("buy %1 data %2 amount %3 ignore capacity %4 backpacks %5")
                .arg(Good.typeId)
                .arg(Good.data)
                .arg(Amount)
                .arg(IgnoreCapacity)
                .arg(Backpacks);
        }
        case clientopcodes::SellObject:
        {
            const TObjectReference Good = readObjectReference(Cursor);
            const uint8_t Amount = Cursor.u8();
            const uint8_t IgnoreEquipped = Cursor.u8();
            return QStringLiteral("sell %1 data %2 amount %3 ignore equipped %4")
                .arg(Good.typeId)
                .arg(Good.data)
                .arg(Amount)
                .arg(IgnoreEquipped);
        }
        case clientopcodes::CloseNpcTrade:
            return QStringLiteral("close");
        default:
            return QString();
        }
    }
    catch (const std::runtime_error& Error)
    {
        return QStringLiteral("unreadable (%1)").arg(QString::fromLatin1(Error.what()));
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldNpcTrade::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::Talk, TalkTurn}, {op::LookNpcTrade},  {op::BuyObject},
            {op::SellObject},     {op::CloseNpcTrade}, {op::Greet}};
}

bool TLocalWorldNpcTrade::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(Line);
    return true;
}

QByteArray TLocalWorldNpcTrade::balanceMessage(uint8_t ResourceType, uint64_t Balance)
{
    return TWireBuilder().u8(serveropcodes::ResourceBalance).u8(ResourceType).u64(Balance).data();
}

QByteArray TLocalWorldNpcTrade::playerGoodsMessage(TLocalWorldSession& Session)
{
    const TLocalWorldCharacter& Character = *Session.character;
    const std::map<uint16_t, uint32_t> Carried = TLocalWorldContainers::carriedCounts(Session);
    std::vector<std::pair<uint16_t, uint8_t>> Goods;
    for (const TGood& Good : getGoods())
    {
        const auto Found = Carried.find(Good.typeId);
        if (Good.sellPrice != 0 && Found != Carried.end() && Found->second != 0)
        {
            Goods.emplace_back(Good.typeId, static_cast<uint8_t>(std::min<uint32_t>(Found->second, 255)));
        }
    }
    // The leading number (the gold) is not read by the client.
    TWireBuilder Wire;
    Wire.u8(serveropcodes::PlayerGoods)
        .u64(Character.bankGold + Character.inventoryGold)
        .u8(static_cast<uint32_t>(Goods.size()));
    for (const auto& [TypeId, Count] : Goods)
    {
        Wire.u16(TypeId).u8(Count);
    }
    Session.state<TOpenNpcTrade>().sentGoods = Wire.data();
    return Wire.data();
}

void TLocalWorldNpcTrade::clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.state<TOpenNpcTrade>().open)
    {
        return;
    }
    // The character walked away from the trader: the trader ends the trade.
    const TLocalWorldCreature* pTrader = findTrader(Session);
    if (!pTrader || !isNearTrader(Session, *pTrader))
    {
        Session.state<TOpenNpcTrade>() = TOpenNpcTrade();
        log(Server).write(
            QStringLiteral("closed the trade of %1, who left the trader").arg(Session.character->creature.name));
        Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::CloseNpcTrade).data()});
        return;
    }
    // Objects moved, used, bought or traded away while the trade is open: the trader's list
    // follows what the character now carries.
    const QByteArray Sent = Session.state<TOpenNpcTrade>().sentGoods;
    const QByteArray Goods = playerGoodsMessage(Session);
    if (Goods != Sent)
    {
        log(Server).write(QStringLiteral("sent the carried goods of %1 anew").arg(Session.character->creature.name));
        Server.sendMessages(Session, {Goods});
    }
}

std::vector<QByteArray> TLocalWorldNpcTrade::openTrade(TLocalWorldSession& Session, const TLocalWorldCreature& Trader)
{
    Session.state<TOpenNpcTrade>().open = true;
    Session.state<TOpenNpcTrade>().talking = true;
    const TLocalWorldCharacter& Character = *Session.character;
    const uint64_t Bank = Character.bankGold;
    // The trader greets the character where it stands, opening the NPC conversation.
    const QByteArray Greeting =
        traderSays(Trader, ModeNpcFromStartBlock,
                   QStringLiteral("Welcome, %1! Have a look at my wares.").arg(Character.creature.name));
    TWireBuilder Offer;
    Offer.u8(serveropcodes::NpcOffer)
        .str16(Trader.name)
        .u16(static_cast<uint32_t>(assetgen::ids::GoldCoin))
        .str16(QString())
        .u16(static_cast<uint32_t>(getGoods().size()));
    for (const TGood& Good : getGoods())
    {
        Offer.u16(Good.typeId).u8(Good.data).str16(Good.name).u32(Good.weight).u32(Good.buyPrice).u32(Good.sellPrice);
    }
    return {Greeting, balanceMessage(ResourceBankGold, Bank),
            balanceMessage(ResourceInventoryGold, Character.inventoryGold), Offer.data(), playerGoodsMessage(Session)};
}

bool TLocalWorldNpcTrade::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                            const QByteArray& Message)
{
    if (!Session.game || !Session.character)
    {
        return false;
    }
    TLocalWorldCharacter& Character = *Session.character;
    TWireCursor Cursor(Message);
    Cursor.u8();
    switch (Opcode)
    {
    case clientopcodes::Talk:
    {
        uint8_t Mode = 0;
        const QString Words = TLocalWorldSpells::readTalkText(Message, &Mode).simplified().toLower();
        const TLocalWorldCreature* pTrader = findTrader(Session);
        const bool Farewell = Words == QLatin1String("bye") || Words == QLatin1String("farewell");
        // Said aloud, or to the trader in the NPC channel where it greeted the character; a
        // farewell only in a conversation.
        if ((Mode != ModeSay && Mode != ModeNpcTo) || !pTrader ||
            (Words != QLatin1String("hi") && Words != QLatin1String("trade") &&
             !(Farewell && Session.state<TOpenNpcTrade>().talking)))
        {
            return false;
        }
        // A trader out of reach does not hear the character; the chat still does.
        if (!isNearTrader(Session, *pTrader))
        {
            log(Server).write(
                QStringLiteral("%1 is too far away for %2 to hear").arg(Character.creature.name, pTrader->name));
            return false;
        }
        if (Farewell)
        {
            // The trader bids farewell and ends the conversation and its trade.
            Session.state<TOpenNpcTrade>() = TOpenNpcTrade();
            log(Server).write(QStringLiteral("%1 bade %2 farewell").arg(pTrader->name, Character.creature.name));
            Server.sendMessages(
                Session,
                {traderSays(*pTrader, ModeNpcFrom, QStringLiteral("Good bye, %1.").arg(Character.creature.name)),
                 TWireBuilder().u8(serveropcodes::CloseNpcTrade).data()});
            return false;
        }
        log(Server).write(QStringLiteral("sent the offer of %1 to %2, asked %3")
                              .arg(pTrader->name, Character.creature.name,
                                   Mode == ModeNpcTo ? QStringLiteral("in the NPC channel") : QStringLiteral("aloud")));
        Server.sendMessages(Session, openTrade(Session, *pTrader));
        // The chat still hears the line.
        return false;
    }
    case clientopcodes::BuyObject:
    {
        const TObjectReference Reference = readObjectReference(Cursor);
        const uint8_t Amount = Cursor.u8();
        Cursor.u8();
        Cursor.u8();
        noMoreBytes(Cursor, "the purchase");
        const auto Good = std::find_if(getGoods().cbegin(), getGoods().cend(),
                                       [&](const TGood& Entry) { return Entry.typeId == Reference.typeId; });
        // The goods go into the backpack and the containers in it while they have room; as many as
        // went in are paid for, with the carried coins first, then from the bank.
        const uint64_t Price = Good != getGoods().cend() ? uint64_t(Good->buyPrice) * Amount : 0;
        if (!traderInReach(Server, Session, log(Server)))
        {
            return true;
        }
        if (Price == 0 || Character.inventoryGold + Character.bankGold < Price)
        {
            const QString Text =
                Price == 0 ? QStringLiteral("Sorry, not possible.") : QStringLiteral("You do not have enough gold.");
            log(Server).write(QStringLiteral("sent ") + Text);
            Server.sendMessages(Session, {textMessage(ModeFailure, Text)});
            return true;
        }
        // The capacity holds whatever the client was told to ignore.
        uint32_t Bought = 0;
        bool TooHeavy = false;
        std::vector<QByteArray> Answers = TLocalWorldContainers::putCarried(
            Session, Good->typeId, Good->data == 0 ? 1 : Good->data, Amount, Bought, TooHeavy, true);
        if (Bought == 0)
        {
            const QString Text = TooHeavy ? QStringLiteral("You do not have enough capacity.")
                                          : QStringLiteral("You have no room in your backpack.");
            log(Server).write(QStringLiteral("sent ") + Text);
            Server.sendMessages(Session, {textMessage(ModeFailure, Text)});
            return true;
        }
        const uint64_t Paid = uint64_t(Good->buyPrice) * Bought;
        Character.payGold(Paid);
        const QString Text = QStringLiteral("Bought %1x %2 for %3 gold.").arg(Bought).arg(Good->name, goldText(Paid));
        log(Server).write(QStringLiteral("sent ") + Text);
        Answers.push_back(balanceMessage(ResourceBankGold, Character.bankGold));
        Answers.push_back(balanceMessage(ResourceInventoryGold, Character.inventoryGold));
        Answers.push_back(playerGoodsMessage(Session));
        Answers.push_back(textMessage(ModeStatus, Text));
        Server.sendMessages(Session, Answers);
        return true;
    }
    case clientopcodes::LookNpcTrade:
    {
        // A look at a good of the open trade is answered as any look, with its description.
        const TObjectReference Reference = readObjectReference(Cursor);
        noMoreBytes(Cursor, "the look");
        const auto Good = std::find_if(getGoods().cbegin(), getGoods().cend(),
                                       [&](const TGood& Entry) { return Entry.typeId == Reference.typeId; });
        if (!traderInReach(Server, Session, log(Server)))
        {
            return true;
        }
        if (Good == getGoods().cend())
        {
            log(Server).write(QStringLiteral("sent not possible"));
            Server.sendMessages(Session, {notPossibleMessage()});
            return true;
        }
        const QString Text = QStringLiteral("You see a %1.").arg(Good->name);
        log(Server).write(QStringLiteral("sent ") + Text);
        Server.sendMessages(Session, {textMessage(ModeLook, Text)});
        return true;
    }
    case clientopcodes::SellObject:
    {
        const TObjectReference Reference = readObjectReference(Cursor);
        const uint8_t Amount = Cursor.u8();
        const bool IgnoreEquipped = Cursor.u8() != 0;
        noMoreBytes(Cursor, "the sale");
        const auto Good = std::find_if(getGoods().cbegin(), getGoods().cend(),
                                       [&](const TGood& Entry) { return Entry.typeId == Reference.typeId; });
        if (!traderInReach(Server, Session, log(Server)))
        {
            return true;
        }
        uint32_t Sold = 0;
        std::vector<QByteArray> Answers;
        if (Good != getGoods().cend() && Good->sellPrice != 0)
        {
            // What the character wears goes last, and only when the client does not keep it.
            Answers = TLocalWorldContainers::takeCarried(Session, Good->typeId, Amount, Sold, !IgnoreEquipped);
        }
        if (Sold == 0)
        {
            log(Server).write(QStringLiteral("sent not possible"));
            Server.sendMessages(Session, {notPossibleMessage()});
            return true;
        }
        const uint64_t Price = uint64_t(Good->sellPrice) * Sold;
        Character.inventoryGold += Price;
        const QString Text = QStringLiteral("Sold %1x %2 for %3 gold.").arg(Sold).arg(Good->name, goldText(Price));
        log(Server).write(QStringLiteral("sent ") + Text);
        Answers.push_back(balanceMessage(ResourceInventoryGold, Character.inventoryGold));
        Answers.push_back(playerGoodsMessage(Session));
        Answers.push_back(textMessage(ModeStatus, Text));
        Server.sendMessages(Session, Answers);
        return true;
    }
    case clientopcodes::CloseNpcTrade:
        noMoreBytes(Cursor, "the close request");
        // The trade window closes; the conversation goes on.
        Session.state<TOpenNpcTrade>().open = false;
        Session.state<TOpenNpcTrade>().sentGoods.clear();
        return true;
    case clientopcodes::Greet:
    {
        // A greeting by the creature's menu: the trader opens its trade as if greeted aloud.
        const uint32_t CreatureId = Cursor.u32();
        noMoreBytes(Cursor, "the greeting");
        const TLocalWorldCreature* pTrader = findTrader(Session);
        if (!pTrader || pTrader->id != CreatureId)
        {
            Server.sendMessages(Session, {notPossibleMessage()});
        }
        else if (traderInReach(Server, Session, log(Server)))
        {
            Server.sendMessages(Session, openTrade(Session, *pTrader));
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace norva::test
