#include "input/keyboardshortcuthandler.h"
#include "../network/manualclock.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionsetcurrentchatchannelinputtext.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontrytoequip.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "input/eventfiltermanager.h"
#include "input/gameactionfromhotkeyactionsetting.h"
#include "input/globalshortcutactions.h"
#include "input/keyboardshortcuthandlereventfilter.h"

#include "chat/chatmodemanager.h"
#include "config/clientoptions.h"
#include "shared/clockservice.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::config::EHotkeyUseObjectType;
using norva::config::TNorvaHotkeyActionSetting;
using norva::input::IGameAction;
using norva::input::TKeyboardShortcutHandler;

// Counts the key presses that no filter swallowed.
class TKeyPressCounter : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress)
        {
            ++presses;
            return true;
        }
        return QObject::event(pEvent);
    }
    int presses = 0;
};

TNorvaHotkeyActionSetting actionNamed(const QString& Name)
{
    TNorvaHotkeyActionSetting setting;
    setting.action = Name;
    return setting;
}

TNorvaHotkeyActionSetting chatText(const QString& Text, bool SendAutomatically)
{
    TNorvaHotkeyActionSetting setting;
    setting.chatText = Text;
    setting.sendAutomatically = SendAutomatically;
    return setting;
}

class KeyboardShortcutHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::input::registerGameActionMetaType();
        norva::config::THotkeyOptions hotkeys;
        hotkeys.presets.clear();
        const auto bindOff = [&hotkeys](const char* Keys, const TNorvaHotkeyActionSetting& Setting)
        {
            hotkeys.assignActionSetting(QStringLiteral("Playing"), norva::config::ChatModeOff,
                                        QKeySequence(QString::fromLatin1(Keys)), Setting);
        };
        bindOff("F1", chatText(QStringLiteral("velu"), true));
        bindOff("Ctrl+B", actionNamed(QStringLiteral("ToggleBattlelist")));
        bindOff("Alt+Up", actionNamed(QStringLiteral("MinimapScrollNorth")));
        bindOff("Ctrl+S", actionNamed(QStringLiteral("TakeScreenshot")));
        bindOff("Ctrl+L", actionNamed(QStringLiteral("Logout")));
        bindOff("W", actionNamed(QStringLiteral("GoNorth")));
        bindOff("Return", actionNamed(QStringLiteral("ChatModeTemporaryOn")));
        bindOff("Num+Enter", actionNamed(QStringLiteral("ChatModeTemporaryOn")));
        bindOff("Shift+Backtab", actionNamed(QStringLiteral("PreviousChannel")));
        bindOff("F9", actionNamed(QStringLiteral("NoSuchAction")));
        hotkeys.assignActionSetting(QStringLiteral("Playing"), norva::config::ChatModeOff,
                                    QKeySequence(Qt::ControlModifier), actionNamed(QStringLiteral("Logout")));
        hotkeys.assignActionSetting(QStringLiteral("Playing"), norva::config::ChatModeOn,
                                    QKeySequence(QStringLiteral("Return")),
                                    actionNamed(QStringLiteral("PressEnterInChat")));
        hotkeys.preset(QStringLiteral("Other"));
        hotkeys.preset(QStringLiteral("Spare"));
        hotkeys.currentHotkeySetName = QStringLiteral("Playing");
        Options->setHotkeyOptions(hotkeys);
        Handler = std::make_unique<TKeyboardShortcutHandler>(Options, ChatMode, Clock);
        Published = std::make_unique<QSignalSpy>(Handler.get(), &TKeyboardShortcutHandler::publishGameAction);
        QCoreApplication::instance()->installEventFilter(Handler->getEventFilter());
    }

    void TearDown() override { QCoreApplication::instance()->removeEventFilter(Handler->getEventFilter()); }

    // Presses a key at a given time; true when a filter swallowed the press.
    bool press(int Key, Qt::KeyboardModifiers Modifiers, bool AutoRepeat = false)
    {
        const int before = Receiver.presses;
        QKeyEvent event(QEvent::KeyPress, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&Receiver, &event);
        return Receiver.presses == before;
    }

    std::vector<std::shared_ptr<IGameAction>> takePublished()
    {
        std::vector<std::shared_ptr<IGameAction>> actions;
        for (const QList<QVariant>& arguments : *Published)
        {
            actions.push_back(arguments.at(0).value<std::shared_ptr<IGameAction>>());
        }
        Published->clear();
        return actions;
    }

    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::chat::TChatModeManager> ChatMode = std::make_shared<norva::chat::TChatModeManager>();
    std::shared_ptr<TManualClock> Clock = std::make_shared<TManualClock>();
    std::unique_ptr<TKeyboardShortcutHandler> Handler;
    std::unique_ptr<QSignalSpy> Published;
    TKeyPressCounter Receiver;
};

