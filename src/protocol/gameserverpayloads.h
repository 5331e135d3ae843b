// Every payload family of the messages from the game server, with the envelope: for the few places
// that handle every row of the opcode table's server list (the message queue, meta-type
// registration, the translator's dispatch). A file that handles a few payloads includes their
// families instead.
#pragma once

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
