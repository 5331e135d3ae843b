#include "gamewindow/blessings/blessingsdialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

void TBlessingsDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TBlessingsDialogController>("m_pBlessingsDialogController");
}

void TBlessingsDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == BlessingsDialog)
    {
        Services.provides<TBlessingsDialogController>().needs<TGameWindowController>();
    }
}

void TBlessingsDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != BlessingsDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TBlessingsDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void TBlessingsDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TBlessingsDialogController>())
    {
        Context.addGameActionPublisher(pDialog.get());
    }
}

void TBlessingsDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                     const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TBlessingsDialogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
        pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
}

void TBlessingsDialogClientModule::registerQmlTypes()
{
    qmlRegisterUncreatableType<TBlessingsDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "BlessingsDialogController",
        QStringLiteral("created by the program and handed to its QML"));
}

} // namespace norva::gamewindow
