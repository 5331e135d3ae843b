#include "game/session/gameservergamesession.h"

#include "appearances/appearancesmanager.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "creatures/creaturestorage.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/internalgameactionrouter.h"
#include "game/playergameactionhandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/session/gameservernetworkpipeline.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "input/actionbuttongameactionhandler.h"
#include "network/gameserverdualconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/hashhelper.h"

#include <stdexcept>

namespace norva::game
{

using norva::authentication::TLoginProtocolMessageHandler;
using norva::network::TNetworkQualityProtocolMessageHandler;
using norva::protocol::TProtocolMessageQueue;

TGameserverGameSession::TGameserverGameSession(
    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
    const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
    const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
    const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
    const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
    const std::shared_ptr<::shared::IClockService>& pClockService,
    const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage)
    : TGameSessionBase(pNorvaFileSystemHelper, pAppearancesManager, pAppearanceInstanceFactory, pClientOptions,
                       pNorvaClipboardHelper, pUrlTools, pClockService, pItemPriceStorage)
    , m_pAuthenticationInfo(std::make_shared<norva::authentication::TAuthenticationAndEncryptionInfo>())
{
}

TGameserverGameSession::~TGameserverGameSession()
{
    // The pipeline first: no packet or client message may reach a handler that is going.
    m_pPipeline.reset();
    m_LoginRequestData.clearSecrets();
}

void TGameserverGameSession::start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::start(pMetaInfo);
    const auto pGameserverMetaInfo = std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (!pGameserverMetaInfo)
    {
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    }

    createStorages(pMetaInfo);
    // The per-character settings load when the player's creature is first added.
    QObject::connect(getCreatureStorage().get(), &norva::creatures::TCreatureStorage::playerAdded,
                     getCharacterConfigurationManager().get(),
                     &norva::config::TCharacterConfigurationManager::onPlayerCreatureLoaded);
    createProtocolMessageHandlers();
    createRenderProviders();
    createGameActionHandlers();

    const norva::client::TClientServiceRegistry& Parts = getParts();
    const std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances = getAppearancesManager();
    m_pPipeline = std::make_unique<TGameserverNetworkPipeline>(
        getClockService(), Parts.require<norva::config::TClientOptions>(), Parts.require<TProtocolMessageQueue>(),
        pAppearances->getSpecialAppearancesForProtocolParsing(), m_pAuthenticationInfo->getXteaHelper(),
        pGameserverMetaInfo->gameserverRsaPublicKey);
    m_pPipeline->connectPipeline(m_pNetworkQualityProtocolMessageHandler);
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::connected, this, &IGameSession::connected);
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::disconnected, this, &IGameSession::disconnected);
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::connectionError, this,
                     &IGameSession::connectionError);

    m_LoginRequestData = pGameserverMetaInfo->startData;
    m_pGameserverLoginProcessController = std::make_shared<norva::authentication::TGameserverLoginProcessController>(
        m_pPipeline->getDualConnection(), m_pAuthenticationInfo, std::make_shared<::shared::THashHelper>());
    m_pActionButtonGameActionHandler =
        std::make_shared<norva::input::TActionButtonGameActionHandler>(Parts.require<norva::config::TClientOptions>());

    connectProtocolMessageHandlers();
    connectGameActionHandlers();
}

void TGameserverGameSession::createProtocolMessageHandlers()
{
    TGameSessionBase::createProtocolMessageHandlers();
    m_pLoginProtocolMessageHandler = std::make_shared<TLoginProtocolMessageHandler>(
        m_pAuthenticationInfo, TLoginProtocolMessageHandler::clientTypeOfThisSystem());
    m_pNetworkQualityProtocolMessageHandler =
        std::make_shared<TNetworkQualityProtocolMessageHandler>(getClockService());

    const TLoginProtocolMessageHandler* pLogin = m_pLoginProtocolMessageHandler.get();
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameLoginErrorMessage, this,
                     &IGameSession::gameLoginErrorMessage);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameLoginAdviceMessage, this,
                     &IGameSession::gameLoginAdviceMessage);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameLoginWaitMessage, this,
                     &IGameSession::gameLoginWaitMessage);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, this,
                     &IGameSession::gameLoginChallengeMessage);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, this,
                     &TGameserverGameSession::onGameReadyForSecondaryConnection);
}

