#include "gamewindow/sessiondialogs/sessiondialogsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "gamewindow/sessiondialogs/deathdialogcontroller.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"

namespace norva::gamewindow
{

TSessionDialogsClientModule::TSessionDialogsClientModule() = default;

TSessionDialogsClientModule::~TSessionDialogsClientModule() = default;

void TSessionDialogsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TSessionDialogs>("m_pSessionDialogs");
}

void TSessionDialogsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case SessionDialogs:
        Services.provides<TSessionDialogs>().needs<TGameWindowController>();
        return;
    default:
        return;
    }
}

void TSessionDialogsClientModule::registerQmlTypes()
{
    registerSessionDialogsQmlTypes();
}

void TSessionDialogsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != SessionDialogs)
    {
        return;
    }
    registerSessionDialogsQmlTypes();
    QQuickItem* pPlaceholder = Context.require<TGameWindowController>()->findItem(QStringLiteral("dialogPlaceholder"));
    const auto pDialogs = std::make_shared<TSessionDialogs>(Context.qmlEngine(), pPlaceholder);
    // The client's game-action wiring joins the dialogs to its router.
    Context.publish(pDialogs);
}

void TSessionDialogsClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase)
{
    const auto pDialogs = Context.find<TSessionDialogs>();
    if (!pDialogs)
    {
        return;
    }
    switch (static_cast<EPhase>(Phase))
    {
    case SessionDialogsRouting:
        Context.addGameActionPublisher(pDialogs.get());
        return;
    case ReportViolationRouting:
        Context.addGameActionHandler(&pDialogs->getReportViolationDialog());
        return;
    case BugReportRouting:
        Context.addGameActionHandler(&pDialogs->getBugReportDialog());
        return;
    case LinkCopyWarningRouting:
        Context.addGameActionHandler(&pDialogs->getLinkCopyWarning());
        return;
    case SelectObjectAmountRouting:
        Context.addGameActionHandler(&pDialogs->getSelectObjectAmountDialog());
        return;
    default:
        return;
    }
}

void TSessionDialogsClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                    const norva::client::TGameSessionChange& Change)
{
    const auto pSessionDialogs = Context.find<TSessionDialogs>();
    if (!pSessionDialogs)
    {
        return;
    }
    const std::shared_ptr<game::IGameSession>& pSession = Change.pNewSession;
    switch (static_cast<EPhase>(Phase))
    {
    case SelectObjectAmountFollowsSession:
        pSessionDialogs->getSelectObjectAmountDialog().connectToGameSession(pSession);
        return;
    case ReportViolationFollowsSession:
        pSessionDialogs->getReportViolationDialog().setGameSession(pSession);
        return;
    case EditTextFollowsSession:
        pSessionDialogs->getEditTextDialog().connectToGameSession(pSession);
        return;
    case DeathDialogFollowsSession:
        pSessionDialogs->getDeathDialog().connectToGameSession(pSession);
        return;
    case BugReportFollowsSession:
        pSessionDialogs->getBugReportDialog().setGameSession(pSession);
        return;
    case HirelingNameChangeFollowsSession:
        pSessionDialogs->getHirelingNameChange().connectToGameSession(pSession);
        return;
    default:
        return;
    }
}

void TSessionDialogsClientModule::runFrame(norva::client::TClientModuleContext& Context, int,
                                           const norva::client::TClientFrame&)
{
    if (const auto pSessionDialogs = Context.find<TSessionDialogs>())
    {
        pSessionDialogs->onFrame();
    }
}

} // namespace norva::gamewindow
