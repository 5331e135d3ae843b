#include "client/session/gamesessionownmodule.h"

#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "contracts/module/phaseservices.h"
#include "creatures/creaturestorage.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "client/session/gamesessionbase.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"

using norva::game::IGameSession;
using norva::game::TGameProtocolMessageHandler;
using norva::game::TGameSessionModuleContext;
using norva::game::TPlayerProtocolMessageHandler;

namespace norva::client
{

TGameSessionOwnModule::TGameSessionOwnModule(TGameSessionBase& Session)
    : m_Session(Session)
{
}

void TGameSessionOwnModule::declareParts(norva::contracts::TClientServiceRegistry& Parts)
{
    Parts.declare<norva::renderer::TNextFrameUpdater>("NextFrameUpdater");
}

void TGameSessionOwnModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerCreatureAdded:
        Parts.needs<norva::creatures::TCreatureStorage>();
        return;
    case HandlersToSession:
        Parts.needs<TGameProtocolMessageHandler, TPlayerProtocolMessageHandler>();
        return;
    case NextFrameUpdater:
        Parts.provides<norva::renderer::TNextFrameUpdater>();
        return;
    case LoginRampUp:
        Parts.needs<norva::protocol::TProtocolMessageQueue>();
        return;
    case ChatFollowsSession:
        Parts.needs<norva::chat::TChatProtocolMessageHandler, norva::chat::TTextStorage>();
        return;
    default:
        return;
    }
}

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
    case HandlersToSession:
    {
        using Game = TGameProtocolMessageHandler;
        const auto* pPlayerHandler = Context.require<TPlayerProtocolMessageHandler>().get();
        const auto* pGameHandler = Context.require<Game>().get();
        QObject::connect(pPlayerHandler, &TPlayerProtocolMessageHandler::worldEntered, &m_Session,
                         &IGameSession::worldEntered);
        QObject::connect(pGameHandler, &Game::loginSuccess, &m_Session, &IGameSession::gameLoginSuccessful);
        QObject::connect(pGameHandler, &Game::deadMessage, &m_Session, &IGameSession::deadMessage);
        QObject::connect(pGameHandler, &Game::sessionEndInformation, &m_Session, &IGameSession::sessionEndInformation);
        // Through the virtual slots, so a session kind may replace them.
        QObject::connect(pGameHandler, &Game::settingHintsFromServer, &m_Session,
                         &TGameSessionBase::onSettingHintsFromServerChanged);
        QObject::connect(pGameHandler, &Game::canReportBugsSettingReceived, &m_Session,
                         &TGameSessionBase::onCanReportBugsSettingReceived);
        QObject::connect(pGameHandler, &Game::worldTypeReceived, &m_Session, &TGameSessionBase::onWorldTypeReceived);
        QObject::connect(pGameHandler, &Game::worldTournamentTypeRecieved, &m_Session,
                         &TGameSessionBase::onWorldTournamentTypeReceived);
        return;
    }
    case NextFrameUpdater:
        Context.publish(std::make_shared<norva::renderer::TNextFrameUpdater>());
        return;
    case LoginRampUp:
        // The slot removes this connection when it runs.
        m_Session.m_LoginRampUpConnection =
            QObject::connect(Context.require<norva::protocol::TProtocolMessageQueue>().get(),
                             &norva::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, &m_Session,
                             &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
        return;
    case ChatFollowsSession:
    {
        const auto pTextStorage = Context.require<norva::chat::TTextStorage>();
        const auto pChatHandler = Context.require<norva::chat::TChatProtocolMessageHandler>();
        pTextStorage->onPlayerCreatureAddedToGameSession(m_Session.getPlayerCreature());
        QObject::connect(&m_Session, &IGameSession::playerCreatureAddedToCreatureStorage, pTextStorage.get(),
                         &norva::chat::TTextStorage::onPlayerCreatureAddedToGameSession);
        pChatHandler->onWorldTournamentTypeSet(m_Session.getWorldTournamentType());
        QObject::connect(&m_Session, &IGameSession::worldTournamentTypeSet, pChatHandler.get(),
                         &norva::chat::TChatProtocolMessageHandler::onWorldTournamentTypeSet);
        return;
    }
    }
}

} // namespace norva::client
