#include "client/gameactionwiring.h"

#include "authentication/authenticationprocesscontroller.h"
#include "chat/chatmodemanager.h"
#include "client/gameclient.h"
#include "client/module/clientmodulecontext.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/actionbars/actionbars.h"
#include "gamewindow/chatwindow/chatcontroller.h"
#include "gamewindow/chatwindow/whiteblacklistdialogcontroller.h"
#include "gamewindow/containers/containerstoragecontroller.h"
#include "gamewindow/containers/depotwindows.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/managelootcontainer/managelootcontainerdialogcontroller.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"
#include "input/clipboardgameactionhandler.h"
#include "input/keyboardshortcuthandler.h"
#include "input/openwebsitegameactionhandler.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "screenshot/screenshotmanager.h"

namespace norva::client
{

namespace
{

// The service of type T, or null.
template <typename T>
QObject* service(TGameClient&, const TClientModuleContext& Context)
{
    return Context.find<T>().get();
}

QObject* gameClient(TGameClient& Client, const TClientModuleContext&)
{
    return &Client;
}

QObject* loginStateMachine(TGameClient& Client, const TClientModuleContext&)
{
    return Client.getAuthenticationProcessController().get();
}

// Every routed action reaches the disconnect reactions, so they see each quit and who asked for it.
QObject* disconnectReactions(TGameClient& Client, const TClientModuleContext&)
{
    return Client.getDisconnectReactionController().get();
}

QObject* textCopy(TGameClient&, const TClientModuleContext&)
{
    return norva::gamewindow::TTextCopyController::getSharedInstance().get();
}

} // namespace

const std::vector<TGameActionWiringRow>& getGameActionPublisherTable()
{
    // The game client's own publishGameAction is connected by its init already: the movement
    // intents of held keys reach the router from the start.
    static const std::vector<TGameActionWiringRow> Table = {
        {"keyboard shortcut handler", &service<norva::input::TKeyboardShortcutHandler>},
        {"map window controller", &service<norva::gamewindow::TMapWindowController>},
        {"game window controller", &service<norva::gamewindow::TGameWindowController>},
        {"login state machine", &loginStateMachine},
        {"clipboard game action handler", &service<norva::input::TClipboardGameActionHandler>},
        {"text copy controller", &textCopy},
        // The dialogs that follow the game session, the hireling rename among them.
        {"session dialogs", &service<norva::gamewindow::TSessionDialogs>},
        // Its console messages.
        {"screenshot manager", &service<norva::screenshot::TScreenshotManager>},
        {"sidebar widgets manager", &service<norva::gamewindow::TSidebarWidgetsManager>},
        {"sidebar panels manager", &service<norva::gamewindow::TSidebarPanelsManager>},
        // Typed lines, tab clicks and the chat views' menus.
        {"chat window", &service<norva::gamewindow::TChatController>},
        {"container storage controller", &service<norva::gamewindow::TContainerStorageController>},
        {"depot windows", &service<norva::gamewindow::TDepotWindows>},
        // The presses of action buttons.
        {"action bars", &service<norva::gamewindow::TActionBars>},
        {"tutorial overlay", &service<norva::gamewindow::TTutorialOverlayController>},
        {"manage loot container dialog", &service<norva::gamewindow::TManageLootContainerDialogController>},
    };
    return Table;
}

const std::vector<TGameActionWiringRow>& getGameActionHandlerTable()
{
    static const std::vector<TGameActionWiringRow> Table = {
        {"game client", &gameClient},
        {"keyboard shortcut handler", &service<norva::input::TKeyboardShortcutHandler>},
        {"map window controller", &service<norva::gamewindow::TMapWindowController>},
        {"minimap marker game action handler", &service<norva::minimap::TMinimapMarkerGameActionHandler>},
        {"open website game action handler", &service<norva::input::TOpenWebsiteGameActionHandler>},
        {"clipboard game action handler", &service<norva::input::TClipboardGameActionHandler>},
        {"lens-help manager", &service<norva::qmlcomponents::TLenshelpManager>},
        {"login state machine", &loginStateMachine},
        {"chat mode manager", &service<norva::chat::TChatModeManager>},
        {"session dialogs", &service<norva::gamewindow::TSessionDialogs>},
        {"disconnect reaction controller", &disconnectReactions},
        // The frame-rate overlay's hotkey, and screenshot requests.
        {"frame-rate and latency indicator", &service<norva::gamewindow::TFPSLatencyIndicatorController>},
        {"screenshot manager", &service<norva::screenshot::TScreenshotManager>},
        {"sidebar widgets manager", &service<norva::gamewindow::TSidebarWidgetsManager>},
        {"sidebar panels manager", &service<norva::gamewindow::TSidebarPanelsManager>},
        {"chat window", &service<norva::gamewindow::TChatController>},
        {"white and black list dialog", &service<norva::gamewindow::TWhiteBlacklistDialogController>},
        {"container storage controller", &service<norva::gamewindow::TContainerStorageController>},
        {"depot windows", &service<norva::gamewindow::TDepotWindows>},
        // The toggles of action bars and of their sides.
        {"action bars", &service<norva::gamewindow::TActionBars>},
        // The server's tutorial hints open the hint dialog; the tutorial's mode, markers and
        // hints reach the overlay.
        {"tutorial hint dialog", &service<norva::gamewindow::TTutorialHintDialogController>},
        {"tutorial overlay", &service<norva::gamewindow::TTutorialOverlayController>},
        {"manage loot container dialog", &service<norva::gamewindow::TManageLootContainerDialogController>},
    };
    return Table;
}

void wireGameActions(TGameClient& Client, TClientModuleContext& Context)
{
    // The client's router, also when no main window has run the base services' routing step.
    Context.setGameActionRouter(Client.getGameActionRouter()->getInternalRouter().get(), "handleGameActionInternal",
                                "publishGameActionInternal");
    for (const TGameActionWiringRow& Row : getGameActionPublisherTable())
    {
        if (QObject* pObject = Row.find(Client, Context))
        {
            Context.addGameActionPublisher(pObject);
        }
    }
    for (const TGameActionWiringRow& Row : getGameActionHandlerTable())
    {
        if (QObject* pObject = Row.find(Client, Context))
        {
            Context.addGameActionHandler(pObject);
        }
    }
    Context.connectGameActionRouting();
}

} // namespace norva::client
