#include "input/globalshortcutactions.h"
#include "input/actions/gameactionactionbuttontriggered.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionsetcombatmode.h"
#include "input/actions/gameactionswitchchatmode.h"
#include "input/actions/gameactiontoggleactionbar.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "input/hotkeynamehelpers.h"

#include "chat/chatchannelidentifier.h"
#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyactionsetting.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <set>

namespace norva::test
{
namespace
{

using norva::input::getGlobalShortcutActions;
using norva::input::IGameAction;

std::shared_ptr<IGameAction> lookUp(const char* Name)
{
    const auto& actions = getGlobalShortcutActions();
    const auto found = actions.find(QString::fromLatin1(Name));
    return found == actions.end() ? nullptr : found->second;
}

TEST(GlobalShortcutActionsTest, ActionButtonNamesCoverNineBarsOfFiftyButtons)
{
    const auto last =
        std::dynamic_pointer_cast<norva::input::TGameActionActionButtonTriggered>(lookUp("TriggerActionButton_9.50"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getActionBar(), 9);
    EXPECT_EQ(last->getActionButton(), 50);
    const auto first =
        std::dynamic_pointer_cast<norva::input::TGameActionActionButtonTriggered>(lookUp("TriggerActionButton_1.1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getActionBar(), 1);
    EXPECT_EQ(first->getActionButton(), 1);
    for (const char* missing : {"TriggerActionButton_10.1", "TriggerActionButton_1.51", "TriggerActionButton_0.1",
                                "TriggerActionButton_1.0", "TriggerActionButton_01.1"})
    {
        EXPECT_EQ(getGlobalShortcutActions().count(QString::fromLatin1(missing)), 0u) << missing;
    }
}

TEST(GlobalShortcutActionsTest, WalkingNamesAreFoundWithoutAnActionAndNamesAreCaseSensitive)
{
    for (const char* walking :
         {"GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"})
    {
        const auto found = getGlobalShortcutActions().find(QString::fromLatin1(walking));
        ASSERT_NE(found, getGlobalShortcutActions().end()) << walking;
        EXPECT_FALSE(found->second) << walking;
    }
    EXPECT_TRUE(lookUp("ToggleBattlelist"));
    EXPECT_EQ(getGlobalShortcutActions().count(QStringLiteral("togglebattlelist")), 0u);
    // One shared instance per name.
    EXPECT_EQ(lookUp("MinimapZoomIn"), lookUp("MinimapZoomIn"));
    EXPECT_NE(lookUp("MinimapZoomIn"), lookUp("MinimapZoomOut"));
}

TEST(GlobalShortcutActionsTest, NamedEntriesCarryTheirPayloads)
{
    const struct
    {
        const char* name;
        int32_t type;
    } types[] = {{"ToggleBattlelist", 70},
                 {"OpenSecondaryBattleList", 72},
                 {"ToggleMounted", 64},
                 {"RequestOutfitsFromServer", 100},
                 {"StopPlayer", 190},
                 {"MinimapZoomIn", 90},
                 {"MinimapZoomOut", 91},
                 {"MinimapScrollWest", 95},
                 {"MinimapScrollEast", 93},
                 {"Copy", 138},
                 {"ShowIgnorelist", 152},
                 {"NextHotkeyPreset", 188},
                 {"PreviousHotkeyPreset", 189},
                 {"ToggleFPSLagIndicator", 162},
                 {"PressEnterInChat", 61},
                 {"ToggleRightActionBars", 231},
                 {"TakeScreenshot", 264},
                 {"FriendList", 280},
                 {"OpenExaltationForgeDialog", 287},
                 {"OpenRewardWall", 234},
                 {"ShowCompendium", 224}};
    for (const auto& entry : types)
    {
        const auto action = lookUp(entry.name);
        ASSERT_TRUE(action) << entry.name;
        EXPECT_EQ(action->getType(), entry.type) << entry.name;
    }
    EXPECT_TRUE(lookUp("TakeScreenshot")->isManualScreenshot());
    EXPECT_FALSE(lookUp("Logout")->isManualScreenshot());

    const auto widget =
        std::dynamic_pointer_cast<norva::input::TGameActionToggleWidget>(lookUp("ToggleXPAnalyserWidget"));
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->getWidgetType(), 13);
    EXPECT_EQ(widget->getSidebarID(), 255);
    const auto logout = std::dynamic_pointer_cast<norva::input::TGameActionQuitGame>(lookUp("Logout"));
    ASSERT_TRUE(logout);
    EXPECT_TRUE(logout->isFromLogoutHotkey());
    const auto options =
        std::dynamic_pointer_cast<norva::input::TGameActionOpenOptionsMenuDialog>(lookUp("ShowOptions"));
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->isShowHotkeys());
    const auto defensive =
        std::dynamic_pointer_cast<norva::input::TGameActionSetCombatMode>(lookUp("SetCombatModeDefensive"));
    ASSERT_TRUE(defensive);
    EXPECT_EQ(defensive->getCombatMode(), 3);
    const auto chat = std::dynamic_pointer_cast<norva::input::TGameActionSwitchChatMode>(lookUp("ChatModeTemporaryOn"));
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->getChatMode(), 2);
    const auto charms = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(lookUp("ShowCharms"));
    ASSERT_TRUE(charms);
    EXPECT_EQ(charms->getTab(), 3);
    EXPECT_EQ(charms->getObjectTypeID(), 0);
    EXPECT_FALSE(charms->getMapCoordinate().has_value());
}

// Each single-bar toggle names the bar its show option shows: bottom 1 to 3, left 4 to 6, right 7 to 9.
TEST(GlobalShortcutActionsTest, SingleActionBarTogglesNameTheirBar)
{
    const struct
    {
        const char* name;
        int bar;
    } bars[] = {{"ToggleActionBar1", 1},      {"ToggleActionBar2", 2},      {"ToggleActionBar3", 3},
                {"ToggleLeftActionBar1", 4},  {"ToggleLeftActionBar2", 5},  {"ToggleLeftActionBar3", 6},
                {"ToggleRightActionBar1", 7}, {"ToggleRightActionBar2", 8}, {"ToggleRightActionBar3", 9}};
    for (const auto& entry : bars)
    {
        const auto toggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleActionBar>(lookUp(entry.name));
        ASSERT_TRUE(toggle) << entry.name;
        EXPECT_EQ(toggle->getType(), norva::input::GameActionType::ToggleActionBar) << entry.name;
        EXPECT_EQ(toggle->getActionBarID(), entry.bar) << entry.name;
    }
}

// Every action name of the built-in default hotkeys is in the table: Ctrl+T opens the help
// channel and Alt+D shows the local chat.
TEST(GlobalShortcutActionsTest, TheBuiltInDefaultHotkeysNameKnownActions)
{
    const auto modes = norva::input::getDefaultHotkeySets(norva::config::GlobalShortcutsPresetName);
    ASSERT_FALSE(modes.empty());
    for (const auto& [chatMode, bindings] : modes)
    {
        ASSERT_FALSE(bindings.empty());
        for (const auto& binding : bindings)
        {
            const QString& name = binding.actionSetting.action;
            if (name.isEmpty())
            {
                continue;
            }
            EXPECT_EQ(getGlobalShortcutActions().count(name), 1u)
                << name.toStdString() << " on " << binding.keySequence.toString().toStdString();
        }
    }
    EXPECT_TRUE(lookUp("ToggleSpellListWidget"));

    const struct
    {
        const char* name;
        QString channel;
    } channels[] = {{"OpenHelpChannel", norva::chat::THelpChannelIdentifier().getDisplayName()},
                    {"ShowDefaultChannel", norva::chat::TLocalChatChannelIdentifier().getDisplayName()},
                    {"OpenServerChannel", norva::chat::TServerLogChannelIdentifier().getDisplayName()},
                    {"OpenNPCChannel", norva::chat::TNpcChatChannelIdentifier().getDisplayName()},
                    {"OpenLootChannel", norva::chat::TLootChannelIdentifier().getDisplayName()}};
    for (const auto& entry : channels)
    {
        const auto open = std::dynamic_pointer_cast<norva::input::TGameActionChatChannel>(lookUp(entry.name));
        ASSERT_TRUE(open) << entry.name;
        EXPECT_EQ(open->getType(), norva::input::GameActionType::OpenChatChannel) << entry.name;
        ASSERT_TRUE(open->getIdentifier()) << entry.name;
        EXPECT_EQ(open->getIdentifier()->getDisplayName(), entry.channel) << entry.name;
    }
    const auto help = std::dynamic_pointer_cast<norva::chat::TChannelIDChatChannelIdentifier>(
        std::dynamic_pointer_cast<norva::input::TGameActionChatChannel>(lookUp("OpenHelpChannel"))->getIdentifier());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->getChannelId(), norva::chat::THelpChannelIdentifier::HelpChannelId);
}

TEST(HotkeyNameHelpersTest, ActionButtonNamesKeySequenceTextsAndMovementActions)
{
    EXPECT_EQ(norva::input::makeTriggerActionButtonActionName(2, 10), QStringLiteral("TriggerActionButton_2.10"));
    EXPECT_EQ(norva::input::makeTriggerActionButtonActionName(255, 0), QStringLiteral("TriggerActionButton_255.0"));

    const struct
    {
        const char* text;
        const char* normalized;
    } texts[] = {{"Shift+Backtab", "Shift+Tab"},
                 {"Tab", "Tab"},
                 {"Ctrl+Backtab, Backtab", "Ctrl+Tab, Tab"},
                 {"backtab", "backtab"},
                 {"", ""}};
    for (const auto& entry : texts)
    {
        EXPECT_EQ(norva::input::normalizeKeySequenceText(QString::fromLatin1(entry.text)),
                  QString::fromLatin1(entry.normalized));
    }
    EXPECT_EQ(norva::input::normalizeKeySequenceText(QKeySequence(Qt::SHIFT | Qt::Key_Backtab).toString()),
              QStringLiteral("Shift+Tab"));

    const struct
    {
        const char* action;
        bool movement;
    } actions[] = {{"GoNorth", true}, {"GoSouthEast", true}, {"StopPlayer", true}, {"ChatModeOn", false},
                   {"", false},       {"gonorth", false},    {"GoNorthX", false}};
    for (const auto& entry : actions)
    {
        norva::config::TNorvaHotkeyActionSetting setting;
        setting.action = QString::fromLatin1(entry.action);
        EXPECT_EQ(norva::input::isMovementAction(setting), entry.movement) << entry.action;
    }
}

} // namespace
} // namespace norva::test
