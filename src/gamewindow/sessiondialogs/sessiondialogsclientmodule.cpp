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
    // The client's game-action wiring joins the dialogs to its router.
    Context.publish(pDialogs);
}

} // namespace norva::gamewindow
