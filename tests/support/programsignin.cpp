#include "programsignin.h"

#include "clientprocess.h"
#include "localworldprocesses.h"
#include "windowdriver.h"

#include <QStringList>

namespace norva::test
{

QString signInAndEnterWorld(TWindowDriver& Window, TLocalWorldProcesses& World, int TimeoutMilliseconds,
                            int EntriesBefore, const QString& EMail)
{
    if (!Window.focus() || !Window.type(EMail) || !Window.pressKeys({QStringLiteral("Tab")}) ||
        !Window.type(QStringLiteral("player")) || !Window.pressKeys({QStringLiteral("Return")}))
    {
        return QStringLiteral("the login form could not be typed into");
    }
    const bool SignedIn = waitFor(
        [&World, &EMail] {
            return World.loginServiceOutput().contains(
                QStringLiteral("request \"login\" for %1: signed in").arg(EMail));
        },
        TimeoutMilliseconds);
    if (!SignedIn)
    {
        return QStringLiteral("the login service did not sign the account in:\n") + World.loginServiceOutput();
    }
    const auto Entered = [&World, EntriesBefore]
    { return World.worldOutput().count(QStringLiteral("character entered the world")) > EntriesBefore; };
    for (int Attempt = 0; Attempt < 3; ++Attempt)
    {
        if (!Window.pressKeys({QStringLiteral("Return")}))
        {
            return QStringLiteral("Return could not be pressed on the character list");
        }
        if (waitFor(Entered, TimeoutMilliseconds / 3))
        {
            return QString();
        }
    }
    return QStringLiteral("the character did not enter the world:\n") + World.worldOutput();
}

} // namespace norva::test
