// Numbers read from outside are stored in enumeration fields as they are, whether the schema
// lists them or not, and no build type may abort on that. This file is built with assertions
// enabled to prove it.
#ifdef NDEBUG
#error "this test must be built with assertions enabled"
#endif

#include "protocol/wirebytes.h"

#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

TEST(UndeclaredEnumValues, anUndecodedClientOpcodeIsStoredAsReadAndLostOnlyOnReparse)
{
    for (int opcode : {1, 255})
    {
        SCOPED_TRACE(opcode);
        pb::GameclientMessage envelope;
        envelope.set_message_type(static_cast<pb::GAMECLIENT_MESSAGE_TYPE>(opcode));
        envelope.MutableExtension(pb::GameclientMessageUnknown::extension)->set_message_type(opcode);
        EXPECT_EQ(static_cast<int>(envelope.message_type()), opcode);
        const std::string bytes = envelope.SerializePartialAsString();
        EXPECT_EQ(bytes, TWireBytes().varint(1, opcode).delimited(300, TWireBytes().varint(1, opcode)).str());

        pb::GameclientMessage reparsed;
        ASSERT_TRUE(reparsed.ParsePartialFromString(bytes));
        EXPECT_FALSE(reparsed.has_message_type());
        EXPECT_EQ(reparsed.GetExtension(pb::GameclientMessageUnknown::extension).message_type(),
                  static_cast<unsigned>(opcode));
    }
}

TEST(UndeclaredEnumValues, everyKindOfEnumerationFieldTakesThem)
{
    pb::GameserverMessage server;
    server.set_message_type(static_cast<pb::EGameserverMessageType>(50));
    server.mutable_meta_data()->set_connection_type(static_cast<pb::MessageConnectionType>(7));
    EXPECT_EQ(server.SerializePartialAsString(),
              TWireBytes().varint(1, 50).delimited(1000, TWireBytes().varint(3, 7)).str());

    pb::CreatureData creature;
    creature.set_vocation(static_cast<pb::VOCATION>(14));
    creature.set_party_flag(static_cast<pb::PARTY_FLAG>(-3));
    EXPECT_EQ(static_cast<int>(creature.vocation()), 14);
    EXPECT_EQ(creature.SerializeAsString(),
              TWireBytes().varint(5, 14).varint(15, static_cast<std::uint64_t>(-3)).str());

    pb::StoreServiceTypeRestrictedTournamentTicket ticket;
    ticket.add_vocations(static_cast<pb::VOCATION>(99));
    ticket.add_vocations(pb::VOCATION_DRUID);
    ticket.set_vocations(1, static_cast<pb::VOCATION>(98));
    EXPECT_EQ(ticket.SerializeAsString(), TWireBytes().varint(3, 99).varint(3, 98).str());

    pb::StoreOpenParameters parameters;
    parameters.set_category_deeplink(static_cast<pb::STORE_CATEGORY_DEEPLINK>(200));
    EXPECT_EQ(parameters.parameter_case(), pb::StoreOpenParameters::kCategoryDeeplink);
    EXPECT_EQ(static_cast<int>(parameters.category_deeplink()), 200);
}

} // namespace
