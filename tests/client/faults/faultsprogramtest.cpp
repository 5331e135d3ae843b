// The real program in the local world when the way into the game fails: every failure ends in a
// message over the start screen that the player sees, that Return and Escape close, after which
// the keyboard is in a field again; nothing stays waiting behind it.
#include "support/localworldaccount.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace
{

using norva::test::middle;
using norva::test::ProgramScreenTimeoutMilliseconds;
using norva::test::shareChanged;
using norva::test::TLocalWorldAccount;
using norva::test::waitFor;
using norva::test::waitForSettledChange;

// Less than this share of the middle changed: the same dialog.
constexpr double SamePicture = 0.02;
// At least this share changed: another dialog.
constexpr double OtherPicture = 0.05;

class FaultsInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // Lines of this run's log that hold Text.
    int countInLog(const QString& Text) const { return Client.logOfThisRun().count(Text); }

    // Signs in through the login form as a player does, from the e-mail field; returns once the
    // login service has signed the account in for the Count-th time.
    void signIn(int Count)
    {
        ASSERT_TRUE(Window.type(TLocalWorldAccount::exampleEMail()));
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
        ASSERT_TRUE(Window.type(TLocalWorldAccount::examplePassword()));
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        expectSignIns(Count);
    }

    void expectSignIns(int Count)
    {
        const QString SignedIn =
            QStringLiteral("request \"login\" for %1: signed in").arg(TLocalWorldAccount::exampleEMail());
        ASSERT_TRUE(waitFor([&] { return World.loginServiceOutput().count(SignedIn) >= Count; },
                            ProgramScreenTimeoutMilliseconds))
            << World.loginServiceOutput().toStdString() << Client.logOfThisRun().toStdString();
    }

    // The character list closes itself after 30 seconds without a key press or a click anywhere in
    // the program, and a loaded machine can take longer than that to draw and compare the pictures
    // waited for here. While the test waits, a Shift press every few seconds, which no screen here
    // answers, stands for a player still at the keyboard.
    void stayAtTheKeyboard()
    {
        if (!LastPress.isValid() || LastPress.elapsed() > StayIntervalMilliseconds)
        {
            EXPECT_TRUE(Window.pressKeys({QStringLiteral("shift")}));
            LastPress.start();
        }
    }

    // The picture once it changed from Before in the middle and holds still.
    QImage nextPicture(const QImage& Before, const char* What)
    {
        QImage After;
        waitFor(
            [&]
            {
                stayAtTheKeyboard();
                After = waitForSettledChange(Window, Before, middle(Before), OtherPicture, StayIntervalMilliseconds);
                return !After.isNull();
            },
            ProgramScreenTimeoutMilliseconds);
        EXPECT_FALSE(After.isNull()) << What << "\n" << Client.logOfThisRun().toStdString();
        return After;
    }

    static constexpr int StayIntervalMilliseconds = 5000;
    QElapsedTimer LastPress;
};

