#pragma once

#include "client/module/iclientmodule.h"

namespace norva::news
{

// The game client's news of earlier runs: the news storage and its disk I/O, on a thread of its
// own apart from the minimap's disk work. The news is written before the client closes.
class TNewsClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void saveBeforeClose(norva::client::TClientModuleContext& Context) override;
    void waitUntilSaved(norva::client::TClientModuleContext& Context) override;
};

} // namespace norva::news
