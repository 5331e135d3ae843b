#pragma once

#include "network/connectiontype.h"
#include "network/gameservernetworkpacket.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::protobuf::protocol
{
class GameserverMessage;
class GameserverMessageLoginSuccess;
class GameserverMessagePing;
class GameserverMessagePingBack;
class GameclientMessagePing;
class GameclientMessagePingBack;
class GameclientMessageConnectionPingBack;
} // namespace norva::protobuf::protocol

namespace norva::network
{

// The live session's view of the link's health. It answers every server Ping, sends the
// connection ping-backs the sequence flow asks for, sends Pings of its own on a schedule,
// measures the round trip from their answers, shows a growing latency while an answer is
// overdue, and reports when the link has been silent too long and when it recovers.
class TNetworkQualityProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int64_t TIMEOUT_PERIOD = 15000;
    static constexpr int64_t PING_SPACING = 5000;
    static constexpr uint32_t MAXIMUM_OUTSTANDING_PINGS = 3;
    static constexpr int64_t WAITING_TIME_SHOWN_AFTER = 1000;
    static constexpr int64_t WAITING_TIME_STEP = 500;
    static constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();

    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<::shared::IClockService> Clock);
    ~TNetworkQualityProtocolMessageHandler() override;

    virtual void handleAnyMessage(const std::shared_ptr<norva::protobuf::protocol::GameserverMessage>& pMessage);
    virtual void handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handlePingMessage(const norva::protobuf::protocol::GameserverMessagePing& Message);
    virtual void handlePingBackMessage(const norva::protobuf::protocol::GameserverMessagePingBack& Message);
    virtual void requestPing();
    virtual void requestPingBack();
    // Throws std::runtime_error "unhandled enum value" for a type other than 0 or 1.
    virtual void requestConnectionPingBack(EConnectionType ConnectionType);
    // The ping schedule; the session's housekeeping runs it every 50 ms once the game login has
    // succeeded.
    virtual void processPingSchedule();

    // The last measured round trip, or while an answer is overdue its waiting time in steps of
    // 500 ms (then not measured).
    int64_t getLatency() const { return m_Latency; }
    bool isLatencyMeasured() const { return m_LatencyMeasured; }
    bool isTimedOut() const { return m_TimedOut; }

signals:
    void sendPingBackMessage(const norva::protobuf::protocol::GameclientMessagePingBack& Message);
    void sendPingMessage(const norva::protobuf::protocol::GameclientMessagePing& Message);
    void sendConnectionPingBackMessage(const norva::protobuf::protocol::GameclientMessageConnectionPingBack& Message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    void pingMessageReceived(norva::network::TPacketSequenceNumber SequenceNumber,
                             norva::network::EConnectionType ConnectionType);

private:
    int64_t now() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    int64_t m_Latency = 0;
    bool m_LatencyMeasured = false;
    uint32_t m_PingsOutstanding = 0;
    int64_t m_NextPingTime = NEVER;
    int64_t m_TimeoutTime = NEVER;
    bool m_TimedOut = false;
    std::deque<int64_t> m_PingSendTimes;
};

} // namespace norva::network
