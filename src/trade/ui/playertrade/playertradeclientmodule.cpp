#include "trade/ui/playertrade/playertradeclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "gamewindow/sidebar/sidebarwidgetkind.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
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
    const auto pWidgets = Context.find<gamewindow::TSidebarWidgetsManager>();
    if (!pWidgets)
    {
        return;
    }
    gamewindow::TSidebarWidgetKind Kind;
    Kind.create = [](const gamewindow::TSidebarWidgetCreationContext& Creation)
        -> std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>
    { return std::make_unique<TPlayerTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager =
        [](gamewindow::TSidebarWidgetControllerBase& Widget, gamewindow::TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TPlayerTradeController*>(&Widget), &TPlayerTradeController::publishGameAction,
                         &Manager, &gamewindow::TSidebarWidgetsManager::publishGameAction);
    };
    pWidgets->setPlayerTradeWidgetKind(std::move(Kind));
}

} // namespace norva::trade
