#include "config/hotkeyoptions.h"
#include "optionstestsupport.h"
#include "support/englishtexts.h"

#include <gtest/gtest.h>

using namespace norva::config;
using norva::test::action;
using norva::test::keys;
using norva::test::Mine;

namespace
{

std::vector<QString> boundKeys(const THotkeyOptions& Options, const QString& Name, quint8 Mode)
{
    std::vector<QString> Keys;
    for (const THotkeyBinding& Binding : Options.presets.at(Name).modes.at(Mode))
    {
        Keys.push_back(Binding.keySequence.toString(QKeySequence::PortableText));
    }
    return Keys;
}

} // namespace

TEST(HotkeyOptions, AssigningAKeyAgainReplacesItAtTheEnd)
{
    THotkeyOptions Options;
    Options.assignActionSetting(Mine, 0, keys("F1"), action("Logout"));
    Options.assignActionSetting(Mine, 0, keys("F2"), action("Copy"));
    Options.assignActionSetting(Mine, 0, keys("F1"), action("ShowPrey"));
    Options.assignActionSetting(Mine, 1, keys("F1"), action("Logout"));
    EXPECT_EQ(boundKeys(Options, Mine, 0), (std::vector<QString>{"F2", "F1"}));
    EXPECT_EQ(Options.presets.at(Mine).modes.at(0).back().actionSetting, action("ShowPrey"));
    EXPECT_EQ(Options.presets.at(Mine).modes.at(1).front().actionSetting, action("Logout"));

    // The unique index ignores a plain insert of a bound key.
    THotkeyBindings& Bindings = Options.preset(Mine).modes[0];
    EXPECT_FALSE(Bindings.push_back(THotkeyBinding{keys("F2"), action("Bugreport")}).second);
    EXPECT_EQ(Bindings.size(), 2u);

    Options.removeKeySequence(Mine, 0, keys("F2"));
    Options.removeKeySequence(QStringLiteral("Other"), 0, keys("F2"));
    EXPECT_EQ(boundKeys(Options, Mine, 0), (std::vector<QString>{"F1"}));
    EXPECT_EQ(Options.presets.count(QStringLiteral("Other")), 0u);
}

TEST(HotkeyOptions, KeysOfAnActionSettingInBindingOrder)
{
    THotkeyOptions Options;
    Options.assignActionSetting(Mine, 0, keys("Ctrl+X"), action("Logout"));
    Options.assignActionSetting(Mine, 0, keys("F3"), action("Copy"));
    Options.assignActionSetting(Mine, 0, keys("A"), action("Logout"));
    EXPECT_EQ(Options.keySequencesForActionSetting(Mine, 0, action("Logout")),
              (std::vector<QKeySequence>{keys("Ctrl+X"), keys("A")}));
    EXPECT_TRUE(Options.keySequencesForActionSetting(Mine, 1, action("Logout")).empty());
    EXPECT_TRUE(Options.keySequencesForActionSetting(QStringLiteral("None"), 0, action("Logout")).empty());
    EXPECT_EQ(Options.presets.size(), 1u);
}

