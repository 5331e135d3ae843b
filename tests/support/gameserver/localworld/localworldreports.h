#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <cstdint>

namespace norva::test
{

// The reports players send the local world: bug reports and rule violation reports are read and
// written into the world's output, so a run or a test can tell what reached the server. The world
// answers neither. A request for the text of an object to report is refused: no object of the
// world carries a text a player wrote.
class TLocalWorldReports : public TLocalWorldFeature
{
public:
    struct TBugReport
    {
        // 0 map, 1 typo, 2 technical, 3 other.
        uint8_t classification = 0;
        QString comment;
        // The field of a map bug.
        int x = 0;
        int y = 0;
        int z = 0;
        // The speaker and the text of a typo.
        QString speakerName;
        QString text;
    };

    struct TRuleViolationReport
    {
        // 0 name, 1 statement, 2 bot, 3 hireling name, 4 text.
        uint8_t kind = 0;
        uint8_t reason = 0;
        QString characterName;
        QString comment;
        QString translation;
        // The id of the statement, hireling or text, for the kinds that carry one.
        uint32_t id = 0;
    };

    // The fields of a client message (opcode first); both throw std::runtime_error for a message
    // that ends early, runs on or names a classification or kind the protocol does not know.
    static TBugReport readBugReport(const QByteArray& Message);
    static TRuleViolationReport readRuleViolationReport(const QByteArray& Message);

    // The world's output line of each.
    static QString describe(const TBugReport& Report);
    static QString describe(const TRuleViolationReport& Report);

    QString getName() const override { return QStringLiteral("reports"); }
    // "client reports ...".
    QString getLogPrefix() const override { return QStringLiteral("client "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
