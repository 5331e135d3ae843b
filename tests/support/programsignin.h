#pragma once

#include <QString>

namespace norva::test
{

class TLocalWorldProcesses;
class TWindowDriver;

// Signs the real program in to the local world with an example account (EMail, whose password is
// "player") through its start
// screen and enters the world with the first character: the e-mail field has the keyboard, Tab
// moves to the password, Return logs in, and Return on the character list enters the world. The
// list takes the keyboard a moment after the login's answer, so a Return the world did not answer
// within a third of the time is pressed again. The start screen must be shown. Returns an empty
// text once the local world's game server reports the character in the world (EntriesBefore
// entries are already in its output), else what went wrong, with the servers' output.
QString signInAndEnterWorld(TWindowDriver& Window, TLocalWorldProcesses& World, int TimeoutMilliseconds,
                            int EntriesBefore = 0, const QString& EMail = QStringLiteral("player@local"));

} // namespace norva::test
