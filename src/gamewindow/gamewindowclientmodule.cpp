#include "gamewindow/gamewindowclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "config/sharedconstants.h"
#include "gamewindow/dialogstackcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/textcopycontroller.h"

#include <QQmlEngine>

namespace norva::gamewindow
{

TGameWindowClientModule::TGameWindowClientModule() = default;

TGameWindowClientModule::~TGameWindowClientModule() = default;

void TGameWindowClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TDialogStackController>("m_pDialogStackController");
}

void TGameWindowClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case QmlHelpers:
        createQmlHelpers(Context);
        return;
    case DialogStack:
    {
        // Dialogs reach the stack process-wide; it owns the keyboard while a dialog shows.
        const auto pStack =
            std::make_shared<TDialogStackController>(Context.require<norva::input::TEventFilterManager>());
        Context.publish(pStack);
        TDialogStackController::setSharedInstance(pStack);
        return;
    }
    }
}

void TGameWindowClientModule::createQmlHelpers(norva::client::TClientModuleContext& Context)
{
    // Process-wide: a new controller replaces (and so releases) the one of an earlier run.
    TMouseCursorController::setSharedInstance(std::make_shared<TMouseCursorController>(
        Context.qmlEngine(), Context.require<norva::config::TClientOptions>()));

    const auto pTextCopyController = std::make_shared<TTextCopyController>();
    Context.setContextProperty(norva::config::TextCopyControllerPropertyName, pTextCopyController.get());
    TTextCopyController::setSharedInstance(pTextCopyController);

    m_pStoreAndResourceBalanceHelper = new TStoreAndResourceBalanceHelperController(Context.qmlEngine());
    Context.setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"),
                               m_pStoreAndResourceBalanceHelper.data());
}

} // namespace norva::gamewindow
