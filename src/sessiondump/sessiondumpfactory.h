#pragma once

#include <memory>

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::protocol
{
class TProtocolServerMessageProcessor;
} // namespace norva::protocol

namespace norva::sessiondump
{

class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;
class TSessiondumpMessageReader;
class TSessiondumpReader;
class TSessiondumpMessageProcessor;
class TSessiondumpPacketProcessor;
class TSessiondumpProcessor;

// Builds the readers and processors of a dump. It hands itself to the readers it builds, so it
// must be owned by a shared pointer (otherwise createReader fails with std::bad_weak_ptr).
class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory>
{
public:
    TSessiondumpFactory();
    virtual ~TSessiondumpFactory();

    using TStreamReader = std::shared_ptr<norva::shared::TIODeviceReader>;
    using TMessageHandler = std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor>;

    virtual std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader(const TStreamReader& Reader);
    virtual std::shared_ptr<TSessiondumpPacketReader> createPacketReader(const TStreamReader& Reader);
    virtual std::shared_ptr<TSessiondumpMessageReader> createMessageReader(const TStreamReader& Reader);
    virtual std::shared_ptr<TSessiondumpReader> createReader(const TStreamReader& Reader);
    virtual std::shared_ptr<TSessiondumpMessageProcessor>
    createMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> MessageReader, TMessageHandler Handler);
    virtual std::shared_ptr<TSessiondumpPacketProcessor>
    createPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> PacketReader,
                          std::shared_ptr<TSessiondumpMessageProcessor> MessageProcessor);
    // A whole pipeline: its packet and message readers are objects of their own beside the
    // reader's, all on the one stream reader, so they share its position.
    virtual std::shared_ptr<TSessiondumpProcessor> createProcessor(const TStreamReader& Reader,
                                                                   TMessageHandler Handler);
};

} // namespace norva::sessiondump
