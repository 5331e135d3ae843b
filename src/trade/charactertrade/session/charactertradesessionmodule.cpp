#include "trade/charactertrade/session/charactertradesessionmodule.h"

#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertrade/charactertradestorage.h"

namespace norva::trade
{

void TCharacterTradeSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCharacterTradeStorage>("CharacterTradeStorage");
    Parts.declare<TCharacterTradeProtocolMessageHandler>("CharacterTradeProtocolMessageHandler");
}

void TCharacterTradeSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case CharacterTradeStorage:
        Parts.provides<TCharacterTradeStorage>();
        return;
    case CharacterTradeProtocolMessageHandler:
        Parts.provides<TCharacterTradeProtocolMessageHandler>().needs<TCharacterTradeStorage>();
        return;
    case CharacterTradeProtocolMessages:
    case CharacterTradeProtocolMessageHandlerSends:
        Parts.needs<TCharacterTradeProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TCharacterTradeSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TCharacterTradeProtocolMessageHandler;
    switch (static_cast<EPhase>(Phase))
    {
    case CharacterTradeStorage:
        Context.publish(std::make_shared<TCharacterTradeStorage>());
        return;
    case CharacterTradeProtocolMessageHandler:
        Context.publish(std::make_shared<Handler>(Context.require<TCharacterTradeStorage>()));
        return;
    case CharacterTradeProtocolMessages:
        // A message outside the protocol's tables is logged and dropped; the session goes on.
        norva::game::connectServerMessage(
            Context.require<Queue>().get(), &Queue::receivedCharacterTradeConfigurationMessage,
            Context.require<Handler>().get(), &Handler::handleCharacterTradeConfigurationMessage,
            "CharacterTradeConfiguration");
        return;
    case CharacterTradeProtocolMessageHandlerSends:
        QObject::connect(Context.require<Handler>().get(), &Handler::sendCharacterTradeConfigurationAction,
                         Context.require<Queue>().get(), &Queue::sendCharacterTradeConfiguration);
        return;
    }
}

} // namespace norva::trade
