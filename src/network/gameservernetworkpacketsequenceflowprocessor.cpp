#include "network/gameservernetworkpacketsequenceflowprocessor.h"

#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "shared/clockservice.h"

#include <algorithm>

namespace norva::network
{

namespace
{

// Orders the heap so that its top is the smallest sequence number.
bool laterSequenceNumber(const TGameserverNetworkPacket& Left, const TGameserverNetworkPacket& Right)
{
    return Left.sequenceNumber > Right.sequenceNumber;
}

} // namespace

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor()
    : QObject(nullptr)
{
}

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor(
    std::shared_ptr<::shared::IClockService> Clock)
    : QObject(nullptr)
    , m_pClock(std::move(Clock))
{
}

TGameserverNetworkPacketSequenceFlowProcessor::~TGameserverNetworkPacketSequenceFlowProcessor() = default;

void TGameserverNetworkPacketSequenceFlowProcessor::processPacket(const TGameserverNetworkPacket& Packet)
{
    if (m_GaveUp)
    {
        return;
    }
    TPacketSequenceNumber& highest = m_HighestReceived[Packet.connectionType];
    highest = std::max(highest, Packet.sequenceNumber);
    m_WaitingPackets.push_back(Packet);
    std::push_heap(m_WaitingPackets.begin(), m_WaitingPackets.end(), laterSequenceNumber);
    m_HeldBytes += static_cast<std::size_t>(Packet.payload.size());
    if (!m_Started && Packet.encryptionState == TGameserverNetworkPacket::EncryptionEncrypted)
    {
        m_Started = true;
        m_NextExpected = Packet.sequenceNumber;
    }
    forwardReadyPackets();
    checkGap();
}

void TGameserverNetworkPacketSequenceFlowProcessor::checkGapDeadline()
{
    if (m_GaveUp || !m_GapNumber || !m_pClock)
    {
        return;
    }
    if (m_pClock->elapsedMilliseconds() - m_GapSince >= GapDeadlineMilliseconds)
    {
        giveUpOnGap(QStringLiteral("sequence number %1 missing for %2 ms")
                        .arg(*m_GapNumber)
                        .arg(m_pClock->elapsedMilliseconds() - m_GapSince));
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::checkGap()
{
    // A slot of a forwarded packet may have ended the flow, or filled the heap again.
    if (m_GaveUp)
    {
        return;
    }
    if (m_WaitingPackets.empty())
    {
        m_GapNumber.reset();
        return;
    }
    if (!m_GapNumber || *m_GapNumber != m_NextExpected)
    {
        m_GapNumber = m_NextExpected;
        m_GapSince = m_pClock ? m_pClock->elapsedMilliseconds() : 0;
    }
    if (m_WaitingPackets.size() > MaximumHeldPackets || m_HeldBytes > MaximumHeldBytes)
    {
        giveUpOnGap(QStringLiteral("sequence number %1 missing with %2 packets (%3 bytes) held behind it")
                        .arg(m_NextExpected)
                        .arg(m_WaitingPackets.size())
                        .arg(m_HeldBytes));
        return;
    }
    checkGapDeadline();
}

void TGameserverNetworkPacketSequenceFlowProcessor::giveUpOnGap(const QString& Reason)
{
    m_GaveUp = true;
    m_WaitingPackets.clear();
    m_WaitingPackets.shrink_to_fit();
    m_HeldBytes = 0;
    m_GapNumber.reset();
    emit sequenceGapNotFilled(Reason);
}

void TGameserverNetworkPacketSequenceFlowProcessor::forwardReadyPackets()
{
    while (!m_WaitingPackets.empty() && !m_GaveUp)
    {
        const TGameserverNetworkPacket& top = m_WaitingPackets.front();
        if (top.encryptionState == TGameserverNetworkPacket::EncryptionEncrypted && top.sequenceNumber > m_NextExpected)
        {
            break;
        }
        std::pop_heap(m_WaitingPackets.begin(), m_WaitingPackets.end(), laterSequenceNumber);
        TGameserverNetworkPacket packet = std::move(m_WaitingPackets.back());
        m_WaitingPackets.pop_back();
        m_HeldBytes -= static_cast<std::size_t>(packet.payload.size());
        if (packet.encryptionState != TGameserverNetworkPacket::EncryptionEncrypted)
        {
            emit packetForwarded(packet);
            continue;
        }
        TDeliveredCopy copy;
        copy.connectionType = static_cast<EConnectionType>(packet.connectionType);
        copy.sequenceNumber = packet.sequenceNumber;
        m_DeliveredCopies.push_back(copy);
        // A smaller number is a copy already forwarded, or older than the start: dropped.
        if (packet.sequenceNumber == m_NextExpected)
        {
            ++m_NextExpected;
            emit packetForwarded(packet);
        }
    }
    requestPendingConnectionPings();
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage(
    std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage)
    {
        return;
    }
    const TPacketSequenceNumber sequenceNumber =
        pGameserverMessage->has_meta_data() ? pGameserverMessage->meta_data().packet_sequence_number() : 0;
    TPingCount& count = m_PingCounts[sequenceNumber];
    count.sequenceNumber = sequenceNumber;
    if (pGameserverMessage->HasExtension(norva::protobuf::protocol::GameserverMessagePing::extension))
    {
        ++count.pingMessagesSeen;
        requestPendingConnectionPings();
    }
    for (auto& [number, record] : m_PingCounts)
    {
        if (number >= sequenceNumber)
        {
            break;
        }
        record.complete = true;
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged(EConnectionsUsed ConnectionsUsed)
{
    std::map<int, TPacketSequenceNumber> highest;
    const auto keep = [&](EConnectionType Type)
    {
        const auto it = m_HighestReceived.find(Type);
        highest[Type] = it != m_HighestReceived.end() ? it->second : 0;
    };
    switch (ConnectionsUsed)
    {
    case ConnectionsUsedUnprotected:
        keep(ConnectionTypeUnprotected);
        break;
    case ConnectionsUsedProtected:
        keep(ConnectionTypeProtected);
        break;
    case ConnectionsUsedBoth:
        keep(ConnectionTypeProtected);
        keep(ConnectionTypeUnprotected);
        break;
    default:
        break;
    }
    m_HighestReceived = std::move(highest);
}

void TGameserverNetworkPacketSequenceFlowProcessor::requestPendingConnectionPings()
{
    // The bookkeeping is finished before anything is emitted, so a slot that leads back here
    // finds consistent lists.
    std::vector<EConnectionType> pings;
    for (auto it = m_DeliveredCopies.begin(); it != m_DeliveredCopies.end();)
    {
        const auto record = m_PingCounts.find(it->sequenceNumber);
        if (record == m_PingCounts.end())
        {
            ++it;
            continue;
        }
        while (it->connectionPingsAskedFor < record->second.pingMessagesSeen)
        {
            pings.push_back(it->connectionType);
            ++it->connectionPingsAskedFor;
        }
        it = record->second.complete ? m_DeliveredCopies.erase(it) : std::next(it);
    }

    TPacketSequenceNumber floor = 0;
    for (const auto& [type, highest] : m_HighestReceived)
    {
        if (floor == 0 || highest < floor)
        {
            floor = highest;
        }
    }
    m_PingCounts.erase(m_PingCounts.begin(), m_PingCounts.lower_bound(floor));
    // A copy below the floor without a record will never be asked for: its packet held no
    // message, or its record is gone. Dropping it keeps the list short.
    m_DeliveredCopies.remove_if(
        [this, floor](const TDeliveredCopy& Copy)
        { return Copy.sequenceNumber < floor && m_PingCounts.count(Copy.sequenceNumber) == 0; });

    for (const EConnectionType type : pings)
    {
        emit sendConnectionPing(type);
    }
}

} // namespace norva::network

#include "moc_gameservernetworkpacketsequenceflowprocessor.cpp"
