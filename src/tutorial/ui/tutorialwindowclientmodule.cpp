#include "tutorial/ui/tutorialwindowclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "contracts/window/igamewindow.h"
#include "input/eventfiltermanager.h"
#include "tutorial/ui/tutorialhintdialogcontroller.h"
#include "tutorial/ui/tutorialoverlaycontroller.h"
#include "tutorial/ui/tutorialwindowqmltypes.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace norva::tutorial
{

namespace
{

// The item whose tree holds every marked element: the client window's content.
QQuickItem* windowRootItem(norva::contracts::TClientModuleContext& Context,
                           const norva::contracts::IGameWindow& GameWindow)
{
    QObject* pRoot = Context.mainWindowRootObject();
    if (auto* pItem = qobject_cast<QQuickItem*>(pRoot))
    {
        return pItem;
    }
    if (auto* pWindow = qobject_cast<QQuickWindow*>(pRoot))
    {
        return pWindow->contentItem();
    }
    return GameWindow.getGameWindowRoot();
}

} // namespace

void TTutorialWindowClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TTutorialHintDialogController>("m_pTutorialHintDialogController");
    Services.declare<TTutorialOverlayController>("m_pTutorialOverlayController");
}

void TTutorialWindowClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case TutorialHintDialog:
        Services.provides<TTutorialHintDialogController>();
        return;
    case TutorialOverlay:
        Services.provides<TTutorialOverlayController>().needs<norva::input::TEventFilterManager>();
        return;
    default:
        return;
    }
}

void TTutorialWindowClientModule::registerQmlTypes()
{
    registerTutorialWindowQmlTypes();
}

void TTutorialWindowClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    const auto pGameWindow = Context.find<norva::contracts::IGameWindow>();
    if (pGameWindow == nullptr)
    {
        return;
    }
    switch (static_cast<EPhase>(Phase))
    {
    case TutorialHintDialog:
    {
        const auto pDialog = std::make_shared<TTutorialHintDialogController>(
            Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")));
        // The client's game-action wiring joins it to its router.
        Context.publish(pDialog);
        return;
    }
    case TutorialOverlay:
    {
        const auto pOverlay = std::make_shared<TTutorialOverlayController>(
            Context.qmlEngine(), pGameWindow->findTutorialOverlay(), windowRootItem(Context, *pGameWindow),
            Context.require<norva::input::TEventFilterManager>());
        // The client's game-action wiring joins it to its router.
        Context.publish(pOverlay);
        return;
    }
    default:
        return;
    }
}

void TTutorialWindowClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case TutorialHintRouting:
        // The server's tutorial hints open the hint dialog.
        if (const auto pHintDialog = Context.find<TTutorialHintDialogController>())
        {
            Context.addGameActionHandler(pHintDialog.get());
        }
        return;
    case TutorialOverlayRouting:
        // The tutorial's mode, markers and hints reach the overlay.
        Context.addGameActionPublisherAndHandler(Context.find<TTutorialOverlayController>().get());
        return;
    default:
        return;
    }
}

void TTutorialWindowClientModule::runFrame(norva::contracts::TClientModuleContext& Context, int,
                                           const norva::contracts::TClientFrame&)
{
    if (const auto pOverlay = Context.find<TTutorialOverlayController>())
    {
        pOverlay->updateOverlay();
    }
}

} // namespace norva::tutorial
