#include "input/mouseinputtogameactionmapper.h"

#include "config/sharedconstants.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"

#include <algorithm>
#include <stdexcept>

namespace norva::input
{

namespace
{

constexpr int32_t ClassicScheme = static_cast<int32_t>(norva::config::EControlScheme::Classic);
namespace Type = GameActionType;

TMouseBindings::iterator findBinding(TMouseBindings& Bindings, int32_t Context, int32_t Button, int32_t Modifiers)
{
    return std::find_if(Bindings.begin(), Bindings.end(),
                        [&](const TMouseBinding& Binding) {
                            return Binding.inputContext == Context && Binding.mouseButton == Button &&
                                   Binding.keyboardModifiers == Modifiers;
                        });
}

} // namespace

TMouseBindings applyLootSchemeToClassicBindings(TMouseBindings Bindings, norva::config::ELootScheme LootScheme)
{
    constexpr int32_t Any = MOUSE_BINDING_ANY_CONTEXT;
    constexpr int32_t ContainerContext = 3;
    switch (LootScheme)
    {
    case norva::config::ELootScheme::LootWithShiftRightClick:
        break;
    case norva::config::ELootScheme::LootWithRightClick:
    {
        const auto rightClick = findBinding(Bindings, Any, Qt::RightButton, Qt::NoModifier);
        if (rightClick != Bindings.end())
        {
            auto& ids = rightClick->actionTypeIds;
            const auto use = std::find(ids.begin(), ids.end(), Type::Use);
            ids.insert(use == ids.end() ? ids.end() : use + 1, Type::QuickLoot);
        }
        const auto shiftRightClick = findBinding(Bindings, Any, Qt::RightButton, Qt::ShiftModifier);
        if (shiftRightClick != Bindings.end())
        {
            shiftRightClick->actionTypeIds = norva::config::UseOrTextMouseActionTypes;
        }
        const auto containerLeftClick = findBinding(Bindings, ContainerContext, Qt::LeftButton, Qt::NoModifier);
        Bindings.insert(containerLeftClick, TMouseBinding{ContainerContext, Qt::RightButton, Qt::NoModifier,
                                                          norva::config::AttackOrUseOrTextMouseActionTypes});
        break;
    }
    case norva::config::ELootScheme::LootWithLeftClick:
    {
        const auto leftClick = findBinding(Bindings, Any, Qt::LeftButton, Qt::NoModifier);
        if (leftClick != Bindings.end())
        {
            leftClick->actionTypeIds.insert(leftClick->actionTypeIds.begin(), Type::QuickLoot);
        }
        const auto shiftRightClick = findBinding(Bindings, Any, Qt::RightButton, Qt::ShiftModifier);
        if (shiftRightClick != Bindings.end())
        {
            Bindings.erase(shiftRightClick);
        }
        break;
    }
    }
    return Bindings;
}

void TMouseInputToGameActionMapper::registerMappingScheme(int32_t SchemeId, const TMouseBindings& Bindings)
{
    m_Schemes[SchemeId] = Bindings;
    if (m_Bindings.empty())
    {
        setControlScheme(SchemeId);
    }
}

void TMouseInputToGameActionMapper::setControlScheme(int32_t SchemeId)
{
    if (m_Schemes.find(SchemeId) == m_Schemes.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    m_ControlScheme = SchemeId;
    rebuildMapping();
}

void TMouseInputToGameActionMapper::setLootScheme(norva::config::ELootScheme LootScheme)
{
    m_LootScheme = LootScheme;
    if (m_Schemes.find(m_ControlScheme) != m_Schemes.end())
    {
        rebuildMapping();
    }
}

void TMouseInputToGameActionMapper::rebuildMapping()
{
    // Always from the registered table, so setting a loot scheme again never applies it twice.
    const TMouseBindings& scheme = m_Schemes.at(m_ControlScheme);
    m_Bindings = m_ControlScheme == ClassicScheme ? applyLootSchemeToClassicBindings(scheme, m_LootScheme) : scheme;
}

std::vector<int32_t>
TMouseInputToGameActionMapper::getGameActionTypeIdsForMouseInput(int InputContext, Qt::MouseButton Button,
                                                                 Qt::KeyboardModifiers Modifiers) const
{
    return findMouseBindingActionTypeIds(m_Bindings, InputContext, Button, Modifiers);
}

std::vector<std::shared_ptr<IGameAction>> TMouseInputToGameActionMapper::getAvailableGameActionsForMouseInput(
    int InputContext, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
    const std::vector<std::shared_ptr<IGameAction>>& GameActions) const
{
    return selectGameActionsByTypeIds(GameActions, getGameActionTypeIdsForMouseInput(InputContext, Button, Modifiers));
}

} // namespace norva::input
