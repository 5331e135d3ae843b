#include "client/session/sessiondumpgamesession.h"

#include "appearances/appearancesmanager.h"
#include "chat/chatchannelstorage.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "container/containerstorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include "protobuf/protocol/gameservermessage.pb.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

using norva::game::IGameSession;
using norva::game::TGameSessionMetaInfo;
using norva::game::TInternalGameActionRouter;
using norva::game::TSessiondumpGameSessionMetaInfo;

namespace norva::client
{

namespace
{

// How far past the replay's now the storages are moved after a seek, so that everything bound to
// the old position's time has expired.
constexpr ::shared::TMilliseconds ResetLookAhead = 60000;

std::shared_ptr<::shared::IClockService> makeProgressClock(const std::shared_ptr<::shared::IClockService>& pClock)
{
    return std::make_shared<norva::sessiondump::TSessiondumpProgressClockService>(pClock);
}

} // namespace

TSessiondumpGameSession::TSessiondumpGameSession(
    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
    const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
    const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
    const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
    const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
    const std::shared_ptr<::shared::IClockService>& pClockService,
    const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage)
    : TGameSessionBase(pNorvaFileSystemHelper, pAppearancesManager, pAppearanceInstanceFactory, pClientOptions,
                       pNorvaClipboardHelper, pUrlTools, makeProgressClock(pClockService), pItemPriceStorage,
                       SessiondumpGameSession)
    , m_pRealClockService(pClockService)
{
    m_pProgressClockService =
        std::dynamic_pointer_cast<norva::sessiondump::TSessiondumpProgressClockService>(getClockService());
    m_Timer.setInterval(0);
    m_Timer.setSingleShot(true);
}

TSessiondumpGameSession::~TSessiondumpGameSession()
{
    m_Timer.stop();
    m_Connections.disconnectAll();
}

void TSessiondumpGameSession::start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::start(pMetaInfo);
    const auto pSessiondumpMetaInfo = std::dynamic_pointer_cast<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!pSessiondumpMetaInfo)
    {
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    }
    m_pMetaInfo = pSessiondumpMetaInfo;
    m_CharacterNumber = pSessiondumpMetaInfo->characterNumber;

    // The rows of every kind and of the replay kind, in the live session's order.
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    createRenderProviders();
    createGameActionHandlers();
    connectProtocolMessageHandlers();
    connectGameActionHandlers();

    createPlayer(pSessiondumpMetaInfo);

    m_Connections.add(connect(&m_Timer, &QTimer::timeout, this, &TSessiondumpGameSession::processSessiondumpTick));
}

void TSessiondumpGameSession::createPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    // A recording that is not there ends the start with the loader's text for it: a replay would
    // only wait for a download that fails.
    const QString Missing =
        norva::sessiondump::TSessiondumpAsyncLoader::missingRecordingText(pMetaInfo->sessiondumpUrl);
    if (!Missing.isEmpty())
    {
        throw std::runtime_error(Missing.toStdString());
    }
    const auto pLoader = std::make_shared<norva::sessiondump::TSessiondumpAsyncLoader>(
        pMetaInfo->sessiondumpUrl, getAppearancesManager()->getSpecialAppearancesForProtocolParsing());
    m_pPlayer = std::make_shared<norva::sessiondump::TSessiondumpPlayer>(pLoader, m_pProgressClockService);

    using norva::sessiondump::TSessiondumpPlayer;
    TSessiondumpPlayer* pPlayer = m_pPlayer.get();
    m_Connections.add(
        connect(pPlayer, &TSessiondumpPlayer::finished, this, &TSessiondumpGameSession::onSessiondumpFinished));
    const std::weak_ptr<norva::protocol::TProtocolMessageQueue> pWeakQueue = getProtocolMessageQueue();
    m_Connections.add(connect(pPlayer, &TSessiondumpPlayer::gameserverMessageAvailable, this,
                              [pWeakQueue](std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pMessage)
                              {
                                  if (const auto pQueue = pWeakQueue.lock())
                                  {
                                      // A recorded envelope goes by the payloads it holds, in the
                                      // queue's dispatch order: its type field is the recording's
                                      // word, not a reading of ours, and may disagree with them.
                                      pQueue->enqueueGameserverMessage(std::move(pMessage), 0);
                                  }
                              }));
    m_Connections.add(connect(pPlayer, &TSessiondumpPlayer::requestResetOfStorages, this,
                              &TSessiondumpGameSession::onRequestResetOfStorages));
    m_Connections.add(
        connect(pPlayer, &TSessiondumpPlayer::sessiondumpLoadingError, this, &IGameSession::connectionError));
    if (const auto pRouter = getGameActionRouter())
    {
        const auto pInternal = pRouter->getInternalRouter();
        m_Connections.add(connect(pInternal.get(), &TInternalGameActionRouter::publishGameActionInternal, pPlayer,
                                  &TSessiondumpPlayer::handleGameAction));
        m_Connections.add(connect(pPlayer, &TSessiondumpPlayer::publishGameAction, pInternal.get(),
                                  &TInternalGameActionRouter::handleGameActionInternal));
    }
}

