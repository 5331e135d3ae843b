#include "gamewindow/chatwindow/chatwindowclientmodule.h"

#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "gamewindow/chatwindow/chatcontroller.h"
#include "gamewindow/chatwindow/chatwindowqmltypes.h"
#include "gamewindow/chatwindow/whiteblacklistdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/mouseinputtogameactionmapper.h"
#include "shared/clockservice.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/norvaurltools.h"

namespace norva::gamewindow
{

TChatWindowClientModule::TChatWindowClientModule() = default;

TChatWindowClientModule::~TChatWindowClientModule() = default;

void TChatWindowClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TChatController>("m_pChatController");
    Services.declare<TWhiteBlacklistDialogController>("m_pWhiteBlacklistDialogController");
}

void TChatWindowClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ChatWindow:
        Services.provides<TChatController>().needs<TGameWindowController, norva::config::TClientOptions>();
        return;
    case WhiteBlacklistDialog:
        Services.provides<TWhiteBlacklistDialogController>().needs<TGameWindowController>();
        return;
    default:
        return;
    }
}

void TChatWindowClientModule::registerQmlTypes()
{
    registerChatWindowQmlTypes();
}

void TChatWindowClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    registerChatWindowQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    switch (static_cast<EPhase>(Phase))
    {
    case ChatWindow:
    {
        TChatControllerServices Services;
        Services.pClientOptions = Context.require<norva::config::TClientOptions>();
        Services.pMouseInputMapper = Context.find<norva::input::TMouseInputToGameActionMapper>();
        Services.pFileSystemHelper = Context.find<norva::shared::TNorvaFileSystemHelper>();
        Services.pClockService = Context.find<::shared::TClockService>();
        Services.pUrlTools = Context.find<norva::shared::TNorvaUrlTools>();
        Services.pChatModeManager = Context.find<norva::chat::TChatModeManager>();
        // At least one line is remembered; a smaller stored value is written back as 1.
        std::uint32_t HistoryLength = 1000;
        if (const auto pConfig = Context.find<norva::config::TNorvaConfig>())
        {
            HistoryLength = pConfig->getUIntValueAtLeast(QStringLiteral("CHAT"),
                                                         QStringLiteral("maxChatInputHistoryLength"), 1000, 1);
        }
        const auto pController = std::make_shared<TChatController>(
            HistoryLength, Context.qmlEngine(), pGameWindow->findItem("chat"), pPlaceholder, std::move(Services));
        // The lists flash the chat window's mark whenever they hold a message back.
        if (const auto pLists = Context.find<norva::chat::TWhiteBlacklist>())
        {
            QObject::connect(pLists.get(), &norva::chat::TWhiteBlacklist::messageFiltered, pController.get(),
                             &TChatController::onMessageFiltered);
        }
        Context.publish(pController);
        return;
    }
    case WhiteBlacklistDialog:
        Context.publish(std::make_shared<TWhiteBlacklistDialogController>(
            Context.qmlEngine(), pPlaceholder, Context.find<norva::chat::TWhiteBlacklist>()));
        return;
    default:
        return;
    }
}

void TChatWindowClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ChatWindowRouting:
        // Typed lines, tab clicks and the chat views' menus.
        Context.addGameActionPublisherAndHandler(Context.find<TChatController>().get());
        return;
    case WhiteBlacklistRouting:
        if (const auto pDialog = Context.find<TWhiteBlacklistDialogController>())
        {
            Context.addGameActionHandler(pDialog.get());
        }
        return;
    default:
        return;
    }
}

void TChatWindowClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                const norva::client::TGameSessionChange& Change)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ChatWindowFollowsSession:
        if (const auto pChat = Context.find<TChatController>())
        {
            pChat->setGameSession(Change.pNewSession);
        }
        return;
    case WhiteBlacklistClosesWithSession:
        if (const auto pDialog = Context.find<TWhiteBlacklistDialogController>())
        {
            pDialog->close();
        }
        return;
    default:
        return;
    }
}

} // namespace norva::gamewindow
