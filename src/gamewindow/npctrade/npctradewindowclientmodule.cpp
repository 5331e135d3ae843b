#include "gamewindow/npctrade/npctradewindowclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void TNPCTradeWindowClientModule::declareServices(norva::client::TClientServiceRegistry&) {}

void TNPCTradeWindowClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != NPCTradeWidgetKind)
    {
        return;
    }
    TSidebarWidgetKind Kind;
    Kind.create = [](const TSidebarWidgetCreationContext& Creation) -> std::unique_ptr<TSidebarWidgetControllerBase>
    { return std::make_unique<TNPCTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    // Its inspect requests join the manager's game actions.
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TNPCTradeController*>(&Widget), &TNPCTradeController::publishGameAction, &Manager,
                         &TSidebarWidgetsManager::publishGameAction);
    };
    Context.require<TSidebarWidgetsManager>()->setNPCTradeWidgetKind(std::move(Kind));
}

void TNPCTradeWindowClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case NPCTradeWidgetKind:
        Services.needs<TSidebarWidgetsManager>();
        return;
    default:
        return;
    }
}

} // namespace norva::gamewindow
