#include "gamewindow/prey/preydialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/prey/preydialogcontroller.h"
#include "gamewindow/prey/preyhuntingtaskspagecontroller.h"
#include "gamewindow/prey/preypreypagecontroller.h"
#include "gamewindow/prey/preyqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

void TPreyDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TPreyDialogController>("m_pPreyDialogController");
}

void TPreyDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == PreyDialog)
    {
        Services.provides<TPreyDialogController>().needs<TGameWindowController>();
    }
}

void TPreyDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != PreyDialog)
    {
        return;
    }
    // The dialog's QML names its controller's type.
    registerQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    Context.publish(std::make_shared<TPreyDialogController>(Context.find<norva::config::TClientOptions>(),
                                                            Context.qmlEngine(), pPlaceholder));
}

void TPreyDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TPreyDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TPreyDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                const norva::client::TGameSessionChange& Change)
{
    const auto pDialog = Context.find<TPreyDialogController>();
    if (!pDialog)
    {
        return;
    }
    if (static_cast<EPhase>(Phase) == PreyDialogClosesWithSession)
    {
        pDialog->close();
        return;
    }
    pDialog->setGameSession(Change.pNewSession);
}

void TPreyDialogClientModule::registerQmlTypes()
{
    // The slot views the pages list.
    registerPreyQmlTypes();
    const QString Reason = QStringLiteral("created by the program and handed to its QML");
    qmlRegisterUncreatableType<TPreyDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "PreyDialogController", Reason);
    qmlRegisterUncreatableType<TPreyPreyPageController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "PreyPreyPageController", Reason);
    qmlRegisterUncreatableType<TPreyHuntingTasksPageController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "PreyHuntingTasksPageController", Reason);
}

} // namespace norva::gamewindow
