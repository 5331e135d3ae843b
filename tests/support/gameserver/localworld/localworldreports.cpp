#include "support/gameserver/localworld/localworldreports.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

namespace
{

constexpr uint8_t BugOnMap = 0;
constexpr uint8_t BugInText = 1;
constexpr uint8_t BugTechnicalProblem = 2;
constexpr uint8_t BugOfOtherKind = 3;

constexpr uint8_t ViolationOfName = 0;
constexpr uint8_t ViolationInStatement = 1;
constexpr uint8_t ViolationByBot = 2;
constexpr uint8_t ViolationOfHirelingName = 3;
constexpr uint8_t ViolationInText = 4;

QString quotedReportText(const QString& Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

} // namespace

TLocalWorldReports::TBugReport TLocalWorldReports::readBugReport(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != clientopcodes::BugReport)
    {
        throw std::runtime_error("not a bug report");
    }
    TBugReport Report;
    Report.classification = Cursor.u8();
    if (Report.classification > BugOfOtherKind)
    {
        throw std::runtime_error("a bug report of an unknown classification");
    }
    Report.comment = Cursor.str16();
    if (Report.classification == BugOnMap)
    {
        Report.x = Cursor.u16();
        Report.y = Cursor.u16();
        Report.z = Cursor.u8();
    }
    else if (Report.classification == BugInText)
    {
        Report.speakerName = Cursor.str16();
        Report.text = Cursor.str16();
    }
    noMoreBytes(Cursor, "a bug report");
    return Report;
}

TLocalWorldReports::TRuleViolationReport TLocalWorldReports::readRuleViolationReport(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != clientopcodes::RuleViolationReport)
    {
        throw std::runtime_error("not a rule violation report");
    }
    TRuleViolationReport Report;
    Report.kind = Cursor.u8();
    if (Report.kind > ViolationInText)
    {
        throw std::runtime_error("a rule violation report of an unknown kind");
    }
    Report.reason = Cursor.u8();
    Report.characterName = Cursor.str16();
    Report.comment = Cursor.str16();
    if (Report.kind != ViolationByBot)
    {
        Report.translation = Cursor.str16();
    }
    if (Report.kind == ViolationInStatement || Report.kind == ViolationOfHirelingName || Report.kind == ViolationInText)
    {
        Report.id = Cursor.u32();
    }
    noMoreBytes(Cursor, "a rule violation report");
    return Report;
}

QString TLocalWorldReports::describe(const TBugReport& Report)
{
    switch (Report.classification)
    {
    case BugOnMap:
        return QStringLiteral("reports a map bug at %1, %2, %3: %4")
            .arg(Report.x)
            .arg(Report.y)
            .arg(Report.z)
            .arg(quotedReportText(Report.comment));
    case BugInText:
        // A typo picked in the dialog, not reported from a statement, names no speaker or text.
        if (Report.speakerName.isEmpty() && Report.text.isEmpty())
        {
            return QStringLiteral("reports a typo: %1").arg(quotedReportText(Report.comment));
        }
        return QStringLiteral("reports a typo by %1 in %2: %3")
            .arg(quotedReportText(Report.speakerName), quotedReportText(Report.text), quotedReportText(Report.comment));
    case BugTechnicalProblem:
        return QStringLiteral("reports a technical problem: %1").arg(quotedReportText(Report.comment));
    default:
        return QStringLiteral("reports a bug: %1").arg(quotedReportText(Report.comment));
    }
}

QString TLocalWorldReports::describe(const TRuleViolationReport& Report)
{
    const QString Name = quotedReportText(Report.characterName);
    const QString Id = QString::number(Report.id);
    QString Subject;
    switch (Report.kind)
    {
    case ViolationOfName:
        Subject = QStringLiteral("the name of %1").arg(Name);
        break;
    case ViolationInStatement:
        Subject = QStringLiteral("statement %1 of %2").arg(Id, Name);
        break;
    case ViolationByBot:
        Subject = QStringLiteral("%1 as a bot").arg(Name);
        break;
    case ViolationOfHirelingName:
        Subject = QStringLiteral("the name of hireling %1 of %2").arg(Id, Name);
        break;
    default:
        Subject = QStringLiteral("text %1 of %2").arg(Id, Name);
        break;
    }
    QString Line = QStringLiteral("reports %1 for reason %2: %3")
                       .arg(Subject, QString::number(Report.reason), quotedReportText(Report.comment));
    if (!Report.translation.isEmpty())
    {
        Line += QStringLiteral(", translated %1").arg(quotedReportText(Report.translation));
    }
    return Line;
}

namespace
{

// The object whose text a report is to name: its field, type and index there.
QString readTextRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint16_t X = Cursor.u16();
    const uint16_t Y = Cursor.u16();
    const uint8_t Z = Cursor.u8();
    const uint16_t TypeId = Cursor.u16();
    const uint8_t Index = Cursor.u8();
    noMoreBytes(Cursor, "a text request");
    return QStringLiteral("%1,%2,%3 type %4 index %5").arg(X).arg(Y).arg(Z).arg(TypeId).arg(Index);
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldReports::getClientOpcodes() const
{
    return {{clientopcodes::BugReport}, {clientopcodes::RuleViolationReport}, {clientopcodes::GetTextForReport}};
}

bool TLocalWorldReports::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    // A report that cannot be read is named by its opcode; reading it again then closes the
    // connection.
    try
    {
        const auto Opcode = static_cast<uint8_t>(Message.at(0));
        if (Opcode == clientopcodes::BugReport)
        {
            log(Server).write(describe(readBugReport(Message)));
            return true;
        }
        if (Opcode == clientopcodes::RuleViolationReport)
        {
            log(Server).write(describe(readRuleViolationReport(Message)));
            return true;
        }
        if (Opcode == clientopcodes::GetTextForReport)
        {
            log(Server).write(QStringLiteral("asks for the text of ") + readTextRequest(Message));
            return true;
        }
    }
    catch (const std::runtime_error&)
    {
    }
    return false;
}

bool TLocalWorldReports::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                           const QByteArray& Message)
{
    if (Opcode == clientopcodes::GetTextForReport)
    {
        // None of the world's objects carries a text a player wrote.
        readTextRequest(Message);
        Server.sendMessages(Session, {notPossibleMessage()});
        return true;
    }
    if (Opcode == clientopcodes::BugReport)
    {
        readBugReport(Message);
        return true;
    }
    if (Opcode == clientopcodes::RuleViolationReport)
    {
        readRuleViolationReport(Message);
        return true;
    }
    return false;
}

} // namespace norva::test
