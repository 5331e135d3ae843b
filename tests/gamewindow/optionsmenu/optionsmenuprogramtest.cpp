// The real program signed in to the local world: its options hotkey opens the options menu over
// the game screen on the hotkeys; the player goes to the basic page, ticks its first option and
// presses OK, which applies it and closes the menu. Opened again with the advanced options, the
// player unticks the HUD page's first option and presses OK. Both options are in the options file
// once the program has quit.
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

// Places in the menu from its centre: the advanced options' box below the categories of the basic
// menu, and with the advanced categories shown the HUD category, the HUD page's first option and OK.
const QPoint AdvancedOptionsBox(-370, -129);
const QPoint HudCategory(-286, -97);
const QPoint HudFirstOption(-158, -210);
const QPoint AdvancedOkButton(354, 224);

void keepScreenshot(const QImage& Picture, const QString& Name)
{
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/" + Name);
    }
}

using OptionsMenuInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(OptionsMenuInTheProgram, TheHotkeyOpensTheMenuAndTheAppliedOptionIsInTheFileAfterQuitting)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage GameScreen;
    ASSERT_TRUE(waitFor(
        [&]
        {
            GameScreen = Window.screenshot();
            return norva::test::showsGameScreen(GameScreen);
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    // Ctrl+K, the options hotkey of the default sets: the menu covers the middle of the window.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+k")}));
    QImage WithMenu;
    ASSERT_TRUE(waitFor(
        [&]
        {
            WithMenu = Window.screenshot();
            return norva::test::shareChanged(GameScreen, WithMenu, norva::test::middle(WithMenu)) > 0.5;
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    keepScreenshot(WithMenu, QStringLiteral("optionsmenu-open.png"));

    // The menu stands centred in the window at the size its content gives it: a click on "Basic
    // Options", then on the basic page's first option ("allow everyone to inspect"), then on OK.
    const QPoint Centre(WithMenu.width() / 2, WithMenu.height() / 2);
    const auto ClickAndWaitForChange = [&](const QPoint& Offset, QImage& Before)
    {
        const QPoint Point = Centre + Offset;
        EXPECT_TRUE(Window.click(Point));
        // What was clicked: the row to the right of the point.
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
    };
    QImage Picture = WithMenu;
    ASSERT_TRUE(ClickAndWaitForChange(QPoint(-287, -208), Picture));
    keepScreenshot(Picture, QStringLiteral("optionsmenu-basic.png"));
    ASSERT_TRUE(ClickAndWaitForChange(QPoint(-159, -211), Picture));
    keepScreenshot(Picture, QStringLiteral("optionsmenu-toggled.png"));
    ASSERT_TRUE(Window.click(Centre + QPoint(354, 224)));
    const auto WaitForTheGameScreen = [&]
    {
        return waitFor(
            [&]
            {
                const QImage Now = Window.screenshot();
                return norva::test::shareChanged(GameScreen, Now, norva::test::middle(Now)) < 0.5;
            },
            ScreenTimeoutMilliseconds);
    };
    ASSERT_TRUE(WaitForTheGameScreen());

    // Opened again, the advanced options offer the HUD page: its first option ("show information
    // over your character") is unticked and OK applies it. The menu is taller with the advanced
    // categories, so these offsets are from its centre in that size.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("ctrl+k")}));
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return norva::test::shareChanged(GameScreen, Picture, norva::test::middle(Picture)) > 0.5;
        },
        ScreenTimeoutMilliseconds));
    ASSERT_TRUE(ClickAndWaitForChange(AdvancedOptionsBox, Picture));
    ASSERT_TRUE(ClickAndWaitForChange(HudCategory, Picture));
    keepScreenshot(Picture, QStringLiteral("optionsmenu-hud.png"));
    ASSERT_TRUE(ClickAndWaitForChange(HudFirstOption, Picture));
    ASSERT_TRUE(Window.click(Centre + AdvancedOkButton));
    ASSERT_TRUE(WaitForTheGameScreen());

    ASSERT_TRUE(Client.quit());
    const QJsonObject Options =
        QJsonDocument::fromJson(Installation.readFile(QStringLiteral("conf/clientoptions.json"))).object();
    const QByteArray Text = QJsonDocument(Options).toJson();
    EXPECT_TRUE(Text.contains("\"inspectPlayerAllowAllEnabled\": true")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("\"playerHudEnabled\": false")) << Text.toStdString();
}

} // namespace
