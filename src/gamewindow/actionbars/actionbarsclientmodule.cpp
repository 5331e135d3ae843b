#include "gamewindow/actionbars/actionbarsclientmodule.h"

#include "gamewindow/actionbars/actionbars.h"

#include "chat/chatmodemanager.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "config/clientoptions.h"
#include "gamewindow/gamewindowcontroller.h"

namespace norva::gamewindow
{

void TActionBarsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TActionBars>("m_pActionBars");
}

void TActionBarsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ActionBars)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(std::make_shared<TActionBars>(
        pGameWindow->findItem(QStringLiteral("bottomActionBars")), pGameWindow->findItem(QStringLiteral("leftActionBars")),
        pGameWindow->findItem(QStringLiteral("rightActionBars")), Context.qmlEngine(),
        Context.find<norva::config::TClientOptions>(), Context.find<norva::chat::TChatModeManager>(),
        pGameWindow->getGameWindowRoot()));
}

} // namespace norva::gamewindow