void TGameserverGameSession::connectProtocolMessageHandlers()
{
    TGameSessionBase::connectProtocolMessageHandlers();

    using Queue = TProtocolMessageQueue;
    Queue* pQueue = getParts().require<Queue>().get();

    // The game-server login.
    TLoginProtocolMessageHandler* pLogin = m_pLoginProtocolMessageHandler.get();
    QObject::connect(pQueue, &Queue::receivedMessage, pLogin, &TLoginProtocolMessageHandler::handleAnyMessage);
    connectServerMessage(pQueue, &Queue::receivedLoginErrorMessage, pLogin,
                         &TLoginProtocolMessageHandler::handleLoginErrorMessage, "LoginError");
    connectServerMessage(pQueue, &Queue::receivedLoginWaitMessage, pLogin,
                         &TLoginProtocolMessageHandler::handleLoginWaitMessage, "LoginWait");
    connectServerMessage(pQueue, &Queue::receivedLoginAdviceMessage, pLogin,
                         &TLoginProtocolMessageHandler::handleLoginAdviceMessage, "LoginAdvice");
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pLogin,
                         &TLoginProtocolMessageHandler::handleLoginSuccessMessage, "LoginSuccess");
    connectServerMessage(pQueue, &Queue::receivedReadyForSecondaryConnectionMessage, pLogin,
                         &TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage,
                         "ReadyForSecondaryConnection");
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::sendLoginMessage, pQueue, &Queue::sendLogin);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, pQueue,
                     &Queue::sendSecondaryLogin);

    // Pending state, world entry and death.
    TGameProtocolMessageHandler* pGame = getGameProtocolMessageHandler().get();
    connectServerMessage(pQueue, &Queue::receivedPendingStateEnteredMessage, pGame,
                         &TGameProtocolMessageHandler::handlePendingStateEnteredMessage, "PendingStateEntered");
    connectServerMessage(pQueue, &Queue::receivedDeadMessage, pGame, &TGameProtocolMessageHandler::handleDeadMessage,
                         "Dead");
    QObject::connect(pGame, &TGameProtocolMessageHandler::sendEnterWorldMessage, pQueue, &Queue::sendEnterWorld);

    // The pings.
    TNetworkQualityProtocolMessageHandler* pQuality = m_pNetworkQualityProtocolMessageHandler.get();
    QObject::connect(pQueue, &Queue::receivedMessage, pQuality,
                     &TNetworkQualityProtocolMessageHandler::handleAnyMessage);
    connectServerMessage(pQueue, &Queue::receivedPingMessage, pQuality,
                         &TNetworkQualityProtocolMessageHandler::handlePingMessage, "Ping");
    connectServerMessage(pQueue, &Queue::receivedPingBackMessage, pQuality,
                         &TNetworkQualityProtocolMessageHandler::handlePingBackMessage, "PingBack");
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pQuality,
                         &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage, "LoginSuccess");
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, pQueue,
                     &Queue::sendConnectionPingBack);
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, pQueue,
                     &Queue::sendPingBack);
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingMessage, pQueue, &Queue::sendPing);
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred, this,
                     &IGameSession::pingTimeout);
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered, this,
                     &IGameSession::pingTimeoutRecovered);

    connectClientMessages();
}

void TGameserverGameSession::connectGameActionHandlers()
{
    TGameSessionBase::connectGameActionHandlers();
    const auto pRouter = getGameActionRouter()->getInternalRouter();
    QObject::connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal,
                     m_pActionButtonGameActionHandler.get(),
                     &norva::input::TActionButtonGameActionHandler::handleGameAction);
    QObject::connect(m_pActionButtonGameActionHandler.get(),
                     &norva::input::TActionButtonGameActionHandler::publishGameAction, pRouter.get(),
                     &TInternalGameActionRouter::handleGameActionInternal);
}

