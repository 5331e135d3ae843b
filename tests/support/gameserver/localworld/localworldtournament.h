#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// Tournaments in a local world whose description names a tournament type: on entering, the
// tournament's information (ticket, phase, rules with a score and a reward document, ticket
// choices, the account's own tournament characters as the accounts file holds them, each absent
// where the account has none) and the account's ticket vouchers (the accounts file's
// "tournamentticketvouchers", else none), which the balance request of kind 40 is answered with too. The phase and the ticket are the
// account's, as its character list tells them (the accounts file's "session"; an account that
// names no phase sees the tournament running), and every session of the account's characters
// tells them alike. The leaderboard has 45
// characters, the player's at place OwnRank, 20 to a page; the widget's own-rank and top-10
// subscriptions are answered with their short lists. A ticket action sets the account's ticket
// state and configuration and sends the purchase section again with a tournament message; a claim
// takes the item from the account's unclaimed rewards. Every message received and sent is written into the world's
// output with its fields ("tournament: received ...", "tournament: sent ..."). A world without
// tournaments sends nothing on entering but answers the tournament dialog's requests as well, its
// leaderboard being that of a tournament world named after it ("<world> Cup"), not its own.
class TLocalWorldTournament : public TLocalWorldFeature
{
public:
    static constexpr int LeaderboardSize = 45;
    static constexpr int OwnRank = 23;
    static inline const QString Region = QStringLiteral("Northern Isles");
    static inline const QString StartingLocation = QStringLiteral("Harbour Town");

    QString getName() const override { return QStringLiteral("tournament"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

    // Describes a client tournament message (opcode first); throws std::runtime_error when it
    // cannot read it.
    static QString describe(const QByteArray& Message);
};

} // namespace norva::test
