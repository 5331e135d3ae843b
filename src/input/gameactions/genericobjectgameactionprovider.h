#pragma once

#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::creatures
{
class TCreature;
class TCreatureStorage;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
} // namespace norva::creatures

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::quickloot
{
class TQuickLootBlackWhitelistStorage;
}

namespace norva::input
{

class IGameActionContext;
class TGenericChatGameActionProvider;
class TObjectApperanceTypeGameActionContext;

// The actions an object or a creature offers wherever it is shown: on a map field, in the
// inventory, in a container or in the battle list. Every call builds its list afresh, in a fixed
// order, from the object's appearance flags and the creatures' current state; the caller picks
// from the list, the provider never acts.
class TGenericObjectGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<IGameAction>>;

    // The quick-loot list storage may be null; then no loot-list entries are offered.
    TGenericObjectGameActionProvider(
        std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TGenericChatGameActionProvider> pGenericChatProvider,
        std::shared_ptr<norva::creatures::TPartyGameActionProvider> pPartyProvider,
        std::shared_ptr<norva::creatures::TInspectPlayerGameActionProvider> pInspectPlayerProvider,
        std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootListStorage);
    virtual ~TGenericObjectGameActionProvider();

    // Without it, an open corpse's items offer no quick loot.
    virtual void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    virtual std::shared_ptr<norva::creatures::TCreature> getCreature(std::uint32_t CreatureID) const;
    // An unknown id gives only the highlight action with id 0.
    virtual void getGameActionsForCreature(TGameActions& GameActions, std::uint32_t CreatureID);
    // The creature's default action wrapped as a smart click.
    virtual void addCreatureSmartClickAction(TGameActions& GameActions,
                                             const std::shared_ptr<norva::creatures::TCreature>& pCreature);
    // Location is where the object lies: an inventory slot, a container slot, a map field with
    // stack position or a depot-search entry. Throws std::logic_error for a default-action value
    // outside 0 to 4; what was appended before stays.
    virtual void getGameActionsForObject(TGameActions& GameActions,
                                         const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject,
                                         const std::shared_ptr<IGameActionContext>& pLocation, bool StashAvailable,
                                         bool MarketAvailable);
    // Liquid and upgradeable types carry their instance's liquid type or tier.
    virtual std::shared_ptr<TObjectApperanceTypeGameActionContext>
    createObjectTypeContext(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject) const;

private:
    bool hasPremiumStatus() const;

    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TGenericChatGameActionProvider> m_pGenericChatProvider;
    std::shared_ptr<norva::creatures::TPartyGameActionProvider> m_pPartyProvider;
    std::shared_ptr<norva::creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerProvider;
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootListStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace norva::input
