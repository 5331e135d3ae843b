#include "highscores/highscoressessionmodule.h"

#include "client/module/phaseservices.h"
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

} // namespace

void THighscoresSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<THighscoresStorage>("HighscoresStorage");
    Parts.declare<THighscoresProtocolMessageHandler>("HighscoresProtocolMessageHandler");
}

void THighscoresSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Parts.provides<THighscoresStorage>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<HighscoresHandler>().needs<THighscoresStorage>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<HighscoresHandler, HighscoresQueue>();
        return;
    default:
        return;
    }
}

void THighscoresSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Context.publish(std::make_shared<THighscoresStorage>());
        return;
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<HighscoresHandler>(Context.require<THighscoresStorage>()));
        return;
    case ProtocolMessages:
        // An enumeration value outside its table reaches the packet processing, as every
        // enumeration error of the protocol does.
        norva::game::connectServerMessage(
            Context.require<HighscoresQueue>().get(), &HighscoresQueue::receivedHighscoresMessage,
            Context.require<HighscoresHandler>().get(), &HighscoresHandler::handleHighscoresMessage, "Highscores",
            norva::game::EServerMessageFailure::ReachesThePacketProcessing);
        return;
    case ProtocolMessageHandlerSends:
        QObject::connect(Context.require<HighscoresHandler>().get(), &HighscoresHandler::sendHighscoresMessage,
                         Context.require<HighscoresQueue>().get(), &HighscoresQueue::sendHighscoresMessage);
        return;
    }
}

} // namespace norva::highscores
