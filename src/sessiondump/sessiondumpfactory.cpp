#include "sessiondump/sessiondumpfactory.h"

#include "sessiondump/sessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"

namespace norva::sessiondump
{

TSessiondumpFactory::TSessiondumpFactory() = default;

TSessiondumpFactory::~TSessiondumpFactory() = default;

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpFactory::createMetadataReader(const TStreamReader& Reader)
{
    return std::make_shared<TSessiondumpMetadataReader>(Reader);
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpFactory::createPacketReader(const TStreamReader& Reader)
{
    return std::make_shared<TSessiondumpPacketReader>(Reader);
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpFactory::createMessageReader(const TStreamReader& Reader)
{
    return std::make_shared<TSessiondumpMessageReader>(Reader);
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(const TStreamReader& Reader)
{
    return std::make_shared<TSessiondumpReader>(Reader, shared_from_this());
}

std::shared_ptr<TSessiondumpMessageProcessor>
TSessiondumpFactory::createMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> MessageReader,
                                            TMessageHandler Handler)
{
    return std::make_shared<TSessiondumpMessageProcessor>(std::move(MessageReader), std::move(Handler));
}

std::shared_ptr<TSessiondumpPacketProcessor>
TSessiondumpFactory::createPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> PacketReader,
                                           std::shared_ptr<TSessiondumpMessageProcessor> MessageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(std::move(PacketReader), std::move(MessageProcessor));
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessor(const TStreamReader& Reader,
                                                                            TMessageHandler Handler)
{
    auto pPacketReader = createPacketReader(Reader);
    auto pMessageReader = createMessageReader(Reader);
    auto pReader = createReader(Reader);
    auto pMessageProcessor = createMessageProcessor(pMessageReader, std::move(Handler));
    auto pPacketProcessor = createPacketProcessor(pPacketReader, pMessageProcessor);
    return std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
}

} // namespace norva::sessiondump
