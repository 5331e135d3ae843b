#include "trade/ui/npctrade/npctradewindowclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "trade/ui/npctrade/npctradecontroller.h"

namespace norva::trade
{

void TNPCTradeWindowClientModule::declareServices(norva::client::TClientServiceRegistry&) {}

void TNPCTradeWindowClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != NPCTradeWidgetKind)
    {
        return;
    }
    gamewindow::TSidebarWidgetKind Kind;
    Kind.create = [](const gamewindow::TSidebarWidgetCreationContext& Creation)
        -> std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>
    { return std::make_unique<TNPCTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    // Its inspect requests join the manager's game actions.
    Kind.connectToManager =
        [](gamewindow::TSidebarWidgetControllerBase& Widget, gamewindow::TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TNPCTradeController*>(&Widget), &TNPCTradeController::publishGameAction, &Manager,
                         &gamewindow::TSidebarWidgetsManager::publishGameAction);
    };
    Context.require<gamewindow::TSidebarWidgetsManager>()->setNPCTradeWidgetKind(std::move(Kind));
}

void TNPCTradeWindowClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case NPCTradeWidgetKind:
        Services.needs<gamewindow::TSidebarWidgetsManager>();
        return;
    default:
        return;
    }
}

} // namespace norva::trade
