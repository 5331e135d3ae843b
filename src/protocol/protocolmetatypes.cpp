#include "protocol/protocolmetatypes.h"

namespace norva::protocol
{

void registerProtocolMetaTypes()
{
#define NORVA_REGISTER_META_TYPE_META_TYPE(Payload) qMetaTypeId<norva::protobuf::protocol::Payload>();
#define NORVA_REGISTER_META_TYPE_NO_META_TYPE(Payload)
#define NORVA_REGISTER_GAMESERVER_META_TYPE(opcode, messageType, Name, metaType)                                       \
    NORVA_REGISTER_META_TYPE_##metaType(GameserverMessage##Name)
#define NORVA_REGISTER_GAMECLIENT_META_TYPE(opcode, messageType, Name, metaType)                                       \
    NORVA_REGISTER_META_TYPE_##metaType(GameclientMessage##Name)

    qMetaTypeId<norva::protobuf::protocol::GameserverMessage>();
    NORVA_GAMESERVER_MESSAGES(NORVA_REGISTER_GAMESERVER_META_TYPE)
    qMetaTypeId<norva::protobuf::protocol::GameclientMessage>();
    NORVA_GAMECLIENT_MESSAGES(NORVA_REGISTER_GAMECLIENT_META_TYPE)

#undef NORVA_REGISTER_GAMECLIENT_META_TYPE
#undef NORVA_REGISTER_GAMESERVER_META_TYPE
#undef NORVA_REGISTER_META_TYPE_NO_META_TYPE
#undef NORVA_REGISTER_META_TYPE_META_TYPE
}

} // namespace norva::protocol
