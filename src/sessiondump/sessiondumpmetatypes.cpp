#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpmessageinfo.h"
#include "sessiondump/sessiondumpmetadata.h"
#include "sessiondump/sessiondumppacketinfo.h"

namespace norva::sessiondump
{

void registerSessiondumpMetaTypes()
{
    qRegisterMetaType<TSessiondumpMetadata>("TSessiondumpMetadata");
    qRegisterMetaType<TSessiondumpPacketInfo>("TSessiondumpPacketInfo");
    qRegisterMetaType<TSessiondumpMessageInfo>("TSessiondumpMessageInfo");
    qRegisterMetaType<TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction>(
        "TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction");
}

} // namespace norva::sessiondump
