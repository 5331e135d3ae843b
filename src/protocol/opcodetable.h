// The opcode table of the game protocol: one row per payload message, for each direction.
//
// Columns of a row X(opcode, messageType, Name, metaType):
//   opcode       the wire opcode, which is also the number of the payload's extension of the
//                envelope (300 for the payload of an opcode that has no payload type)
//   messageType  the envelope's message type value for the payload (an enumerator of
//                EGameserverMessageType or GAMECLIENT_MESSAGE_TYPE)
//   Name         the message's name: the payload class is GameserverMessage<Name> or
//                GameclientMessage<Name> in norva::protobuf::protocol, its extension identifier
//                <payload class>::extension; the message queue's signal and slot are named after
//                it (received<Name>Message, send<Name>)
//   metaType     META_TYPE when the payload travels by value through Qt signals and is declared
//                as a Qt meta type, NO_META_TYPE otherwise
//
// The translators' dispatch, the message queue's typed signals and slots and the meta-type
// registration are expanded from these macros. A payload added to the schema gets its row here.
// This header includes nothing, so any file may use the table.
#pragma once

// The payload class of a row, for use in expansions: NORVA_GAMESERVER_PAYLOAD(Talk) is
// norva::protobuf::protocol::GameserverMessageTalk.
#define NORVA_GAMESERVER_PAYLOAD(Name) norva::protobuf::protocol::GameserverMessage##Name
#define NORVA_GAMECLIENT_PAYLOAD(Name) norva::protobuf::protocol::GameclientMessage##Name

// clang-format off

// Messages from the game server.
#define NORVA_GAMESERVER_MESSAGES(X) \
    X(300, GAMESERVER_MESSAGE_TYPE_UNKNOWN, Unknown, NO_META_TYPE)

// Messages to the game server.
#define NORVA_GAMECLIENT_MESSAGES(X) \
    X(300, GAMECLIENT_MESSAGE_TYPE_UNKNOWN, Unknown, NO_META_TYPE)

// clang-format on
