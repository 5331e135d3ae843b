#include "sessiondump/sessiondumpasyncloader.h"

#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"
#include "shared/clockservice.h"
#include "shared/iodevicereader.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace norva::sessiondump
{

namespace
{

constexpr qint64 MaximumChunkSize = 1024 * 1024;
// A tick preprocesses packets while its counter is at most this, so at most one more.
constexpr int MaximumPacketCounter = 1000;
// A recording may be large, so its whole download has far longer than a web service's answer.
constexpr int DownloadDeadlineMilliseconds = 30 * 60 * 1000;

::shared::TReplyTimeLimits recordingTimeLimits()
{
    ::shared::TReplyTimeLimits Limits;
    Limits.deadlineMilliseconds = DownloadDeadlineMilliseconds;
    return Limits;
}

// Why a write to the spool file failed. A write that stops part of the way (a full disk after
// the first bytes) leaves the file without a reason of its own ("Unknown error"); the system's
// reason is the one the last write call left.
QString spoolWriteFailure(const QFileDevice& File, int SystemError)
{
    if (SystemError != 0)
    {
        return QString::fromLocal8Bit(std::strerror(SystemError));
    }
    return File.errorString();
}

} // namespace

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(
    QUrl Url, norva::appearances::TSpecialAppearancesForProtocolParsing SpecialAppearances)
    : m_Url(std::move(Url))
    , m_SpecialAppearances(std::move(SpecialAppearances))
    , m_TimeLimits(recordingTimeLimits())
{
    registerSessiondumpMetaTypes();
    m_Timer.setInterval(0);
    m_Timer.setSingleShot(true);
    m_TemporaryFile.setAutoRemove(true);
    m_TemporaryFile.open();
}

QString TSessiondumpAsyncLoader::missingRecordingText(const QUrl& Url)
{
    // The player reads that the file is missing, not the download's "Error opening".
    if (Url.isLocalFile() && !QFileInfo(Url.toLocalFile()).isFile())
    {
        return qtTrId("sessiondump_file_missing").arg(QDir::toNativeSeparators(Url.toLocalFile()));
    }
    return QString();
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    m_Timer.stop();
    m_Connections.disconnectAll();
    m_PlaybackConnections.disconnectAll();
    if (m_pPreprocessingStreamReader)
    {
        m_pPreprocessingStreamReader->close();
    }
    m_pPreprocessingProcessor.reset();
    m_pPlaybackProcessor.reset();
    m_pPlaybackStreamReader.reset();
    m_pPreprocessingStreamReader.reset();
    m_pMessageQueue.reset();
    m_pReply.reset();
    m_pNetworkAccessManager.reset();
    m_pClock.reset();
}

void TSessiondumpAsyncLoader::setClockFactory(TClockFactory Factory)
{
    m_ClockFactory = std::move(Factory);
}

void TSessiondumpAsyncLoader::start()
{
    m_pPreprocessingProcessor.reset();
    m_Connections.disconnectAll();
    m_Timer.stop();
    m_Failed = false;
    // The old reply goes before the manager that owns it.
    m_pReply.reset();

    m_pNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest Request(m_Url);
    m_TimeLimits.applyTo(Request);
    QNetworkReply* pReply = m_pNetworkAccessManager->get(Request);
    m_TimeLimits.arm(pReply, m_pTimers);
    m_pReply = std::shared_ptr<QNetworkReply>(pReply, [](QNetworkReply* pDone) { pDone->deleteLater(); });

    m_pClock = m_ClockFactory ? m_ClockFactory() : std::make_shared<::shared::TClockService>();

    m_Connections.add(
        connect(pReply, &QNetworkReply::downloadProgress, this, &TSessiondumpAsyncLoader::downloadProgress));
    m_Connections.add(connect(pReply, &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::downloadFinished));
    m_Connections.add(connect(pReply, &QNetworkReply::errorOccurred, this, &TSessiondumpAsyncLoader::downloadError));
    m_Connections.add(connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired,
                              &m_AuthenticationHandler,
                              &::shared::TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired));
    m_Connections.add(connect(&m_Timer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::processNextChunk));

    if (m_pPreprocessingStreamReader)
    {
        m_pPreprocessingStreamReader->close();
    }
    m_pPreprocessingStreamReader = std::make_shared<norva::shared::TIODeviceReader>(
        QDataStream::LittleEndian, std::make_shared<QFile>(m_TemporaryFile.fileName()));
    m_pPreprocessingStreamReader->open(QIODevice::ReadOnly);

    auto pFactory = std::make_shared<TSessiondumpFactory>();
    auto pReader = pFactory->createReader(m_pPreprocessingStreamReader);
    auto pMessageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(
        pReader->messageReader(),
        [this](const TSessiondumpPacketInfo& PacketInfo, const TSessiondumpMessageInfo& MessageInfo,
               const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& RawBytes)
        { onSessiondumpNewMessage(PacketInfo, MessageInfo, RawBytes); });
    auto pPacketProcessor = pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor);
    m_pPreprocessingProcessor = std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
}

