#include "client/session/gameservergamesession.h"

#include "appearances/appearancesmanager.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "client/session/gameservernetworkpipeline.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/iplayermovementintenthandler.h"
#include "network/gameserverdualconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/crashhandler.h"
#include "shared/hashhelper.h"

#include <QDebug>

#include <stdexcept>

using norva::game::IGameSession;
using norva::game::IPlayerMovementIntentHandler;
using norva::game::TGameserverGameSessionMetaInfo;
using norva::game::TGameSessionMetaInfo;
using norva::game::TNetworkQuality;

namespace norva::client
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
                       pNorvaClipboardHelper, pUrlTools, pClockService, pItemPriceStorage, LiveGameSession)
    , m_pAuthenticationInfo(std::make_shared<norva::authentication::TAuthenticationAndEncryptionInfo>())
{
}

TGameserverGameSession::~TGameserverGameSession()
{
    // The pipeline first: no packet or client message may reach a handler that is going.
    m_pPipeline.reset();
    m_LoginRequestData.clearSecrets();
    // A later crash must not ask this session for its recording.
    ::shared::TCrashHandler::getInstance().clearSessionDumpProvider(this);
}

void TGameserverGameSession::start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::start(pMetaInfo);
    const auto pGameserverMetaInfo = std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (!pGameserverMetaInfo)
    {
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    }

    // The session's copy is the only one the login needs; the description keeps no secret.
    m_LoginRequestData = pGameserverMetaInfo->startData;
    pGameserverMetaInfo->startData.clearSecrets();
    // The chat's guard knows the account password from the login data, or, where the login data
    // holds none, from the salted matcher the login keeps in its place.
    m_AccountPasswordMatcher = m_LoginRequestData.password.isEmpty()
                                   ? m_LoginRequestData.passwordMatcher
                                   : ::shared::TSaltedSecretMatcher(m_LoginRequestData.password);
    m_pMetaInfo = pMetaInfo;

    // The rows of every kind and of the live kind make the storages (the character's settings load
    // with the player's creature), the handlers and the render providers.
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    createRenderProviders();
    createGameActionHandlers();

    const norva::contracts::TClientServiceRegistry& Parts = getParts();
    const std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances = getAppearancesManager();
    m_pPipeline = std::make_unique<TGameserverNetworkPipeline>(
        getClockService(), Parts.require<norva::config::TClientOptions>(), Parts.require<TProtocolMessageQueue>(),
        pAppearances->getSpecialAppearancesForProtocolParsing(), m_pAuthenticationInfo->getXteaHelper(),
        pGameserverMetaInfo->gameserverRsaPublicKey);
    m_pPipeline->connectPipeline(Parts.require<TNetworkQualityProtocolMessageHandler>());
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::connected, this, &IGameSession::connected);
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::disconnected, this, &IGameSession::disconnected);
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::connectionError, this,
                     &IGameSession::connectionError);
    // A login that ended otherwise (the server refused it, the link broke) has no deadline left.
    const auto endLoginWait = [this] { m_LoginDeadline.reset(); };
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::connectionError, this, endLoginWait);
    QObject::connect(m_pPipeline.get(), &TGameserverNetworkPipeline::disconnected, this, endLoginWait);

    m_pGameserverLoginProcessController = std::make_shared<norva::authentication::TGameserverLoginProcessController>(
        m_pPipeline->getDualConnection(), m_pAuthenticationInfo, std::make_shared<::shared::THashHelper>());

    connectProtocolMessageHandlers();
    connectGameActionHandlers();
}

void TGameserverGameSession::onLoginMessageSent()
{
    m_LoginRequestData.clearSecrets();
    m_pAuthenticationInfo->clearAccountCredentials();
}

void TGameserverGameSession::startGameserverLogin()
{
    m_LoginDeadline = getClockService()->elapsedMilliseconds() + LoginAnswerTimeoutMilliseconds;
    getGameserverLoginProcessController()->connectToGameserver(m_LoginRequestData);
}

void TGameserverGameSession::checkLoginDeadline()
{
    if (!m_LoginDeadline)
    {
        return;
    }
    const auto pLogin = getLoginProtocolMessageHandler();
    if (pLogin && pLogin->isLoginSuccessful())
    {
        m_LoginDeadline.reset();
        return;
    }
    if (getClockService()->elapsedMilliseconds() < *m_LoginDeadline)
    {
        return;
    }
    m_LoginDeadline.reset();
    qWarning() << "The game server did not complete the login within" << LoginAnswerTimeoutMilliseconds << "ms";
    emit connectionError(qtTrId("connecting_gameserver_no_answer").arg(LoginAnswerTimeoutMilliseconds / 1000));
    closeConnection();
}

void TGameserverGameSession::closeConnection()
{
    if (m_pPipeline)
    {
        m_pPipeline->getDualConnection()->disconnectFromGameserver();
    }
}

void TGameserverGameSession::wakeUpMovementIntentHandler()
{
    if (const auto pIntents = getParts().find<IPlayerMovementIntentHandler>())
    {
        pIntents->wakeUp();
    }
}

void TGameserverGameSession::prepareNextFrameHook()
{
    wakeUpMovementIntentHandler();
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
    m_LoginDeadline.reset();
    // A stopped session never logs in again: the account's secrets go.
    m_pAuthenticationInfo->clearAccountCredentials();
    m_pAuthenticationInfo->clearSessionSecrets();
    m_LoginRequestData.clearSecrets();
    m_AccountPasswordMatcher.clear();
}

bool TGameserverGameSession::textContainsAccountPassword(const QString& Text) const
{
    return m_AccountPasswordMatcher.isFoundIn(Text);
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
    m_pPipeline->checkSequenceGap();
    checkLoginDeadline();
    const auto pLogin = getLoginProtocolMessageHandler();
    if (pLogin && pLogin->isLoginSuccessful())
    {
        getParts().require<TNetworkQualityProtocolMessageHandler>()->processPingSchedule();
    }
}

TNetworkQuality TGameserverGameSession::getNetworkQuality() const
{
    const auto pQuality = getParts().find<TNetworkQualityProtocolMessageHandler>();
    if (!pQuality)
    {
        return {};
    }
    return {pQuality->getLatency(), pQuality->isLatencyMeasured()};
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
    return getParts().find<TLoginProtocolMessageHandler>();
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

} // namespace norva::client

#include "moc_gameservergamesession.cpp"
