#include "input/eventfiltermanager.h"
#include "input/discardallkeyboardinputandsignalescapepressedeventfilter.h"
#include "input/ikeyboardshortcutfilterowner.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/recordkeyboardshortcuthandler.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::input::TEventFilterManager;
using norva::input::TKeyboardStatusStorage;
using norva::input::TKeyEventHandler;
using norva::input::TRecordKeyboardShortcutHandler;

// Stands in for the hotkey handler: its filter counts the key presses it sees and lets them pass.
class TCountingShortcutOwner : public norva::input::IKeyboardShortcutFilterOwner
{
public:
    class TFilter : public QObject
    {
    public:
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            presses += pEvent->type() == QEvent::KeyPress ? 1 : 0;
            return false;
        }
        int presses = 0;
    };

    QObject* getEventFilter() const override { return &filter; }
    void setDialogHasFocus(bool DialogHasFocus) override { dialogHasFocus = DialogHasFocus; }

    mutable TFilter filter;
    bool dialogHasFocus = false;
};

// What reaches a focused item: the key events and mouse events that no filter swallowed.
class TFocusedReceiver : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        switch (pEvent->type())
        {
        case QEvent::KeyPress:
            ++presses;
            break;
        case QEvent::KeyRelease:
            ++releases;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        {
            const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            mouseEvents.push_back(
                {pMouse->type(), pMouse->button(), pMouse->buttons(), pMouse->localPos(), pMouse->modifiers()});
            break;
        }
        default:
            return QObject::event(pEvent);
        }
        return true;
    }

    struct TMouseRecord
    {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        QPointF position;
        Qt::KeyboardModifiers modifiers;
    };
    int presses = 0;
    int releases = 0;
    std::vector<TMouseRecord> mouseEvents;
};

class EventFilterManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Storage = std::make_shared<TKeyboardStatusStorage>();
        Storage->setTrackedKeys({{Qt::Key_Up, false}});
        Manager =
            std::make_unique<TEventFilterManager>(Shortcuts, std::make_shared<TKeyEventHandler>(Storage), Recorder);
    }

    void press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, bool AutoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&Receiver, &event);
    }

    void release(int Key)
    {
        QKeyEvent event(QEvent::KeyRelease, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(&Receiver, &event);
    }

    void enterWorld()
    {
        Manager->setKeyboardShortcutsEnabled(true);
        Manager->setKeyEventHandlingEnabled(true);
    }

    TFocusedReceiver Receiver;
    std::shared_ptr<TCountingShortcutOwner> Shortcuts = std::make_shared<TCountingShortcutOwner>();
    std::shared_ptr<TRecordKeyboardShortcutHandler> Recorder = std::make_shared<TRecordKeyboardShortcutHandler>();
    std::shared_ptr<TKeyboardStatusStorage> Storage;
    std::unique_ptr<TEventFilterManager> Manager;
};

TEST_F(EventFilterManagerTest, EnteringTheWorldInstallsHotkeysAndWalkingAndLeavingRemovesBoth)
{
    press(Qt::Key_Up);
    EXPECT_EQ(Shortcuts->filter.presses, 0);
    EXPECT_TRUE(Storage->getHeldKeys().empty());

    enterWorld();
    press(Qt::Key_Up);
    EXPECT_EQ(Shortcuts->filter.presses, 1);
    EXPECT_TRUE(Storage->isKeyPressed(Qt::Key_Up, false));
    EXPECT_EQ(Receiver.presses, 2);

    // Removing the key handler forgets the held key, whose release it would no longer see.
    Manager->setKeyboardShortcutsEnabled(false);
    Manager->setKeyEventHandlingEnabled(false);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    press(Qt::Key_Up);
    EXPECT_EQ(Shortcuts->filter.presses, 1);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
}

