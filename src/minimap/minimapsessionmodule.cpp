#include "minimap/minimapsessionmodule.h"

#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::minimap
{

void TMinimapSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TMinimapProtocolMessageHandler>("MinimapProtocolMessageHandler");
}

void TMinimapSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ProtocolMessageHandler:
        Parts.provides<TMinimapProtocolMessageHandler>();
        return;
    default:
        return;
    }
}

void TMinimapSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ProtocolMessageHandler:
    {
        const auto pMarkerStorage = Context.handedOver<TMinimapMarkerStorage>();
        if (!pMarkerStorage)
        {
            Context.publish(std::shared_ptr<TMinimapProtocolMessageHandler>());
            return;
        }
        // The handler it replaces goes with its last owner, and its connection with it.
        auto pHandler = std::make_shared<TMinimapProtocolMessageHandler>(pMarkerStorage, Context.clockService());
        if (const auto pQueue = Context.find<norva::protocol::TProtocolMessageQueue>())
        {
            norva::game::connectServerMessage(
                pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage, pHandler.get(),
                &TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage, "CyclopediaMapData");
        }
        Context.publish(std::move(pHandler));
        return;
    }
    }
}

} // namespace norva::minimap
