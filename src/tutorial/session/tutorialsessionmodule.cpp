#include "tutorial/session/tutorialsessionmodule.h"

#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "tutorial/tutorialprotocolmessagehandler.h"

namespace norva::tutorial
{

void TTutorialSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TTutorialProtocolMessageHandler>("TutorialProtocolMessageHandler");
}

void TTutorialSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case TutorialProtocolMessageHandler:
        Parts.provides<TTutorialProtocolMessageHandler>();
        return;
    case TutorialHintMessages:
        Parts.needs<TTutorialProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TTutorialSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case TutorialProtocolMessageHandler:
    {
        const auto pHandler = std::make_shared<TTutorialProtocolMessageHandler>();
        Context.publish(pHandler);
        Context.addGameActionPublisher(pHandler.get());
        return;
    }
    case TutorialHintMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TTutorialProtocolMessageHandler;
        norva::game::connectServerMessage(Context.require<Queue>().get(), &Queue::receivedTutorialHintMessage,
                                          Context.require<Handler>().get(), &Handler::handleTutorialHintMessage,
                                          "TutorialHint");
        return;
    }
    }
}

} // namespace norva::tutorial
