#include "chat/ui/chatwindowclientmodule.h"

#include "chat/chatmodemanager.h"
#include "chat/ui/chatcontroller.h"
#include "chat/ui/chatwindowqmltypes.h"
#include "chat/ui/whiteblacklistdialogcontroller.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "contracts/window/igamewindow.h"
#include "input/mouseinputtogameactionmapper.h"
#include "shared/clockservice.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/norvaurltools.h"

using norva::contracts::IGameWindow;

namespace norva::chat
{

TChatWindowClientModule::~TChatWindowClientModule() = default;

namespace
{

// The chat window on the game window's "chat" item, its dialogs in the dialog placeholder.
std::shared_ptr<TChatController> makeChatController(norva::contracts::TClientModuleContext& Context,
                                                    QQuickItem* pPlaceholder)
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
        HistoryLength =
            pConfig->getUIntValueAtLeast(QStringLiteral("CHAT"), QStringLiteral("maxChatInputHistoryLength"), 1000, 1);
    }
    const auto pController = std::make_shared<TChatController>(HistoryLength, Context.qmlEngine(),
                                                               Context.require<IGameWindow>()->findItem("chat"),
                                                               pPlaceholder, std::move(Services));
    // The lists flash the chat window's mark whenever they hold a message back.
    if (const auto pLists = Context.find<norva::chat::TWhiteBlacklist>())
    {
        QObject::connect(pLists.get(), &norva::chat::TWhiteBlacklist::messageFiltered, pController.get(),
                         &TChatController::onMessageFiltered);
    }
    return pController;
}

} // namespace

TChatWindowClientModule::TChatWindowClientModule()
    : TDialogClientModule(placeholderOf<IGameWindow>())
{
    registerQmlTypesBeforeMaking();
    dialog<TChatController>("m_pChatController", ChatWindow,
                            [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                            { return makeChatController(Context, pPlaceholder); })
        .needs<norva::config::TClientOptions>()
        // Typed lines, tab clicks and the chat views' menus.
        .publishesAndHandlesIn(ChatWindowRouting)
        .followsSessionIn(ChatWindowFollowsSession, &TChatController::setGameSession);
    dialog<TWhiteBlacklistDialogController>("m_pWhiteBlacklistDialogController", WhiteBlacklistDialog,
                                            [](norva::contracts::TClientModuleContext& Context,
                                               QQuickItem* pPlaceholder)
                                            {
                                                return std::make_shared<TWhiteBlacklistDialogController>(
                                                    Context.qmlEngine(), pPlaceholder,
                                                    Context.find<norva::chat::TWhiteBlacklist>());
                                            })
        .handlesIn(WhiteBlacklistRouting)
        .closesIn(WhiteBlacklistClosesWithSession, &TWhiteBlacklistDialogController::close);
}

void TChatWindowClientModule::registerQmlTypes()
{
    registerChatWindowQmlTypes();
}

} // namespace norva::chat
