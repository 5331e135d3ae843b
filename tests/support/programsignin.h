#pragma once

#include "support/localworldaccount.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace norva::test
{

class TClientProcess;
class TLocalWorldProcesses;
class TWindowDriver;

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ProgramScreenTimeoutMilliseconds = 60000;

// Starts the installed program with its output merged into its log, waits until it builds its
// game window, finds the window and waits for the start screen with its login form. Returns an
// empty text, else what went wrong with the program's log.
QString startProgramAtStartScreen(TClientProcess& Client, TWindowDriver& Window,
                                  int TimeoutMilliseconds = ProgramScreenTimeoutMilliseconds);

// What the window shows once the character entered the world: the world map, or whatever the
// world opens on entering over it.
enum class TEntryView
{
    WorldMap,
    AnyView,
};

// Starts the program at its start screen, signs in and enters the world (signInAndEnterWorld) and,
// for TEntryView::WorldMap, waits until the window shows the world map. Returns an empty text, else
// what went wrong with the program's log.
QString startProgramAndEnterWorld(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                                  int TimeoutMilliseconds = ProgramScreenTimeoutMilliseconds,
                                  TEntryView View = TEntryView::WorldMap);

// Signs the real program (Client) in to the local world with an example account (EMail, whose
// password is the example password; TLocalWorldAccount) through its start screen: the e-mail
// field has the keyboard, Tab moves to the password, Return logs in. The start screen must be
// shown. Returns an empty text once the program says it shows the character list, which then has
// the keyboard, else what went wrong. The window may not have drawn the list yet.
QString signInToCharacterList(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                              int TimeoutMilliseconds, const QString& EMail = TLocalWorldAccount::exampleEMail());

// Signs in as signInToCharacterList does and enters the world with the first character: Return on
// the character list. Returns an empty text once the local world's game server
// reports the character in the world (EntriesBefore entries are already in its output), else what
// went wrong, with the servers' output. The window may not have drawn the game screen yet.
QString signInAndEnterWorld(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                            int TimeoutMilliseconds, int EntriesBefore = 0,
                            const QString& EMail = TLocalWorldAccount::exampleEMail());

// Waits until the game screen shows at least 10 x 8 fields of the world map. Returns the map's
// area in Picture, the window's picture it was found in; an empty area when it did not show in time.
QRect waitForWorldMap(TWindowDriver& Window, QImage& Picture,
                      int TimeoutMilliseconds = ProgramScreenTimeoutMilliseconds);

} // namespace norva::test
