#include "config/clientoptions.h"
#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"
#include "optionstestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace norva::config;
using norva::test::action;
using norva::test::keys;
using norva::test::Mine;

namespace
{

QString boundAction(const TClientOptions& Options, const QString& Preset, quint8 Mode, const char* Keys)
{
    const auto& ByKey = Options.getHotkeyOptions().presets.at(Preset).modes.at(Mode).get<TByKeySequence>();
    const auto Found = ByKey.find(keys(Keys));
    return Found == ByKey.end() ? QString() : Found->actionSetting.action;
}

int countAction(const TClientOptions& Options, const QString& Preset, quint8 Mode, const char* Action)
{
    int Count = 0;
    for (const THotkeyBinding& Binding : Options.getHotkeyOptions().presets.at(Preset).modes.at(Mode))
    {
        Count += Binding.actionSetting.action == QLatin1String(Action) ? 1 : 0;
    }
    return Count;
}

} // namespace

TEST(HotkeyPresetRepair, NoPresetInstallsTheVocationPresets)
{
    TClientOptions Options;
    QSignalSpy Changed(&Options, &TClientOptions::hotkeyOptionsChanged);
    Options.repairHotkeyPresets();
    const THotkeyOptions& Hotkeys = Options.getHotkeyOptions();
    EXPECT_EQ(Hotkeys.presetNames(), (QStringList{"Druid", "Knight", "Paladin", "Sorcerer"}));
    EXPECT_EQ(Hotkeys.currentHotkeySetName, QStringLiteral("Knight"));
    for (const QString& Name : Hotkeys.presetNames())
    {
        EXPECT_EQ(Hotkeys.presets.at(Name), norva::input::getDefaultHotkeyOptions(Name)) << Name.toStdString();
    }
    EXPECT_EQ(Changed.count(), 0) << "the repair works on the member directly";
}

TEST(HotkeyPresetRepair, OwnBindingsStayAndFreeShortcutsAreAdded)
{
    TClientOptions Options;
    THotkeyOptions Hotkeys;
    Hotkeys.assignActionSetting(Mine, ChatModeOff, keys("Ctrl+L"), action("MyOwnAction"));
    Hotkeys.assignActionSetting(Mine, ChatModeOff, keys("F11"), action("Logout"));
    Hotkeys.assignActionSetting(Mine, ChatModeOn, keys("Ctrl+B"), TNorvaHotkeyActionSetting());
    Hotkeys.setActivePreset(Mine);
    Options.setHotkeyOptions(Hotkeys);

    Options.repairHotkeyPresets();
    EXPECT_EQ(Options.getHotkeyOptions().presetNames(), QStringList{Mine}) << "no vocation preset is added";

    // Own binding on a global key stays.
    EXPECT_EQ(boundAction(Options, Mine, ChatModeOff, "Ctrl+L"), QStringLiteral("MyOwnAction"));
    // Logout is bound already (to F11): Ctrl+Q, its global key, stays free.
    EXPECT_EQ(countAction(Options, Mine, ChatModeOff, "Logout"), 1);
    EXPECT_TRUE(boundAction(Options, Mine, ChatModeOff, "Ctrl+Q").isEmpty());
    // Free global shortcuts arrive in both chat modes.
    EXPECT_EQ(boundAction(Options, Mine, ChatModeOff, "Ctrl+F"), QStringLiteral("ToggleFullscreen"));
    EXPECT_EQ(boundAction(Options, Mine, ChatModeOn, "Ctrl+A"), QStringLiteral("SelectAll"));
    EXPECT_EQ(boundAction(Options, Mine, ChatModeOn, "Ctrl+L"), QStringLiteral("Logout"));
    // An empty binding still takes its key.
    EXPECT_TRUE(boundAction(Options, Mine, ChatModeOn, "Ctrl+B").isEmpty());
    // The first own bindings keep their places in front.
    EXPECT_EQ(Options.getHotkeyOptions().presets.at(Mine).modes.at(ChatModeOff).front().keySequence, keys("Ctrl+L"));
}

