#include "cyclopedia/huntingsessionreset.h"

#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"

namespace norva::cyclopedia
{

void resetHuntingSession(const THuntingSessionStorages& Storages)
{
    if (Storages.pGainWaste)
    {
        Storages.pGainWaste->resetLootedItems();
        Storages.pGainWaste->resetWastedItems();
    }
    if (Storages.pImpact)
    {
        Storages.pImpact->reset();
    }
    if (Storages.pDamageInput)
    {
        Storages.pDamageInput->reset();
    }
    if (Storages.pHuntingSession)
    {
        Storages.pHuntingSession->reset();
    }
    if (Storages.pProgress)
    {
        Storages.pProgress->reset();
    }
    if (Storages.pItemTracking)
    {
        Storages.pItemTracking->clearRecentDrops();
    }
}

} // namespace norva::cyclopedia
