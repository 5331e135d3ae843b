#include "trade/ui/npctrade/npctradewindowclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "trade/ui/npctrade/npctradecontroller.h"

namespace norva::trade
{

void TNPCTradeWindowClientModule::declareServices(norva::contracts::TClientServiceRegistry&) {}

void TNPCTradeWindowClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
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

void TNPCTradeWindowClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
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
