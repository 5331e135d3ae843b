#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

namespace norva::test
{

// The auction of the played character in the local world. Asked for the character, the server
// sends it with all sell conditions met, an auction end between one and 28 days from now and a
// lowest minimum bid of 57; asked for highlights, it sends two items (a sword, an axe of tier 2),
// one store item (three torches) and one category of textual highlights; asked to check, it sends
// a summary with no errors and a fee of 450; a confirmation is only written down. Every message
// received and sent is written into the world's output with its fields ("chartrade: received
// ...", "chartrade: sent ...").
class TLocalWorldCharTrade : public TLocalWorldFeature
{
public:
    static constexpr uint16_t MinimumMinimumBid = 57;
    static constexpr uint16_t AuctionFee = 450;

    // The line written for a client action message, or an empty text for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("chartrade"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
