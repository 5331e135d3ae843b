#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's manage-loot-container dialog in the game window's dialog placeholder, with
// the premium time storage; the client hands it each session and joins it to its game-action
// routing.
class TManageLootContainerClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        ManageLootContainerDialog,
    };

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
