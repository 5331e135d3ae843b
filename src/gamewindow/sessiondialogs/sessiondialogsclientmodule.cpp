#include "gamewindow/sessiondialogs/sessiondialogsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/gamewindowcontroller.h"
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
    Context.publish(pDialogs);

    // The actions the dialogs complete reach the client's router, and the router's actions reach
    // the dialogs that answer actions.
    const auto pRouter = Context.require<norva::game::TGameActionRouter>()->getInternalRouter();
    QObject::connect(pDialogs.get(), &TSessionDialogs::publishGameAction, pRouter.get(),
                     &norva::game::TInternalGameActionRouter::handleGameActionInternal);
    pRouter->addGameActionHandler(pDialogs.get());
}

} // namespace norva::gamewindow