TEST(HotkeyOptions, PresetLookupsAndActivation)
{
    THotkeyOptions Options;
    EXPECT_TRUE(Options.presetByName(QStringLiteral("Unknown")).empty());
    EXPECT_EQ(Options.presetCopy(QStringLiteral("Unknown")).modes.size(), 2u);
    EXPECT_TRUE(Options.presets.empty());

    Options.preset(QStringLiteral("B"));
    Options.setActivePreset(QStringLiteral("C"));
    Options.preset(QStringLiteral("A"));
    EXPECT_EQ(Options.presetNames(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Options.presets.at(QStringLiteral("C")).modes.size(), 2u);
    EXPECT_EQ(Options.activePresetIndex(), 2);

    Options.setActivePresetIndex(-1);
    Options.setActivePresetIndex(3);
    EXPECT_EQ(Options.currentHotkeySetName, QStringLiteral("C"));
    Options.setActivePresetIndex(0);
    EXPECT_EQ(Options.currentHotkeySetName, QStringLiteral("A"));

    EXPECT_EQ(Options.removePreset(QStringLiteral("A")), 1u);
    EXPECT_EQ(Options.removePreset(QStringLiteral("A")), 0u);
    EXPECT_EQ(Options.currentHotkeySetName, QStringLiteral("A"));
    EXPECT_EQ(Options.activePresetIndex(), -1);
    EXPECT_EQ(Options.removeMode(QStringLiteral("B"), 1), 1u);
    EXPECT_EQ(Options.presetByName(QStringLiteral("B")).size(), 1u);
}

TEST(HotkeyOptions, RenameMovesBindingsAndMappings)
{
    THotkeyOptions Options;
    Options.assignActionSetting(QStringLiteral("Old"), 0, keys("F1"), action("Logout"));
    Options.preset(QStringLiteral("Old")).setButtonChatText(1, 2, QStringLiteral("hi"));
    Options.assignActionSetting(QStringLiteral("Target"), 1, keys("F9"), action("Copy"));
    Options.currentHotkeySetName = QStringLiteral("Old");

    const THotkeyPreset Old = Options.presetCopy(QStringLiteral("Old"));
    Options.renamePreset(QStringLiteral("Old"), QStringLiteral("Target"));
    EXPECT_EQ(Options.presetNames(), QStringList{"Target"});
    EXPECT_EQ(Options.presets.at(QStringLiteral("Target")), Old);
    EXPECT_EQ(Options.currentHotkeySetName, QStringLiteral("Old"));

    Options.renamePreset(QStringLiteral("Target"), QStringLiteral("Target"));
    EXPECT_EQ(Options.presets.at(QStringLiteral("Target")), Old) << "renaming onto itself keeps the preset";
    Options.renamePreset(QStringLiteral("Missing"), QStringLiteral("New"));
    EXPECT_EQ(Options.presetNames(), QStringList{"Target"});
}

TEST(HotkeyOptions, EqualityFollowsBindingOrder)
{
    THotkeyOptions First;
    First.assignActionSetting(Mine, 0, keys("F1"), action("A"));
    First.assignActionSetting(Mine, 0, keys("F2"), action("B"));
    THotkeyOptions Second;
    Second.assignActionSetting(Mine, 0, keys("F2"), action("B"));
    Second.assignActionSetting(Mine, 0, keys("F1"), action("A"));
    EXPECT_NE(First, Second);
    Second.setModeBindings(Mine, 0, First.presets.at(Mine).modes.at(0));
    EXPECT_EQ(First, Second);
    Second.showStaticHotkeysFirst = false;
    EXPECT_NE(First, Second);

    TNorvaHotkeyActionSetting Liquid;
    Liquid.setUseObject(10);
    TNorvaHotkeyActionSetting OtherLiquid = Liquid;
    OtherLiquid.liquidType = 3;
    EXPECT_NE(Liquid, OtherLiquid) << "the stored liquid type counts without its flag";
}

TEST(HotkeyOptions, OccupiedKeySequences)
{
    THotkeyOptions Options;
    EXPECT_TRUE(Options.occupiedKeySequences(Mine, 0, false, false, false).empty());
    Options.assignActionSetting(Mine, 0, keys("W"), action("GoNorth"));
    Options.assignActionSetting(Mine, 0, keys("E"), action("GoNorthEast"));
    const std::set<QKeySequence> Expected = {keys("W"),          keys("E"),       keys("Ctrl+W"),   keys("Ctrl+Left"),
                                             keys("Ctrl+Right"), keys("Ctrl+Up"), keys("Ctrl+Down")};
    EXPECT_EQ(Options.occupiedKeySequences(Mine, 0, true, false, false), Expected);
    EXPECT_EQ(Options.occupiedKeySequences(Mine, 0, false, true, true).count(keys("Alt+Shift+W")), 0u);
    EXPECT_EQ(Options.occupiedKeySequences(Mine, 0, false, true, true).count(keys("Alt+W")), 1u);
    EXPECT_EQ(Options.occupiedKeySequences(Mine, 1, false, false, true),
              (std::set<QKeySequence>{keys("Alt+Left"), keys("Alt+Right"), keys("Alt+Up"), keys("Alt+Down")}));

    // The bound keys name what they do; the rotation variants are no binding of their own.
    norva::test::TEnglishTexts Texts;
    Options.assignActionSetting(Mine, 0, keys("F4"), action("TriggerActionButton_2.4"));
    const std::map<QKeySequence, QString> Descriptions = Options.keySequenceDescriptions(Mine, 0);
    EXPECT_EQ(Descriptions.size(), 3u);
    EXPECT_EQ(Descriptions.at(keys("F4")), QStringLiteral("Bottom Action Bar 2, Button 04"));
    EXPECT_EQ(Descriptions.at(keys("W")), action("GoNorth").descriptionText());
    EXPECT_EQ(Descriptions.count(keys("Ctrl+W")), 0u);
    EXPECT_TRUE(Options.keySequenceDescriptions(Mine, 1).empty());
}

TEST(HotkeyOptions, ButtonMappings)
{
    THotkeyPreset Preset;
    TNorvaHotkeyActionSetting Potion;
    Potion.setUseObjectWithLiquidType(266, 7);
    Preset.actionBarMappings[1][1] = Potion;
    Preset.setButtonChatText(1, 1, QStringLiteral("velu dor"));
    const TNorvaHotkeyActionSetting& Chat = Preset.actionBarMappings.at(1).at(1);
    EXPECT_EQ(Chat.chatText, QStringLiteral("velu dor"));
    EXPECT_TRUE(Chat.sendAutomatically);
    EXPECT_EQ(Chat.useObject, 0);
    EXPECT_FALSE(Chat.liquidTypeSet);
    Preset.setButtonChatText(1, 2, QStringLiteral("hello"), false);
    EXPECT_FALSE(Preset.actionBarMappings.at(1).at(2).sendAutomatically);

    Preset.removeButtonMapping(1, 1);
    EXPECT_EQ(Preset.actionBarMappings.at(1).size(), 1u);
    Preset.removeButtonMapping(1, 2);
    EXPECT_EQ(Preset.actionBarMappings.count(1), 0u);
    Preset.removeButtonMapping(4, 2);
    EXPECT_EQ(Preset.actionBarMappings.count(4), 0u);
}

TEST(HotkeyActionSetting, UseObjectAndDescriptions)
{
    norva::test::TEnglishTexts Texts;
    TNorvaHotkeyActionSetting Setting;
    Setting.chatText = QStringLiteral("hi");
    Setting.setUseObjectWithUpgradeTier(3031, 2);
    EXPECT_TRUE(Setting.chatText.isEmpty());
    EXPECT_TRUE(Setting.hasUpgradeTier());
    EXPECT_FALSE(Setting.hasLiquidType());
    Setting.setUseObject(0);
    EXPECT_FALSE(Setting.hasUpgradeTier());
    EXPECT_EQ(Setting.descriptionText(), qtTrId("hotkey_empty"));

    TNorvaHotkeyActionSetting Both;
    Both.chatText = QStringLiteral("velu dor");
    Both.useObject = 268;
    EXPECT_EQ(Both.descriptionText(), QStringLiteral("velu dor"));

    TNorvaHotkeyActionSetting Use;
    Use.setUseObject(268);
    Use.useType = EHotkeyUseObjectType::UseOnYourself;
    EXPECT_EQ(Use.descriptionText(), qtTrId("hotkey_use_object_on_yourself"));
    Use.useType = EHotkeyUseObjectType(7);
    EXPECT_EQ(Use.descriptionText(), QStringLiteral("invalid use object type"));

    // Without a translation the raw action name is shown.
    EXPECT_EQ(action("NoSuchAction").descriptionText(), QStringLiteral("NoSuchAction"));
    // A button is named by its bar's side and number there, as the options name the bars.
    EXPECT_EQ(action("TriggerActionButton_5.3").descriptionText(), QStringLiteral("Left Action Bar 2, Button 03"));
    EXPECT_EQ(action("TriggerActionButton_1.12").descriptionText(), QStringLiteral("Bottom Action Bar 1, Button 12"));
    EXPECT_EQ(action("TriggerActionButton_9.50").descriptionText(), QStringLiteral("Right Action Bar 3, Button 50"));
    EXPECT_EQ(action("TriggerActionButton_5.51").descriptionText(), QStringLiteral("TriggerActionButton_5.51"));
}