TEST_F(EventFilterManagerTest, AContextMenuSwallowsKeyPressesAndReportsEscape)
{
    enterWorld();
    press(Qt::Key_Up);
    Manager->setContextMenuOpen(true);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    EXPECT_FALSE(Manager->isKeyboardShortcutFilterInstalled());
    EXPECT_FALSE(Manager->isKeyEventHandlerInstalled());

    QSignalSpy escape(Manager->getEscapeFilter(),
                      &norva::input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
    const int pressesBefore = Receiver.presses;
    press(Qt::Key_A);
    press(Qt::Key_Escape);
    release(Qt::Key_A);
    EXPECT_EQ(escape.count(), 1);
    EXPECT_EQ(Receiver.presses, pressesBefore);
    EXPECT_EQ(Receiver.releases, 1);
    EXPECT_EQ(Shortcuts->filter.presses, 1);

    Manager->setContextMenuOpen(false);
    press(Qt::Key_A);
    EXPECT_EQ(Receiver.presses, pressesBefore + 1);
    EXPECT_FALSE(Manager->isEscapeFilterInstalled());

    // The tutorial overlay covers the keyboard the same way.
    Manager->setTutorialOverlayActive(true);
    press(Qt::Key_Escape);
    EXPECT_EQ(escape.count(), 2);
    EXPECT_FALSE(Manager->isKeyboardShortcutFilterInstalled());
}

TEST_F(EventFilterManagerTest, ADialogKeepsRestrictedHotkeysAndStopsWalking)
{
    enterWorld();
    Manager->setDialogHasFocus(true);
    EXPECT_TRUE(Shortcuts->dialogHasFocus);
    press(Qt::Key_Up);
    EXPECT_EQ(Shortcuts->filter.presses, 1);
    EXPECT_TRUE(Storage->getHeldKeys().empty());

    Manager->setDialogHasFocus(false);
    EXPECT_FALSE(Shortcuts->dialogHasFocus);
    press(Qt::Key_Up);
    EXPECT_TRUE(Storage->isKeyPressed(Qt::Key_Up, false));
}

TEST_F(EventFilterManagerTest, RecordingTakesEveryKeyPress)
{
    enterWorld();
    Manager->setShortcutRecordingActive(true);
    QSignalSpy recorded(Manager.get(), &TEventFilterManager::keyboardShortcutRecorded);

    press(Qt::Key_Escape);
    press(Qt::Key_Control);
    press(Qt::Key_F5, Qt::ShiftModifier | Qt::KeypadModifier);
    press(Qt::Key_F5, Qt::ShiftModifier, true);
    press(Qt::Key_unknown);
    ASSERT_EQ(recorded.count(), 3);
    EXPECT_EQ(recorded.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(recorded.at(1).at(0).value<QKeySequence>(), QKeySequence(Qt::ControlModifier));
    EXPECT_EQ(recorded.at(2).at(0).value<QKeySequence>(),
              QKeySequence(Qt::Key_F5 | Qt::ShiftModifier | Qt::KeypadModifier));
    // Only the unknown key got through; neither hotkeys nor walking saw anything.
    EXPECT_EQ(Receiver.presses, 1);
    EXPECT_EQ(Shortcuts->filter.presses, 0);
    EXPECT_TRUE(Storage->getHeldKeys().empty());

    // Recording under an open context menu: none of these filters acts.
    Manager->setContextMenuOpen(true);
    press(Qt::Key_B);
    EXPECT_EQ(recorded.count(), 3);
    EXPECT_EQ(Receiver.presses, 2);
    EXPECT_FALSE(Manager->isEscapeFilterInstalled());
}

TEST_F(EventFilterManagerTest, TheGameWindowStripsMiddleAndExtraMouseButtons)
{
    Manager->setGameWindowActive(true);
    const QPointF position(12.5, 30);
    QMouseEvent middlePress(QEvent::MouseButtonPress, position, position, position, Qt::MiddleButton, Qt::MiddleButton,
                            Qt::ShiftModifier);
    QCoreApplication::sendEvent(&Receiver, &middlePress);
    QMouseEvent leftWithMiddle(QEvent::MouseButtonPress, position, position, position, Qt::LeftButton,
                               Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Receiver, &leftWithMiddle);
    QMouseEvent rightMove(QEvent::MouseMove, position, position, position, Qt::NoButton, Qt::RightButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(&Receiver, &rightMove);
    // Only the plain move arrived at once; the stripped copies come on the next turn.
    ASSERT_EQ(Receiver.mouseEvents.size(), 1u);
    QCoreApplication::sendPostedEvents(&Receiver);
    ASSERT_EQ(Receiver.mouseEvents.size(), 3u);
    EXPECT_EQ(Receiver.mouseEvents[1].type, QEvent::MouseButtonPress);
    EXPECT_EQ(Receiver.mouseEvents[1].button, Qt::NoButton);
    EXPECT_EQ(Receiver.mouseEvents[1].buttons, Qt::NoButton);
    EXPECT_EQ(Receiver.mouseEvents[1].position, position);
    EXPECT_EQ(Receiver.mouseEvents[1].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(Receiver.mouseEvents[2].button, Qt::LeftButton);
    EXPECT_EQ(Receiver.mouseEvents[2].buttons, Qt::LeftButton);

    Manager->setGameWindowActive(false);
    QCoreApplication::sendEvent(&Receiver, &middlePress);
    ASSERT_EQ(Receiver.mouseEvents.size(), 4u);
    EXPECT_EQ(Receiver.mouseEvents[3].button, Qt::MiddleButton);
}

TEST_F(EventFilterManagerTest, DestroyingTheManagerLeavesNoFilterInstalled)
{
    enterWorld();
    Manager->setGameWindowActive(true);
    Manager.reset();
    press(Qt::Key_Up);
    EXPECT_EQ(Shortcuts->filter.presses, 0);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
}

} // namespace
} // namespace norva::test
