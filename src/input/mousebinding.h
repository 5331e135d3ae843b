#pragma once

#include <Qt>

#include <cstdint>
#include <vector>

namespace norva::input
{

// A binding with this context applies in every input context.
inline constexpr int32_t MOUSE_BINDING_ANY_CONTEXT = 0;
// Shift, Ctrl and Alt together: a binding with these modifiers applies to every combination.
inline constexpr int32_t MOUSE_BINDING_ANY_MODIFIERS = 0x0E000000;

// Which game actions a click may trigger: in an input context, with a mouse button and a
// combination of keyboard modifiers, the game-action type ids in order of preference.
struct TMouseBinding
{
    int32_t inputContext = MOUSE_BINDING_ANY_CONTEXT;
    int32_t mouseButton = Qt::NoButton;
    int32_t keyboardModifiers = Qt::NoModifier;
    std::vector<int32_t> actionTypeIds;
};

using TMouseBindings = std::vector<TMouseBinding>;

// The action-type ids a table gives for a click. The order of the rows carries meaning: the
// first matching row of the asked context decides at once; among the rows for every context the
// last match counts. Empty when nothing matches.
std::vector<int32_t> findMouseBindingActionTypeIds(const TMouseBindings& Bindings, int32_t InputContext,
                                                   Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);

} // namespace norva::input
