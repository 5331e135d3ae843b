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
    if (!Window.findWindowOf(Client.process().processId(), TimeoutMilliseconds))
    {
        return QStringLiteral("the program showed no window (%1):\n").arg(Client.stateOfRun()) + Client.logOfThisRun();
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

QString signInToCharacterList(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                              int TimeoutMilliseconds, const QString& EMail)
{
    // The login service may have signed the account in before, and the program may have shown its
    // character list before: this sign-in and this list are the next ones.
    const QString SignedInLine = QStringLiteral("request \"login\" for %1: signed in").arg(EMail);
    const int SignInsBefore = World.loginServiceOutput().count(SignedInLine);
    const QString ListLine = QStringLiteral("Showing the character list");
    const int ListsBefore = Client.logOfThisRun().count(ListLine);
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
    // The list has the keyboard once the program says it shows it; a Return pressed before would be
    // lost, and one pressed again later would reach the box that waits for the world.
    if (!waitFor([&Client, &ListLine, ListsBefore] { return Client.logOfThisRun().count(ListLine) > ListsBefore; },
                 TimeoutMilliseconds))
    {
        return QStringLiteral("the program did not show the character list");
    }
    return QString();
}

QString signInAndEnterWorld(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                            int TimeoutMilliseconds, int EntriesBefore, const QString& EMail)
{
    const QString ListProblem = signInToCharacterList(Client, Window, World, TimeoutMilliseconds, EMail);
    if (!ListProblem.isEmpty())
    {
        return ListProblem;
    }
    if (!Window.pressKeys({QStringLiteral("Return")}))
    {
        return QStringLiteral("Return could not be pressed on the character list");
    }
    if (!waitFor([&World, EntriesBefore]
                 { return World.worldOutput().count(QStringLiteral("character entered the world")) > EntriesBefore; },
                 TimeoutMilliseconds))
    {
        return QStringLiteral("the character did not enter the world:\n") + World.worldOutput();
    }
    return QString();
}

QString startProgramAndEnterWorld(TClientProcess& Client, TWindowDriver& Window, TLocalWorldProcesses& World,
                                  int TimeoutMilliseconds, TEntryView View)
{
    const QString StartProblem = startProgramAtStartScreen(Client, Window, TimeoutMilliseconds);
    if (!StartProblem.isEmpty())
    {
        return StartProblem;
    }
    const QString SignInProblem = signInAndEnterWorld(Client, Window, World, TimeoutMilliseconds);
    if (!SignInProblem.isEmpty())
    {
        return SignInProblem + QStringLiteral("\n") + Client.logOfThisRun();
    }
    // The world reports the character in it before the program has drawn the game screen: a test
    // that looks at the window starts from the drawn map.
    QImage Drawn;
    if (View == TEntryView::WorldMap && waitForWorldMap(Window, Drawn, TimeoutMilliseconds).isEmpty())
    {
        return QStringLiteral("the game screen showed no world map:\n") + Client.logOfThisRun();
    }
    return QString();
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
