#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::news
{

// The game client's news of earlier runs: the news storage and its disk I/O, on a thread of its
// own apart from the minimap's disk work. The news is written before the client closes.
class TNewsClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The news storage and its disk I/O, wired to each other; the stored news start loading.
        Storage,
        // The news are written before the client closes.
        Saving,
    };
    // The table rows name this module through its phases.
    friend TNewsClientModule* moduleOfPhase(EPhase);

    TNewsClientModule();
    void saveBeforeClose(norva::contracts::TClientModuleContext& Context) override;
    void waitUntilSaved(norva::contracts::TClientModuleContext& Context) override;
};

} // namespace norva::news
