#include "support/gameserver/localworld/localworldnews.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

namespace norva::test
{

TLocalWorldNews::TReadReport TLocalWorldNews::readReport(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != clientopcodes::MarkGameNewsAsRead)
    {
        throw std::runtime_error("not a news read report");
    }
    TReadReport Report;
    Report.id = Cursor.u32();
    Report.selectedActively = Cursor.u8() != 0;
    noMoreBytes(Cursor, "the news read report");
    return Report;
}

QString TLocalWorldNews::describe(const TReadReport& Report)
{
    return QStringLiteral("read id %1 chosen %2")
        .arg(Report.id)
        .arg(Report.selectedActively ? QStringLiteral("true") : QStringLiteral("false"));
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldNews::getClientOpcodes() const
{
    return {{clientopcodes::MarkGameNewsAsRead}};
}

std::vector<QByteArray> TLocalWorldNews::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    log(Server).write(QStringLiteral("sent notice type 0 notification only true"));
    std::vector<QByteArray> Messages{TWireBuilder().u8(serveropcodes::ShowGameNews).u32(0).boolean(true).data()};
    // A returning character is shown the returners' news at once.
    constexpr uint32_t ReturnerNews = 3;
    if (Session.character && Session.character->returner)
    {
        log(Server).write(QStringLiteral("sent notice type %1 notification only false").arg(ReturnerNews));
        Messages.push_back(TWireBuilder().u8(serveropcodes::ShowGameNews).u32(ReturnerNews).boolean(false).data());
    }
    else if (const uint32_t Type = Server.getWorld().newsNoticeType; Type != 0)
    {
        log(Server).write(QStringLiteral("sent notice type %1 notification only false").arg(Type));
        Messages.push_back(TWireBuilder().u8(serveropcodes::ShowGameNews).u32(Type).boolean(false).data());
    }
    return Messages;
}

bool TLocalWorldNews::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("received ") + describe(readReport(Message)));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldNews::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                        const QByteArray& Message)
{
    (void)Server;
    (void)Session;
    (void)Opcode;
    readReport(Message);
    return true;
}

} // namespace norva::test
