#include "trade/ui/playertrade/playertradeclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/sidebar/isidebarwidgets.h"
#include "contracts/sidebar/sidebarwidgetkind.h"
#include "trade/ui/playertrade/playertradecontroller.h"

namespace norva::trade
{

void TPlayerTradeClientModule::declareServices(norva::contracts::TClientServiceRegistry&) {}

void TPlayerTradeClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != PlayerTradeWidget)
    {
        return;
    }
    const auto pWidgets = Context.find<contracts::ISidebarWidgets>();
    if (!pWidgets)
    {
        return;
    }
    contracts::TSidebarWidgetKind Kind;
    Kind.create = [](const contracts::TSidebarWidgetCreationContext& Creation)
        -> std::unique_ptr<contracts::TSidebarWidgetControllerBase>
    { return std::make_unique<TPlayerTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager =
        [](contracts::TSidebarWidgetControllerBase& Widget, contracts::ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TPlayerTradeController*>(&Widget), &TPlayerTradeController::publishGameAction,
                         &Manager, &contracts::ISidebarWidgets::publishGameAction);
    };
    pWidgets->setPlayerTradeWidgetKind(std::move(Kind));
}

} // namespace norva::trade
