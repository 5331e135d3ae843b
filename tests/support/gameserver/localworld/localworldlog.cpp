#include "support/gameserver/localworld/localworldlog.h"

#include "support/gameserver/localworld/localworldserver.h"

namespace norva::test
{

TLocalWorldLog::TLocalWorldLog(TLocalWorldServer& Server, QString Prefix)
    : m_Server(Server)
    , m_Prefix(std::move(Prefix))
{
}

void TLocalWorldLog::write(const QString& Text) const
{
    m_Server.writeLog(m_Prefix + Text);
}

} // namespace norva::test
