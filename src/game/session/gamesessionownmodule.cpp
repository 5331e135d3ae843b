#include "game/session/gamesessionownmodule.h"

#include "creatures/creaturestorage.h"
#include "game/session/gamesessionbase.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::game
{

TGameSessionOwnModule::TGameSessionOwnModule(TGameSessionBase& Session)
    : m_Session(Session)
{
}

void TGameSessionOwnModule::declareParts(norva::client::TClientServiceRegistry&) {}

void TGameSessionOwnModule::runPhase(TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerCreatureAdded:
        // Through the virtual slot, so a session kind may replace it.
        QObject::connect(Context.require<norva::creatures::TCreatureStorage>().get(),
                         &norva::creatures::TCreatureStorage::playerAdded, &m_Session,
                         &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
        return;
    case LoginRampUp:
        // The slot removes this connection when it runs.
        m_Session.m_LoginRampUpConnection =
            QObject::connect(Context.require<norva::protocol::TProtocolMessageQueue>().get(),
                             &norva::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, &m_Session,
                             &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
        return;
    }
}

} // namespace norva::game
