#include "quickloot/session/quicklootsessionmodule.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "quickloot/gameactions/quicklootgameactionhandler.h"
#include "quickloot/protocol/quicklootprotocolmessagehandler.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"

namespace norva::quickloot
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using Handler = TQuickLootProtocolMessageHandler;

// An error that the quick-loot handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure QuickLootMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectQuickLootSends(Queue* pQueue, Handler* pHandler)
{
    QObject::connect(pHandler, &Handler::sendQuickLoot, pQueue, &Queue::sendQuickLoot);
    QObject::connect(pHandler, &Handler::sendLootContainer, pQueue, &Queue::sendLootContainer);
    QObject::connect(pHandler, &Handler::sendQuickLootBlackWhitelist, pQueue, &Queue::sendQuickLootBlackWhitelist);
}

} // namespace

TQuickLootSessionModule::TQuickLootSessionModule()
{
    using norva::config::TCharacterConfigurationManager;
    partFrom<TQuickLootStorage>("QuickLootStorage", QuickLootStorage);
    partFrom<Handler, TQuickLootStorage, TCharacterConfigurationManager, norva::protocol::TGameActionContextHelper>(
        "QuickLootProtocolMessageHandler", QuickLootProtocolMessageHandler);
    receives<Queue, Handler>(QuickLootProtocolMessages, &Queue::receivedUpdateLootContainersMessage,
                             &Handler::handleUpdateLootContainersMessage, "UpdateLootContainers",
                             QuickLootMessageFailure);
    connects(QuickLootProtocolMessageHandlerSends, &connectQuickLootSends);
    part<TQuickLootGameActionHandler>(
        "QuickLootGameActionHandler", QuickLootGameActionHandler,
        [](norva::game::TGameSessionModuleContext& Context)
        {
            return std::make_shared<TQuickLootGameActionHandler>(
                Context.require<Handler>(),
                Context.require<TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage(),
                Context.find<norva::config::TClientOptions>());
        })
        .needs<Handler, TCharacterConfigurationManager>();
    handles<TQuickLootGameActionHandler>(QuickLootGameActionHandlerReceives);
    publishes<TQuickLootGameActionHandler>(QuickLootGameActionHandlerPublishes);
}

} // namespace norva::quickloot
