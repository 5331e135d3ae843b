#include "gamewindow/social/socialdialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/social/socialbuttoncontroller.h"
#include "gamewindow/social/socialdialogcontroller.h"

#include <QQmlEngine>

namespace norva::gamewindow
{

namespace
{

// The social button on the button bar; null without a bar.
TSocialButtonController* findSocialButton(const norva::client::TClientModuleContext& Context)
{
    const auto pPanels = Context.find<TSidebarPanelsManager>();
    auto* pBar =
        pPanels ? qobject_cast<TButtonBarController*>(pPanels->getPanel(TSidebarPanelsManager::BUTTONS)) : nullptr;
    return pBar ? qobject_cast<TSocialButtonController*>(pBar->getSocialButtonController()) : nullptr;
}

} // namespace

void registerSocialDialogQmlTypes()
{
    static bool Registered = false;
    if (Registered)
        return;
    Registered = true;
    const char* Uri = "com.orlwick.qmlcomponents";
    const QString Reason = QStringLiteral("made by the game client");
    qmlRegisterUncreatableType<TSocialDialogController>(Uri, 1, 0, "SocialDialogController", Reason);
    qmlRegisterUncreatableType<TSocialButtonController>(Uri, 1, 0, "SocialButtonController", Reason);
}

void TSocialDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TSocialDialogController>("m_pSocialDialogController");
}

void TSocialDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == SocialDialog)
        Services.provides<TSocialDialogController>().needs<TGameWindowController>();
}

void TSocialDialogClientModule::registerQmlTypes()
{
    registerSocialDialogQmlTypes();
}

void TSocialDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != SocialDialog)
        return;
    registerSocialDialogQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    const auto pDialog = std::make_shared<TSocialDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
        Context.find<norva::config::TClientOptions>());
    Context.publish(pDialog);
    // The button lives as long as the bar, which shows its light and forwards its click.
    const auto pPanels = Context.find<TSidebarPanelsManager>();
    if (auto* pBar =
            pPanels ? qobject_cast<TButtonBarController*>(pPanels->getPanel(TSidebarPanelsManager::BUTTONS)) : nullptr)
        pBar->setSocialButtonController(new TSocialButtonController(pDialog, pBar));
}

void TSocialDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TSocialDialogController>())
        Context.addGameActionPublisherAndHandler(pDialog.get());
    if (auto* pButton = findSocialButton(Context))
        Context.addGameActionPublisher(pButton);
}

void TSocialDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                  const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TSocialDialogController>())
    {
        pDialog->setGameSession(Change.pNewSession);
        pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
    if (auto* pButton = findSocialButton(Context))
        pButton->setGameSession(Change.pNewSession);
}

} // namespace norva::gamewindow