void TSessiondumpAsyncLoader::startPlayback(
    const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances)
{
    auto pFactory = std::make_shared<TSessiondumpFactory>();
    m_pPlaybackStreamReader = std::make_shared<norva::shared::TIODeviceReader>(
        QDataStream::LittleEndian, std::make_shared<QFile>(m_TemporaryFile.fileName()));
    m_pPlaybackStreamReader->open(QIODevice::ReadOnly);

    // The translator reads each message from a buffer that holds that message's body alone.
    auto pBodyBuffer = std::make_shared<QBuffer>();
    auto pBodyReader = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBodyBuffer);
    auto pProtocolReader = std::make_shared<norva::protocol::TProtocolReader>(pBodyReader);
    auto pTranslator =
        std::make_shared<norva::protocol::TProtobufServerMessageTranslator>(SpecialAppearances, pProtocolReader);
    auto pReader = pFactory->createReader(m_pPlaybackStreamReader);

    m_PlaybackConnections.disconnectAll();
    m_pMessageQueue = std::make_shared<norva::protocol::TProtocolMessageQueue>(nullptr);
    m_PlaybackConnections.add(connect(m_pMessageQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                                      this, &TSessiondumpAsyncLoader::gameserverMessageAvailable));
    m_PlaybackConnections.add(connect(m_pMessageQueue.get(),
                                      &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, this,
                                      &TSessiondumpAsyncLoader::gameclientMessageAvailable));
    auto pHandler =
        std::make_shared<norva::protocol::TProtocolServerMessageProcessor>(pTranslator, m_pMessageQueue, false);
    auto pMessageProcessor = pFactory->createMessageProcessor(pReader->messageReader(), pHandler);
    pMessageProcessor->setMessageBodyBuffer(pBodyBuffer, m_pPlaybackStreamReader);
    auto pPacketProcessor = pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor);
    m_pPlaybackProcessor = std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
    m_pPlaybackProcessor->open();
}

void TSessiondumpAsyncLoader::startPlayback()
{
    startPlayback(m_SpecialAppearances);
}

TSessiondumpMetadata TSessiondumpAsyncLoader::metadata() const
{
    return m_Metadata;
}

bool TSessiondumpAsyncLoader::processUntil(std::int64_t Target, std::int64_t Budget)
{
    const std::int64_t startTime = m_pClock ? m_pClock->elapsedMilliseconds() : 0;
    if (!m_pPlaybackProcessor)
    {
        return true;
    }
    while (m_pPlaybackProcessor->hasCompletePacket())
    {
        const std::int64_t timestamp = m_pPlaybackProcessor->nextPacketInfo().timestamp;
        m_NextPacketTime = timestamp;
        if (timestamp >= Target)
        {
            return true;
        }
        m_pPlaybackProcessor->processPacket();
        m_CurrentPacketTime = timestamp;
        if (m_pClock && m_pClock->elapsedMilliseconds() - startTime > Budget)
        {
            return false;
        }
    }
    m_NextPacketTime = INT64_MAX;
    if (m_pPlaybackProcessor->reader()->atEnd())
    {
        emit sessiondumpFinished();
    }
    return true;
}

std::int64_t TSessiondumpAsyncLoader::currentPacketTime() const
{
    return m_CurrentPacketTime;
}

std::int64_t TSessiondumpAsyncLoader::nextPacketTime() const
{
    return m_NextPacketTime;
}

void TSessiondumpAsyncLoader::seek(std::int64_t Position)
{
    if (!m_pPlaybackProcessor)
    {
        return;
    }
    const std::shared_ptr<TSessiondumpReader> pReader = m_pPlaybackProcessor->reader();
    pReader->packetReader()->reset();
    pReader->messageReader()->reset();
    m_CurrentPacketTime = 0;
    m_pPlaybackStreamReader->seek(Position);
}

void TSessiondumpAsyncLoader::downloadProgress(qint64, qint64)
{
    if (!m_Failed)
    {
        m_Timer.start();
    }
}

void TSessiondumpAsyncLoader::downloadFinished()
{
    if (!m_Failed)
    {
        m_Timer.start();
    }
}