// A config.ini whose game server key is no hex text: picking the character shows the error over
// the character list, once per try; Return closes it, and so does Escape, each time back to the
// list. The list's Escape leads to the login form, whose field takes what the player types: a
// second sign-in reaches the login service.
TEST_F(FaultsInTheProgram, AnUnusableGameServerKeyIsShownOnTopOnceAndAnswersTheKeyboard)
{
    ASSERT_NO_THROW(World.start());
    QString Config = QString::fromUtf8(Installation.readFile(QStringLiteral("conf/config.ini")));
    const QRegularExpression KeyLine(QStringLiteral("^gameserverRsaPublicKey=.*$"),
                                     QRegularExpression::MultilineOption);
    ASSERT_TRUE(Config.contains(KeyLine));
    Config.replace(KeyLine, QStringLiteral("gameserverRsaPublicKey=not-a-key"));
    Installation.writeFile(QStringLiteral("conf/config.ini"), Config.toUtf8());

    const QString StartProblem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
    const QImage Form =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Form.isNull()) << "the start screen did not hold still";
    ASSERT_TRUE(Window.focus());
    signIn(1);
    const QImage List = nextPicture(Form, "the character list did not show");
    ASSERT_FALSE(List.isNull());
    norva::test::saveScreenshotWhenAsked(List, QStringLiteral("key-fault-list.png"));

    const QString Error = QStringLiteral("gameserverRsaPublicKey) is not a usable 1024-bit key");
    const QStringList ClosingKeys = {QStringLiteral("Return"), QStringLiteral("Escape")};
    QImage FirstError;
    for (int Try = 1; Try <= 2; ++Try)
    {
        SCOPED_TRACE(Try);
        // Return picks the character; the list may take the keyboard a moment after it shows, so a
        // Return that brought no error within a third of the time is pressed again.
        for (int Press = 0; Press < 3 && countInLog(Error) < Try; ++Press)
        {
            ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
            waitFor(
                [&]
                {
                    stayAtTheKeyboard();
                    return countInLog(Error) >= Try;
                },
                ProgramScreenTimeoutMilliseconds / 3);
        }
        ASSERT_EQ(countInLog(Error), Try) << Client.logOfThisRun().toStdString();

        // The error is what the window shows on top: no longer the list, nor the login form, and
        // the same box each time.
        const QImage Shown = nextPicture(List, "the error did not show over the character list");
        ASSERT_FALSE(Shown.isNull());
        norva::test::saveScreenshotWhenAsked(Shown, QStringLiteral("key-fault-error-%1.png").arg(Try));
        EXPECT_TRUE(norva::test::showsStartScreenWithForm(Shown));
        EXPECT_GT(shareChanged(List, Shown, middle(List)), OtherPicture) << "the error, not the list, is on top";
        EXPECT_GT(shareChanged(Form, Shown, middle(Form)), OtherPicture) << "the error covers the login form";
        if (Try == 1)
        {
            FirstError = Shown;
        }
        else
        {
            EXPECT_LT(shareChanged(FirstError, Shown, middle(Shown)), SamePicture) << "one box, as the first time";
        }

        // The key closes the one box: the list is back as it was, no second box behind it. The
        // box closes before the list shows again, so the wait is for the list itself.
        ASSERT_TRUE(Window.pressKeys({ClosingKeys[Try - 1]}));
        QImage Back;
        const bool ListAgain = waitFor(
            [&]
            {
                stayAtTheKeyboard();
                Back = Window.screenshot();
                return shareChanged(List, Back, middle(List)) < SamePicture;
            },
            ProgramScreenTimeoutMilliseconds);
        norva::test::saveScreenshotWhenAsked(Back, QStringLiteral("key-fault-back-%1.png").arg(Try));
        ASSERT_TRUE(ListAgain) << "the character list again, changed: " << shareChanged(List, Back, middle(List));
    }
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("character entered the world")), 0);

    // Escape ends the list; the login form's password field has the keyboard (the address is
    // filled in): the password typed anew signs in again.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    const QImage FormAgain = nextPicture(List, "the list did not close");
    ASSERT_FALSE(FormAgain.isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(Window.type(TLocalWorldAccount::examplePassword()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    expectSignIns(2);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
    // The log ends with the client's own last line.
    EXPECT_TRUE(Client.logOfThisRun().trimmed().endsWith(QStringLiteral("The client ends")))
        << Client.logOfThisRun().right(2000).toStdString();
}

// A recording named on the command line that does not exist: the message says so over the start
// screen, nothing tries to connect, Return closes it and the login form takes the keyboard.
TEST_F(FaultsInTheProgram, AMissingRecordingIsToldOverTheStartScreen)
{
    ASSERT_NO_THROW(World.start());
    const QString Missing = QDir(Installation.basePath()).filePath(QStringLiteral("no-such-recording.dmp"));
    Client.process().setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(Client.start({QStringLiteral("--sessiondump"), Missing}));
    ASSERT_TRUE(Window.findWindowOf(Client.process().processId())) << Client.logOfThisRun().toStdString();
    const QString Told = QStringLiteral("The recording '%1' does not exist").arg(QDir::toNativeSeparators(Missing));
    ASSERT_TRUE(Client.waitForLog(Told, ProgramScreenTimeoutMilliseconds)) << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Error shown in a message dialog"), ProgramScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(waitFor([&] { return norva::test::showsStartScreenWithForm(Window.screenshot()); },
                        ProgramScreenTimeoutMilliseconds))
        << "the start screen with the message";
    const QImage Shown =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Shown.isNull()) << "the start screen did not hold still";
    norva::test::saveScreenshotWhenAsked(Shown, QStringLiteral("missing-recording.png"));
    EXPECT_TRUE(norva::test::showsStartScreenWithForm(Shown));

    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const QImage Form = nextPicture(Shown, "the message did not close");
    ASSERT_FALSE(Form.isNull());
    EXPECT_TRUE(norva::test::showsStartScreenWithForm(Form));
    signIn(1);

    const QString Log = Client.logOfThisRun();
    EXPECT_EQ(Log.count(Told), 1);
    EXPECT_FALSE(Log.contains(QStringLiteral("did not name exactly one character"))) << Log.toStdString();
    EXPECT_FALSE(Log.contains(QStringLiteral("reconnection attempt"))) << Log.toStdString();
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
