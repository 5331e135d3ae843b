#include "config/hotkeyoptions.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintentrotate.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/movementkeypressquery.h"
#include "input/playermovementinputinterpreter.h"

#include "chat/chatmodemanager.h"
#include "config/clientoptions.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::config::EClientOption;
using norva::input::EPlayerMovementIntentType;
using norva::input::TPlayerMovementIntent;

// An intent as the test compares it: its type and its direction number (-1 for a stop).
struct TIntent
{
    EPlayerMovementIntentType type;
    int direction;

    bool operator==(const TIntent& Other) const { return type == Other.type && direction == Other.direction; }
};

std::ostream& operator<<(std::ostream& Stream, const TIntent& Intent)
{
    return Stream << "{type " << static_cast<int>(Intent.type) << ", direction " << Intent.direction << "}";
}

TIntent describe(const TPlayerMovementIntent& Intent)
{
    if (const auto* pStep = dynamic_cast<const norva::input::TMovementIntentDirection*>(&Intent))
    {
        return {Intent.getIntentType(), static_cast<int>(pStep->getDirection())};
    }
    if (const auto* pTurn = dynamic_cast<const norva::input::TMovementIntentRotate*>(&Intent))
    {
        return {Intent.getIntentType(), static_cast<int>(pTurn->getDirection())};
    }
    return {Intent.getIntentType(), -1};
}

const TIntent Stop{EPlayerMovementIntentType::Stop, -1};
TIntent step(int Direction)
{
    return {EPlayerMovementIntentType::Direction, Direction};
}
TIntent turn(int Direction)
{
    return {EPlayerMovementIntentType::Rotate, Direction};
}

// The whole keyboard walking pipeline as the game client runs it: real key events through the
// key event handler into the storage, and on every change the converter's changed intent is
// collected as the client would publish it.
class MovementKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::config::THotkeyOptions hotkeys;
        hotkeys.currentHotkeySetName = QStringLiteral("Walking");
        norva::config::TNorvaHotkeyActionSetting goNorth;
        goNorth.action = QStringLiteral("GoNorth");
        norva::config::TNorvaHotkeyActionSetting goEast;
        goEast.action = QStringLiteral("GoEast");
        norva::config::TNorvaHotkeyActionSetting goSouth;
        goSouth.action = QStringLiteral("GoSouth");
        norva::config::TNorvaHotkeyActionSetting stop;
        stop.action = QStringLiteral("StopPlayer");
        const QString preset = hotkeys.currentHotkeySetName;
        hotkeys.assignActionSetting(preset, norva::config::ChatModeOff, QKeySequence(Qt::Key_W), goNorth);
        hotkeys.assignActionSetting(preset, norva::config::ChatModeOff, QKeySequence(Qt::SHIFT + Qt::Key_D), goEast);
        hotkeys.assignActionSetting(preset, norva::config::ChatModeOff, QKeySequence(Qt::Key_X, Qt::Key_S), goSouth);
        hotkeys.assignActionSetting(preset, norva::config::ChatModeOff, QKeySequence(Qt::Key_Escape), stop);
        hotkeys.assignActionSetting(preset, norva::config::ChatModeOn, QKeySequence(Qt::Key_F2), goSouth);
        // Another preset's bindings never count.
        hotkeys.assignActionSetting(QStringLiteral("Other"), norva::config::ChatModeOff, QKeySequence(Qt::Key_Q),
                                    goEast);
        Options->setHotkeyOptions(hotkeys);
        Options->setBoolOption(EClientOption::rotateWithCtrl, true);
        Options->setBoolOption(EClientOption::rotateWithShift, false);
        Options->setBoolOption(EClientOption::rotateWithAlt, false);

        Interpreter = std::make_shared<norva::input::TPlayerMovementInputInterpreter>(Storage, Options, ChatModes);
        Converter = std::make_shared<norva::input::TKeyboardInputToGameActionConverter>(Interpreter);
        QObject::connect(Storage.get(), &norva::input::TKeyboardStatusStorage::changed, Storage.get(),
                         [this]()
                         {
                             if (const auto intent = Converter->changedMovementIntent())
                             {
                                 Published.push_back(describe(*intent));
                             }
                         });
        QCoreApplication::instance()->installEventFilter(Handler.get());
    }

    void TearDown() override { QCoreApplication::instance()->removeEventFilter(Handler.get()); }

    void press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, bool AutoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&Receiver, &event);
    }

    void release(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, Key, Modifiers);
        QCoreApplication::sendEvent(&Receiver, &event);
    }

    // The options announce rotation changes on the next event-loop turn.
    void setOption(EClientOption Option, bool Value)
    {
        Options->setBoolOption(Option, Value);
        QCoreApplication::processEvents();
    }

    QObject Receiver;
    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::chat::TChatModeManager> ChatModes = std::make_shared<norva::chat::TChatModeManager>();
    std::shared_ptr<norva::input::TKeyboardStatusStorage> Storage =
        std::make_shared<norva::input::TKeyboardStatusStorage>();
    std::shared_ptr<norva::input::TKeyEventHandler> Handler = std::make_shared<norva::input::TKeyEventHandler>(Storage);
    std::shared_ptr<norva::input::TPlayerMovementInputInterpreter> Interpreter;
    std::shared_ptr<norva::input::TKeyboardInputToGameActionConverter> Converter;
    std::vector<TIntent> Published;
};

