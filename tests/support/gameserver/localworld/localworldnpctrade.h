#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <vector>

namespace norva::test
{

struct TLocalWorldCharacter;
struct TLocalWorldCreature;

// The local world's trader: when the character says "hi" or "trade" aloud or in the NPC channel
// while a trader (an NPC) stands in the world, the server tells the character's gold balances and
// sends the trader's offer (a short sword, a war axe, a vial of water and torches for gold, as the
// cyclopedia's trader data of the asset set tells) and the goods the character carries that the
// trader buys, and the trader greets the character in the NPC channel. A purchase is paid from
// the bank balance, which the server then reports anew; a sale takes the goods out of the
// character's containers, then, unless the client asks to ignore them, out of the slots it wears
// them in (the carried goods count both), and pays their price into the carried gold, reported
// with the goods left and a status line. A look at a good is answered with its description as a look text ("You see a
// short sword."); looks and closing are written to the world's output. The spoken line
// still reaches the chat. A greeting of the trader from its menu opens the trade as well. While
// the trade is open, any change of the carried goods (a move, a use, a trade) is sent anew. The
// trader hears and trades only with a character near it (on its floor, at most three fields away
// along x and y): a greeting or a request from farther is answered "You are too far away.", a
// word said from there goes unheard, and a character that walks away ends the trade. "bye" (or
// "farewell") said to the trader in a conversation it greeted is answered with its farewell in the
// NPC channel, and the conversation and its trade end.
// Written from the wire layouts.
class TLocalWorldNpcTrade : public TLocalWorldFeature
{
public:
    // Talk's turn after the hunting reports and the spells; the line goes on to the chat.
    static constexpr int TalkTurn = 3;

    // One good of the offer.
    struct TGood
    {
        uint16_t typeId = 0;
        uint8_t data = 0;
        QString name;
        uint32_t weight = 0;
        uint32_t buyPrice = 0;
        uint32_t sellPrice = 0;
    };
    static const std::vector<TGood>& getGoods();

    // A line for the world's output for an NPC trade request, e.g. "buy 107 data 0 amount 2
    // ignore capacity 0 backpacks 0"; empty for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("npc trade"); }
    QString getLogPrefix() const override { return QStringLiteral("client npc trade "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    static QByteArray balanceMessage(uint8_t ResourceType, uint64_t Balance);
    // The trader's greeting, the gold balances, the trader's offer and the character's goods that
    // open the trade.
    static std::vector<QByteArray> openTrade(TLocalWorldSession& Session, const TLocalWorldCreature& Trader);
    // The goods of the offer that the character carries, with the gold it has; the open trade
    // keeps it as what the client was told last.
    static QByteArray playerGoodsMessage(TLocalWorldSession& Session);
};

} // namespace norva::test
