#include "client/session/gameservergamesessionmodule.h"

#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "client/session/gameservergamesession.h"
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

using norva::game::IGameSession;
using norva::game::TGameSessionModuleContext;

using norva::game::connectServerMessage;
namespace norva::client
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using norva::authentication::TLoginProtocolMessageHandler;
using norva::input::TActionButtonGameActionHandler;
using norva::network::TNetworkQualityProtocolMessageHandler;
using norva::sessiondump::TClientSessiondumpRecorder;

using Login = TLoginProtocolMessageHandler;
using Quality = TNetworkQualityProtocolMessageHandler;

void connectLoginMessages(Queue* pQueue, Login* pLogin)
{
    QObject::connect(pQueue, &Queue::receivedMessage, pLogin, &Login::handleAnyMessage);
    connectServerMessage(pQueue, &Queue::receivedLoginErrorMessage, pLogin, &Login::handleLoginErrorMessage,
                         "LoginError");
    connectServerMessage(pQueue, &Queue::receivedLoginWaitMessage, pLogin, &Login::handleLoginWaitMessage, "LoginWait");
    connectServerMessage(pQueue, &Queue::receivedLoginAdviceMessage, pLogin, &Login::handleLoginAdviceMessage,
                         "LoginAdvice");
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pLogin, &Login::handleLoginSuccessMessage,
                         "LoginSuccess");
    connectServerMessage(pQueue, &Queue::receivedReadyForSecondaryConnectionMessage, pLogin,
                         &Login::handleReadyForSecondaryConnectionMessage, "ReadyForSecondaryConnection");
    QObject::connect(pLogin, &Login::sendLoginMessage, pQueue, &Queue::sendLogin);
    QObject::connect(pLogin, &Login::sendSecondaryLoginMessage, pQueue, &Queue::sendSecondaryLogin);
}

void connectPingMessages(Queue* pQueue, Quality* pQuality)
{
    QObject::connect(pQueue, &Queue::receivedMessage, pQuality, &Quality::handleAnyMessage);
    connectServerMessage(pQueue, &Queue::receivedPingMessage, pQuality, &Quality::handlePingMessage, "Ping");
    connectServerMessage(pQueue, &Queue::receivedPingBackMessage, pQuality, &Quality::handlePingBackMessage,
                         "PingBack");
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pQuality, &Quality::handleLoginSuccessMessage,
                         "LoginSuccess");
    QObject::connect(pQuality, &Quality::sendConnectionPingBackMessage, pQueue, &Queue::sendConnectionPingBack);
    QObject::connect(pQuality, &Quality::sendPingBackMessage, pQueue, &Queue::sendPingBack);
    QObject::connect(pQuality, &Quality::sendPingMessage, pQueue, &Queue::sendPing);
}

} // namespace

TGameserverGameSessionModule::TGameserverGameSessionModule(TGameSessionBase& Session)
    : m_Session(Session)
{
    part<Login>(
        "LoginProtocolMessageHandler", LoginProtocolMessageHandler,
        [this](TGameSessionModuleContext&)
        {
            TGameserverGameSession* pSession = &session();
            auto pLogin = std::make_shared<Login>(pSession->getAuthenticationInfo(), Login::clientTypeOfThisSystem());
            QObject::connect(pLogin.get(), &Login::gameLoginErrorMessage, pSession,
                             &IGameSession::gameLoginErrorMessage);
            QObject::connect(pLogin.get(), &Login::gameLoginAdviceMessage, pSession,
                             &IGameSession::gameLoginAdviceMessage);
            QObject::connect(pLogin.get(), &Login::gameLoginWaitMessage, pSession, &IGameSession::gameLoginWaitMessage);
            QObject::connect(pLogin.get(), &Login::gameLoginChallengeMessage, pSession,
                             &IGameSession::gameLoginChallengeMessage);
            QObject::connect(pLogin.get(), &Login::gameReadyForSecondaryConnection, pSession,
                             &TGameserverGameSession::onGameReadyForSecondaryConnection);
            return pLogin;
        });
    part<Quality>("NetworkQualityProtocolMessageHandler", NetworkQualityProtocolMessageHandler,
                  [](TGameSessionModuleContext& Context) { return std::make_shared<Quality>(Context.clockService()); });
    connects(LoginMessages, &connectLoginMessages);
    step(LoginMessages,
         [this](TGameSessionModuleContext& Context)
         {
             // After the queue has taken the login message.
             TGameserverGameSession* pSession = &session();
             QObject::connect(Context.require<Login>().get(), &Login::sendLoginMessage, pSession,
                              [pSession](const auto&) { pSession->onLoginMessageSent(); });
         });
    connects(PingMessages, &connectPingMessages);
    step(PingMessages,
         [this](TGameSessionModuleContext& Context)
         {
             Quality* pQuality = Context.require<Quality>().get();
             QObject::connect(pQuality, &Quality::pingTimeoutOccurred, &m_Session, &IGameSession::pingTimeout);
             QObject::connect(pQuality, &Quality::pingTimeoutRecovered, &m_Session,
                              &IGameSession::pingTimeoutRecovered);
         });
    partFrom<TActionButtonGameActionHandler, norva::config::TClientOptions>("ActionButtonGameActionHandler",
                                                                            ActionButtonGameActionHandler);
    handles<TActionButtonGameActionHandler>(ActionButtonGameActionHandlerReceives);
    publishes<TActionButtonGameActionHandler>(ActionButtonGameActionHandlerPublishes);
    step(GenericGameActionHandlerCharacterSelection,
         [this](TGameSessionModuleContext& Context)
         {
             QObject::connect(Context.require<norva::input::TGenericGameActionHandler>().get(),
                              &norva::input::TGenericGameActionHandler::showCharacterSelectionDialog, &m_Session,
                              &IGameSession::showCharacterSelectionDialog);
         })
        .needs<norva::input::TGenericGameActionHandler>();
    part<TClientSessiondumpRecorder>("ClientSessiondumpRecorder", SessiondumpRecorder,
                                     [this](TGameSessionModuleContext&)
                                     {
                                         TGameserverGameSession* pSession = &session();
                                         auto pRecorder =
                                             std::make_shared<TClientSessiondumpRecorder>(pSession->weak_from_this());
                                         pRecorder->start(pSession->m_pMetaInfo);
                                         // The crash handler's thread asks for the recording; a recorder that is gone
                                         // gives none.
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
                                         return pRecorder;
                                     });
    relays<Queue, TClientSessiondumpRecorder>(SessiondumpRecorderMessages, &Queue::receivedMessage,
                                              &TClientSessiondumpRecorder::handleAnyMessage);
}

TGameserverGameSession& TGameserverGameSessionModule::session() const
{
    return dynamic_cast<TGameserverGameSession&>(m_Session);
}

} // namespace norva::client