TEST_F(KeyboardShortcutHandlerTest, AHeldSpellKeyRepeatsAtMostOncePerSecondFromTheFirstRepeatThatPublished)
{
    Clock->set(5000);
    EXPECT_TRUE(press(Qt::Key_F1, Qt::NoModifier));
    // The first press neither checks nor stores a time, so the first repeat always goes out.
    Clock->set(5010);
    EXPECT_TRUE(press(Qt::Key_F1, Qt::NoModifier, true));
    const struct
    {
        ::shared::TMilliseconds at;
        bool consumed;
    } repeats[] = {{5500, false}, {6009, false}, {6010, true}, {6500, false}, {7010, true}};
    for (const auto& repeat : repeats)
    {
        Clock->set(repeat.at);
        EXPECT_EQ(press(Qt::Key_F1, Qt::NoModifier, true), repeat.consumed) << "at " << repeat.at;
    }
    const auto actions = takePublished();
    ASSERT_EQ(actions.size(), 4u);
    const auto text = std::dynamic_pointer_cast<norva::input::TGameActionSetCurrentChatChannelInputText>(actions[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getType(), 67);
    EXPECT_EQ(text->getText(), QStringLiteral("velu"));
    EXPECT_TRUE(text->isSendAutomatically());
    EXPECT_TRUE(text->isToLocalChat()) << "spell words are said in the local chat";
}

TEST_F(KeyboardShortcutHandlerTest, ActionsThatNeverRepeatLetTheRepeatsPass)
{
    EXPECT_TRUE(press(Qt::Key_B, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier, true));
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier, true));
    const auto actions = takePublished();
    ASSERT_EQ(actions.size(), 1u);
    // The table's own instance, published again on every press.
    EXPECT_EQ(actions[0], norva::input::getGlobalShortcutActions().at(QStringLiteral("ToggleBattlelist")));
}

TEST_F(KeyboardShortcutHandlerTest, MinimapScrollingRepeatsEveryMillisecond)
{
    Clock->set(100);
    EXPECT_TRUE(press(Qt::Key_Up, Qt::AltModifier, true));
    EXPECT_FALSE(press(Qt::Key_Up, Qt::AltModifier, true));
    Clock->set(101);
    EXPECT_TRUE(press(Qt::Key_Up, Qt::AltModifier, true));
    const auto actions = takePublished();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], actions[1]);
    EXPECT_EQ(actions[0]->getType(), 92);
}

TEST_F(KeyboardShortcutHandlerTest, WithADialogFocusedOnlyTheScreenshotHotkeyWorks)
{
    Handler->setDialogHasFocus(true);
    EXPECT_FALSE(press(Qt::Key_L, Qt::ControlModifier));
    EXPECT_TRUE(press(Qt::Key_S, Qt::ControlModifier));
    auto actions = takePublished();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->getType(), 264);

    Handler->setDialogHasFocus(false);
    EXPECT_TRUE(press(Qt::Key_L, Qt::ControlModifier));
    actions = takePublished();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->getType(), 66);
}

