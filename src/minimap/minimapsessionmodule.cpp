#include "minimap/minimapsessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::minimap
{

TMinimapSessionModule::TMinimapSessionModule()
{
    part<TMinimapProtocolMessageHandler>(
        "MinimapProtocolMessageHandler", ProtocolMessageHandler,
        [](norva::game::TGameSessionModuleContext& Context) -> std::shared_ptr<TMinimapProtocolMessageHandler>
        {
            const auto pMarkerStorage = Context.handedOver<TMinimapMarkerStorage>();
            if (!pMarkerStorage)
            {
                return nullptr;
            }
            // The handler it replaces goes with its last owner, and its connection with it.
            auto pHandler = std::make_shared<TMinimapProtocolMessageHandler>(pMarkerStorage, Context.clockService());
            if (const auto pQueue = Context.find<norva::protocol::TProtocolMessageQueue>())
            {
                norva::game::connectServerMessage(
                    pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
                    pHandler.get(), &TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage,
                    "CyclopediaMapData");
            }
            return pHandler;
        });
}

} // namespace norva::minimap
