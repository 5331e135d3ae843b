#include "programsignin.h"

#include "clientprocess.h"
#include "localworldprocesses.h"
#include "programscreen.h"
#include "windowdriver.h"

#include <QStringList>

namespace norva::test
{

QString startProgramAtStartScreen(TClientProcess& Client, TWindowDriver& Window, int TimeoutMilliseconds)
{
    Client.process().setProcessChannelMode(QProcess::MergedChannels);
    if (!Client.start())
    {
        return QStringLiteral("the program did not start:\n") + Client.log();
    }
    if (!Client.waitForLog(QStringLiteral("Building the game window")))
    {
        return QStringLiteral("the program did not build its game window:\n") + Client.log();
    }
    if (!Window.findWindowOf(Client.process().processId()))
    {
        return QStringLiteral("the program showed no window:\n") + Client.logOfThisRun();
    }
    QImage Shot;
    if (!waitFor(
            [&]
            {
                Shot = Window.screenshot();
                return showsStartScreenWithForm(Shot);
            },
            TimeoutMilliseconds))
    {
        return QStringLiteral("no start screen in a window of %1x%2:\n").arg(Shot.width()).arg(Shot.height()) +
               Client.logOfThisRun();
    }
    return QString();
}

QString signInAndEnterWorld(TWindowDriver& Window, TLocalWorldProcesses& World, int TimeoutMilliseconds,
                            int EntriesBefore, const QString& EMail)
{
    // The login service may have signed the account in before: this sign-in is the next one.
    const QString SignedInLine = QStringLiteral("request \"login\" for %1: signed in").arg(EMail);
    const int SignInsBefore = World.loginServiceOutput().count(SignedInLine);
    if (!Window.focus() || !Window.type(EMail) || !Window.pressKeys({QStringLiteral("Tab")}) ||
        !Window.type(TLocalWorldAccount::examplePassword()) || !Window.pressKeys({QStringLiteral("Return")}))
    {
        return QStringLiteral("the login form could not be typed into");
    }
    const bool SignedIn = waitFor([&World, &SignedInLine, SignInsBefore]
                                  { return World.loginServiceOutput().count(SignedInLine) > SignInsBefore; },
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

QString startProgramAndEnterWorld(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                                  int TimeoutMilliseconds)
{
    const QString StartProblem = startProgramAtStartScreen(Client, Window, TimeoutMilliseconds);
    if (!StartProblem.isEmpty())
    {
        return StartProblem;
    }
    const QString SignInProblem = signInAndEnterWorld(Window, World, TimeoutMilliseconds);
    return SignInProblem.isEmpty() ? QString() : SignInProblem + QStringLiteral("\n") + Client.logOfThisRun();
}

QRect waitForWorldMap(TWindowDriver& Window, QImage& Picture, int TimeoutMilliseconds)
{
    QRect MapArea;
    const bool Shown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            MapArea = Picture.isNull() ? QRect() : worldMapArea(Picture);
            return MapArea.width() >= 10 * MapFieldSize && MapArea.height() >= 8 * MapFieldSize;
        },
        TimeoutMilliseconds);
    return Shown ? MapArea : QRect();
}

} // namespace norva::test
