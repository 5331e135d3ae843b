#include "gamewindow/questlog/questlogdialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/questlog/questlogcontroller.h"

namespace norva::gamewindow
{

void TQuestLogDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TQuestLogController>("m_pQuestLogController");
}

void TQuestLogDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == QuestLogDialog)
    {
        Services.provides<TQuestLogController>().needs<TGameWindowController>();
    }
}

void TQuestLogDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != QuestLogDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TQuestLogController>(Context.qmlEngine(),
                                                          pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void TQuestLogDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TQuestLogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TQuestLogDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                    const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TQuestLogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
