#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's container windows: the controller that opens a sidebar window for each
// container of the current session.
class TContainerWindowsClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The container storage controller on the sidebars, the mouse mapper, the client options
        // and the game window's item.
        ContainerStorageController,
    };

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::gamewindow
