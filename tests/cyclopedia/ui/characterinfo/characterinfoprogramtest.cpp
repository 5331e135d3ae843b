// The real program in the local world: a key bound to the character information opens the
// cyclopedia on that tab over the game screen, which asks the game server for the character's
// base information and its first page; the server reads both requests and answers them. What
// happened is read from pictures of the window and from what the game server printed.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programwaits.h"

#include <QImage>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int CharacterInfoTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString CharacterInfoKey = QStringLiteral("alt+c");

using CharacterInfoInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(CharacterInfoInTheProgram, TheKeyOpensTheTabWhichAsksTheServerForTheOwnCharacter)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, CharacterInfoKey, QStringLiteral("ShowCharacterInfo"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), CharacterInfoTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("character info: combat statistics sent")); },
                CharacterInfoTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("character info request")))
        << "nothing is asked before the tab opens";

    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), CharacterInfoTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({CharacterInfoKey}));
    // The own character (id 0): its base information, then page 1 of the tab's first category,
    // the inspection of what it wears.
    ASSERT_TRUE(waitFor(
        [&]
        {
            const QString Output = World.worldOutput();
            return Output.contains(QStringLiteral("character info: character info request 0 kind 0")) &&
                   Output.contains(QStringLiteral("character info: character info request 0 kind 9"));
        },
        CharacterInfoTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        CharacterInfoTimeoutMilliseconds))
        << "no cyclopedia opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), CharacterInfoTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("character-info-tab.png"));
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("CyclopediaCharacterInfoTab.qml:")))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