TEST_F(KeyboardShortcutHandlerTest, KeysWithoutAnActionAndUnboundKeysPass)
{
    // Walking names yield no action, so the movement keys get the press.
    EXPECT_FALSE(press(Qt::Key_W, Qt::NoModifier));
    EXPECT_FALSE(press(Qt::Key_F9, Qt::NoModifier));
    EXPECT_FALSE(press(Qt::Key_F2, Qt::NoModifier));
    // A modifier alone is never looked up, even where a binding holds it.
    EXPECT_FALSE(press(Qt::Key_Control, Qt::ControlModifier));
    // Releases are not hotkeys.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(Handler->getEventFilter()->eventFilter(&Receiver, &release));
    EXPECT_TRUE(takePublished().empty());
}

TEST_F(KeyboardShortcutHandlerTest, KeypadAndShiftTabArriveAsTheirOwnSequences)
{
    EXPECT_TRUE(press(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_FALSE(press(Qt::Key_Enter, Qt::NoModifier));
    EXPECT_TRUE(press(Qt::Key_Backtab, Qt::ShiftModifier));
    const auto actions = takePublished();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->getType(), 228);
    EXPECT_EQ(actions[1]->getType(), 106);
}

TEST_F(KeyboardShortcutHandlerTest, TheChatModeChoosesTheBindings)
{
    EXPECT_TRUE(press(Qt::Key_Return, Qt::NoModifier));
    ChatMode->setChatMode(norva::chat::TChatModeManager::ChatOn);
    EXPECT_TRUE(press(Qt::Key_Return, Qt::NoModifier));
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));
    ChatMode->setChatMode(norva::chat::TChatModeManager::ChatOnForOneMessage);
    EXPECT_TRUE(press(Qt::Key_Return, Qt::NoModifier));
    const auto actions = takePublished();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->getType(), 228);
    EXPECT_EQ(actions[1]->getType(), 61);
    EXPECT_EQ(actions[2]->getType(), 61);
}

TEST_F(KeyboardShortcutHandlerTest, ChangedHotkeyOptionsReplaceTheBindings)
{
    norva::config::THotkeyOptions hotkeys = Options->getHotkeyOptions();
    hotkeys.removeKeySequence(QStringLiteral("Playing"), norva::config::ChatModeOff, QKeySequence("Ctrl+B"));
    hotkeys.assignActionSetting(QStringLiteral("Playing"), norva::config::ChatModeOff, QKeySequence("F5"),
                                actionNamed(QStringLiteral("MinimapCenter")));
    Options->setHotkeyOptions(hotkeys);
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));
    EXPECT_TRUE(press(Qt::Key_F5, Qt::NoModifier));
    EXPECT_EQ(Handler->getActiveBindings().count(QKeySequence("Ctrl+B")), 0u);
}

TEST_F(KeyboardShortcutHandlerTest, SwitchingToANamedPresetAnnouncesOnlyARealSwitch)
{
    const auto switchTo = [this](const char* Name, bool ShowStatusLine)
    {
        Handler->handleGameAction(
            std::make_shared<norva::input::TGameActionTryToSwitchHotkeySet>(QString::fromLatin1(Name), ShowStatusLine));
        return takePublished();
    };
    EXPECT_TRUE(switchTo("Playing", true).empty());
    EXPECT_TRUE(switchTo("Missing", true).empty());
    EXPECT_EQ(Options->getHotkeyOptions().currentHotkeySetName, QStringLiteral("Playing"));

    auto actions = switchTo("Other", true);
    EXPECT_EQ(Options->getHotkeyOptions().currentHotkeySetName, QStringLiteral("Other"));
    ASSERT_EQ(actions.size(), 2u);
    const auto statusLine = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(actions[0]);
    ASSERT_TRUE(statusLine);
    EXPECT_EQ(statusLine->getType(), 97);
    EXPECT_EQ(statusLine->getColor(), QColor(240, 240, 240));
    const auto console = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(actions[1]);
    ASSERT_TRUE(console);
    EXPECT_EQ(console->getType(), 155);
    EXPECT_EQ(console->getText(), statusLine->getText());
    // The new preset's (empty) bindings are active at once.
    EXPECT_TRUE(Handler->getActiveBindings().empty());
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));

    actions = switchTo("Spare", false);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->getType(), 155);

    norva::config::THotkeyOptions hotkeys = Options->getHotkeyOptions();
    hotkeys.autoSwitchHotkeyPreset = false;
    Options->setHotkeyOptions(hotkeys);
    EXPECT_TRUE(switchTo("Playing", true).empty());
    EXPECT_EQ(Options->getHotkeyOptions().currentHotkeySetName, QStringLiteral("Spare"));
}

