#include "client/session/tutorialsessiondumpgamesession.h"

#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "effects/effectgameactionhandler.h"
#include "effects/effectstorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionchangeenabled.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpplayer.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/replytimelimits.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"
#include "tutorial/tutorialprogressuploader.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>
#include <stdexcept>

using norva::game::IGameSession;
using norva::game::TGameSessionMetaInfo;
using norva::game::TInternalGameActionRouter;
using norva::game::TSessiondumpGameSessionMetaInfo;
using norva::game::TTutorialSessiondumpGameSessionMetaInfo;

namespace norva::client
{

namespace
{

// The body of a GET, empty when the request fails. Waits in a nested event loop: the session does
// not start before its hints are in place. A hints server that stops answering, or that answers too
// slowly to finish within the overall deadline, fails the download.
QByteArray fetch(const QUrl& Url)
{
    QNetworkAccessManager Manager;
    QNetworkRequest Request(Url);
    const ::shared::TReplyTimeLimits Limits;
    Limits.applyTo(Request);
    QNetworkReply* pReply = Manager.get(Request);
    Limits.arm(pReply, nullptr);
    QEventLoop Loop;
    QObject::connect(pReply, &QNetworkReply::finished, &Loop, &QEventLoop::quit);
    if (!pReply->isFinished())
    {
        Loop.exec();
    }
    const QByteArray Body = pReply->error() == QNetworkReply::NoError ? pReply->readAll() : QByteArray();
    pReply->deleteLater();
    return Body;
}

} // namespace

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession()
{
    m_pTutorialActionHandler.reset();
    m_pUploader.reset();
    m_pProcessor.reset();
    m_pHints.reset();
    m_pEffectGameActionHandler.reset();
}

void TTutorialSessiondumpGameSession::start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TSessiondumpGameSession::start(pMetaInfo);
    // The tutorial always runs with the configuration of character 0.
    setCharacterNumber(0);
    m_pTutorialMetaInfo = std::dynamic_pointer_cast<TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!m_pTutorialMetaInfo)
    {
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    }

    if (const auto pQueue = getProtocolMessageQueue())
    {
        connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage, this,
                [this] { onPlayerDataBasicMessage(); });
    }
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);

    m_pProcessor = std::make_shared<norva::tutorial::TSessiondumpHintsProcessor>(m_pHints);
    m_pProcessor->advanceToNextHint();

    m_pUploader = std::make_shared<norva::tutorial::TTutorialProgressUploader>(
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), m_pTutorialMetaInfo->tutorialProgressWebServiceUrl,
        m_pTutorialMetaInfo->sessionKey, m_pTutorialMetaInfo->characterName);
    connect(m_pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished, this,
            [this] { disconnectWhenReported(); });
    m_pTutorialActionHandler = std::make_shared<norva::tutorial::TTutorialSessiondumpGameActionHandler>(
        m_pUploader, m_pTutorialMetaInfo->characterName);

    if (const auto pRouter = getGameActionRouter())
    {
        const auto pInternal = pRouter->getInternalRouter();
        using norva::tutorial::TSessiondumpHintsProcessor;
        using norva::tutorial::TTutorialSessiondumpGameActionHandler;
        pInternal->addGameActionHandler(m_pProcessor.get());
        connect(m_pProcessor.get(), &TSessiondumpHintsProcessor::publishGameAction, pInternal.get(),
                &TInternalGameActionRouter::handleGameActionInternal);
        pInternal->addGameActionHandler(m_pTutorialActionHandler.get());
        connect(m_pTutorialActionHandler.get(), &TTutorialSessiondumpGameActionHandler::publishGameAction,
                pInternal.get(), &TInternalGameActionRouter::handleGameActionInternal);
    }
}

void TTutorialSessiondumpGameSession::activate()
{
    TSessiondumpGameSession::activate();
    publish(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(true));
}

void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    m_pEffectGameActionHandler = std::make_shared<norva::effects::TEffectGameActionHandler>(
        getParts().find<norva::effects::TEffectStorage>(), getAppearanceInstanceFactory());
    if (const auto pRouter = getGameActionRouter())
    {
        pRouter->getInternalRouter()->addGameActionHandler(m_pEffectGameActionHandler.get());
    }
}

