#pragma once

#include "network/gameservernetworkpacket.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace norva::network
{

class TGameserverNetworkPacketReader;
class TGameserverNetworkPacketWriter;

// Turns one connection's incoming bytes into packets and writes its outgoing packets.
class TGameserverNetworkPacketProcessor : public QObject
{
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(std::shared_ptr<TGameserverNetworkPacketReader> Reader,
                                      std::shared_ptr<TGameserverNetworkPacketWriter> Writer);
    ~TGameserverNetworkPacketProcessor() override;

    virtual void writePacket(const TGameserverNetworkPacket& Packet);
    // Drops a partly read frame header; the next connection on the socket starts afresh.
    virtual void resetReader();

signals:
    void packetReceived(norva::network::TGameserverNetworkPacket NetworkPacket);

public slots:
    // Reads every complete frame now in the socket and emits packetReceived for each. A call
    // made while an earlier one is still emitting returns at once: the earlier call reads the
    // new bytes too. Exceptions of the reader or of connected slots pass to the caller.
    void onNewPacketDataAvailable();

private:
    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    std::atomic<bool> m_Busy{false};
};

} // namespace norva::network
