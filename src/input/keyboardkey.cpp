#include "input/keyboardkey.h"

#include <algorithm>

namespace norva::input
{

const TKeyboardKeys& modifierKeyboardKeys()
{
    static const TKeyboardKeys keys{{Qt::Key_Shift, false},
                                    {Qt::Key_Control, false},
                                    {Qt::Key_Meta, false},
                                    {Qt::Key_Alt, false},
                                    {Qt::Key_AltGr, false}};
    return keys;
}

const TKeyboardKeys& arrowKeyboardKeys()
{
    static const TKeyboardKeys keys{{Qt::Key_Up, false},    {Qt::Key_Up, true},    {Qt::Key_Down, false},
                                    {Qt::Key_Down, true},   {Qt::Key_Left, false}, {Qt::Key_Left, true},
                                    {Qt::Key_Right, false}, {Qt::Key_Right, true}};
    return keys;
}

bool containsKeyboardKey(const TKeyboardKeys& Keys, const TKeyboardKey& Key)
{
    return std::find(Keys.begin(), Keys.end(), Key) != Keys.end();
}

TKeyboardKey keyboardKeyOfEvent(int Key, Qt::KeyboardModifiers Modifiers)
{
    TKeyboardKey key{Key, Modifiers.testFlag(Qt::KeypadModifier)};
    // An arrow of the keypad (Num Lock off) walks like the arrow of the main block.
    if (containsKeyboardKey(arrowKeyboardKeys(), key))
    {
        key.isKeypadKey = false;
    }
    return key;
}

} // namespace norva::input
