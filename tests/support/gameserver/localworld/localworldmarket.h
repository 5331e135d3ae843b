#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>

namespace norva::test
{

struct TLocalWorldMarketState;

// The character's market: a market board beside the supply stash. Using it enters the market
// with the depot's tradable objects and the character's active offer count; browsing an object
// answers its details and statistics and the offers of every trader, browsing the own offers or
// the history answers those lists; offers are created, cancelled and accepted as a game server
// does, with a market text when it refuses one. Every market request is written into the world's
// output with its fields as a line starting with "market: ", so a run shows what the client asked
// for. The offers are the character's, from one session to its next, with the objects its own
// offers took from its depot; each character starts with the same offers of other traders, and
// sees and takes the own offers of every other character in the world too: the gold of a sale or
// the pieces of a purchase go to the offer's character (its bank, its inbox) and its history tells
// of the trade. An offer whose end has come is no longer listed: an own offer goes into the
// history as expired and its pieces or its held gold come back. What comes to a character while
// it does not play reaches it as it enters the world again. An
// offer or a trade that takes objects from the depot or brings them to the inbox sends the open
// locker windows anew, and the depot search's details while they show that object.
class TLocalWorldMarket : public TLocalWorldFeature
{
public:
    // The turn of a use: after the depot, the containers, the imbuing shrine and the forge.
    static constexpr int UseTurn = 5;

    // Where the market board stands.
    static constexpr uint16_t MarketX = 97;
    static constexpr uint16_t MarketY = 101;
    static constexpr uint8_t MarketZ = 7;
    // The chat mode of the market's texts.
    static constexpr uint8_t MarketTextMode = 42;
    // How long an offer stands unless the world says otherwise
    // (TLocalWorldDescription::marketOfferDurationSeconds): it ends this long after it was made.
    // The offers the world starts with were made a few hours before the world started; the
    // history's ended before.
    static constexpr uint32_t OfferDurationSeconds = 30 * 86400;

    // The line written for a market request (opcode first), or an empty text for any other
    // message; "unreadable market request" for one whose fields run short.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("market"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

private:
    // The market of every character that used it, by the character's name, from one session to
    // its next.
    std::map<QString, std::shared_ptr<TLocalWorldMarketState>> m_Markets;
    // When the world started, in seconds since the epoch: the time the offers it starts with are
    // counted from.
    uint32_t m_Started = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
};

} // namespace norva::test
