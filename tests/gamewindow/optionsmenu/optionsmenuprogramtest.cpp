// The real program signed in to the local world: its options hotkey opens the options menu over
// the game screen on the hotkeys; the player goes to a page, ticks an option and presses OK, which
// applies it and closes the menu; the option is in the options file once the program has quit.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

class OptionsMenuInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // Enters the world and opens the menu with Ctrl+K, the options hotkey of the default sets: the
    // menu covers the middle of the window, where the map showed its ground. Gives the game screen
    // and the screen with the menu.
    void openMenu(QImage& GameScreen, QImage& WithMenu)
    {
        const QString Problem = enterWorld();
        ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
        ASSERT_TRUE(waitFor(
            [&]
            {
                GameScreen = Window.screenshot();
                return norva::test::showsGameScreen(GameScreen) &&
                       norva::test::shareOfGround(GameScreen, norva::test::middle(GameScreen)) > 0.5;
            },
            ScreenTimeoutMilliseconds))
            << Client.logOfThisRun().toStdString();
        ASSERT_TRUE(Window.focus());
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+k")}));
        ASSERT_TRUE(waitFor(
            [&]
            {
                WithMenu = Window.screenshot();
                return norva::test::shareOfGround(WithMenu, norva::test::middle(WithMenu)) < 0.2;
            },
            ScreenTimeoutMilliseconds))
            << Client.logOfThisRun().toStdString();
    }

    // The menu stands centred in the window at the size its content gives it: a click at an
    // offset from the centre, then the wait until the row to the right of the point has changed.
    bool clickAndWaitForChange(const QPoint& Offset, QImage& Before)
    {
        const QPoint Point = QPoint(Before.width() / 2, Before.height() / 2) + Offset;
        EXPECT_TRUE(Window.click(Point));
        const QRect Row(Point.x() - 8, Point.y() - 8, 240, 16);
        QImage Now;
        const bool Changed = waitFor(
            [&]
            {
                Now = Window.screenshot();
                return norva::test::shareChanged(Before, Now, Row) > 0.0;
            },
            ScreenTimeoutMilliseconds);
        Before = Now;
        return Changed;
    }

    // OK closes the menu: the middle of the window shows the ground again (the map's light changes
    // over time, so the picture is not compared with the one before). Then the program quits
    // and its options file is read.
    QByteArray okAndQuit(const QImage& WithMenu)
    {
        EXPECT_TRUE(Window.click(QPoint(WithMenu.width() / 2, WithMenu.height() / 2) + QPoint(354, 224)));
        EXPECT_TRUE(waitFor(
            [&]
            {
                const QImage Now = Window.screenshot();
                return norva::test::shareOfGround(Now, norva::test::middle(Now)) > 0.5;
            },
            ScreenTimeoutMilliseconds));
        EXPECT_TRUE(Client.quit());
        const QJsonObject Options =
            QJsonDocument::fromJson(Installation.readFile(QStringLiteral("conf/clientoptions.json"))).object();
        return QJsonDocument(Options).toJson();
    }
};

TEST_F(OptionsMenuInTheProgram, TheHotkeyOpensTheMenuAndTheAppliedOptionIsInTheFileAfterQuitting)
{
    QImage GameScreen;
    QImage WithMenu;
    openMenu(GameScreen, WithMenu);
    ASSERT_FALSE(HasFatalFailure());
    norva::test::saveScreenshotWhenAsked(WithMenu, QStringLiteral("optionsmenu-open.png"));

    // A click on "Basic Options", then on the basic page's first option ("allow everyone to
    // inspect"), then on OK.
    QImage Picture = WithMenu;
    ASSERT_TRUE(clickAndWaitForChange(QPoint(-287, -208), Picture));
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("optionsmenu-basic.png"));
    ASSERT_TRUE(clickAndWaitForChange(QPoint(-159, -211), Picture));
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("optionsmenu-toggled.png"));
    const QByteArray Text = okAndQuit(WithMenu);
    EXPECT_TRUE(Text.contains("\"inspectPlayerAllowAllEnabled\": true")) << Text.toStdString();
}

// The advanced options show the controls page first; the screenshots page ticks an event and the
// HUD page unticks its first option ("show information over your character"): both are in the
// options file after quitting, as is the advanced flag.
TEST_F(OptionsMenuInTheProgram, TheAdvancedPagesShowAndTheirChangesAreApplied)
{
    QImage GameScreen;
    QImage WithMenu;
    openMenu(GameScreen, WithMenu);
    ASSERT_FALSE(HasFatalFailure());

    // "Show advanced options" below the categories, then "Screenshots", then its "Boss defeated".
    QImage Picture = WithMenu;
    ASSERT_TRUE(clickAndWaitForChange(QPoint(-370, -130), Picture));
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("optionsmenu-controls.png"));
    ASSERT_TRUE(clickAndWaitForChange(QPoint(-286, 120), Picture));
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("optionsmenu-screenshots.png"));
    ASSERT_TRUE(clickAndWaitForChange(QPoint(37, -134), Picture));
    ASSERT_TRUE(clickAndWaitForChange(QPoint(-286, -78), Picture));
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("optionsmenu-hud.png"));
    ASSERT_TRUE(clickAndWaitForChange(QPoint(-158, -210), Picture));
    const QByteArray Text = okAndQuit(WithMenu);
    EXPECT_TRUE(Text.contains("\"screenshotsBossKillEnabled\": true")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("\"playerHudEnabled\": false")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("\"optionsShowAdvanced\": true")) << Text.toStdString();
}

} // namespace
