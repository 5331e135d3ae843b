#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::gamewindow
{

// The game action that opens the store at its premium time category: what a premium feature of
// the analysers asks for when the player switches it on without premium status.
std::shared_ptr<norva::input::IGameAction> makeOpenPremiumStoreGameAction();

} // namespace norva::gamewindow
