#include "network/gameservernetworkpacketprocessor.h"

#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"

namespace norva::network
{

namespace
{

// Clears the busy flag however the draining loop ends, so an exception that passes through does
// not leave the connection deaf for good.
class TBusyFlagRelease
{
public:
    explicit TBusyFlagRelease(std::atomic<bool>& Flag)
        : m_Flag(Flag)
    {
    }
    ~TBusyFlagRelease() { m_Flag.store(false); }
    TBusyFlagRelease(const TBusyFlagRelease&) = delete;
    TBusyFlagRelease& operator=(const TBusyFlagRelease&) = delete;

private:
    std::atomic<bool>& m_Flag;
};

} // namespace

TGameserverNetworkPacketProcessor::TGameserverNetworkPacketProcessor(
    std::shared_ptr<TGameserverNetworkPacketReader> Reader, std::shared_ptr<TGameserverNetworkPacketWriter> Writer)
    : QObject(nullptr)
    , m_pReader(std::move(Reader))
    , m_pWriter(std::move(Writer))
{
}

TGameserverNetworkPacketProcessor::~TGameserverNetworkPacketProcessor() = default;

void TGameserverNetworkPacketProcessor::writePacket(const TGameserverNetworkPacket& Packet)
{
    m_pWriter->writePacket(Packet);
}

void TGameserverNetworkPacketProcessor::resetReader()
{
    m_pReader->reset();
}

void TGameserverNetworkPacketProcessor::onNewPacketDataAvailable()
{
    if (m_Busy.exchange(true))
    {
        return;
    }
    TBusyFlagRelease release(m_Busy);
    for (;;)
    {
        if (!m_pReader->hasHeader())
        {
            m_pReader->readHeader();
        }
        if (!m_pReader->isPacketReady())
        {
            return;
        }
        emit packetReceived(m_pReader->readPacket());
    }
}

} // namespace norva::network

#include "moc_gameservernetworkpacketprocessor.cpp"
