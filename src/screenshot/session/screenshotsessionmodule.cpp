#include "screenshot/session/screenshotsessionmodule.h"

#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "screenshot/session/screenshotprotocolmessagehandler.h"

namespace norva::screenshot
{

void TScreenshotSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TScreenshotProtocolMessageHandler>("ScreenshotProtocolMessageHandler");
}

void TScreenshotSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ScreenshotProtocolMessageHandler:
        Parts.provides<TScreenshotProtocolMessageHandler>();
        return;
    case ScreenshotEventMessages:
        Parts.needs<TScreenshotProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TScreenshotSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ScreenshotProtocolMessageHandler:
    {
        const auto pHandler = std::make_shared<TScreenshotProtocolMessageHandler>();
        Context.publish(pHandler);
        Context.addGameActionPublisher(pHandler.get());
        return;
    }
    case ScreenshotEventMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TScreenshotProtocolMessageHandler;
        norva::game::connectServerMessage(Context.require<Queue>().get(), &Queue::receivedScreenshotEventMessage,
                                          Context.require<Handler>().get(), &Handler::handleScreenshotEventMessage,
                                          "ScreenshotEvent");
        return;
    }
    }
}

} // namespace norva::screenshot
