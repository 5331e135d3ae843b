#include "protocol/protocolmetatypes.h"

#include <type_traits>

namespace norva::protocol
{

namespace
{

// True for the client payloads whose registration waits for their send slot.
template <typename TPayload>
struct TRegisteredBySendSlot : std::false_type
{
};

#define NORVA_REGISTERED_BY_SEND_SLOT(Name)                                                                            \
    static_assert(QMetaTypeId2<NORVA_GAMECLIENT_PAYLOAD(Name)>::Defined, #Name " is not a declared meta type");        \
    template <>                                                                                                        \
    struct TRegisteredBySendSlot<NORVA_GAMECLIENT_PAYLOAD(Name)> : std::true_type                                      \
    {                                                                                                                  \
    };
NORVA_GAMECLIENT_SLOT_REGISTERED_META_TYPES(NORVA_REGISTERED_BY_SEND_SLOT)
#undef NORVA_REGISTERED_BY_SEND_SLOT

template <typename TPayload>
void registerGameclientPayloadMetaType()
{
    if constexpr (!TRegisteredBySendSlot<TPayload>::value)
    {
        qMetaTypeId<TPayload>();
    }
}

} // namespace

void registerProtocolMetaTypes()
{
#define NORVA_REGISTER_META_TYPE_META_TYPE(Payload) qMetaTypeId<norva::protobuf::protocol::Payload>();
#define NORVA_REGISTER_META_TYPE_NO_META_TYPE(Payload)
#define NORVA_REGISTER_GAMESERVER_META_TYPE(opcode, messageType, Name, metaType)                                       \
    NORVA_REGISTER_META_TYPE_##metaType(GameserverMessage##Name)
#define NORVA_REGISTER_GAMECLIENT_META_TYPE_META_TYPE(Name)                                                            \
    registerGameclientPayloadMetaType<NORVA_GAMECLIENT_PAYLOAD(Name)>();
#define NORVA_REGISTER_GAMECLIENT_META_TYPE_NO_META_TYPE(Name)
#define NORVA_REGISTER_GAMECLIENT_META_TYPE(opcode, messageType, Name, metaType)                                       \
    NORVA_REGISTER_GAMECLIENT_META_TYPE_##metaType(Name)

    qMetaTypeId<norva::protobuf::protocol::GameserverMessage>();
    NORVA_GAMESERVER_MESSAGES(NORVA_REGISTER_GAMESERVER_META_TYPE)
    qMetaTypeId<norva::protobuf::protocol::GameclientMessage>();
    NORVA_GAMECLIENT_MESSAGES(NORVA_REGISTER_GAMECLIENT_META_TYPE)

#undef NORVA_REGISTER_GAMECLIENT_META_TYPE
#undef NORVA_REGISTER_GAMECLIENT_META_TYPE_NO_META_TYPE
#undef NORVA_REGISTER_GAMECLIENT_META_TYPE_META_TYPE
#undef NORVA_REGISTER_GAMESERVER_META_TYPE
#undef NORVA_REGISTER_META_TYPE_NO_META_TYPE
#undef NORVA_REGISTER_META_TYPE_META_TYPE
}

} // namespace norva::protocol
