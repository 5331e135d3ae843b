// What the opcode table says about each server payload class, and how a producer puts a payload
// into its envelope.
#pragma once

#include "protocol/opcodetable.h"

#include "protobuf/protocol/gameservermessage.pb.h"

namespace norva::protobuf::protocol
{
#define NORVA_DECLARE_GAMESERVER_PAYLOAD(opcode, messageType, Name, metaType) class GameserverMessage##Name;
NORVA_GAMESERVER_MESSAGES(NORVA_DECLARE_GAMESERVER_PAYLOAD)
#undef NORVA_DECLARE_GAMESERVER_PAYLOAD
} // namespace norva::protobuf::protocol

namespace norva::protocol
{

// Defined for every payload class of the opcode table: its opcode (the number of its extension)
// and the message type value that its envelope carries.
template <typename TPayload>
struct TGameserverPayloadTraits;

#define NORVA_GAMESERVER_PAYLOAD_TRAITS(opcodeNumber, type, Name, metaType)                                            \
    template <>                                                                                                        \
    struct TGameserverPayloadTraits<NORVA_GAMESERVER_PAYLOAD(Name)>                                                    \
    {                                                                                                                  \
        static constexpr int opcode = opcodeNumber;                                                                    \
        static constexpr norva::protobuf::protocol::EGameserverMessageType messageType =                               \
            norva::protobuf::protocol::type;                                                                           \
    };
NORVA_GAMESERVER_MESSAGES(NORVA_GAMESERVER_PAYLOAD_TRAITS)
#undef NORVA_GAMESERVER_PAYLOAD_TRAITS

// Makes the envelope carry the payload: the message type first, then the payload under its
// extension. The payload is swapped in, not copied; the argument is left empty.
template <typename TPayload>
void setGameserverPayload(norva::protobuf::protocol::GameserverMessage& envelope, TPayload payload)
{
    envelope.set_message_type(TGameserverPayloadTraits<TPayload>::messageType);
    envelope.MutableExtension(TPayload::extension)->Swap(&payload);
}

} // namespace norva::protocol
