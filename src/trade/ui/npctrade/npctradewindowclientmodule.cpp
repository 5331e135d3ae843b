#include "trade/ui/npctrade/npctradewindowclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "contracts/sidebar/isidebarwidgets.h"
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
    contracts::TSidebarWidgetKind Kind;
    Kind.create = [](const contracts::TSidebarWidgetCreationContext& Creation)
        -> std::unique_ptr<contracts::TSidebarWidgetControllerBase>
    {
        return std::make_unique<TNPCTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine,
                                                     Creation.pEventFilterManager);
    };
    // Its inspect requests join the manager's game actions.
    Kind.connectToManager =
        [](contracts::TSidebarWidgetControllerBase& Widget, contracts::ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TNPCTradeController*>(&Widget), &TNPCTradeController::publishGameAction, &Manager,
                         &contracts::ISidebarWidgets::publishGameAction);
    };
    Context.require<contracts::ISidebarWidgets>()->setNPCTradeWidgetKind(std::move(Kind));
}

void TNPCTradeWindowClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case NPCTradeWidgetKind:
        Services.needs<contracts::ISidebarWidgets>();
        return;
    default:
        return;
    }
}

} // namespace norva::trade
