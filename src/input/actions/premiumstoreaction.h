#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::input
{

// The game action that opens the store at its premium time category (open kind 1, category 0, no
// texts, offer -1, the rest 0, from a dialog of the client): what a premium feature asks for when
// the player wants it without premium status.
std::shared_ptr<IGameAction> makeOpenPremiumStoreGameAction();

} // namespace norva::input
