// The whole-message forms of serialising and parsing, without the runtime's debug checks: outside
// input and incomplete messages must never decide through an assertion what happens.
#pragma once

#include <string>

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace norva::protocol
{

// The serialized form of a complete message; the empty string when a required field is missing
// (an envelope without its message type).
std::string serializeWholeMessage(const google::protobuf::MessageLite& message);

// Parses bytes into the message, which is cleared first. False when the bytes are malformed or
// the result is incomplete; the fields read before either stay in the message.
bool parseWholeMessage(google::protobuf::MessageLite& message, const std::string& bytes);

} // namespace norva::protocol
