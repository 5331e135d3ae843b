#include "input/session/inputsessionmodule.h"

#include "client/module/clientserviceregistry.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "input/usewithgameactionhandler.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::input
{

void TInputSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TUseWithGameActionHandler>("m_pUseWithGameActionHandler");
}

void TInputSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case UseWithGameActionHandler:
        Context.publish(
            std::make_shared<TUseWithGameActionHandler>(Context.require<norva::protocol::TGameActionContextHelper>()));
        return;
    case UseWithGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TUseWithGameActionHandler>().get());
        return;
    case UseWithGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TUseWithGameActionHandler>().get());
        return;
    case UseWithGameActionHandlerSends:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TUseWithGameActionHandler;
        Queue* const pQueue = Context.require<Queue>().get();
        const Handler* const pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendUseTwoObjects, pQueue, &Queue::sendUseTwoObjects);
        QObject::connect(pHandler, &Handler::sendUseOnCreature, pQueue, &Queue::sendUseOnCreature);
        return;
    }
    }
}

} // namespace norva::input
