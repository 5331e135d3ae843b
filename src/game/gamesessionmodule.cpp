#include "game/gamesessionmodule.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/outfitdialogstorage.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::game
{

void TGameSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TOutfitDialogStorage>("m_pOutfitDialogStorage");
    Parts.declare<TGameActionRouter>("m_pGameActionRouter");
    Parts.declare<TPremiumProtocolMessageHandler>("m_pPremiumProtocolMessageHandler");
}

void TGameSessionModule::runPhase(TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case OutfitDialogStorage:
        Context.publish(std::make_shared<TOutfitDialogStorage>());
        return;
    case ActionRouter:
        Context.publish(std::make_shared<TGameActionRouter>());
        return;
    case PremiumProtocolMessageHandler:
        Context.publish(std::make_shared<TPremiumProtocolMessageHandler>());
        return;
    case PremiumProtocolMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TPremiumProtocolMessageHandler;
        const auto pQueue = Context.require<Queue>();
        const auto pHandler = Context.require<Handler>();
        connectServerMessage(pQueue.get(), &Queue::receivedPlayerDataBasicMessage, pHandler.get(),
                             &Handler::handlePlayerDataBasicMessage, "PlayerDataBasic");
        connectServerMessage(pQueue.get(), &Queue::receivedPremiumTriggerMessage, pHandler.get(),
                             &Handler::handlePremiumTriggerMessage, "PremiumTrigger");
        return;
    }
    case ActionRouting:
        Context.setGameActionRouter(Context.require<TGameActionRouter>()->getInternalRouter().get(),
                                    "handleGameActionInternal", "publishGameActionInternal");
        return;
    case PremiumTimeStorage:
        if (const auto pHandler = Context.find<TPremiumProtocolMessageHandler>())
        {
            pHandler->setPremiumTimeStorage(Context.handedOver<TPremiumTimeStorage>());
        }
        return;
    }
}

} // namespace norva::game
