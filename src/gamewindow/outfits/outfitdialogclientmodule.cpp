#include "gamewindow/outfits/outfitdialogclientmodule.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "contracts/qmldata/outfitmodel.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clipboardhelper.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

TOutfitDialogClientModule::TOutfitDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    auto Memorial = dialog<TOutfitMemorialDialogController>("m_pOutfitMemorialDialogController", OutfitDialog);
    dialog<TSelectOutfitDialogController>(
        "m_pSelectOutfitDialogController", OutfitDialog,
        [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
        {
            return std::make_shared<TSelectOutfitDialogController>(
                Context.qmlEngine(), pPlaceholder, Context.find<norva::appearances::TAppearancesManager>(),
                Context.find<norva::config::TClientOptions>(), Context.find<::shared::TClipboardHelper>());
        })
        .publishesIn(OutfitDialogRouting)
        .closesIn(OutfitDialogFollowsSession, &TSelectOutfitDialogController::close)
        .followsSessionIn(OutfitDialogFollowsSession, &TSelectOutfitDialogController::connectToGameSession);
    // The memorial follows the session after the outfit dialog.
    Memorial.followsSessionIn(OutfitDialogFollowsSession, &TOutfitMemorialDialogController::connectToGameSession);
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
    qmlRegisterUncreatableType<contracts::TOutfitModel>(qmlcomponents::QmlTypesModuleUri,
                                                        qmlcomponents::QmlTypesModuleMajorVersion,
                                                        qmlcomponents::QmlTypesModuleMinorVersion, "OutfitModel",
                                                        QStringLiteral("made by the pages that show an outfit"));
}

} // namespace norva::gamewindow
