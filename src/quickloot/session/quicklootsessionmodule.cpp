#include "quickloot/session/quicklootsessionmodule.h"

#include "client/module/phaseservices.h"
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

// An error that the quick-loot handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure QuickLootMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void TQuickLootSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TQuickLootStorage>("QuickLootStorage");
    Parts.declare<TQuickLootProtocolMessageHandler>("QuickLootProtocolMessageHandler");
    Parts.declare<TQuickLootGameActionHandler>("QuickLootGameActionHandler");
}

void TQuickLootSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case QuickLootStorage:
        Parts.provides<TQuickLootStorage>();
        return;
    case QuickLootProtocolMessageHandler:
        Parts.provides<TQuickLootProtocolMessageHandler>()
            .needs<TQuickLootStorage, norva::config::TCharacterConfigurationManager,
                   norva::protocol::TGameActionContextHelper>();
        return;
    case QuickLootProtocolMessages:
        Parts.needs<TQuickLootProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case QuickLootProtocolMessageHandlerSends:
        Parts.needs<TQuickLootProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case QuickLootGameActionHandler:
        Parts.provides<TQuickLootGameActionHandler>()
            .needs<TQuickLootProtocolMessageHandler, norva::config::TCharacterConfigurationManager>();
        return;
    case QuickLootGameActionHandlerReceives:
        Parts.needs<TQuickLootGameActionHandler>();
        return;
    case QuickLootGameActionHandlerPublishes:
        Parts.needs<TQuickLootGameActionHandler>();
        return;
    default:
        return;
    }
}

void TQuickLootSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    switch (static_cast<EPhase>(Phase))
    {
    case QuickLootStorage:
        Context.publish(std::make_shared<TQuickLootStorage>());
        return;
    case QuickLootProtocolMessageHandler:
        Context.publish(std::make_shared<TQuickLootProtocolMessageHandler>(
            Context.require<TQuickLootStorage>(), Context.require<norva::config::TCharacterConfigurationManager>(),
            Context.require<norva::protocol::TGameActionContextHelper>()));
        return;
    case QuickLootProtocolMessages:
        norva::game::connectServerMessage(Context.require<Queue>().get(), &Queue::receivedUpdateLootContainersMessage,
                                          Context.require<TQuickLootProtocolMessageHandler>().get(),
                                          &TQuickLootProtocolMessageHandler::handleUpdateLootContainersMessage,
                                          "UpdateLootContainers", QuickLootMessageFailure);
        return;
    case QuickLootProtocolMessageHandlerSends:
    {
        using Handler = TQuickLootProtocolMessageHandler;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendQuickLoot, pQueue, &Queue::sendQuickLoot);
        QObject::connect(pHandler, &Handler::sendLootContainer, pQueue, &Queue::sendLootContainer);
        QObject::connect(pHandler, &Handler::sendQuickLootBlackWhitelist, pQueue, &Queue::sendQuickLootBlackWhitelist);
        return;
    }
    case QuickLootGameActionHandler:
        Context.publish(std::make_shared<TQuickLootGameActionHandler>(
            Context.require<TQuickLootProtocolMessageHandler>(),
            Context.require<norva::config::TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage(),
            Context.find<norva::config::TClientOptions>()));
        return;
    case QuickLootGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TQuickLootGameActionHandler>().get());
        return;
    case QuickLootGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TQuickLootGameActionHandler>().get());
        return;
    }
}

} // namespace norva::quickloot
