#include "network/networkqualityprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "shared/clockservice.h"

#include <stdexcept>

namespace norva::network
{

namespace
{

namespace pb = norva::protobuf::protocol;

pb::MessageConnectionType toProtocolConnectionType(int ConnectionType)
{
    switch (ConnectionType)
    {
    case ConnectionTypeProtected:
        return pb::CONNECTION_TYPE_PROTECTED;
    case ConnectionTypeUnprotected:
        return pb::CONNECTION_TYPE_UNPROTECTED;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

EConnectionType fromProtocolConnectionType(int ConnectionType)
{
    switch (ConnectionType)
    {
    case pb::CONNECTION_TYPE_PROTECTED:
        return ConnectionTypeProtected;
    case pb::CONNECTION_TYPE_UNPROTECTED:
        return ConnectionTypeUnprotected;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// The schedule's times start at the largest value ("never"); sums must not wrap around.
int64_t saturatingAdd(int64_t Time, int64_t Delta)
{
    return Time > std::numeric_limits<int64_t>::max() - Delta ? std::numeric_limits<int64_t>::max() : Time + Delta;
}

} // namespace

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> Clock)
    : QObject(nullptr)
    , m_pClock(std::move(Clock))
{
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

int64_t TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClock->elapsedMilliseconds();
}

void TNetworkQualityProtocolMessageHandler::handleAnyMessage(const std::shared_ptr<pb::GameserverMessage>& pMessage)
{
    if (!pMessage)
    {
        return;
    }
    const int64_t time = now();
    const bool isPing = pMessage->HasExtension(pb::GameserverMessagePing::extension);
    const bool isPingBack = pMessage->HasExtension(pb::GameserverMessagePingBack::extension);
    if (isPing)
    {
        const pb::GameserverMessageMetaData& metaData = pMessage->meta_data();
        emit pingMessageReceived(metaData.packet_sequence_number(),
                                 fromProtocolConnectionType(metaData.connection_type()));
    }
    // Ordinary traffic shows the link is alive: the next Ping waits at most the spacing.
    if (!isPing && !isPingBack && time < m_NextPingTime)
    {
        m_NextPingTime = std::min(m_NextPingTime, time + PING_SPACING);
        m_PingsOutstanding = 0;
        m_TimeoutTime = saturatingAdd(m_NextPingTime, TIMEOUT_PERIOD);
    }
    if (m_TimedOut)
    {
        m_TimedOut = false;
        emit pingTimeoutRecovered();
    }
}

void TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage(const pb::GameserverMessageLoginSuccess&)
{
    const int64_t time = now();
    m_LatencyMeasured = false;
    m_Latency = 0;
    m_PingsOutstanding = 0;
    m_NextPingTime = time;
    m_TimeoutTime = time + TIMEOUT_PERIOD;
    m_TimedOut = false;
}

void TNetworkQualityProtocolMessageHandler::handlePingMessage(const pb::GameserverMessagePing&)
{
    requestPingBack();
}

void TNetworkQualityProtocolMessageHandler::handlePingBackMessage(const pb::GameserverMessagePingBack&)
{
    const int64_t time = now();
    m_NextPingTime = time + TIMEOUT_PERIOD;
    m_TimeoutTime = m_NextPingTime + TIMEOUT_PERIOD;
    if (m_PingsOutstanding > 1)
    {
        --m_PingsOutstanding;
    }
    if (!m_PingSendTimes.empty())
    {
        m_Latency = time - m_PingSendTimes.front();
        m_PingSendTimes.pop_front();
        m_LatencyMeasured = true;
    }
}

void TNetworkQualityProtocolMessageHandler::requestPing()
{
    emit sendPingMessage(pb::GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::requestPingBack()
{
    emit sendPingBackMessage(pb::GameclientMessagePingBack());
}

void TNetworkQualityProtocolMessageHandler::requestConnectionPingBack(EConnectionType ConnectionType)
{
    pb::GameclientMessageConnectionPingBack message;
    message.set_connection_type(toProtocolConnectionType(ConnectionType));
    emit sendConnectionPingBackMessage(message);
}

void TNetworkQualityProtocolMessageHandler::processPingSchedule()
{
    const int64_t time = now();
    if (m_PingsOutstanding < MAXIMUM_OUTSTANDING_PINGS &&
        time >= saturatingAdd(m_NextPingTime, static_cast<int64_t>(m_PingsOutstanding) * PING_SPACING))
    {
        m_TimeoutTime = saturatingAdd(m_NextPingTime, TIMEOUT_PERIOD);
        m_PingSendTimes.push_back(time);
        ++m_PingsOutstanding;
        requestPing();
    }
    if (!m_PingSendTimes.empty() && time - m_PingSendTimes.front() > WAITING_TIME_SHOWN_AFTER)
    {
        m_LatencyMeasured = false;
        m_Latency = (time - m_PingSendTimes.front()) / WAITING_TIME_STEP * WAITING_TIME_STEP;
    }
    if (time >= m_TimeoutTime && !m_TimedOut)
    {
        m_TimedOut = true;
        emit pingTimeoutOccurred();
    }
}

} // namespace norva::network

#include "moc_networkqualityprotocolmessagehandler.cpp"
