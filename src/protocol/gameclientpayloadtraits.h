// What the opcode table says about each client payload class, and how a producer puts a payload
// into its envelope.
#pragma once

#include "protocol/opcodetable.h"

#include "protobuf/protocol/gameclientmessage.pb.h"

namespace norva::protobuf::protocol
{
#define NORVA_DECLARE_GAMECLIENT_PAYLOAD(opcode, messageType, Name, metaType) class GameclientMessage##Name;
NORVA_GAMECLIENT_MESSAGES(NORVA_DECLARE_GAMECLIENT_PAYLOAD)
#undef NORVA_DECLARE_GAMECLIENT_PAYLOAD
} // namespace norva::protobuf::protocol

namespace norva::protocol
{

// Defined for every payload class of the opcode table: its opcode (the number of its extension)
// and the message type value that its envelope carries.
template <typename TPayload>
struct TGameclientPayloadTraits;

#define NORVA_GAMECLIENT_PAYLOAD_TRAITS(opcodeNumber, type, Name, metaType)                                            \
    template <>                                                                                                        \
    struct TGameclientPayloadTraits<NORVA_GAMECLIENT_PAYLOAD(Name)>                                                    \
    {                                                                                                                  \
        static constexpr int opcode = opcodeNumber;                                                                    \
        static constexpr norva::protobuf::protocol::GAMECLIENT_MESSAGE_TYPE messageType =                              \
            norva::protobuf::protocol::type;                                                                           \
    };
NORVA_GAMECLIENT_MESSAGES(NORVA_GAMECLIENT_PAYLOAD_TRAITS)
#undef NORVA_GAMECLIENT_PAYLOAD_TRAITS

// Makes the envelope carry the payload: the message type first, then the payload under its
// extension. The payload is swapped in, not copied; the argument is left empty.
template <typename TPayload>
void setGameclientPayload(norva::protobuf::protocol::GameclientMessage& envelope, TPayload payload)
{
    envelope.set_message_type(TGameclientPayloadTraits<TPayload>::messageType);
    envelope.MutableExtension(TPayload::extension)->Swap(&payload);
}

} // namespace norva::protocol
