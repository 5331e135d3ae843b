#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptionsjson.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace norva::config;
using norva::input::getDefaultHotkeyOptions;
using norva::input::getDefaultHotkeySets;

namespace
{

bool inKeySequenceOrder(const THotkeyBindings& Bindings)
{
    return std::is_sorted(Bindings.begin(), Bindings.end(),
                          [](const THotkeyBinding& Left, const THotkeyBinding& Right)
                          { return Left.keySequence < Right.keySequence; });
}

QString actionOf(const THotkeyBindings& Bindings, const char* Keys)
{
    const auto& ByKey = Bindings.get<TByKeySequence>();
    const auto Found = ByKey.find(QKeySequence::fromString(QString::fromLatin1(Keys), QKeySequence::NativeText));
    return Found == ByKey.end() ? QString() : Found->actionSetting.action;
}

} // namespace

TEST(DefaultHotkeys, GlobalShortcuts)
{
    const THotkeyModes Global = getDefaultHotkeySets(GlobalShortcutsPresetName);
    ASSERT_EQ(Global.size(), 2u);
    const THotkeyBindings& Off = Global.at(ChatModeOff);
    const THotkeyBindings& On = Global.at(ChatModeOn);
    EXPECT_EQ(Off.size(), 61u);
    EXPECT_EQ(On.size(), 52u);
    EXPECT_TRUE(inKeySequenceOrder(Off));
    EXPECT_TRUE(inKeySequenceOrder(On));
    EXPECT_TRUE(std::all_of(Off.begin(), Off.end(),
                            [](const THotkeyBinding& Binding)
                            {
                                return !Binding.actionSetting.action.isEmpty() &&
                                       Binding.actionSetting.chatText.isEmpty() && Binding.actionSetting.useObject == 0;
                            }));

    EXPECT_EQ(actionOf(Off, "Return"), QStringLiteral("ChatModeTemporaryOn"));
    EXPECT_EQ(actionOf(On, "Return"), QStringLiteral("PressEnterInChat"));
    EXPECT_EQ(actionOf(On, "Num+Enter"), QStringLiteral("PressEnterInChat"));
    EXPECT_EQ(actionOf(Off, "W"), QStringLiteral("GoNorth"));
    EXPECT_TRUE(actionOf(On, "W").isEmpty());
    EXPECT_TRUE(actionOf(On, "Space").isEmpty());
    EXPECT_EQ(actionOf(On, "Ctrl+A"), QStringLiteral("SelectAll"));
    EXPECT_TRUE(actionOf(Off, "Ctrl+A").isEmpty());
    EXPECT_EQ(actionOf(Off, "Shift+Backtab"), QStringLiteral("PreviousChannel"));
    EXPECT_EQ(actionOf(Off, "F12"), QStringLiteral("TriggerActionButton_1.12"));
    EXPECT_EQ(actionOf(On, "Alt+Return"), QStringLiteral("ToggleFullscreen"));
    EXPECT_TRUE(getDefaultHotkeyOptions(GlobalShortcutsPresetName).actionBarMappings.empty());
}

TEST(DefaultHotkeys, VocationPresetsCarryTheGlobalShortcuts)
{
    const THotkeyModes Global = getDefaultHotkeySets(GlobalShortcutsPresetName);
    struct TCase
    {
        QString Name;
        std::vector<QString> ChatTexts;
    };
    const TCase Cases[] = {
        {KnightPresetName, {"velu lim sar"}},
        {PaladinPresetName, {"velu lim", "miran lim ast"}},
        {DruidPresetName, {"velu lim", "kastor lim geo", "miran lim cryo vent"}},
        {SorcererPresetName, {"velu lim", "kastor lim zap", "miran lim pyr vent"}},
    };
    for (const TCase& Case : Cases)
    {
        const THotkeyPreset Preset = getDefaultHotkeyOptions(Case.Name);
        EXPECT_EQ(Preset.modes, Global) << Case.Name.toStdString();
        ASSERT_EQ(Preset.actionBarMappings.size(), 1u);
        const auto& Bar = Preset.actionBarMappings.at(1);
        ASSERT_EQ(Bar.size(), 2 + Case.ChatTexts.size()) << Case.Name.toStdString();
        EXPECT_EQ(Bar.at(1).useObject, 7876);
        EXPECT_EQ(Bar.at(1).useType, EHotkeyUseObjectType::UseOnYourself);
        EXPECT_EQ(Bar.at(2).useObject, 268);
        for (std::size_t Index = 0; Index < Case.ChatTexts.size(); ++Index)
        {
            const TNorvaHotkeyActionSetting& Chat = Bar.at(int(Index) + 3);
            EXPECT_EQ(Chat.chatText, Case.ChatTexts[Index]);
            EXPECT_TRUE(Chat.sendAutomatically);
        }
    }
    EXPECT_EQ(DefaultHotkeySetName, KnightPresetName);
}

TEST(DefaultHotkeys, UnknownNameGivesAnEmptyPreset)
{
    const THotkeyPreset Unknown = getDefaultHotkeyOptions(QStringLiteral("Unknown"));
    EXPECT_EQ(Unknown, THotkeyPreset());
    EXPECT_EQ(Unknown.modes.size(), 2u);
}

TEST(DefaultHotkeys, GlobalBindingReplacesAVocationBindingOfTheSameKey)
{
    const THotkeyOptions Built = norva::input::buildDefaultHotkeyOptions(QStringLiteral(R"({"hotkeySets": {
        "GlobalShortcuts": {"chatOff": [{"keysequence": "F2", "actionsetting": {"action": "Global2"}},
                                        {"keysequence": "F1", "actionsetting": {"action": "Global1"}}]},
        "Knight": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Own1"}},
                               {"keysequence": "F9", "actionsetting": {"action": "Own9"}}]}
    }})"));
    std::vector<QString> Order;
    for (const THotkeyBinding& Binding : Built.presets.at(KnightPresetName).modes.at(ChatModeOff))
    {
        Order.push_back(Binding.keySequence.toString() + QLatin1Char('=') + Binding.actionSetting.action);
    }
    EXPECT_EQ(Order, (std::vector<QString>{"F9=Own9", "F1=Global1", "F2=Global2"}));
    EXPECT_EQ(Built.presets.at(PaladinPresetName).modes.at(ChatModeOff).size(), 2u);
}

TEST(DefaultHotkeys, ParseErrorIsReported)
{
    try
    {
        norva::input::buildDefaultHotkeyOptions(QStringLiteral("{\"hotkeySets\": "));
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "Json parse error for global shortcuts");
    }
}
