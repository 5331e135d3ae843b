// Every payload family of the messages to the game server, with the envelope: for the few places
// that handle every row of the opcode table's client list (the message queue, meta-type
// registration, the translator's dispatch). A file that handles a few payloads includes their
// families instead.
#pragma once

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
