#include "chat/chatmodemanager.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionswitchchatmode.h"
#include "input/actions/gameactiontype.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

using norva::chat::TChatModeManager;

std::shared_ptr<norva::input::IGameAction> switchTo(int ChatMode)
{
    return std::make_shared<norva::input::TGameActionSwitchChatMode>(ChatMode);
}

TEST(ChatModeManagerTest, StartsWithTheChatOff)
{
    TChatModeManager Manager;
    EXPECT_EQ(Manager.getChatMode(), 0);
}

TEST(ChatModeManagerTest, EveryOperationMovesBetweenTheThreeModesAsDefined)
{
    struct TCase
    {
        std::string name;
        int startMode;
        std::function<void(TChatModeManager&)> operation;
        int expectedMode;
    };
    const auto toggle = [](TChatModeManager& Manager) { Manager.toggleChatMode(); };
    const auto leave = [](TChatModeManager& Manager) { Manager.leaveTemporaryChatMode(); };
    const auto switchOn = [](TChatModeManager& Manager) { Manager.switchChatOnFromOff(); };
    const auto disconnect = [](TChatModeManager& Manager) { Manager.onCurrentGamesessionDisconnected(); };
    const auto action = [](int Wanted)
    { return [Wanted](TChatModeManager& Manager) { Manager.handleGameAction(switchTo(Wanted)); }; };
    const std::vector<TCase> Cases = {
        {"toggle off", 0, toggle, 1},
        {"toggle on", 1, toggle, 0},
        {"toggle on for one message", 2, toggle, 0},
        {"leave temporary while on for one message", 2, leave, 0},
        {"leave temporary while on", 1, leave, 1},
        {"leave temporary while off", 0, leave, 0},
        {"switch on from off", 0, switchOn, 1},
        {"switch on while on for one message", 2, switchOn, 2},
        {"switch on while on", 1, switchOn, 1},
        {"disconnect while on for one message", 2, disconnect, 0},
        {"disconnect while on", 1, disconnect, 1},
        {"disconnect while off", 0, disconnect, 0},
        {"action wants off while on", 1, action(0), 0},
        {"action wants off while on for one message", 2, action(0), 0},
        {"action wants on while off", 0, action(1), 1},
        {"action wants on while on for one message", 2, action(1), 1},
        {"action wants one message while off", 0, action(2), 2},
        {"action wants one message while on", 1, action(2), 1},
        {"action wants an unknown mode", 1, action(3), 1},
        {"action wants a negative mode", 2, action(-1), 2},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TChatModeManager Manager;
        Manager.setChatMode(Case.startMode);
        QSignalSpy Spy(&Manager, &TChatModeManager::chatModeChanged);
        Case.operation(Manager);
        EXPECT_EQ(Manager.getChatMode(), Case.expectedMode);
        // The signal tells of a change and of nothing else.
        EXPECT_EQ(Spy.count(), Case.startMode != Case.expectedMode ? 1 : 0);
    }
}

TEST(ChatModeManagerTest, SettingTheCurrentModeEmitsNothing)
{
    TChatModeManager Manager;
    QSignalSpy Spy(&Manager, &TChatModeManager::chatModeChanged);
    Manager.setChatMode(0);
    EXPECT_EQ(Spy.count(), 0);
    Manager.setChatMode(2);
    Manager.setChatMode(2);
    EXPECT_EQ(Spy.count(), 1);
    EXPECT_EQ(Manager.getChatMode(), 2);
}

TEST(ChatModeManagerTest, IgnoresEveryActionButTheChatModeSwitch)
{
    TChatModeManager Manager;
    QSignalSpy Spy(&Manager, &TChatModeManager::chatModeChanged);
    Manager.handleGameAction(nullptr);
    // The "press Enter in chat" action, and a bare action that only claims the switch's type.
    Manager.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(61));
    Manager.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::SwitchChatMode));
    EXPECT_EQ(Manager.getChatMode(), 0);
    EXPECT_EQ(Spy.count(), 0);

    Manager.handleGameAction(switchTo(1));
    EXPECT_EQ(Manager.getChatMode(), 1);
}

TEST(ChatModeManagerTest, SwitchActionsArriveThroughAQueuedSlotCall)
{
    // Routers may deliver actions queued: the slot must be reachable through the meta-object.
    norva::input::registerGameActionMetaType();
    TChatModeManager Manager;
    ASSERT_TRUE(QMetaObject::invokeMethod(&Manager, "handleGameAction", Qt::QueuedConnection,
                                          Q_ARG(std::shared_ptr<norva::input::IGameAction>, switchTo(2))));
    EXPECT_EQ(Manager.getChatMode(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Manager.getChatMode(), 2);
}

} // namespace
} // namespace norva::test
