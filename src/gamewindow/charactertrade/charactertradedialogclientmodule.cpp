#include "gamewindow/charactertrade/charactertradedialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"

namespace norva::gamewindow
{

void TCharacterTradeDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TCharacterTradeDialogController>("m_pCharacterTradeDialogController");
}

void TCharacterTradeDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == CharacterTradeDialog)
    {
        Services.provides<TCharacterTradeDialogController>().needs<TGameWindowController>();
    }
}

void TCharacterTradeDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != CharacterTradeDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TCharacterTradeDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void TCharacterTradeDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TCharacterTradeDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TCharacterTradeDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                          const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TCharacterTradeDialogController>())
    {
        pDialog->setGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
