// The real program in the local world with the account whose login reply asks for the returner
// reward notice: the notice shows over the start screen after the login, Return continues past it
// to the character list, and the character enters the world from there.
#include "support/localworldaccount.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>

#include <gtest/gtest.h>

namespace
{

using norva::test::ProgramScreenTimeoutMilliseconds;
using norva::test::TLocalWorldAccount;
using norva::test::waitFor;

void saveScreenshot(const QImage& Picture, const QString& Name)
{
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/" + Name);
    }
}

using ReturnerNoticeInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(ReturnerNoticeInTheProgram, TheNoticeShowsAfterTheLoginAndContinuingLeadsToTheListAndTheWorld)
{
    ASSERT_NO_THROW(World.start());
    const QString StartProblem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
    const QImage Form =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Form.isNull()) << "the start screen did not hold still";

    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.type(TLocalWorldAccount::returnerEMail()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(Window.type(TLocalWorldAccount::examplePassword()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(
        Client.waitForLog(QStringLiteral("Showing the returner reward notice"), ProgramScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString() << Client.logOfThisRun().toStdString();

    const QImage Notice =
        norva::test::waitForStillPicture(Window, norva::test::middle(Form), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Notice.isNull()) << "the notice did not hold still";
    saveScreenshot(Notice, QStringLiteral("returner-notice.png"));
    EXPECT_TRUE(norva::test::showsStartScreenWithForm(Notice)) << "the notice shows over the start screen";
    EXPECT_GT(norva::test::shareChanged(Form, Notice, norva::test::middle(Form)), 0.05)
        << "the notice covers the login form";

    // Return answers the notice, not the list behind it: the character list follows and nobody
    // enters the world yet.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const QImage List = norva::test::waitForSettledChange(Window, Notice, norva::test::middle(Notice), 0.05,
                                                          ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(List.isNull()) << "the notice did not give way " << Client.logOfThisRun().toStdString();
    saveScreenshot(List, QStringLiteral("returner-character-list.png"));
    EXPECT_TRUE(norva::test::showsStartScreenWithForm(List));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("character entered the world")))
        << World.worldOutput().toStdString();

    const auto Entered = [&] { return World.worldOutput().contains(QStringLiteral("character entered the world")); };
    // The list takes the keyboard a moment after it shows.
    for (int Attempt = 0; Attempt < 3 && !Entered(); ++Attempt)
    {
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        waitFor(Entered, ProgramScreenTimeoutMilliseconds / 3);
    }
    ASSERT_TRUE(Entered()) << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("Returning Druid"))) << World.worldOutput().toStdString();
    EXPECT_EQ(Client.logOfThisRun().count(QStringLiteral("Showing the returner reward notice")), 1);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
