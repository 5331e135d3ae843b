#include "sessiondump/recorder/clientsessiondumprecorder.h"

#include "game/gameservergamesessionmetainfo.h"
#include "game/gamesessionmetainfo.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "shared/clockservice.h"
#include "shared/iodevicewriter.h"

#include <QBuffer>
#include <QTimeZone>
#include <QtDebug>

#include <chrono>
#include <string>

namespace norva::sessiondump
{

namespace pb = norva::protobuf::protocol;

namespace
{

constexpr int MaximumBodyLength = 0xFFFF;
// A packet's payload length must stay below 65,536 bytes for readers to find its end.
constexpr int MaximumPayloadLength = 0xFFFF;
constexpr int MessageHeaderLength = 3;

} // namespace

TClientSessiondumpRecorder::TClientSessiondumpRecorder(std::weak_ptr<game::IGameSession> pSession,
                                                       std::shared_ptr<::shared::IClockService> pClock)
    : m_pSession(std::move(pSession))
    , m_pClock(std::move(pClock))
    , m_OwnClock(!m_pClock)
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::start(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
{
    std::lock_guard<std::timed_mutex> Lock(m_Mutex);
    if (m_OwnClock || !m_pClock)
        m_pClock = std::make_shared<::shared::TClockService>();
    m_LastKeyPoint = 0;
    m_KeyPointBefore = 0;
    m_pPartialSessiondump = std::make_shared<TClientPartialSessiondump>();
    m_pPartialSessiondump->packetNumber = 0;
    m_pPartialSessiondump->packetTime = 0;
    m_pPartialSessiondump->payload.clear();
    openPacketWriter();

    m_CurrentMetadata = TSessiondumpMetadata();
    m_NextMetadata = TSessiondumpMetadata();
    if (pMetaInfo && pMetaInfo->getType() == game::TGameSessionMetaInfo::Gameserver)
    {
        const auto& Gameserver = static_cast<const game::TGameserverGameSessionMetaInfo&>(*pMetaInfo);
        // Only the character and its world: the description's credentials stay out.
        m_NextMetadata.characterName = Gameserver.startData.character.characterName;
        m_NextMetadata.worldName = Gameserver.startData.character.worldName;
        m_NextMetadata.assetVersion = static_cast<uint32_t>(Gameserver.startData.appearancesVersion);
        m_NextMetadata.version = FormatVersion;
        m_NextMetadata.clientVersion = ClientVersionNumber;
        m_NextMetadata.messageEncoding = MessageEncoding;
        m_CurrentMetadata = m_NextMetadata;
    }
    m_pPartialSessiondump->metadata = m_CurrentMetadata;
}

void TClientSessiondumpRecorder::openPacketWriter()
{
    m_pPayloadBuffer = std::make_shared<QBuffer>(&m_pPartialSessiondump->payload);
    m_pPacketWriter = std::make_shared<shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pPayloadBuffer);
    m_pPacketWriter->open(QIODevice::WriteOnly | QIODevice::Append);
}

void TClientSessiondumpRecorder::handleAnyMessage(std::shared_ptr<pb::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    std::lock_guard<std::timed_mutex> Lock(m_Mutex);
    if (!m_pPartialSessiondump)
        return;

    if (pGameserverMessage->message_type() == pb::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)
    {
        const uint32_t LoginField =
            pGameserverMessage->GetExtension(pb::GameserverMessageLoginSuccess::extension).player_id();
        m_CurrentMetadata.loginField = LoginField;
        m_NextMetadata.loginField = LoginField;
        m_pPartialSessiondump->metadata.loginField = LoginField;
    }

    const int64_t Now = m_pClock->elapsedMilliseconds();
    if (Now > m_LastKeyPoint + KeyPointIntervalMilliseconds)
    {
        m_KeyPointBefore = m_LastKeyPoint;
        m_CurrentMetadata = m_NextMetadata;
        m_LastKeyPoint = Now;
        m_NextMetadata.startTime = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(ServerTimeZone));
        m_pPartialSessiondump->trim(m_CurrentMetadata, m_KeyPointBefore);
    }

    const int32_t PacketNumber = pGameserverMessage->has_meta_data()
                                     ? static_cast<int32_t>(pGameserverMessage->meta_data().packet_sequence_number())
                                     : 0;
    if (PacketNumber != m_pPartialSessiondump->packetNumber)
    {
        m_pPartialSessiondump->flushPacket();
        m_pPartialSessiondump->packetNumber = PacketNumber;
        m_pPartialSessiondump->packetTime = m_pClock->elapsedMilliseconds();
        openPacketWriter();
    }

    // Later receivers of the same message see this timestamp.
    pGameserverMessage->mutable_meta_data()->set_timestamp(m_pClock->elapsedMilliseconds());

    const std::string Body = pGameserverMessage->SerializePartialAsString();
    if (Body.size() > static_cast<size_t>(MaximumBodyLength))
    {
        // A body length field holds 16 bits; such a message cannot be one readable record.
        qWarning().noquote() << "Session recording leaves out a message of type" << pGameserverMessage->message_type()
                             << "that is" << Body.size() << "bytes long";
        return;
    }
    const int RecordLength = MessageHeaderLength + static_cast<int>(Body.size());
    if (m_pPartialSessiondump->payload.size() + RecordLength > MaximumPayloadLength)
    {
        // The rest of the network packet continues in a packet record of its own.
        const int64_t PacketTime = m_pPartialSessiondump->packetTime;
        m_pPartialSessiondump->flushPacket();
        m_pPartialSessiondump->packetNumber = PacketNumber;
        m_pPartialSessiondump->packetTime = PacketTime;
        openPacketWriter();
    }
    m_pPacketWriter->writeUInt8('m');
    m_pPacketWriter->writeUInt16(static_cast<quint16>(Body.size()));
    m_pPacketWriter->writeBytes(QByteArray::fromRawData(Body.data(), static_cast<int>(Body.size())));
}

QByteArray TClientSessiondumpRecorder::recording()
{
    std::unique_lock<std::timed_mutex> Lock(m_Mutex, std::defer_lock);
    if (!Lock.try_lock_for(std::chrono::seconds(1)))
        return {};
    if (!m_pPartialSessiondump)
        return {};
    QByteArray Dump = m_pPartialSessiondump->toByteArray();
    // The payload buffer's packet was flushed; messages that follow start a new one.
    openPacketWriter();
    return Dump;
}

} // namespace norva::sessiondump

#include "moc_clientsessiondumprecorder.cpp"
