#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's container windows: the controller that opens a sidebar window for each
// container of the current session, and the depot's stash dialog, stow confirmation and search.
class TContainerWindowsClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The container storage controller on the sidebars, the mouse mapper, the client options
        // and the game window's item.
        ContainerStorageController,
        // The stash dialog, the stow confirmation and the depot search, after the storage
        // controller: the dialogs in the window's dialog placeholder, the search in the sidebars.
        DepotWindows,
    };

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
