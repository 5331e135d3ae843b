#include "support/gameserver/localworld/localworldhireling.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"

namespace norva::test
{

namespace
{

// The name and the two numbers of the server's request it answers.
QString readHirelingName(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const QString Name = Cursor.str16();
    const uint32_t First = Cursor.u32();
    const uint32_t Second = Cursor.u32();
    noMoreBytes(Cursor, "a hireling's name");
    return QStringLiteral("\"%1\" (%2, %3)").arg(Name).arg(First).arg(Second);
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldHireling::getClientOpcodes() const
{
    return {{clientopcodes::SetHirelingName}};
}

bool TLocalWorldHireling::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("client names a hireling ") + readHirelingName(Message));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldHireling::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t,
                                            const QByteArray& Message)
{
    readHirelingName(Message);
    Server.sendMessages(Session, {textMessage(ModeFailure, QStringLiteral("You have no hireling."))});
    return true;
}

} // namespace norva::test
