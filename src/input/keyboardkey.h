#pragma once

#include <Qt>

#include <cstdint>
#include <vector>

namespace norva::input
{

// One key as the held-key record and the movement key lists know it: a Qt key code without
// modifier bits, and whether the key came from the numeric keypad.
struct TKeyboardKey
{
    int32_t key = 0;
    bool isKeypadKey = false;

    bool operator==(const TKeyboardKey& Other) const { return key == Other.key && isKeypadKey == Other.isKeypadKey; }
    bool operator!=(const TKeyboardKey& Other) const { return !(*this == Other); }
};

using TKeyboardKeys = std::vector<TKeyboardKey>;

// Shift, Control, Meta, Alt and AltGr: never recorded as keys of their own when pressed, but
// recorded from the modifiers of a press.
const TKeyboardKeys& modifierKeyboardKeys();
// Up, Down, Left, Right without and with the keypad flag: an arrow from the keypad counts as the
// arrow of the main block.
const TKeyboardKeys& arrowKeyboardKeys();

bool containsKeyboardKey(const TKeyboardKeys& Keys, const TKeyboardKey& Key);

// The key of a key event as the held-key record knows it: the keypad flag from the event's
// modifiers, dropped for an arrow.
TKeyboardKey keyboardKeyOfEvent(int Key, Qt::KeyboardModifiers Modifiers);

} // namespace norva::input
