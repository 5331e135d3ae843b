// The protocol messages that travel by value through Qt signals and slots are Qt meta types,
// declared under their fully qualified names and registered the first time their id is asked for.
// The server messages are declared movable (their generated classes hold no pointers into
// themselves); the client messages are copied by Qt instead.
//
// A META_TYPE row of the opcode table is declared here, so every payload family is included: a file
// that passes a few payloads around includes their families and this header only where it needs
// their meta types.
#pragma once

#include "protocol/opcodetable.h"

#include "protocol/gameclientpayloads.h"
#include "protocol/gameserverpayloads.h"

#include <QMetaType>

#define NORVA_GAMESERVER_META_TYPE(Type)                                                                               \
    Q_DECLARE_TYPEINFO(norva::protobuf::protocol::Type, Q_MOVABLE_TYPE);                                               \
    Q_DECLARE_METATYPE(norva::protobuf::protocol::Type)
#define NORVA_GAMECLIENT_META_TYPE(Type) Q_DECLARE_METATYPE(norva::protobuf::protocol::Type)

NORVA_GAMESERVER_META_TYPE(GameserverMessage)
NORVA_GAMECLIENT_META_TYPE(GameclientMessage)

#define NORVA_GAMESERVER_META_TYPE_META_TYPE(Payload) NORVA_GAMESERVER_META_TYPE(Payload)
#define NORVA_GAMESERVER_META_TYPE_NO_META_TYPE(Payload)
#define NORVA_DECLARE_GAMESERVER_META_TYPE(opcode, messageType, Name, metaType)                                        \
    NORVA_GAMESERVER_META_TYPE_##metaType(GameserverMessage##Name)
NORVA_GAMESERVER_MESSAGES(NORVA_DECLARE_GAMESERVER_META_TYPE)

#define NORVA_GAMECLIENT_META_TYPE_META_TYPE(Payload) NORVA_GAMECLIENT_META_TYPE(Payload)
#define NORVA_GAMECLIENT_META_TYPE_NO_META_TYPE(Payload)
#define NORVA_DECLARE_GAMECLIENT_META_TYPE(opcode, messageType, Name, metaType)                                        \
    NORVA_GAMECLIENT_META_TYPE_##metaType(GameclientMessage##Name)
NORVA_GAMECLIENT_MESSAGES(NORVA_DECLARE_GAMECLIENT_META_TYPE)

namespace norva::protocol
{

// Registers every declared protocol meta type: the server envelope and the server payloads, then
// the client envelope and the client payloads, except those that their send slots register
// (NORVA_GAMECLIENT_SLOT_REGISTERED_META_TYPES). Registering again changes nothing.
void registerProtocolMetaTypes();

} // namespace norva::protocol
