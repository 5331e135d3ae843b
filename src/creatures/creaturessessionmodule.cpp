#include "creatures/creaturessessionmodule.h"

#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::creatures
{

void TCreaturesSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCreatureStorage>("m_pCreatureStorage");
    Parts.declare<TUnjustifiedPointsStorage>("m_pUnjustifiedPointsStorage");
    Parts.declare<TUnjustifiedPointsProtocolMessageHandler>("m_pUnjustifiedPointsProtocolMessageHandler");
    Parts.declare<TCreatureMovementSpeedCalculator>("m_pCreatureMovementSpeedCalculator");
}

void TCreaturesSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case CreatureStorage:
        Context.publish(std::make_shared<TCreatureStorage>());
        return;
    case UnjustifiedPointsStorage:
        Context.publish(std::make_shared<TUnjustifiedPointsStorage>());
        return;
    case UnjustifiedPointsProtocolMessageHandler:
        Context.publish(
            std::make_shared<TUnjustifiedPointsProtocolMessageHandler>(Context.require<TUnjustifiedPointsStorage>()));
        return;
    case UnjustifiedPointsMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TUnjustifiedPointsProtocolMessageHandler;
        const auto pQueue = Context.require<Queue>();
        const auto pHandler = Context.require<Handler>();
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedUnjustifiedPointsMessage, pHandler.get(),
                                          &Handler::handleUnjustifiedPoints, "UnjustifiedPoints");
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedPvpSituationsMessage, pHandler.get(),
                                          &Handler::handlePvpSituations, "PvpSituations");
        return;
    }
    case MovementSpeedCalculator:
        Context.publish(std::make_shared<TCreatureMovementSpeedCalculator>());
        return;
    }
}

} // namespace norva::creatures