void TTutorialSessiondumpGameSession::createPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    TSessiondumpGameSession::createPlayer(pMetaInfo);
    connect(player().get(), &norva::sessiondump::TSessiondumpPlayer::finishedLoadingSessiondump, this,
            [this] { m_DumpLoaded = true; });
    // A failed download leaves an empty document, which the hints refuse.
    m_pHints =
        std::make_shared<norva::tutorial::TSessiondumpHints>(QJsonDocument::fromJson(fetch(pMetaInfo->hintsUrl)));
}

void TTutorialSessiondumpGameSession::processSessiondumpTick()
{
    const auto pPlayer = player();
    if (!pPlayer || !m_pProcessor)
    {
        TSessiondumpGameSession::processSessiondumpTick();
        return;
    }
    auto pHint = m_pProcessor->currentHint();
    pPlayer->setStopTime(pHint ? pHint->getTimestamp() : std::numeric_limits<int64_t>::max());
    const int64_t Progress = pPlayer->progress();
    if (pHint && Progress >= pHint->getTimestamp())
    {
        emit pPlayer->paused();
        m_pProcessor->advanceToNextHint();
        for (pHint = m_pProcessor->currentHint(); pHint && Progress >= pHint->getTimestamp();
             pHint = m_pProcessor->currentHint())
        {
            for (const auto& pAction : pHint->takeGameActions())
            {
                emit m_pProcessor->publishGameAction(pAction);
            }
            if (!pHint->isProcessed())
            {
                break;
            }
            m_pProcessor->advanceToNextHint();
        }
    }
    pHint = m_pProcessor->currentHint();
    if (!pHint || pHint->getTimestamp() > Progress)
    {
        pPlayer->play();
    }
    TSessiondumpGameSession::processSessiondumpTick();
    disconnectWhenReported();
}

void TTutorialSessiondumpGameSession::onSessiondumpFinished()
{
    // Reached while the dump still downloads, the end is only that of the bytes received so far:
    // the replay goes on at its normal pace as more arrive, and the player reports the end of the
    // complete dump again once the download is done. Only that end closes the tutorial, so the
    // live session never starts on half a recording.
    if (!m_DumpLoaded)
    {
        if (const auto pPlayer = player())
        {
            pPlayer->setSpeed(1.0);
            pPlayer->play();
        }
        return;
    }
    if (!m_EndReached)
    {
        m_EndReached = true;
        m_SinceEnd.start();
    }
    disconnectWhenReported();
}

void TTutorialSessiondumpGameSession::disconnectWhenReported()
{
    // The session goes with its disconnection, and with it the uploader and its replies: the last
    // steps, such as the tutorial's end, are reported before.
    if (!m_EndReached || m_DisconnectEmitted)
    {
        return;
    }
    if (m_pUploader && m_pUploader->pendingUploads() > 0 && m_SinceEnd.elapsed() < ReportWaitMilliseconds)
    {
        return;
    }
    m_DisconnectEmitted = true;
    emit disconnected();
}

void TTutorialSessiondumpGameSession::onPlayerDataBasicMessage()
{
    const auto pCreatures = getCreatureStorage();
    const auto pPlayer = pCreatures ? pCreatures->getPlayer() : nullptr;
    if (!pPlayer || !m_pTutorialMetaInfo)
    {
        return;
    }
    pPlayer->setName(m_pTutorialMetaInfo->characterName);
    if (m_pHints)
    {
        pPlayer->setOutfitInstance(std::dynamic_pointer_cast<norva::appearances::TOutfitAppearanceInstance>(
            m_pHints->createOutfitInstance(m_pTutorialMetaInfo->isMale, getAppearanceInstanceFactory())));
    }
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    publish(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(false));
}

void TTutorialSessiondumpGameSession::publish(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (const auto pRouter = getGameActionRouter())
    {
        pRouter->getInternalRouter()->handleGameActionInternal(std::move(pGameAction));
    }
}

} // namespace norva::client

#include "moc_tutorialsessiondumpgamesession.cpp"
