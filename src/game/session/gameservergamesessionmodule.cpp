#include "game/session/gameservergamesessionmodule.h"

#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "game/session/gameservergamesession.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "input/actionbuttongameactionhandler.h"
#include "input/genericgameactionhandler.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/recorder/clientsessiondumprecorder.h"
#include "shared/crashhandler.h"

namespace norva::game
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using norva::authentication::TLoginProtocolMessageHandler;
using norva::input::TActionButtonGameActionHandler;
using norva::network::TNetworkQualityProtocolMessageHandler;
using norva::sessiondump::TClientSessiondumpRecorder;

} // namespace

TGameserverGameSessionModule::TGameserverGameSessionModule(TGameSessionBase& Session)
    : m_Session(Session)
{
}

TGameserverGameSession& TGameserverGameSessionModule::session() const
{
    return dynamic_cast<TGameserverGameSession&>(m_Session);
}

void TGameserverGameSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TLoginProtocolMessageHandler>("LoginProtocolMessageHandler");
    Parts.declare<TNetworkQualityProtocolMessageHandler>("NetworkQualityProtocolMessageHandler");
    Parts.declare<TActionButtonGameActionHandler>("ActionButtonGameActionHandler");
    Parts.declare<TClientSessiondumpRecorder>("ClientSessiondumpRecorder");
}

void TGameserverGameSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case LoginProtocolMessageHandler:
        Parts.provides<TLoginProtocolMessageHandler>();
        return;
    case NetworkQualityProtocolMessageHandler:
        Parts.provides<TNetworkQualityProtocolMessageHandler>();
        return;
    case LoginMessages:
        Parts.needs<TLoginProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case PingMessages:
        Parts.needs<TNetworkQualityProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ActionButtonGameActionHandler:
        Parts.provides<TActionButtonGameActionHandler>().needs<norva::config::TClientOptions>();
        return;
    case ActionButtonGameActionHandlerReceives:
        Parts.needs<TActionButtonGameActionHandler>();
        return;
    case ActionButtonGameActionHandlerPublishes:
        Parts.needs<TActionButtonGameActionHandler>();
        return;
    case GenericGameActionHandlerCharacterSelection:
        Parts.needs<norva::input::TGenericGameActionHandler>();
        return;
    case SessiondumpRecorder:
        Parts.provides<TClientSessiondumpRecorder>();
        return;
    case SessiondumpRecorderMessages:
        Parts.needs<TClientSessiondumpRecorder, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TGameserverGameSessionModule::runPhase(TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case LoginProtocolMessageHandler:
    {
        TGameserverGameSession* pSession = &session();
        auto pLogin = std::make_shared<TLoginProtocolMessageHandler>(
            pSession->getAuthenticationInfo(), TLoginProtocolMessageHandler::clientTypeOfThisSystem());
        QObject::connect(pLogin.get(), &TLoginProtocolMessageHandler::gameLoginErrorMessage, pSession,
                         &IGameSession::gameLoginErrorMessage);
        QObject::connect(pLogin.get(), &TLoginProtocolMessageHandler::gameLoginAdviceMessage, pSession,
                         &IGameSession::gameLoginAdviceMessage);
        QObject::connect(pLogin.get(), &TLoginProtocolMessageHandler::gameLoginWaitMessage, pSession,
                         &IGameSession::gameLoginWaitMessage);
        QObject::connect(pLogin.get(), &TLoginProtocolMessageHandler::gameLoginChallengeMessage, pSession,
                         &IGameSession::gameLoginChallengeMessage);
        QObject::connect(pLogin.get(), &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, pSession,
                         &TGameserverGameSession::onGameReadyForSecondaryConnection);
        Context.publish(std::move(pLogin));
        return;
    }
    case NetworkQualityProtocolMessageHandler:
        Context.publish(std::make_shared<TNetworkQualityProtocolMessageHandler>(Context.clockService()));
        return;
    case LoginMessages:
    {
        Queue* pQueue = Context.require<Queue>().get();
        TLoginProtocolMessageHandler* pLogin = Context.require<TLoginProtocolMessageHandler>().get();
        using Login = TLoginProtocolMessageHandler;
        QObject::connect(pQueue, &Queue::receivedMessage, pLogin, &Login::handleAnyMessage);
        connectServerMessage(pQueue, &Queue::receivedLoginErrorMessage, pLogin, &Login::handleLoginErrorMessage,
                             "LoginError");
        connectServerMessage(pQueue, &Queue::receivedLoginWaitMessage, pLogin, &Login::handleLoginWaitMessage,
                             "LoginWait");
        connectServerMessage(pQueue, &Queue::receivedLoginAdviceMessage, pLogin, &Login::handleLoginAdviceMessage,
                             "LoginAdvice");
        connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pLogin, &Login::handleLoginSuccessMessage,
                             "LoginSuccess");
        connectServerMessage(pQueue, &Queue::receivedReadyForSecondaryConnectionMessage, pLogin,
                             &Login::handleReadyForSecondaryConnectionMessage, "ReadyForSecondaryConnection");
        QObject::connect(pLogin, &Login::sendLoginMessage, pQueue, &Queue::sendLogin);
        QObject::connect(pLogin, &Login::sendSecondaryLoginMessage, pQueue, &Queue::sendSecondaryLogin);
        // After the queue has taken the login message.
        TGameserverGameSession* pSession = &session();
        QObject::connect(pLogin, &Login::sendLoginMessage, pSession,
                         [pSession](const auto&) { pSession->onLoginMessageSent(); });
        return;
    }
    case PingMessages:
    {
        Queue* pQueue = Context.require<Queue>().get();
        using Quality = TNetworkQualityProtocolMessageHandler;
        Quality* pQuality = Context.require<Quality>().get();
        QObject::connect(pQueue, &Queue::receivedMessage, pQuality, &Quality::handleAnyMessage);
        connectServerMessage(pQueue, &Queue::receivedPingMessage, pQuality, &Quality::handlePingMessage, "Ping");
        connectServerMessage(pQueue, &Queue::receivedPingBackMessage, pQuality, &Quality::handlePingBackMessage,
                             "PingBack");
        connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pQuality, &Quality::handleLoginSuccessMessage,
                             "LoginSuccess");
        QObject::connect(pQuality, &Quality::sendConnectionPingBackMessage, pQueue, &Queue::sendConnectionPingBack);
        QObject::connect(pQuality, &Quality::sendPingBackMessage, pQueue, &Queue::sendPingBack);
        QObject::connect(pQuality, &Quality::sendPingMessage, pQueue, &Queue::sendPing);
        QObject::connect(pQuality, &Quality::pingTimeoutOccurred, &m_Session, &IGameSession::pingTimeout);
        QObject::connect(pQuality, &Quality::pingTimeoutRecovered, &m_Session, &IGameSession::pingTimeoutRecovered);
        return;
    }
    case ActionButtonGameActionHandler:
        Context.publish(
            std::make_shared<TActionButtonGameActionHandler>(Context.require<norva::config::TClientOptions>()));
        return;
    case ActionButtonGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TActionButtonGameActionHandler>().get());
        return;
    case ActionButtonGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TActionButtonGameActionHandler>().get());
        return;
    case SessiondumpRecorder:
    {
        TGameserverGameSession* pSession = &session();
        auto pRecorder = std::make_shared<TClientSessiondumpRecorder>(pSession->weak_from_this());
        pRecorder->start(pSession->m_pMetaInfo);
        // The crash handler's thread asks for the recording; a recorder that is gone gives none.
        const std::weak_ptr<TClientSessiondumpRecorder> pWeakRecorder = pRecorder;
        ::shared::TCrashHandler::getInstance().setSessionDumpProvider(
            [pWeakRecorder](QByteArray& Recording)
            {
                if (const auto pLiveRecorder = pWeakRecorder.lock())
                {
                    Recording = pLiveRecorder->recording();
                }
            },
            pSession);
        Context.publish(std::move(pRecorder));
        return;
    }
    case SessiondumpRecorderMessages:
        QObject::connect(Context.require<Queue>().get(), &Queue::receivedMessage,
                         Context.require<TClientSessiondumpRecorder>().get(),
                         &TClientSessiondumpRecorder::handleAnyMessage);
        return;
    case GenericGameActionHandlerCharacterSelection:
        QObject::connect(Context.require<norva::input::TGenericGameActionHandler>().get(),
                         &norva::input::TGenericGameActionHandler::showCharacterSelectionDialog, &m_Session,
                         &IGameSession::showCharacterSelectionDialog);
        return;
    }
}

} // namespace norva::game
