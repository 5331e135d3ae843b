#pragma once

#include "game/types/worldtype.h"
#include "input/actions/igameaction.h"

#include <QString>

#include <memory>
#include <vector>

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::traceroptions
{
class TTracerOptionsStorage;
}

namespace norva::creatures
{

class TVipStorage;

// The actions of the VIP list widget: on the list's background, on a group header and on one
// VIP. Group entries need premium status; the location-search whitelist entries exist only on
// optional-PvP worlds. Both come from the session after construction and are read on each call.
class TVipWidgetGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    TVipWidgetGameActionProvider(std::shared_ptr<TVipStorage> pVipStorage,
                                 std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> pTracerOptionsStorage);
    virtual ~TVipWidgetGameActionProvider();

    // Each toggle offers the opposite of the widget's current state.
    virtual TGameActions getGameActionsForVipList(bool OfflineHidden, bool GroupsHidden);
    // The list's and the group's entries, then those of the name unless it is empty.
    virtual TGameActions getGameActionsForVip(const QString& Name, const QString& GroupName, bool OfflineHidden,
                                              bool GroupsHidden);
    // Empty without premium status.
    virtual TGameActions getGameActionsForVipGroup(const QString& GroupName);
    virtual void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    virtual void setWorldType(norva::game::EWorldType WorldType);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> m_pTracerOptionsStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // -1 until the server names the world's type.
    norva::game::EWorldType m_WorldType = norva::game::EWorldType(-1);
};

} // namespace norva::creatures
