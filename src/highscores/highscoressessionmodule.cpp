#include "highscores/highscoressessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::highscores
{

namespace
{

using HighscoresQueue = norva::protocol::TProtocolMessageQueue;
using HighscoresHandler = THighscoresProtocolMessageHandler;

// An enumeration value outside its table reaches the packet processing, as every enumeration
// error of the protocol does.
void connectHighscoresMessages(HighscoresQueue* pQueue, HighscoresHandler* pHandler)
{
    norva::game::connectServerMessage(pQueue, &HighscoresQueue::receivedHighscoresMessage, pHandler,
                                      &HighscoresHandler::handleHighscoresMessage, "Highscores",
                                      norva::game::EServerMessageFailure::ReachesThePacketProcessing);
}

void connectHighscoresSends(HighscoresQueue* pQueue, HighscoresHandler* pHandler)
{
    QObject::connect(pHandler, &HighscoresHandler::sendHighscoresMessage, pQueue,
                     &HighscoresQueue::sendHighscoresMessage);
}

} // namespace

namespace
{

using HighscoresQueue = norva::protocol::TProtocolMessageQueue;
using HighscoresHandler = THighscoresProtocolMessageHandler;

} // namespace

THighscoresSessionModule::THighscoresSessionModule()
{
    partFrom<THighscoresStorage>("HighscoresStorage", Storage);
    partFrom<HighscoresHandler, THighscoresStorage>("HighscoresProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectHighscoresMessages);
    connects(ProtocolMessageHandlerSends, &connectHighscoresSends);
}

} // namespace norva::highscores
