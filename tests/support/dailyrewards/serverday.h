#pragma once

#include <QDate>
#include <QDateTime>

namespace norva::test
{

// The local world's day, as the game's days run: a day begins with the daily server save at 10:00
// in the zone "Europe/Berlin", whatever the computer's own zone, and is named by the date on which
// it began. Daily features of the world (its reward wall, the login's reward states) turn with it,
// at the moment the client expects them to.

// The most recent server save at or before Now, in the server's zone.
QDateTime lastServerSave(const QDateTime& Now = QDateTime::currentDateTimeUtc());
// The server save that ends the day of Now.
QDateTime nextServerSave(const QDateTime& Now = QDateTime::currentDateTimeUtc());
// The day of Now: the date of its last server save.
QDate serverDay(const QDateTime& Now = QDateTime::currentDateTimeUtc());

} // namespace norva::test
