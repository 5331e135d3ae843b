#pragma once

#include "sessiondump/sessiondumpmetadata.h"

#include <QByteArray>

#include <cstdint>
#include <deque>

namespace norva::sessiondump
{

// A recording in memory: the finished packet records, oldest first, the message records of the
// packet in progress and the metadata the recording carries. Each finished packet is kept as its
// complete record, so producing the dump is a concatenation.
class TClientPartialSessiondump
{
public:
    struct TStoredPacket
    {
        int32_t packetNumber = 0;
        int64_t time = 0;
        QByteArray record;
    };

    static constexpr uint8_t PacketMagic = 'p';
    static constexpr uint8_t PacketType = 1;
    static constexpr uint16_t WrittenVersion = 6;

    // Turns a non-empty payload into a stored packet record; in every case the packet in progress
    // starts empty again.
    void flushPacket();
    // Takes the metadata as the recording's and drops the stored packets older than the threshold.
    void trim(const TSessiondumpMetadata& Metadata, int64_t Threshold);
    // Flushes the packet in progress, then the whole dump: header, metadata block, packet records.
    QByteArray toByteArray();

    // Metadata block bytes in the current format, every field present.
    static QByteArray metadataBlock(const TSessiondumpMetadata& Metadata);

    int32_t packetNumber = 0;
    int64_t packetTime = 0;
    QByteArray payload;
    TSessiondumpMetadata metadata;
    std::deque<TStoredPacket> storedPackets;
};

} // namespace norva::sessiondump
