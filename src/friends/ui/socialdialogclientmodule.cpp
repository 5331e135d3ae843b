#include "friends/ui/socialdialogclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/sidebar/ibuttonbar.h"
#include "contracts/sidebar/isidebarpanels.h"
#include "contracts/window/igamewindow.h"
#include "friends/ui/socialbuttoncontroller.h"
#include "friends/ui/socialdialogcontroller.h"
#include "friends/ui/socialpagesqmltypes.h"
#include "game/premiumtimestorage.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QQmlEngine>

using norva::contracts::IButtonBar;
using norva::contracts::IGameWindow;
using norva::contracts::ISidebarPanels;

namespace norva::friends
{

namespace
{

// The button bar of the sidebars; null without one.
IButtonBar* findButtonBar(const norva::contracts::TClientModuleContext& Context)
{
    const auto pPanels = Context.find<ISidebarPanels>();
    return pPanels ? qobject_cast<IButtonBar*>(pPanels->getPanel(ISidebarPanels::BUTTONS)) : nullptr;
}

// The social button on the button bar; null without a bar.
TSocialButtonController* findSocialButton(const norva::contracts::TClientModuleContext& Context)
{
    auto* pBar = findButtonBar(Context);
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
    qmlRegisterUncreatableType<TSocialDialogController>(
        Uri, 1, 0, "SocialDialogController", QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
    qmlRegisterUncreatableType<TSocialButtonController>(Uri, 1, 0, "SocialButtonController", Reason);
    registerSocialPagesQmlTypes();
}

TSocialDialogClientModule::TSocialDialogClientModule()
    : TDialogClientModule(placeholderOf<IGameWindow>())
{
    registerQmlTypesBeforeMaking();
    dialog<TSocialDialogController>("m_pSocialDialogController", SocialDialog,
                                    [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                    {
                                        return std::make_shared<TSocialDialogController>(
                                            Context.qmlEngine(), pPlaceholder,
                                            Context.find<norva::config::TClientOptions>());
                                    })
        .publishesAndHandlesIn(SocialDialogRouting)
        .followsSessionIn(SocialDialogFollowsSession, &TSocialDialogController::setGameSession)
        .takesIn<norva::game::TPremiumTimeStorage>(SocialDialogFollowsSession,
                                                   &TSocialDialogController::setPremiumTimeStorage);
    // The button lives as long as the bar, which shows its light and forwards its click.
    addCreationStep(SocialDialog,
                    [](norva::contracts::TClientModuleContext& Context)
                    {
                        if (auto* pBar = findButtonBar(Context))
                            pBar->setSocialButtonController(
                                new TSocialButtonController(Context.find<TSocialDialogController>(), pBar));
                    });
    addRoutingStep(SocialDialogRouting,
                   [](norva::contracts::TClientModuleContext& Context)
                   {
                       if (auto* pButton = findSocialButton(Context))
                           Context.addGameActionPublisher(pButton);
                   });
    addSessionStep(
        SocialDialogFollowsSession,
        [](norva::contracts::TClientModuleContext& Context, const norva::contracts::TGameSessionChange& Change)
        {
            if (auto* pButton = findSocialButton(Context))
                pButton->setGameSession(Change.pNewSession);
        });
}

void TSocialDialogClientModule::registerQmlTypes()
{
    registerSocialDialogQmlTypes();
}

} // namespace norva::friends