void TGameserverGameSession::connectClientMessages()
{
    using Queue = TProtocolMessageQueue;
    Queue* pQueue = getParts().require<Queue>().get();
    const norva::client::TClientServiceRegistry& Parts = getParts();

    const auto pPlayerActions = Parts.require<TPlayerGameActionHandler>();
    QObject::connect(pPlayerActions.get(), &TPlayerGameActionHandler::sendMount, pQueue, &Queue::sendMount);
    QObject::connect(pPlayerActions.get(), &TPlayerGameActionHandler::sendGetOutfit, pQueue, &Queue::sendGetOutfit);
    QObject::connect(pPlayerActions.get(), &TPlayerGameActionHandler::sendSetOutfit, pQueue, &Queue::sendSetOutfit);
    QObject::connect(pPlayerActions.get(), &TPlayerGameActionHandler::sendInspectPlayer, pQueue,
                     &Queue::sendInspectPlayer);
    QObject::connect(pPlayerActions.get(), &TPlayerGameActionHandler::sendSetHirelingName, pQueue,
                     &Queue::sendSetHirelingName);
    QObject::connect(pPlayerActions.get(), &TPlayerGameActionHandler::sendSetTactics, pQueue, &Queue::sendSetTactics);

    TPlayerProtocolMessageHandler* pPlayer = getPlayerProtocolMessageHandler().get();
    connectServerMessage(pQueue, &Queue::receivedWorldEnteredMessage, pPlayer,
                         &TPlayerProtocolMessageHandler::handleWorldEnteredMessage, "WorldEntered");

    QObject::connect(getServerModalDialogProtocolMessageHandler().get(),
                     &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pQueue,
                     &Queue::sendAnswerModalDialog);

    const TEditTextProtocolMessageHandler* pEditText = getEditTextProtocolMessageHandler().get();
    QObject::connect(pEditText, &TEditTextProtocolMessageHandler::sendEditText, pQueue, &Queue::sendEditText);
    QObject::connect(pEditText, &TEditTextProtocolMessageHandler::sendEditList, pQueue, &Queue::sendEditList);
    QObject::connect(pEditText, &TEditTextProtocolMessageHandler::sendEditGuildMessage, pQueue,
                     &Queue::sendEditGuildMessage);

    QObject::connect(getGameProtocolMessageHandler().get(), &TGameProtocolMessageHandler::sendInspectObject, pQueue,
                     &Queue::sendInspectObject);
    QObject::connect(getBlessingsProtocolMessageHandler().get(), &TBlessingsProtocolMessageHandler::sendBlessingsDialog,
                     pQueue, &Queue::sendBlessingsDialog);
}

void TGameserverGameSession::startGameserverLogin()
{
    getGameserverLoginProcessController()->connectToGameserver(m_LoginRequestData);
}

void TGameserverGameSession::stop()
{
    if (const auto pCharacterConfiguration = getCharacterConfigurationManager())
    {
        pCharacterConfiguration->saveCharacterConfiguration();
    }
    if (m_pPipeline)
    {
        m_pPipeline->stop();
    }
    // A stopped session never logs in again: the account's secrets go.
    m_pAuthenticationInfo->clearAccountCredentials();
    m_pAuthenticationInfo->setSessionKey(QString());
    m_LoginRequestData.clearSecrets();
}

norva::network::EConnectionsUsed TGameserverGameSession::getConnectionsUsed() const
{
    if (!m_pPipeline)
    {
        return norva::network::ConnectionsUsedNone;
    }
    return m_pPipeline->getDualConnection()->getConnectionsUsed();
}

void TGameserverGameSession::tick()
{
    if (!m_pPipeline)
    {
        return;
    }
    const auto pDualConnection = m_pPipeline->getDualConnection();
    pDualConnection->processPendingData();
    pDualConnection->checkForStateChange();
    if (m_pLoginProtocolMessageHandler && m_pLoginProtocolMessageHandler->isLoginSuccessful())
    {
        m_pNetworkQualityProtocolMessageHandler->processPingSchedule();
    }
}

TNetworkQuality TGameserverGameSession::getNetworkQuality() const
{
    if (!m_pNetworkQualityProtocolMessageHandler)
    {
        return {};
    }
    return {m_pNetworkQualityProtocolMessageHandler->getLatency(),
            m_pNetworkQualityProtocolMessageHandler->isLatencyMeasured()};
}

std::shared_ptr<norva::network::TGameserverDualConnection> TGameserverGameSession::getDualConnection() const
{
    return m_pPipeline ? m_pPipeline->getDualConnection() : nullptr;
}

std::shared_ptr<norva::authentication::TGameserverLoginProcessController>
TGameserverGameSession::getGameserverLoginProcessController() const
{
    return m_pGameserverLoginProcessController;
}

std::shared_ptr<TLoginProtocolMessageHandler> TGameserverGameSession::getLoginProtocolMessageHandler() const
{
    return m_pLoginProtocolMessageHandler;
}

std::shared_ptr<TProtocolMessageQueue> TGameserverGameSession::getProtocolMessageQueue() const
{
    return getParts().find<TProtocolMessageQueue>();
}

void TGameserverGameSession::onGameReadyForSecondaryConnection()
{
    if (m_pPipeline)
    {
        m_pPipeline->getDualConnection()->onReadyForSecondaryConnection();
    }
}

} // namespace norva::game
