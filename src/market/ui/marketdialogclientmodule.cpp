#include "market/ui/marketdialogclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "market/ui/marketcontroller.h"

namespace norva::market
{

TMarketDialogClientModule::TMarketDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TMarketController>("m_pMarketController", MarketDialog,
                              [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                              {
                                  return std::make_shared<TMarketController>(
                                      Context.qmlEngine(), pPlaceholder, Context.find<norva::config::TClientOptions>());
                              })
        .publishesIn(MarketDialogRouting)
        .followsSessionIn(MarketDialogFollowsSession, &TMarketController::setGameSession);
}

} // namespace norva::market
