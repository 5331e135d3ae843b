#include "qmlcomponents/lenshelp/lenshelpclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"

namespace norva::qmlcomponents
{

TLenshelpClientModule::TLenshelpClientModule() = default;

TLenshelpClientModule::~TLenshelpClientModule() = default;

void TLenshelpClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TLenshelpManager>("m_pLenshelpManager");
}

void TLenshelpClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case LenshelpManager:
        Services.provides<TLenshelpManager>().needs<norva::gamewindow::TGameWindowController>();
        return;
    default:
        return;
    }
}

void TLenshelpClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != LenshelpManager)
    {
        return;
    }
    const auto pGameWindow = Context.require<norva::gamewindow::TGameWindowController>();
    // The manager makes itself the current one that the lens-help items ask on hover.
    const auto pManager = std::make_shared<TLenshelpManager>(Context.qmlEngine(), pGameWindow->getGameWindowRoot());
    Context.publish(pManager);
}

void TLenshelpClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pLenshelp = Context.find<TLenshelpManager>())
    {
        Context.addGameActionHandler(pLenshelp.get());
    }
}

} // namespace norva::qmlcomponents
