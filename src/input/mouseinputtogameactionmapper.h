#pragma once

#include "input/actions/igameaction.h"
#include "input/mousebinding.h"

#include "config/controlscheme.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::input
{

// Which game actions a click may trigger: keeps the binding table of every registered control
// scheme and the current mapping, a copy of the active scheme's table with the loot scheme's
// changes. Every click consumer asks it with its input context, the button and the modifiers.
class TMouseInputToGameActionMapper
{
public:
    TMouseInputToGameActionMapper() = default;
    virtual ~TMouseInputToGameActionMapper() = default;

    // Keeps the table under the scheme id; the first table registered becomes the current one.
    virtual void registerMappingScheme(int32_t SchemeId, const TMouseBindings& Bindings);
    // Makes a registered scheme current. An unregistered id throws std::out_of_range
    // "invalid map<K, T> key" and changes nothing.
    virtual void setControlScheme(int32_t SchemeId);
    virtual int32_t getControlScheme() const { return m_ControlScheme; }
    // Applies the loot scheme to the current mapping; only the classic scheme (1) has loot variants.
    virtual void setLootScheme(norva::config::ELootScheme LootScheme);
    virtual norva::config::ELootScheme getLootScheme() const { return m_LootScheme; }
    virtual const TMouseBindings& getMouseBindings() const { return m_Bindings; }

    // The ids of the matching binding: the first match of the exact context decides at once; among
    // bindings for every context the last match counts; empty when nothing matches.
    virtual std::vector<int32_t> getGameActionTypeIdsForMouseInput(int InputContext, Qt::MouseButton Button,
                                                                   Qt::KeyboardModifiers Modifiers) const;
    // The offered actions whose types the matching binding lists, in the binding's order.
    virtual std::vector<std::shared_ptr<IGameAction>>
    getAvailableGameActionsForMouseInput(int InputContext, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
                                         const std::vector<std::shared_ptr<IGameAction>>& GameActions) const;

private:
    void rebuildMapping();

    std::map<int32_t, TMouseBindings> m_Schemes;
    int32_t m_ControlScheme = 0;
    // Looting with Shift and the right button is what the classic table itself says.
    norva::config::ELootScheme m_LootScheme = norva::config::ELootScheme::LootWithShiftRightClick;
    TMouseBindings m_Bindings;
};

// The classic table changed for a loot scheme; other schemes leave the table as it is.
TMouseBindings applyLootSchemeToClassicBindings(TMouseBindings Bindings, norva::config::ELootScheme LootScheme);

} // namespace norva::input
