#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace norva::test
{

struct TLocalWorldMarketBoard;

// The world's market: a market board beside the supply stash, one market that every character
// sees. Using it enters the market with the depot's tradable objects and the character's active
// offer count; browsing an object answers its details and statistics and the offers of every
// trader, browsing the own offers or the history answers those lists; offers are created,
// cancelled and accepted as a game server does, with a market text when it refuses one. Every
// market request is written into the world's output with its fields as a line starting with
// "market: ", so a run shows what the client asked for. The world's own traders' offers are made
// once for the world's run; a character's own offers are listed for every other character as
// another trader's, and a trade changes an offer for all of them. A character's own offers, its
// history and what its offers took from its depot stay the character's from one session to its
// next: the gold of a sale or the pieces of a purchase go to the offer's character (its bank, its
// inbox) and its history tells of the trade. An offer whose end has come is no longer listed: an
// own offer goes into the history as expired and its pieces or its held gold come back. What
// comes to a character while it does not play reaches it as it enters the world again. A client
// that stands in the market is sent each list it holds (the offers of the object it browsed last,
// its own offers, its history) anew once another character's request changed it, with the offers
// gone from it at amount 0, as the list's own browse reply would. An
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

    TLocalWorldMarket();
    ~TLocalWorldMarket() override;

    QString getName() const override { return QStringLiteral("market"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    // The world's traders' offers and the market of every character that used it.
    std::unique_ptr<TLocalWorldMarketBoard> m_pBoard;
    // When the world started, in seconds since the epoch: the time the offers it starts with are
    // counted from.
    uint32_t m_Started = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
};

} // namespace norva::test