TEST_F(MovementKeysTest, AHeldKeyPublishesOneIntentAndItsReleaseOneStop)
{
    EXPECT_EQ(describe(*Converter->currentMovementIntent()), Stop);
    press(Qt::Key_Up);
    press(Qt::Key_Up, Qt::NoModifier, true);
    press(Qt::Key_Up, Qt::NoModifier, true);
    release(Qt::Key_Up);
    EXPECT_EQ(Published, (std::vector<TIntent>{step(0), Stop}));
}

TEST_F(MovementKeysTest, TheNewestKeyAloneDecides)
{
    press(Qt::Key_Up);
    press(Qt::Key_Right);
    release(Qt::Key_Right);
    // Up is still down, but walks again only with its next press.
    press(Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_EQ(Published, (std::vector<TIntent>{step(0), step(2), Stop, step(0)}));
    EXPECT_TRUE(Interpreter->isMovementKeyPressed());
}

TEST_F(MovementKeysTest, EveryBuiltInKeyWalksItsDirection)
{
    struct TCase
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        TIntent expected;
    };
    const TCase cases[] = {
        {Qt::Key_Up, Qt::NoModifier, step(0)},
        {Qt::Key_Down, Qt::NoModifier, step(4)},
        {Qt::Key_Left, Qt::NoModifier, step(6)},
        {Qt::Key_Right, Qt::NoModifier, step(2)},
        // The keypad with Num Lock off.
        {Qt::Key_Up, Qt::KeypadModifier, step(0)},
        {Qt::Key_Home, Qt::KeypadModifier, step(7)},
        {Qt::Key_PageUp, Qt::KeypadModifier, step(1)},
        {Qt::Key_End, Qt::KeypadModifier, step(5)},
        {Qt::Key_PageDown, Qt::KeypadModifier, step(3)},
    };
    for (const TCase& c : cases)
    {
        Published.clear();
        press(c.key, c.modifiers);
        release(c.key, c.modifiers);
        EXPECT_EQ(Published, (std::vector<TIntent>{c.expected, Stop})) << "key " << c.key;
    }
    // Home of the main block is not bound.
    Published.clear();
    press(Qt::Key_Home);
    EXPECT_TRUE(Published.empty());
}

TEST_F(MovementKeysTest, RotationModifiersTurnAndOtherModifiersStop)
{
    // Ctrl rotates: Ctrl+Up turns north, and after it, plain Up walks.
    press(Qt::Key_Control);
    press(Qt::Key_Up, Qt::ControlModifier);
    press(Qt::Key_Left, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Up);
    EXPECT_EQ(Published, (std::vector<TIntent>{turn(0), turn(3), turn(2), turn(1), step(0)}));

    // Shift does not rotate, so holding it as well spoils the turn; Meta blocks walking.
    Published.clear();
    press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Up, Qt::MetaModifier);
    EXPECT_EQ(Published, (std::vector<TIntent>{Stop}));

    // Without Ctrl rotating, Ctrl+Up neither walks nor turns.
    setOption(EClientOption::rotateWithCtrl, false);
    press(Qt::Key_Up);
    Published.clear();
    press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Published, (std::vector<TIntent>{Stop}));
    EXPECT_FALSE(Interpreter->isTurningNorth());
    EXPECT_FALSE(Interpreter->isWalkingNorth());
}