TEST(HotkeyPresetRepair, RotationKeepsModifiedArrowKeysFree)
{
    // Alt plus an arrow key is a global shortcut (minimap scrolling); with rotation by Alt it turns
    // the character instead, so it is not added.
    for (const bool RotateWithAlt : {true, false})
    {
        TClientOptions Options;
        Options.setBoolOption(EClientOption::rotateWithAlt, RotateWithAlt);
        THotkeyOptions Hotkeys;
        Hotkeys.preset(Mine);
        Options.setHotkeyOptions(Hotkeys);
        Options.repairHotkeyPresets();
        EXPECT_EQ(boundAction(Options, Mine, ChatModeOff, "Alt+Left").isEmpty(), RotateWithAlt) << RotateWithAlt;
        EXPECT_EQ(boundAction(Options, Mine, ChatModeOn, "Alt+Down").isEmpty(), RotateWithAlt) << RotateWithAlt;
        EXPECT_EQ(boundAction(Options, Mine, ChatModeOff, "Alt+D"), QStringLiteral("ShowDefaultChannel"));
    }
}

TEST(HotkeyPresetRepair, BoundWalkingActionIsNotAddedAgain)
{
    TClientOptions Options;
    THotkeyOptions Hotkeys;
    Hotkeys.assignActionSetting(Mine, ChatModeOff, keys("Up"), action("GoNorth"));
    Options.setHotkeyOptions(Hotkeys);
    Options.repairHotkeyPresets();
    EXPECT_EQ(countAction(Options, Mine, ChatModeOff, "GoNorth"), 1);
    EXPECT_TRUE(boundAction(Options, Mine, ChatModeOff, "W").isEmpty());
    EXPECT_EQ(boundAction(Options, Mine, ChatModeOff, "A"), QStringLiteral("GoWest"));
}

TEST(HotkeyPresetRepair, RotationGuardsTheModifiedWalkingKeys)
{
    // B walks north here, so with rotation by Ctrl the combination Ctrl+B turns the character and
    // the global Ctrl+B shortcut must not take it.
    TClientOptions Options;
    Options.setBoolOption(EClientOption::rotateWithCtrl, true);
    THotkeyOptions Hotkeys;
    Hotkeys.assignActionSetting(Mine, ChatModeOff, keys("B"), action("GoNorth"));
    Options.setHotkeyOptions(Hotkeys);
    Options.repairHotkeyPresets();
    // Ctrl+B (ToggleBattlelist) is the Ctrl variant of a walking key: not added.
    EXPECT_TRUE(boundAction(Options, Mine, ChatModeOff, "Ctrl+B").isEmpty());
    EXPECT_EQ(boundAction(Options, Mine, ChatModeOn, "Ctrl+B"), QStringLiteral("ToggleBattlelist"));

    TClientOptions Off;
    Off.setBoolOption(EClientOption::rotateWithCtrl, false);
    Off.setHotkeyOptions(Hotkeys);
    Off.repairHotkeyPresets();
    EXPECT_EQ(boundAction(Off, Mine, ChatModeOff, "Ctrl+B"), QStringLiteral("ToggleBattlelist"));
}

TEST(HotkeyPresetRepair, RunningTwiceAddsNothing)
{
    TClientOptions Options;
    THotkeyOptions Hotkeys;
    Hotkeys.assignActionSetting(Mine, ChatModeOff, keys("F5"), action("Copy"));
    Hotkeys.preset(QStringLiteral("Other"));
    Options.setHotkeyOptions(Hotkeys);
    Options.repairHotkeyPresets();
    const THotkeyOptions Once = Options.getHotkeyOptions();
    Options.repairHotkeyPresets();
    EXPECT_EQ(Options.getHotkeyOptions(), Once);

    TClientOptions Fresh;
    Fresh.repairHotkeyPresets();
    const THotkeyOptions Installed = Fresh.getHotkeyOptions();
    Fresh.repairHotkeyPresets();
    EXPECT_EQ(Fresh.getHotkeyOptions(), Installed);
}

TEST(HotkeyPresetRepair, PresetWithoutAChatModeIsLeftWithoutIt)
{
    TClientOptions Options;
    THotkeyOptions Hotkeys;
    Hotkeys.removeMode(Mine, ChatModeOn);
    Options.setHotkeyOptions(Hotkeys);
    Options.repairHotkeyPresets();
    const THotkeyPreset& Preset = Options.getHotkeyOptions().presets.at(Mine);
    EXPECT_EQ(Preset.modes.count(ChatModeOn), 0u);
    EXPECT_EQ(Preset.modes.at(ChatModeOff).size(), 61u);
}
