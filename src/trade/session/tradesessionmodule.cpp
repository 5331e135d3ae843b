#include "trade/session/tradesessionmodule.h"

#include "creatures/creaturestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "trade/actions/playertradegameactionhandler.h"

namespace norva::trade
{

void TTradeSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TPlayerTradeGameActionHandler>("m_pPlayerTradeGameActionHandler");
}

void TTradeSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerTradeGameActionHandler:
        Context.publish(std::make_shared<TPlayerTradeGameActionHandler>(
            Context.require<norva::creatures::TCreatureStorage>(),
            Context.require<norva::protocol::TGameActionContextHelper>()));
        return;
    case PlayerTradeGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TPlayerTradeGameActionHandler>().get());
        return;
    case PlayerTradeGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TPlayerTradeGameActionHandler>().get());
        return;
    case PlayerTradeGameActionHandlerSends:
        QObject::connect(Context.require<TPlayerTradeGameActionHandler>().get(),
                         &TPlayerTradeGameActionHandler::sendTradeObject,
                         Context.require<norva::protocol::TProtocolMessageQueue>().get(),
                         &norva::protocol::TProtocolMessageQueue::sendTradeObject);
        return;
    }
}

} // namespace norva::trade
