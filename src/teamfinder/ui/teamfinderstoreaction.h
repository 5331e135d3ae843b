#pragma once

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::teamfinder
{

// The store's premium-time category, which both team finder pages offer to players without
// premium.
std::shared_ptr<norva::input::IGameAction> makeTeamFinderPremiumStoreAction();

} // namespace norva::teamfinder
