#include "gamewindow/playertrade/playertradeclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "gamewindow/playertrade/playertradecontroller.h"
#include "gamewindow/sidebar/sidebarwidgetkind.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void TPlayerTradeClientModule::declareServices(norva::client::TClientServiceRegistry&) {}

void TPlayerTradeClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != PlayerTradeWidget)
    {
        return;
    }
    const auto pWidgets = Context.find<TSidebarWidgetsManager>();
    if (!pWidgets)
    {
        return;
    }
    TSidebarWidgetKind Kind;
    Kind.create = [](const TSidebarWidgetCreationContext& Creation) -> std::unique_ptr<TSidebarWidgetControllerBase>
    { return std::make_unique<TPlayerTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TPlayerTradeController*>(&Widget), &TPlayerTradeController::publishGameAction,
                         &Manager, &TSidebarWidgetsManager::publishGameAction);
    };
    pWidgets->setPlayerTradeWidgetKind(std::move(Kind));
}

} // namespace norva::gamewindow
