// Client payloads store any number in their enumeration fields, whatever kind of field it is, and
// no build type aborts on that. This file is built with assertions enabled to prove it.
#ifdef NDEBUG
#error "this test must be built with assertions enabled"
#endif

#include "protocol/wirebytes.h"

#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

TEST(ClientUndeclaredEnumValues, singularRepeatedAndOneofFieldsTakeThemAsTheyAre)
{
    pb::GameclientMessageHighscores highscores;
    highscores.set_vocation_filter(static_cast<pb::VOCATION_FILTER>(-7));
    highscores.add_world_types(static_cast<pb::WORLD_TYPE>(9));
    EXPECT_EQ(static_cast<int>(highscores.vocation_filter()), -7);
    EXPECT_EQ(highscores.SerializeAsString(),
              TWireBytes().varint(3, static_cast<std::uint64_t>(-7)).varint(5, 9).str());

    pb::GameclientMessageGoPath path;
    path.add_steps(static_cast<pb::STEP_DIRECTION>(0));
    EXPECT_EQ(path.SerializeAsString(), TWireBytes().varint(1, 0).str());

    pb::GameclientMessageStoreEvent event;
    event.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(40));
    event.set_event_type(static_cast<pb::STORE_EVENT_TYPE>(12));
    EXPECT_EQ(event.SerializeAsString(), TWireBytes().varint(1, 12).varint(4, 40).str());
}

} // namespace