TEST_F(KeyboardShortcutHandlerTest, NextAndPreviousPresetWalkTheSortedNamesAround)
{
    // Sorted: "Other", "Playing", "Spare"; "Playing" is active.
    const auto step = [this](int32_t Type)
    {
        Handler->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(Type));
        const auto actions = takePublished();
        EXPECT_EQ(actions.size(), 2u);
        return Options->getHotkeyOptions().currentHotkeySetName;
    };
    EXPECT_EQ(step(188), QStringLiteral("Spare"));
    EXPECT_EQ(step(188), QStringLiteral("Other"));
    EXPECT_EQ(step(189), QStringLiteral("Spare"));
    EXPECT_EQ(step(189), QStringLiteral("Playing"));

    // An active name that is no preset: next goes to the first, previous to the second last.
    norva::config::THotkeyOptions hotkeys = Options->getHotkeyOptions();
    hotkeys.currentHotkeySetName = QStringLiteral("Gone");
    Options->setHotkeyOptions(hotkeys);
    EXPECT_EQ(step(188), QStringLiteral("Other"));
    hotkeys.currentHotkeySetName = QStringLiteral("Gone");
    Options->setHotkeyOptions(hotkeys);
    EXPECT_EQ(step(189), QStringLiteral("Playing"));
}

TEST_F(KeyboardShortcutHandlerTest, WithoutPresetsNextAndPreviousDoNothing)
{
    norva::config::THotkeyOptions hotkeys;
    hotkeys.presets.clear();
    hotkeys.currentHotkeySetName.clear();
    Options->setHotkeyOptions(hotkeys);
    Handler->switchToNextHotkeyPreset();
    Handler->switchToPreviousHotkeyPreset();
    EXPECT_TRUE(takePublished().empty());
    EXPECT_TRUE(Options->getHotkeyOptions().presets.empty());
}

TEST_F(KeyboardShortcutHandlerTest, TheEventFilterManagerInstallsTheFilterAndPassesTheDialogFocus)
{
    QCoreApplication::instance()->removeEventFilter(Handler->getEventFilter());
    std::shared_ptr<TKeyboardShortcutHandler> shared(Handler.get(), [](TKeyboardShortcutHandler*) {});
    norva::input::TEventFilterManager manager(shared, nullptr, nullptr);
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));
    manager.setKeyboardShortcutsEnabled(true);
    EXPECT_TRUE(press(Qt::Key_B, Qt::ControlModifier));
    manager.setDialogHasFocus(true);
    EXPECT_TRUE(Handler->hasDialogFocus());
    EXPECT_FALSE(press(Qt::Key_B, Qt::ControlModifier));
    manager.setContextMenuOpen(true);
    EXPECT_FALSE(manager.isKeyboardShortcutFilterInstalled());
}

