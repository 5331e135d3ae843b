#include "trade/charactertrade/session/charactertradesessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertrade/charactertradestorage.h"

namespace norva::trade
{

namespace
{

using CharacterTradeQueue = norva::protocol::TProtocolMessageQueue;
using CharacterTradeHandler = TCharacterTradeProtocolMessageHandler;

// A message outside the protocol's tables is logged and dropped; the session goes on.
void connectCharacterTradeMessages(CharacterTradeQueue* pQueue, CharacterTradeHandler* pHandler)
{
    norva::game::connectServerMessage(pQueue, &CharacterTradeQueue::receivedCharacterTradeConfigurationMessage,
                                      pHandler, &CharacterTradeHandler::handleCharacterTradeConfigurationMessage,
                                      "CharacterTradeConfiguration");
}

void connectCharacterTradeSends(CharacterTradeQueue* pQueue, CharacterTradeHandler* pHandler)
{
    QObject::connect(pHandler, &CharacterTradeHandler::sendCharacterTradeConfigurationAction, pQueue,
                     &CharacterTradeQueue::sendCharacterTradeConfiguration);
}

} // namespace

TCharacterTradeSessionModule::TCharacterTradeSessionModule()
{
    partFrom<TCharacterTradeStorage>("CharacterTradeStorage", CharacterTradeStorage);
    partFrom<CharacterTradeHandler, TCharacterTradeStorage>("CharacterTradeProtocolMessageHandler",
                                                            CharacterTradeProtocolMessageHandler);
    connects(CharacterTradeProtocolMessages, &connectCharacterTradeMessages);
    connects(CharacterTradeProtocolMessageHandlerSends, &connectCharacterTradeSends);
}

} // namespace norva::trade
