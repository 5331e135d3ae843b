#include "input/mousebinding.h"

namespace norva::input
{

std::vector<int32_t> findMouseBindingActionTypeIds(const TMouseBindings& Bindings, int32_t InputContext,
                                                   Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
{
    const auto modifiers = static_cast<int32_t>(Modifiers);
    const auto button = static_cast<int32_t>(Button);
    const std::vector<int32_t>* generic = nullptr;
    for (const TMouseBinding& binding : Bindings)
    {
        const bool contextMatches =
            binding.inputContext == InputContext || binding.inputContext == MOUSE_BINDING_ANY_CONTEXT;
        const bool modifiersMatch =
            binding.keyboardModifiers == modifiers || binding.keyboardModifiers == MOUSE_BINDING_ANY_MODIFIERS;
        if (!contextMatches || binding.mouseButton != button || !modifiersMatch)
        {
            continue;
        }
        if (binding.inputContext != MOUSE_BINDING_ANY_CONTEXT)
        {
            return binding.actionTypeIds;
        }
        generic = &binding.actionTypeIds;
    }
    return generic ? *generic : std::vector<int32_t>();
}

} // namespace norva::input