// Object bindings become actions on an object of a type, at a location the client does not name.
TEST(HotkeyActionSettingGameActionTest, ObjectBindingsByUseType)
{
    const struct
    {
        EHotkeyUseObjectType useType;
        int32_t actionType;
    } cases[] = {{EHotkeyUseObjectType::Use, 3},
                 {EHotkeyUseObjectType::UseOnYourself, 7},
                 {EHotkeyUseObjectType::UseOnTarget, 6},
                 {EHotkeyUseObjectType::SelectUseTarget, 4},
                 {EHotkeyUseObjectType::Equip, 8}};
    for (const auto& entry : cases)
    {
        TNorvaHotkeyActionSetting setting;
        setting.useType = entry.useType;
        setting.setUseObjectWithLiquidType(2874, 7);
        const auto action = norva::input::makeGameActionFromHotkeyActionSetting(setting);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->getType(), entry.actionType);
    }

    TNorvaHotkeyActionSetting setting;
    setting.useType = EHotkeyUseObjectType::SelectUseTarget;
    setting.setUseObjectWithUpgradeTier(3079, 2);
    const auto useWith = std::dynamic_pointer_cast<norva::input::TGameActionUseWith>(
        norva::input::makeGameActionFromHotkeyActionSetting(setting));
    ASSERT_TRUE(useWith);
    EXPECT_EQ(useWith->getLocation()->getContextType(), norva::input::IGameActionContext::LocationUnknown);
    const auto tiered =
        std::dynamic_pointer_cast<norva::input::TUpgradeableObjectApperanceTypeGameActionContext>(useWith->getObject());
    ASSERT_TRUE(tiered);
    EXPECT_EQ(tiered->getAppearanceTypeID(), 3079);
    EXPECT_EQ(tiered->getVariantValue(), 2);
    EXPECT_FALSE(useWith->hasTarget());

    setting.useType = EHotkeyUseObjectType::Equip;
    setting.useEquipSmartMode = true;
    const auto equip = std::dynamic_pointer_cast<norva::input::TGameActionTryToEquip>(
        norva::input::makeGameActionFromHotkeyActionSetting(setting));
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->getObjectTypeID().typeId, 3079);
    EXPECT_EQ(equip->getObjectTypeID().upgradeTier, 2);
    EXPECT_EQ(equip->getObjectTypeID().liquidType, 0);
    EXPECT_TRUE(equip->isSmartMode());

    setting.setUseObjectWithLiquidType(2874, 7);
    setting.useEquipSmartMode = false;
    const auto liquid = std::dynamic_pointer_cast<norva::input::TGameActionTryToEquip>(
        norva::input::makeGameActionFromHotkeyActionSetting(setting));
    ASSERT_TRUE(liquid);
    EXPECT_EQ(liquid->getObjectTypeID().liquidType, 7);
    EXPECT_FALSE(liquid->isSmartMode());
}

TEST(HotkeyActionSettingGameActionTest, ChatTextComesFirstAndEmptySettingsGiveNothing)
{
    TNorvaHotkeyActionSetting setting;
    EXPECT_FALSE(norva::input::makeGameActionFromHotkeyActionSetting(setting));
    setting.useType = static_cast<EHotkeyUseObjectType>(9);
    setting.useObject = 100;
    EXPECT_FALSE(norva::input::makeGameActionFromHotkeyActionSetting(setting));

    setting.action = QStringLiteral("MinimapZoomIn");
    EXPECT_EQ(norva::input::makeGameActionFromHotkeyActionSetting(setting)->getType(), 90);
    setting.chatText = QStringLiteral("hi");
    EXPECT_EQ(norva::input::makeGameActionFromHotkeyActionSetting(setting)->getType(), 67);
}

TEST(HotkeyActionSettingGameActionTest, ChatTextStartingWithSpellWordsIsMarkedAsSpell)
{
    const struct
    {
        const char* text;
        bool spell;
    } cases[] = {{" Velu Dor", true}, {"tracer Bubble", true}, {"velu x", false}, {"hello", false}};
    for (const auto& entry : cases)
    {
        const auto action = std::dynamic_pointer_cast<norva::input::TGameActionSetCurrentChatChannelInputText>(
            norva::input::makeGameActionFromHotkeyActionSetting(chatText(QString::fromLatin1(entry.text), true)));
        ASSERT_TRUE(action) << entry.text;
        EXPECT_EQ(action->isToLocalChat(), entry.spell) << entry.text;
        EXPECT_EQ(action->getText(), QString::fromLatin1(entry.text));
    }
}

} // namespace
} // namespace norva::test
