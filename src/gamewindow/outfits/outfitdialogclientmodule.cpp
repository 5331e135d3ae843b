#include "gamewindow/outfits/outfitdialogclientmodule.h"

#include "appearances/appearancesmanager.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"
#include "gamewindow/outfits/outfitmodel.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clipboardhelper.h"

#include <QtQml>

namespace norva::gamewindow
{

void TOutfitDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TSelectOutfitDialogController>("m_pSelectOutfitDialogController");
    Services.declare<TOutfitMemorialDialogController>("m_pOutfitMemorialDialogController");
}

void TOutfitDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == OutfitDialog)
    {
        Services.provides<TSelectOutfitDialogController, TOutfitMemorialDialogController>()
            .needs<TGameWindowController>();
    }
}

void TOutfitDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != OutfitDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    Context.publish(std::make_shared<TOutfitMemorialDialogController>(Context.qmlEngine(), pPlaceholder));
    Context.publish(std::make_shared<TSelectOutfitDialogController>(
        Context.qmlEngine(), pPlaceholder, Context.find<norva::appearances::TAppearancesManager>(),
        Context.find<norva::config::TClientOptions>(), Context.find<::shared::TClipboardHelper>()));
}

void TOutfitDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TSelectOutfitDialogController>())
    {
        Context.addGameActionPublisher(pDialog.get());
    }
}

void TOutfitDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                  const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TSelectOutfitDialogController>())
    {
        pDialog->close();
        pDialog->connectToGameSession(Change.pNewSession);
    }
    if (const auto pMemorial = Context.find<TOutfitMemorialDialogController>())
    {
        pMemorial->connectToGameSession(Change.pNewSession);
    }
}

void TOutfitDialogClientModule::registerQmlTypes()
{
    qmlRegisterUncreatableType<TSelectOutfitDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "SelectOutfitDialogController",
        QStringLiteral("created by the program and handed to its QML"));
    qmlRegisterUncreatableType<TOutfitMemorialDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "OutfitMemorialDialogController",
        QStringLiteral("created by the program and handed to its QML"));
    qmlRegisterUncreatableType<TOutfitModel>(qmlcomponents::QmlTypesModuleUri,
                                             qmlcomponents::QmlTypesModuleMajorVersion,
                                             qmlcomponents::QmlTypesModuleMinorVersion, "OutfitModel",
                                             QStringLiteral("made by the pages that show an outfit"));
}

} // namespace norva::gamewindow
