#include "gamewindow/containers/containerwindowsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "config/clientoptions.h"
#include "gamewindow/containers/containerstoragecontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "input/mouseinputtogameactionmapper.h"

namespace norva::gamewindow
{

void TContainerWindowsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TContainerStorageController>("m_pContainerStorageController");
}

void TContainerWindowsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ContainerStorageController)
    {
        return;
    }
    // The client's game-action wiring joins the controller to its router; the client hands it
    // each session and calls it once per frame.
    Context.publish(std::make_shared<TContainerStorageController>(
        Context.require<TSidebarManager>(), Context.find<norva::input::TMouseInputToGameActionMapper>(),
        Context.find<norva::config::TClientOptions>(), Context.require<TGameWindowController>()->getGameWindowRoot(),
        Context.qmlEngine()));
}

} // namespace norva::gamewindow
