// The real program in the local world: a key bound to the cyclopedia's map opens the cyclopedia
// on its map tab over the game screen, with the map view and the panel of the player's area. What
// happened is read from pictures of the window and from the program's log.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int MapTabTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString MapTabKey = QStringLiteral("alt+m");

void saveMapTabScreenshot(const QImage& Picture, const QString& Name)
{
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/" + Name);
    }
}

// The box round the pixels that differ between the two pictures.
QRect mapTabChangedBox(const QImage& Before, const QImage& After)
{
    QRect Box;
    for (int Y = 0; Y < std::min(Before.height(), After.height()); ++Y)
    {
        for (int X = 0; X < std::min(Before.width(), After.width()); ++X)
        {
            if (!norva::test::isNear(Before.pixelColor(X, Y), After.pixelColor(X, Y)))
            {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

using CyclopediaMapInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(CyclopediaMapInTheProgram, TheKeyOpensTheMapTabOverTheGameScreen)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::config::TNorvaHotkeyActionSetting Setting;
        Setting.action = QStringLiteral("ShowCyclopediaMap");
        for (const QString& Name : Hotkeys.presetNames())
        {
            for (const quint8 Mode : {norva::config::ChatModeOff, norva::config::ChatModeOn})
            {
                Hotkeys.assignActionSetting(Name, Mode, QKeySequence(MapTabKey), Setting);
            }
        }
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), MapTabTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), MapTabTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({MapTabKey}));
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        MapTabTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), MapTabTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    saveMapTabScreenshot(Opened, QStringLiteral("cyclopedia-map-tab.png"));
    // The map view and its panel side by side in the middle of the window.
    const QRect Dialog = mapTabChangedBox(Closed, Opened);
    EXPECT_GE(Dialog.width(), 640);
    EXPECT_GE(Dialog.height(), 420);
    EXPECT_TRUE(Dialog.contains(Opened.rect().center()));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaMapTab.qml")))
        << "the map tab's page reported a problem " << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
