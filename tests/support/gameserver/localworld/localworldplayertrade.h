#pragma once

#include "support/gameserver/localworld/localworldfeature.h"
#include "support/gameserver/localworld/localworldmap.h"

#include <QString>

#include <cstdint>

namespace norva::test
{

// A second character standing in the south-west corner of the room the player enters, to trade
// with: an offered object opens the trade with the player's offer and the partner's counter offer of
// coins; accepting hands a carried object over for the coins, and either answer closes the trade.
// Characters in the world trade with each other too: an offer of an object the character wears or
// carries in an open container (named by the window and its slot) opens the trade on both
// clients, the other side may offer such an object back, and once both accepted the objects change
// hands (a worn one into the same slot of the other, one from a container into the other's
// backpack); a reject or a session's end closes it on both. Each refusal is told in words and
// stands in the world's output. A side without
// the place or the capacity for what it would receive (once its own offer has left it) refuses the
// accept in words on both clients, as the partner's coins do for a character that cannot carry them.
class TLocalWorldPlayerTrade : public TLocalWorldFeature
{
public:
    static constexpr uint32_t PartnerId = 0x10000100;
    // The coins the partner offers back.
    static constexpr uint8_t CounterOfferCoins = 10;

    static QString partnerName() { return QStringLiteral("Trading Partner"); }
    // A line naming a trade request and its fields ("offer", "look", "accept", "reject"), or an
    // empty text for any other message; for the world's output.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("player trade"); }
    QString getLogPrefix() const override { return QStringLiteral("client trade "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
};

} // namespace norva::test
