#pragma once

#include "network/gameservernetworkpacket.h"

#include <cstdint>
#include <memory>

namespace norva::shared
{
class TIODeviceReader;
}

namespace norva::network
{

// Cuts frames out of a connection's byte stream: a 16-bit size (4 + payload length), a 32-bit
// sequence word, the payload; all little-endian. Nothing is taken from the stream before all of
// it is there, so a partial frame waits for more bytes.
class TGameserverNetworkPacketReader
{
public:
    // The size field and the sequence word.
    static constexpr int HEADER_SIZE = 6;
    // The part of the size field that counts the sequence word.
    static constexpr uint16_t SEQUENCE_WORD_SIZE = 4;
    static constexpr uint32_t SEQUENCE_NUMBER_MASK = 0x3FFFFFFF;
    static constexpr uint32_t STREAM_COMPRESSION_BIT = 1u << 30;
    static constexpr uint32_t SINGLE_COMPRESSION_BIT = 1u << 31;

    struct THeader
    {
        bool headerRead = false;
        uint16_t size = 0;
        uint16_t payloadLength = 0;
        TPacketSequenceNumber sequenceNumber = 0;
        bool singleCompression = false;
        bool streamCompression = false;
    };

    explicit TGameserverNetworkPacketReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader);
    virtual ~TGameserverNetworkPacketReader();
    TGameserverNetworkPacketReader(const TGameserverNetworkPacketReader&) = delete;
    TGameserverNetworkPacketReader& operator=(const TGameserverNetworkPacketReader&) = delete;

    virtual bool hasHeader() const;
    // Reads a header once all 6 bytes are there; otherwise changes nothing. A size field below 4
    // cannot belong to a frame: its bytes are consumed and std::runtime_error is thrown, since
    // nothing after it can be trusted to start on a frame boundary.
    virtual void readHeader();
    virtual THeader getHeader() const;
    virtual bool isPacketReady() const;
    // Takes the payload of the frame whose header was read; throws std::runtime_error
    // "Packet is not ready" before all of it is there.
    virtual TGameserverNetworkPacket readPacket();
    // Forgets a header read from a connection that has ended, so a new connection on the same
    // stream starts on a frame boundary.
    virtual void reset();

private:
    std::shared_ptr<norva::shared::TIODeviceReader> m_pReader;
    THeader m_Header;
};

} // namespace norva::network
