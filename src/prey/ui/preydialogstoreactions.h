#pragma once

#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>

namespace norva::prey
{

// The store offers the prey dialog's pages link to.
constexpr int32_t PreyDialogStoreOfferPreyWildcard = 1;
constexpr int32_t PreyDialogStoreOfferPermanentHuntingTaskSlot = 14;

// Opens the store at one offer: open kind 3, category -1, no texts, the offer, the rest 0.
std::shared_ptr<norva::input::IGameAction> makePreyDialogStoreOfferAction(int32_t Offer);

} // namespace norva::prey
