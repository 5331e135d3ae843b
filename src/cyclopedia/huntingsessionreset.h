#pragma once

#include <memory>

namespace norva::cyclopedia
{

class TDamageInputStorage;
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemTrackingStorage;
class TProgressStorage;

// The storages a new hunting session starts over; any may be empty.
struct THuntingSessionStorages
{
    std::shared_ptr<TGainWasteStorage> pGainWaste;
    std::shared_ptr<TImpactStorage> pImpact;
    std::shared_ptr<TDamageInputStorage> pDamageInput;
    std::shared_ptr<THuntingSessionStorage> pHuntingSession;
    std::shared_ptr<TProgressStorage> pProgress;
    std::shared_ptr<TItemTrackingStorage> pItemTracking;
};

// Starts a new hunting session: the looted and wasted lists, the impact figures, the damage
// taken, the session's start and kills, the experience progress and the recent tracked drops, in
// this order. The options the storages keep stay as they are.
void resetHuntingSession(const THuntingSessionStorages& Storages);

} // namespace norva::cyclopedia
