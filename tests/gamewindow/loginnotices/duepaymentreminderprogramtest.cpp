// The real program in the local world with the account whose login reply lists a due
// character-trade payment: the reminder shows over the start screen after the login, Return
// closes it and the character list follows, and the character enters the world from there.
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

using DuePaymentReminderInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(DuePaymentReminderInTheProgram, TheReminderShowsAfterTheLoginAndClosingItLeadsToTheListAndTheWorld)
{
    ASSERT_NO_THROW(World.start());
    const QString StartProblem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(StartProblem.isEmpty()) << StartProblem.toStdString();
    const QImage Form =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Form.isNull()) << "the start screen did not hold still";

    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.type(TLocalWorldAccount::duePaymentEMail()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(Window.type(TLocalWorldAccount::examplePassword()));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(
        Client.waitForLog(QStringLiteral("Showing the due character trade payments"), ProgramScreenTimeoutMilliseconds))
        << World.loginServiceOutput().toStdString() << Client.logOfThisRun().toStdString();

    const QImage Reminder =
        norva::test::waitForStillPicture(Window, norva::test::middle(Form), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Reminder.isNull()) << "the reminder did not hold still";
    saveScreenshot(Reminder, QStringLiteral("due-payment-reminder.png"));
    EXPECT_TRUE(norva::test::showsStartScreenWithForm(Reminder)) << "the reminder shows over the start screen";
    EXPECT_GT(norva::test::shareChanged(Form, Reminder, norva::test::middle(Form)), 0.05)
        << "the reminder covers the login form";

    // Return answers the reminder, not the list behind it: the character list follows and nobody
    // enters the world yet.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const QImage List = norva::test::waitForSettledChange(Window, Reminder, norva::test::middle(Reminder), 0.05,
                                                          ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(List.isNull()) << "the reminder did not give way " << Client.logOfThisRun().toStdString();
    saveScreenshot(List, QStringLiteral("due-payment-character-list.png"));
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
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("Bought Sorcerer"))) << World.worldOutput().toStdString();
    EXPECT_EQ(Client.logOfThisRun().count(QStringLiteral("Showing the due character trade payments")), 1);

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
