#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <map>

namespace norva::test
{

// The local world's trader: when the character says "hi" or "trade" aloud while a trader (an NPC)
// stands in the world, the server tells the character's gold balances and sends the trader's offer
// (a sword, an axe, a vial of water and torches for gold) and the goods the character carries that
// the trader buys. A purchase is paid from the bank balance, which the server then reports anew;
// looks, sales and closing are read and written to the world's output. The spoken line still
// reaches the chat. Written from the wire layouts.
class TLocalWorldNpcTrade : public TLocalWorldFeature
{
public:
    static constexpr uint8_t ClientOpcodeTalk = 150;
    static constexpr uint8_t ClientOpcodeLookNpcTrade = 121;
    static constexpr uint8_t ClientOpcodeBuyObject = 122;
    static constexpr uint8_t ClientOpcodeSellObject = 123;
    static constexpr uint8_t ClientOpcodeCloseNpcTrade = 124;

    static constexpr uint8_t ServerOpcodeNpcOffer = 122;
    static constexpr uint8_t ServerOpcodePlayerGoods = 123;
    static constexpr uint8_t ServerOpcodeCloseNpcTrade = 124;
    static constexpr uint8_t ServerOpcodeResourceBalance = 238;

    static constexpr uint64_t StartingBankBalance = 1000;
    static constexpr uint64_t StartingInventoryBalance = 250;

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

    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    static QByteArray balanceMessage(uint8_t ResourceType, uint64_t Balance);

    // The bank balance of each session that has traded.
    std::map<const TLocalWorldSession*, uint64_t> m_BankBalances;
};

} // namespace norva::test
