#pragma once

#include "container/containerid.h"
#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::input
{
class TGenericObjectGameActionProvider;
}

namespace norva::quickloot
{
class TQuickLootBlackWhitelistStorage;
}

namespace norva::container
{

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

// An object type as a list shows it, with the upgrade tier where one was chosen.
struct TObjectTypeKey
{
    std::uint16_t typeId = 0;
    bool hasTier = false;
    std::uint8_t tier = 0;
};

// The actions of objects the player holds or stores. For real objects it asks the object provider
// and keeps only the types that make sense there, in the fixed order of the inventory or the
// container list; for stored object types it builds the few possible actions itself. Nothing is
// offered on nothing: empty slots, unknown containers and bad indexes give empty lists.
class TContainerGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    // Kinds of depot-search result.
    static constexpr int DepotItem = 0;
    static constexpr int InboxItem = 1;

    // The quick-loot list storage may be null.
    TContainerGameActionProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                                 std::shared_ptr<TStashStorage> pStashStorage,
                                 std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
                                 std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootListStorage,
                                 std::shared_ptr<norva::input::TGenericObjectGameActionProvider> pObjectProvider,
                                 std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager);
    virtual ~TContainerGameActionProvider();

    virtual TGameActions getGameActionsForInventorySlot(int Slot);
    virtual TGameActions getGameActionsForContainerSlot(TContainerID ContainerID, int Slot);
    // Throws std::invalid_argument for a type id the appearances do not know. The amount goes
    // unchanged into the retrieve action.
    virtual TGameActions getGameActionsForStashEntry(std::uint16_t ObjectTypeID, int Amount);
    virtual TGameActions getGameActionsForDepotSearchItem(int Kind, unsigned Index);
    // Throws std::invalid_argument for a type id the appearances do not know.
    virtual TGameActions getGameActionsForObjectType(const TObjectTypeKey& Key);

private:
    // The cyclopedia, the loot list and the market entries of a stored type.
    void appendStoredTypeActions(TGameActions& GameActions, std::uint16_t TypeId, const TObjectTypeKey& MarketKey,
                                 bool WithStashRetrieve, int Amount);

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootListStorage;
    std::shared_ptr<norva::input::TGenericObjectGameActionProvider> m_pObjectProvider;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace norva::container
