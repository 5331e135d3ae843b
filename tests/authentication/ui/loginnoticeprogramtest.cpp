// The real program in the local world with the accounts whose login replies ask for a notice after
// the login (the returner reward notice, the reminder of a due character-trade payment): the notice
// shows over the start screen, Return answers it and the character list follows, and the character
// enters the world from there.
#include "support/localworldaccount.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace
{

using norva::test::ProgramScreenTimeoutMilliseconds;
using norva::test::TLocalWorldAccount;
using norva::test::waitFor;

// An account whose login shows a notice: the line the client logs as it shows the notice, the
// character the account plays and the names of the pictures a run saves.
struct TLoginNotice
{
    QString eMail;
    QString logLine;
    QString character;
    QString picturePrefix;
};

class LoginNoticeInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    void signInPastTheNotice(const TLoginNotice& Notice)
    {
        ASSERT_NO_THROW(World.start());
        const QString StartProblem = norva::test::startProgramAtStartScreen(Client, Window);
        ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
        const QImage Form =
            norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ProgramScreenTimeoutMilliseconds);
        ASSERT_FALSE(Form.isNull()) << "the start screen did not hold still";

        ASSERT_TRUE(Window.focus());
        ASSERT_TRUE(Window.type(Notice.eMail));
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
        ASSERT_TRUE(Window.type(TLocalWorldAccount::examplePassword()));
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        ASSERT_TRUE(Client.waitForLog(Notice.logLine, ProgramScreenTimeoutMilliseconds))
            << World.loginServiceOutput().toStdString() << Client.logOfThisRun().toStdString();

        const QImage Shown =
            norva::test::waitForStillPicture(Window, norva::test::middle(Form), ProgramScreenTimeoutMilliseconds);
        ASSERT_FALSE(Shown.isNull()) << "the notice did not hold still";
        norva::test::saveScreenshotWhenAsked(Shown, Notice.picturePrefix + QStringLiteral(".png"));
        EXPECT_TRUE(norva::test::showsStartScreenWithForm(Shown)) << "the notice shows over the start screen";
        EXPECT_GT(norva::test::shareChanged(Form, Shown, norva::test::middle(Form)), 0.05)
            << "the notice covers the login form";

        // Return answers the notice, not the list behind it: the character list follows and nobody
        // enters the world yet.
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        const QImage List = norva::test::waitForSettledChange(Window, Shown, norva::test::middle(Shown), 0.05,
                                                              ProgramScreenTimeoutMilliseconds);
        ASSERT_FALSE(List.isNull()) << "the notice did not give way " << Client.logOfThisRun().toStdString();
        norva::test::saveScreenshotWhenAsked(List, Notice.picturePrefix + QStringLiteral("-character-list.png"));
        EXPECT_TRUE(norva::test::showsStartScreenWithForm(List));
        EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("character entered the world")))
            << World.worldOutput().toStdString();

        const auto Entered = [&]
        { return World.worldOutput().contains(QStringLiteral("character entered the world")); };
        // The list has the keyboard once the program says it shows it.
        ASSERT_TRUE(waitFor([&]
                            { return Client.logOfThisRun().contains(QStringLiteral("Showing the character list")); },
                            ProgramScreenTimeoutMilliseconds))
            << Client.logOfThisRun().toStdString();
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        ASSERT_TRUE(waitFor(Entered, ProgramScreenTimeoutMilliseconds))
            << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
        EXPECT_TRUE(World.worldOutput().contains(Notice.character)) << World.worldOutput().toStdString();
        EXPECT_EQ(Client.logOfThisRun().count(Notice.logLine), 1);

        ASSERT_TRUE(Client.quit());
        EXPECT_EQ(Client.process().exitCode(), 0);
    }
};

TEST_F(LoginNoticeInTheProgram, TheReturnerNoticeShowsAfterTheLoginAndContinuingLeadsToTheListAndTheWorld)
{
    signInPastTheNotice({TLocalWorldAccount::returnerEMail(), QStringLiteral("Showing the returner reward notice"),
                         QStringLiteral("Returning Druid"), QStringLiteral("returner-notice")});
}

TEST_F(LoginNoticeInTheProgram, TheDuePaymentReminderShowsAfterTheLoginAndClosingItLeadsToTheListAndTheWorld)
{
    signInPastTheNotice({TLocalWorldAccount::duePaymentEMail(),
                         QStringLiteral("Showing the due character trade payments"), QStringLiteral("Bought Sorcerer"),
                         QStringLiteral("due-payment-reminder")});
}

} // namespace
