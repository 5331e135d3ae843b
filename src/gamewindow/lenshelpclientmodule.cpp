#include "gamewindow/lenshelpclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"

namespace norva::gamewindow
{

TLenshelpClientModule::TLenshelpClientModule() = default;

TLenshelpClientModule::~TLenshelpClientModule() = default;

void TLenshelpClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<norva::qmlcomponents::TLenshelpManager>("m_pLenshelpManager");
}

void TLenshelpClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case LenshelpManager:
        Services.provides<norva::qmlcomponents::TLenshelpManager>().needs<TGameWindowController>();
        return;
    default:
        return;
    }
}

void TLenshelpClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != LenshelpManager)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    // The manager makes itself the current one that the lens-help items ask on hover.
    const auto pManager =
        std::make_shared<norva::qmlcomponents::TLenshelpManager>(Context.qmlEngine(), pGameWindow->getGameWindowRoot());
    // The window's cursor turns into a lens while the mode lasts.
    QObject::connect(pManager.get(), &norva::qmlcomponents::TLenshelpManager::lensCursorShown, pManager.get(),
                     [](bool Shown)
                     {
                         if (const auto pCursor = TMouseCursorController::getSharedInstance())
                         {
                             pCursor->setLenshelpMode(Shown);
                             pCursor->updateCursor();
                         }
                     });
    Context.publish(pManager);
}

void TLenshelpClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    if (const auto pLenshelp = Context.find<norva::qmlcomponents::TLenshelpManager>())
    {
        Context.addGameActionHandler(pLenshelp.get());
    }
}

} // namespace norva::gamewindow