void TSessiondumpAsyncLoader::downloadError(QNetworkReply::NetworkError NetworkError)
{
    // A loading already ended by a damaged record aborts its download without a second error.
    if (m_Failed)
    {
        return;
    }
    const QString missing = missingRecordingText(m_Url);
    const QString errorString = !m_pReply ? QString()
                                : ::shared::TReplyTimeLimits::ranOutOfTime(m_pReply.get())
                                    ? ::shared::TReplyTimeLimits::outOfTimeText(m_pReply.get())
                                : !missing.isEmpty() ? missing
                                                     : m_pReply->errorString();
    qDebug() << "QNetworkReply::error"
             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(static_cast<int>(NetworkError))
             << errorString;
    stopWithError(errorString);
}

void TSessiondumpAsyncLoader::stopWithError(const QString& ErrorMessage)
{
    m_Timer.stop();
    m_Failed = true;
    emit sessiondumpLoadingError(ErrorMessage);
}

void TSessiondumpAsyncLoader::processNextChunk()
{
    if (m_Failed || !m_pPreprocessingProcessor)
    {
        return;
    }
    // A damaged dump ends the loading with its format error as the loading error; nothing of it
    // leaves the timer's slot.
    try
    {
        processDownloadedChunk();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "Sessiondump could not be read:" << Error.what();
        m_Failed = true;
        if (m_pReply)
        {
            m_pReply->abort();
        }
        stopWithError(QString::fromUtf8(Error.what()));
    }
}

void TSessiondumpAsyncLoader::processDownloadedChunk()
{
    if (m_pReply && m_pReply->isOpen() && m_pReply->error() == QNetworkReply::NoError)
    {
        const QByteArray bytes = m_pReply->read(MaximumChunkSize);
        if (!bytes.isEmpty())
        {
            // The readers see only what reached the file, so a short write would lose packets
            // without a trace.
            errno = 0;
            if (m_TemporaryFile.write(bytes) != bytes.size() || !m_TemporaryFile.flush())
            {
                throw std::runtime_error(QString("Sessiondump could not be written to its temporary file: %1")
                                             .arg(spoolWriteFailure(m_TemporaryFile, errno))
                                             .toStdString());
            }
        }
    }

    const std::shared_ptr<TSessiondumpMetadataReader> pMetadataReader =
        m_pPreprocessingProcessor->reader()->metadataReader();
    if (!pMetadataReader->isRead())
    {
        pMetadataReader->read();
        if (pMetadataReader->isRead())
        {
            m_Metadata = pMetadataReader->metadata();
            qDebug().noquote() << QString(
                                      "Sessiondump read:\nWorldName: %1\nTimestamp:%2\nHeader length:%3\nCharacter:%4")
                                      .arg(m_Metadata.worldName)
                                      .arg(m_Metadata.startTime.toString(QLocale::system().dateFormat()))
                                      .arg(m_Metadata.length)
                                      .arg(m_Metadata.characterName);
            emit sessiondumpMetadataLoaded();
        }
    }

    int counter = 0;
    bool sliced = false;
    while (m_pPreprocessingProcessor->hasCompletePacket())
    {
        if (counter > MaximumPacketCounter)
        {
            if (!m_Timer.isActive())
            {
                m_Timer.start();
            }
            sliced = true;
            break;
        }
        m_pPreprocessingProcessor->processPacket();
        ++counter;
    }

    if (m_pReply)
    {
        // The download is over only once every whole packet of it is preprocessed; what is left
        // then can never complete.
        if (m_pReply->bytesAvailable() == 0 && m_pReply->isFinished() && !sliced)
        {
            m_pReply.reset();
            if (endsInsideARecord())
            {
                throw std::runtime_error("Sessiondump ends inside a record: the download is incomplete");
            }
            emit finished();
        }
        else if (m_pReply->bytesAvailable() > 0 && m_pReply->error() == QNetworkReply::NoError && !m_Timer.isActive())
        {
            m_Timer.start();
        }
    }
}

bool TSessiondumpAsyncLoader::endsInsideARecord() const
{
    const std::shared_ptr<TSessiondumpReader> pReader = m_pPreprocessingProcessor->reader();
    return !pReader->metadataReader()->isRead() || pReader->packetReader()->isHeaderRead() ||
           m_pPreprocessingStreamReader->pos() < m_pPreprocessingStreamReader->size();
}

void TSessiondumpAsyncLoader::onSessiondumpNewMessage(
    TSessiondumpPacketInfo PacketInfo, TSessiondumpMessageInfo MessageInfo,
    TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction RawMessageBytesReaderFunction)
{
    emit preprocessingMessageAvailable(PacketInfo, MessageInfo, RawMessageBytesReaderFunction);
}

} // namespace norva::sessiondump

#include "moc_sessiondumpasyncloader.cpp"