// A text field asks, for a press it receives after the key event handler saw it, whether the press
// walks or turns the character; the presses follow each other in the order of the table.
TEST_F(MovementKeysTest, APressMovesTheCharacterOnlyWhileItsKeyWalksOrTurns)
{
    const norva::input::TMovementKeyPressQuery Query(Storage, Interpreter);
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool moves;
    } Presses[] = {
        {Qt::Key_Up, Qt::NoModifier, true},
        // A letter typed while the arrow is held is the letter's own press.
        {Qt::Key_A, Qt::NoModifier, false},
        {Qt::Key_Left, Qt::KeypadModifier, true},
        {Qt::Key_PageUp, Qt::KeypadModifier, true},
        {Qt::Key_PageUp, Qt::NoModifier, false},
        {Qt::Key_Left, Qt::ControlModifier, true},
        {Qt::Key_Control, Qt::ControlModifier, false},
        {Qt::Key_Left, Qt::ShiftModifier, false},
        // Bound to a walk for the chat-on mode only.
        {Qt::Key_F2, Qt::NoModifier, false},
    };
    for (const auto& Press : Presses)
    {
        press(Press.key, Press.modifiers);
        EXPECT_EQ(Query.movesCharacter(Press.key, int(Press.modifiers)), Press.moves)
            << QKeySequence(Press.key | int(Press.modifiers)).toString().toStdString();
    }
    ChatModes->setChatMode(norva::chat::TChatModeManager::ChatOn);
    press(Qt::Key_F2);
    EXPECT_TRUE(Query.movesCharacter(Qt::Key_F2, Qt::NoModifier));
}

TEST_F(MovementKeysTest, OnlySingleBindingsWithoutModifiersOfTheActivePresetAndChatModeWalk)
{
    press(Qt::Key_W);
    release(Qt::Key_W);
    press(Qt::Key_D, Qt::ShiftModifier);
    press(Qt::Key_X);
    press(Qt::Key_S);
    press(Qt::Key_Q);
    press(Qt::Key_Escape);
    press(Qt::Key_F2);
    EXPECT_EQ(Published, (std::vector<TIntent>{step(0), Stop}));

    ChatModes->setChatMode(norva::chat::TChatModeManager::ChatOnForOneMessage);
    Published.clear();
    press(Qt::Key_W);
    press(Qt::Key_F2);
    release(Qt::Key_F2);
    EXPECT_EQ(Published, (std::vector<TIntent>{step(4), Stop}));
}

TEST_F(MovementKeysTest, ChangingTheRotationOrChatModeForgetsTheHeldKeys)
{
    press(Qt::Key_Up);
    setOption(EClientOption::rotateWithAlt, true);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    EXPECT_EQ(Published, (std::vector<TIntent>{step(0), Stop}));

    press(Qt::Key_Left);
    ChatModes->setChatMode(norva::chat::TChatModeManager::ChatOn);
    EXPECT_TRUE(Storage->getHeldKeys().empty());
    // The arrows walk in both chat modes; the tracked list is the same, so nothing is forgotten.
    press(Qt::Key_Left);
    ChatModes->setChatMode(norva::chat::TChatModeManager::ChatOnForOneMessage);
    EXPECT_FALSE(Storage->getHeldKeys().empty());
}

TEST_F(MovementKeysTest, IntentsOfTheSameKindCompareByDirection)
{
    using norva::input::TMovementIntentDirection;
    using norva::input::TMovementIntentRotate;
    const TMovementIntentDirection north(norva::worldmap::EWorldMapDirection::NORTH);
    const TMovementIntentRotate turnNorth(norva::creatures::ECreatureLookDirection::NORTH);
    const TMovementIntentRotate turnEast(norva::creatures::ECreatureLookDirection::EAST);
    EXPECT_TRUE(north == TMovementIntentDirection(norva::worldmap::EWorldMapDirection::NORTH));
    EXPECT_TRUE(north != TMovementIntentDirection(norva::worldmap::EWorldMapDirection::SOUTH));
    EXPECT_TRUE(north != turnNorth);
    EXPECT_TRUE(turnNorth != turnEast);
    EXPECT_TRUE(turnEast == TMovementIntentRotate(norva::creatures::ECreatureLookDirection::EAST));
}

} // namespace
} // namespace norva::test
