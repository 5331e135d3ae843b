#include "gamewindow/market/marketdialogclientmodule.h"

#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/market/marketcontroller.h"

namespace norva::gamewindow
{

TMarketDialogClientModule::TMarketDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    dialog<TMarketController>("m_pMarketController", MarketDialog,
                              [](norva::client::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                              {
                                  return std::make_shared<TMarketController>(
                                      Context.qmlEngine(), pPlaceholder, Context.find<norva::config::TClientOptions>());
                              })
        .publishesIn(MarketDialogRouting)
        .followsSessionIn(MarketDialogFollowsSession, &TMarketController::setGameSession);
}

} // namespace norva::gamewindow
