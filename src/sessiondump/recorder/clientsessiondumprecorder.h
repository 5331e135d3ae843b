#pragma once

#include "sessiondump/clientpartialsessiondump.h"
#include "sessiondump/sessiondumpmetadata.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <mutex>

namespace shared
{
class IClockService;
}
namespace norva::shared
{
class TIODeviceWriter;
}
namespace norva::protobuf::protocol
{
class GameserverMessage;
}
namespace norva::game
{
class IGameSession;
class TGameSessionMetaInfo;
} // namespace norva::game

class QBuffer;

namespace norva::sessiondump
{

// Keeps the recent past of a live session's server messages in memory as a session dump, so that
// a crash report can carry what the client received just before it crashed. Every message is
// stamped, serialized as its protobuf envelope and grouped with the others of its network packet;
// at each key point (every 10 seconds of message arrivals) the packets from before the previous
// key point are dropped, so the recording spans between 10 and 20 seconds. Only received server
// messages are recorded, so nothing the client sends (the login block's credentials) ever is.
class TClientSessiondumpRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int64_t KeyPointIntervalMilliseconds = 10000;
    static constexpr uint16_t FormatVersion = 6;
    static constexpr uint32_t ClientVersionNumber = 1285;
    static constexpr uint8_t MessageEncoding = 1;
    static constexpr const char* ServerTimeZone = "Europe/Berlin";

    // The clock is the recorder's time source; without one, each start makes a new real clock.
    explicit TClientSessiondumpRecorder(std::weak_ptr<game::IGameSession> pSession,
                                        std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~TClientSessiondumpRecorder() override;

    virtual void start(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo);

    // The recording so far as a complete session dump. Safe to call from another thread (the
    // crash handler's) while messages arrive; empty when the recording stays locked for a second,
    // as it does when the thread that delivers messages crashed while recording one.
    QByteArray recording();

public slots:
    virtual void handleAnyMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage);

private:
    void openPacketWriter();

    int64_t m_LastKeyPoint = 0;
    int64_t m_KeyPointBefore = 0;
    TSessiondumpMetadata m_CurrentMetadata;
    TSessiondumpMetadata m_NextMetadata;
    std::weak_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<QBuffer> m_pPayloadBuffer;
    std::shared_ptr<shared::TIODeviceWriter> m_pPacketWriter;
    std::shared_ptr<TClientPartialSessiondump> m_pPartialSessiondump;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_OwnClock = true;
    // Keeps the crash handler's reading apart from the GUI thread's recording.
    std::timed_mutex m_Mutex;
};

} // namespace norva::sessiondump
