// The protocol messages that travel by value through Qt signals and slots are Qt meta types,
// declared under their fully qualified names and registered the first time their id is asked for.
// The server messages are declared movable (their generated classes hold no pointers into
// themselves); the client messages are copied by Qt instead.
//
// A META_TYPE row of the opcode table is declared here, so the header of its payload family must
// be included below.
#pragma once

#include "protocol/opcodetable.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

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