void TSessiondumpGameSession::activate()
{
    if (!m_pPlayer)
    {
        return;
    }
    if (const auto pCharacterConfiguration = getCharacterConfigurationManager())
    {
        pCharacterConfiguration->saveCharacterConfiguration();
        pCharacterConfiguration->loadCharacterConfiguration(static_cast<quint32>(m_CharacterNumber));
    }
    if (const auto pRouter = getGameActionRouter())
    {
        pRouter->getInternalRouter()->handleGameActionInternal(
            std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::SessionPlaybackStarted));
    }
    m_pPlayer->start();
    m_pPlayer->setTotalDuration(m_pMetaInfo->durationMilliseconds);
    emit connected();
}

void TSessiondumpGameSession::stop()
{
    m_Timer.stop();
    m_pProgressClockService->pauseTime();
}

void TSessiondumpGameSession::tick()
{
    scheduleReplayStep();
}

void TSessiondumpGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds&)
{
    if (!m_pPlayer || !m_pPlayer->isMetadataLoaded())
    {
        return;
    }
    TGameSessionBase::onPrepareNextFrameToRender(m_pProgressClockService->nowMilliseconds());
    scheduleReplayStep();
}

void TSessiondumpGameSession::scheduleReplayStep()
{
    if (m_pPlayer && !m_Failed && !m_Timer.isActive())
    {
        m_Timer.start();
    }
}

std::shared_ptr<::shared::IClockService> TSessiondumpGameSession::getRealClockService() const
{
    return m_pRealClockService;
}

std::shared_ptr<norva::sessiondump::TSessiondumpProgressClockService>
TSessiondumpGameSession::progressClockService() const
{
    return m_pProgressClockService;
}

std::shared_ptr<norva::sessiondump::TSessiondumpPlayer> TSessiondumpGameSession::player() const
{
    return m_pPlayer;
}

std::shared_ptr<norva::protocol::TProtocolMessageQueue> TSessiondumpGameSession::getProtocolMessageQueue() const
{
    return getParts().find<norva::protocol::TProtocolMessageQueue>();
}

void TSessiondumpGameSession::processSessiondumpTick()
{
    if (!m_pPlayer || m_Failed)
    {
        return;
    }
    try
    {
        m_pPlayer->processSessiondump();
    }
    catch (const std::exception& Error)
    {
        // The dump is damaged: the replay ends like a lost connection, with the reader's text.
        m_Failed = true;
        m_pProgressClockService->pauseTime();
        qCritical() << "Sessiondump replay failed:" << Error.what();
        emit connectionError(QString::fromUtf8(Error.what()));
    }
}

void TSessiondumpGameSession::onRequestResetOfStorages()
{
    const ::shared::TMilliseconds Later = m_pProgressClockService->nowMilliseconds() + ResetLookAhead;
    if (const auto pNextFrameUpdater = getParts().find<norva::renderer::TNextFrameUpdater>())
    {
        pNextFrameUpdater->update(Later);
    }
    if (const auto pContainerStorage = getContainerStorage())
    {
        pContainerStorage->removeAllContainers();
    }
    // The messages of the old position go; the channels stay open.
    if (const auto pChatChannelStorage = getChatChannelStorage())
    {
        pChatChannelStorage->clearAllChannels();
    }
}

void TSessiondumpGameSession::onSessiondumpFinished() {}

} // namespace norva::client

#include "moc_sessiondumpgamesession.cpp"
