#pragma once

#include "sessiondump/sessiondumpmetadata.h"
#include "sessiondump/sessiondumppacketinfo.h"

#include <cstdint>
#include <memory>

namespace norva::sessiondump
{

class TSessiondumpReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;
class TSessiondumpMessageReader;
class TSessiondumpPacketProcessor;

// Walks the packets of a dump in file order, as far as they have arrived.
class TSessiondumpProcessor
{
public:
    TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> Reader,
                          std::shared_ptr<TSessiondumpPacketProcessor> PacketProcessor);
    virtual ~TSessiondumpProcessor();

    // Opens the reader, keeps its metadata and passes the message encoding on; called once the
    // metadata is there.
    virtual void open();
    virtual bool atEnd() const;
    // Processes complete packets while the next one is stamped at or before Time.
    virtual void processUntil(std::int64_t Time);
    virtual void processPacket();
    // False before the metadata is read and at the end of the data.
    virtual bool hasCompletePacket();
    virtual TSessiondumpPacketInfo nextPacketInfo() const;
    virtual TSessiondumpPacketInfo currentPacketInfo() const;
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpReader> reader() const;

private:
    std::shared_ptr<TSessiondumpReader> m_pReader;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_pPacketProcessor;
    TSessiondumpMetadata m_Metadata;
};

} // namespace norva::sessiondump
