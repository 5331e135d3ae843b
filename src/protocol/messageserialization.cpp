#include "protocol/messageserialization.h"

#include <google/protobuf/message_lite.h>

namespace norva::protocol
{

std::string serializeWholeMessage(const google::protobuf::MessageLite& message)
{
    if (!message.IsInitialized())
    {
        return {};
    }
    return message.SerializePartialAsString();
}

bool parseWholeMessage(google::protobuf::MessageLite& message, const std::string& bytes)
{
    return message.ParsePartialFromString(bytes) && message.IsInitialized();
}

} // namespace norva::protocol
