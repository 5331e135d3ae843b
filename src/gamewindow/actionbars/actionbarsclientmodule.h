#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The action bars of the game window: once its items exist, one manager per side on the items
// "bottomActionBars", "leftActionBars" and "rightActionBars", restored from the client options.
class TActionBarsClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The three managers, after the game window controller.
        ActionBars,
    };

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
