#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{
namespace
{

using norva::input::TKeyboardKey;
using norva::input::TKeyboardKeys;
using norva::input::TKeyboardStatusStorage;
using norva::input::TKeyEventHandler;

// The storage fed by a key event handler installed on the application, and a plain object that
// receives the key events, as a focused item would.
class KeyboardStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Storage = std::make_shared<TKeyboardStatusStorage>();
        Handler = std::make_shared<TKeyEventHandler>(Storage);
        QCoreApplication::instance()->installEventFilter(Handler.get());
        Storage->setTrackedKeys({{Qt::Key_Up, false},
                                 {Qt::Key_Left, false},
                                 {Qt::Key_Home, true},
                                 {Qt::Key_Control, false},
                                 {Qt::Key_W, false}});
    }

    void TearDown() override { QCoreApplication::instance()->removeEventFilter(Handler.get()); }

    void press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, bool AutoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&Receiver, &event);
    }

    void release(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, bool AutoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&Receiver, &event);
    }

    QObject Receiver;
    std::shared_ptr<TKeyboardStatusStorage> Storage;
    std::shared_ptr<TKeyEventHandler> Handler;
};

TEST_F(KeyboardStatusTest, ANewKeyReplacesTheHeldOneAndAnyReleaseEmptiesTheRecord)
{
    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    press(Qt::Key_Up);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Up, false}}));
    press(Qt::Key_Left);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Left, false}}));
    EXPECT_FALSE(Storage->isKeyPressed(Qt::Key_Up, false));
    EXPECT_EQ(changed.count(), 2);

    // Up is still physically down, but only its next press records it again.
    release(Qt::Key_Left);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    EXPECT_EQ(changed.count(), 3);
    release(Qt::Key_Up);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(KeyboardStatusTest, ModifiersAreRecordedAfterTheKeyAndAModifierPressAloneReplacesTheKey)
{
    press(Qt::Key_Up);
    // As from a keyboard: the event of the Ctrl press itself reports Ctrl held.
    press(Qt::Key_Control);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Control, false}}));

    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier, true);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Up, false},
                                                     {Qt::Key_Control, false},
                                                     {Qt::Key_Alt, false},
                                                     {Qt::Key_Shift, false},
                                                     {Qt::Key_Meta, false}}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Storage->lastPressedKeyOf({{Qt::Key_Up, false}, {Qt::Key_Control, false}}),
              (TKeyboardKey{Qt::Key_Control, false}));
    EXPECT_EQ(Storage->lastPressedKeyOf({{Qt::Key_Up, false}}), (TKeyboardKey{Qt::Key_Up, false}));
    EXPECT_FALSE(Storage->lastPressedKeyOf({{Qt::Key_Left, false}}).has_value());
    EXPECT_FALSE(Storage->lastPressedKeyOf({}).has_value());

    // Releasing the modifier, a recorded key, empties the whole record.
    release(Qt::Key_Control);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
}

TEST_F(KeyboardStatusTest, UntrackedKeysAndRepeatedReleasesChangeNothing)
{
    press(Qt::Key_Up);
    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    press(Qt::Key_Right);
    release(Qt::Key_Left);
    release(Qt::Key_Up, Qt::NoModifier, true);
    // A repeated press rebuilds the same record: no signal.
    press(Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Up, false}}));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(KeyboardStatusTest, KeypadArrowsCountAsArrowsAndNumLockDropsKeypadKeys)
{
    press(Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Up, false}}));
    press(Qt::Key_Home, Qt::KeypadModifier);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Home, true}}));

    // Num Lock is not tracked: only the keypad entries go.
    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    press(Qt::Key_NumLock);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    EXPECT_EQ(changed.count(), 1);

    press(Qt::Key_Up);
    press(Qt::Key_NumLock);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Up, false}}));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(KeyboardStatusTest, ReleaseKeysKeepsTheOrderOfTheRestAndSignalsOnlyRealChanges)
{
    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    Storage->releaseKeys(false);
    Storage->releaseKeys(true);
    EXPECT_EQ(changed.count(), 0);

    Storage->setTrackedKeys({{Qt::Key_Home, true}, {Qt::Key_Control, false}, {Qt::Key_Shift, false}});
    Storage->onKeyPressed(Qt::Key_Home, true, Qt::ControlModifier | Qt::ShiftModifier);
    changed.clear();
    Storage->releaseKeys(true);
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_Control, false}, {Qt::Key_Shift, false}}));
    Storage->releaseKeys(true);
    EXPECT_EQ(changed.count(), 1);
    Storage->releaseKeys(false);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(KeyboardStatusTest, OnlyADifferentTrackedListEmptiesTheRecord)
{
    press(Qt::Key_W);
    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    Storage->setTrackedKeys(Storage->getTrackedKeys());
    EXPECT_EQ(Storage->getHeldKeys(), (TKeyboardKeys{{Qt::Key_W, false}}));
    EXPECT_EQ(changed.count(), 0);

    Storage->setTrackedKeys({{Qt::Key_W, false}});
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    EXPECT_EQ(changed.count(), 1);
    // Nothing held: a further change of the list has nothing to announce.
    Storage->setTrackedKeys({{Qt::Key_A, false}});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KeyboardStatusTest, AnInactiveApplicationIgnoresPressesButNotReleases)
{
    press(Qt::Key_Up);
    Storage->onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    press(Qt::Key_Up);
    EXPECT_TRUE(Storage->getHeldKeys().empty());

    Storage->onApplicationStateChanged(Qt::ApplicationActive);
    press(Qt::Key_Up);
    Storage->onApplicationStateChanged(Qt::ApplicationHidden);
    Storage->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Storage->getHeldKeys().empty());

    press(Qt::Key_Left);
    QSignalSpy changed(Storage.get(), &TKeyboardStatusStorage::changed);
    Storage->onApplicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KeyboardStatusTest, TheHandlerNeverConsumesAnEvent)
{
    class TCountingReceiver : public QObject
    {
    public:
        bool event(QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease)
            {
                ++keyEvents;
            }
            return QObject::event(pEvent);
        }
        int keyEvents = 0;
    } receiver;
    QKeyEvent pressEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent releaseEvent(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &pressEvent);
    EXPECT_TRUE(Storage->isKeyPressed(Qt::Key_Up, false));
    QCoreApplication::sendEvent(&receiver, &releaseEvent);
    EXPECT_EQ(receiver.keyEvents, 2);
}

} // namespace
} // namespace norva::test
