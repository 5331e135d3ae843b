#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// Game news in the local world: on entering the world the server tells the client that regular
// news wait (news type 0, only to draw attention), on a world with a news notice type also that the
// entry of that type is to be opened at once, and it takes the client's reports of entries read.
// Each notice sent and report received is written into the world's output with its fields
// ("news: sent notice type 0 notification only true", "news: received read id 3 chosen true").
class TLocalWorldNews : public TLocalWorldFeature
{
public:
    struct TReadReport
    {
        uint32_t id = 0;
        bool selectedActively = false;
    };
    // Reads a client read report (opcode first); throws std::runtime_error when it cannot.
    static TReadReport readReport(const QByteArray& Message);
    static QString describe(const TReadReport& Report);

    QString getName() const override { return QStringLiteral("news"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
