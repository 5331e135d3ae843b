#include "client/mousebindingtables.h"

namespace norva::input
{

namespace
{

constexpr int32_t ANY = MOUSE_BINDING_ANY_CONTEXT;

constexpr int32_t LEFT = Qt::LeftButton;
constexpr int32_t RIGHT = Qt::RightButton;
constexpr int32_t MIDDLE = Qt::MiddleButton;

constexpr int32_t NONE = Qt::NoModifier;
constexpr int32_t SHIFT = Qt::ShiftModifier;
constexpr int32_t CTRL = Qt::ControlModifier;
constexpr int32_t ALT = Qt::AltModifier;
constexpr int32_t CTRL_ALT = Qt::ControlModifier | Qt::AltModifier;
constexpr int32_t SHIFT_CTRL = Qt::ShiftModifier | Qt::ControlModifier;
constexpr int32_t ALL_MODIFIERS = MOUSE_BINDING_ANY_MODIFIERS;

} // namespace

// Rows: input context, button, modifiers, game-action type ids. Generic rows (context ANY) come
// first; the look-up lets a later generic row override an earlier one.
const TMouseBindings& classicMouseBindings()
{
    static const TMouseBindings bindings{
        {ANY, LEFT, NONE, {41}},
        {ANY, MIDDLE, NONE, {9, 10, 156}},
        {ANY, LEFT, SHIFT, {9, 10, 156}},
        {ANY, LEFT, CTRL, {2, 156}},
        {ANY, LEFT, ALT, {33, 156}},
        {ANY, LEFT, CTRL_ALT, {33, 156}},
        {ANY, RIGHT, NONE, {33, 34, 3, 5, 4, 26, 27, 156}},
        {ANY, RIGHT, CTRL, {2, 156}},
        {ANY, RIGHT, SHIFT, {12}},
        {1, LEFT, NONE, {33, 34}},
        {1, RIGHT, NONE, {2}},
        {2, LEFT, NONE, {9, 10, 156}},
        {2, RIGHT, NONE, {2}},
        {3, LEFT, NONE, {12}},
        {3, LEFT, ALT, {3, 5, 4, 26, 27}},
        {3, LEFT, CTRL_ALT, {3, 5, 4, 26, 27}},
        {3, RIGHT, SHIFT, {156}},
        {4, RIGHT, ALL_MODIFIERS, {2}},
        {5, RIGHT, ALL_MODIFIERS, {2}},
        {6, RIGHT, ALL_MODIFIERS, {2}},
        {6, LEFT, SHIFT_CTRL, {24}},
        {6, LEFT, ALL_MODIFIERS, {41}},
        {7, RIGHT, ALL_MODIFIERS, {2}},
        {8, LEFT, NONE, {271}},
        {8, RIGHT, NONE, {2}},
        {9, LEFT, NONE, {277}},
        {9, RIGHT, ALL_MODIFIERS, {2}},
        {9, LEFT, SHIFT_CTRL, {24}},
        {9, LEFT, SHIFT, {41}},
        {10, RIGHT, NONE, {2}},
    };
    return bindings;
}

const TMouseBindings& legacyMouseBindings()
{
    static const TMouseBindings bindings{
        {ANY, LEFT, NONE, {41}},
        {ANY, MIDDLE, NONE, {41}},
        {ANY, LEFT, SHIFT, {9, 10, 156}},
        {ANY, LEFT, CTRL, {3, 5, 4, 26, 27, 156}},
        {ANY, LEFT, ALT, {33, 34, 156}},
        {ANY, LEFT, CTRL_ALT, {33, 34, 156}},
        {ANY, RIGHT, ALL_MODIFIERS, {156}},
        {ANY, RIGHT, CTRL, {3, 5, 4, 26, 27, 156}},
        {ANY, RIGHT, NONE, {2, 156}},
        {ANY, RIGHT, SHIFT, {12}},
        {1, LEFT, NONE, {33, 34}},
        {1, LEFT, CTRL, {2}},
        {2, LEFT, NONE, {9, 10, 156}},
        {2, LEFT, CTRL, {2}},
        {3, LEFT, ALT, {2}},
        {3, LEFT, CTRL_ALT, {2}},
        {3, RIGHT, SHIFT, {12}},
        {4, RIGHT, ALL_MODIFIERS, {2}},
        {5, RIGHT, ALL_MODIFIERS, {2}},
        {6, RIGHT, ALL_MODIFIERS, {2}},
        {6, LEFT, SHIFT_CTRL, {24}},
        {6, LEFT, ALL_MODIFIERS, {41}},
        {7, RIGHT, ALL_MODIFIERS, {2}},
        {8, LEFT, NONE, {271}},
        {8, RIGHT, NONE, {2}},
        {9, LEFT, NONE, {277}},
        {9, RIGHT, ALL_MODIFIERS, {2}},
        {9, LEFT, SHIFT_CTRL, {24}},
        {9, LEFT, SHIFT, {41}},
        {10, RIGHT, NONE, {2}},
    };
    return bindings;
}

const TMouseBindings& leftSmartClickMouseBindings()
{
    static const TMouseBindings bindings{
        {ANY, LEFT, NONE, {196}},       {ANY, LEFT, SHIFT, {9, 10, 156}},
        {ANY, LEFT, CTRL, {41, 156}},   {ANY, LEFT, ALT, {12, 156}},
        {ANY, MIDDLE, NONE, {41, 156}}, {ANY, RIGHT, NONE, {2, 156}},
        {3, LEFT, CTRL, {27}},          {3, LEFT, ALT, {12}},
        {6, LEFT, SHIFT_CTRL, {24}},    {4, RIGHT, ALL_MODIFIERS, {2}},
        {5, RIGHT, ALL_MODIFIERS, {2}}, {7, RIGHT, ALL_MODIFIERS, {2}},
        {8, LEFT, NONE, {271}},         {8, RIGHT, NONE, {2}},
        {9, LEFT, NONE, {277}},         {9, RIGHT, ALL_MODIFIERS, {2}},
        {9, LEFT, SHIFT_CTRL, {24}},    {9, LEFT, SHIFT, {41}},
        {10, RIGHT, NONE, {2}},
    };
    return bindings;
}

} // namespace norva::input
