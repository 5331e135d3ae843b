#include "support/dailyrewards/serverday.h"

#include <QTime>
#include <QTimeZone>

namespace norva::test
{

namespace
{

const QTimeZone& serverTimeZone()
{
    static const QTimeZone Zone(QByteArrayLiteral("Europe/Berlin"));
    return Zone;
}

} // namespace

QDateTime lastServerSave(const QDateTime& Now)
{
    const QDateTime ServerNow = QDateTime::fromSecsSinceEpoch(Now.toSecsSinceEpoch(), serverTimeZone());
    const QDateTime Today(ServerNow.date(), QTime(10, 0), serverTimeZone());
    return ServerNow < Today ? Today.addDays(-1) : Today;
}

QDateTime nextServerSave(const QDateTime& Now)
{
    return lastServerSave(Now).addDays(1);
}

QDate serverDay(const QDateTime& Now)
{
    return lastServerSave(Now).date();
}

} // namespace norva::test
