// A character logs in on the local world's server and enters the world while the recorder takes
// every received message first, as the live session wires it: the recording holds what arrived,
// grouped by network packet, and none of the login's credentials.
#include "sessiondump/recorder/clientsessiondumprecorder.h"

#include "authentication/types/gameserverloginrequestdata.h"
#include "game/gameservergamesessionmetainfo.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/recording/dumpbytes.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace norva::test::dumpbytes;
using norva::protocol::TProtocolMessageQueue;
using norva::sessiondump::TClientSessiondumpRecorder;
using norva::test::TListeningLocalWorldServer;
using norva::test::TLocalWorldDescription;
namespace pb = norva::protobuf::protocol;

const QString Password = QStringLiteral("Pw-live-secret-5531");
const QString SessionKey = QStringLiteral("Sk-live-secret-8802");

class LocalWorldRecording : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static TLocalWorldDescription world()
    {
        TLocalWorldDescription Description;
        Description.worldName = QStringLiteral("Aldora");
        return Description;
    }

    TListeningLocalWorldServer server{world()};
};

TEST_F(LocalWorldRecording, HoldsTheReceivedPacketsAndNoCredentials)
{
    auto pDescription = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
    norva::authentication::TGameserverLoginRequestData& Data = pDescription->startData;
    Data.password = Password;
    Data.sessionKey = SessionKey;
    Data.character.characterName = QStringLiteral("Mira Stonehand");
    Data.character.worldName = QStringLiteral("Aldora");
    Data.character.protectedAddress = QStringLiteral("127.0.0.1");
    Data.character.protectedPort = server.getPort();
    Data.character.unprotectedAddress = QStringLiteral("127.0.0.1");
    Data.character.unprotectedPort = server.getPort();
    Data.appearancesVersion = 1301;

    auto pRecorder = std::make_shared<TClientSessiondumpRecorder>(std::weak_ptr<norva::game::IGameSession>());
    pRecorder->start(pDescription);
    // The recorder is the first receiver; the test's own listener comes after it.
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage, pRecorder.get(),
                     &TClientSessiondumpRecorder::handleAnyMessage);
    std::vector<std::string> Received;
    std::vector<uint32_t> PacketNumbers;
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage,
                     [&](const std::shared_ptr<pb::GameserverMessage>& pMessage)
                     {
                         Received.push_back(pMessage->SerializePartialAsString());
                         PacketNumbers.push_back(pMessage->meta_data().packet_sequence_number());
                     });
    buildPipeline();
    controller->connectToGameserver(Data);
    ASSERT_TRUE(loggedIn());
    queue->sendEnterWorld(pb::GameclientMessageEnterWorld());
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return std::any_of(Received.begin(), Received.end(),
                               [](const std::string& Bytes)
                               {
                                   pb::GameserverMessage Message;
                                   Message.ParsePartialFromString(Bytes);
                                   return Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS;
                               });
        }));

    const QByteArray Dump = pRecorder->recording();
    std::vector<std::string> Recorded;
    std::set<uint32_t> RecordedPackets;
    uint32_t LoginField = 0;
    for (const TPacketRecord& Packet : packetsOf(Dump))
    {
        EXPECT_EQ(Packet.type, 1);
        std::set<uint32_t> NumbersInPacket;
        for (const TMessageRecord& Record : Packet.messages)
        {
            EXPECT_EQ(Record.kind, 'm');
            Recorded.push_back(Record.body.toStdString());
            pb::GameserverMessage Message;
            ASSERT_TRUE(Message.ParsePartialFromArray(Record.body.constData(), Record.body.size()));
            NumbersInPacket.insert(Message.meta_data().packet_sequence_number());
            if (Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)
                LoginField = Message.GetExtension(pb::GameserverMessageLoginSuccess::extension).player_id();
        }
        // One record per network packet.
        EXPECT_EQ(NumbersInPacket.size(), 1u);
        EXPECT_TRUE(RecordedPackets.insert(*NumbersInPacket.begin()).second);
    }
    // Every message as the later receivers saw it, stamp included, in arrival order.
    EXPECT_EQ(Recorded, Received);
    EXPECT_EQ(RecordedPackets, std::set<uint32_t>(PacketNumbers.begin(), PacketNumbers.end()));
    EXPECT_GT(RecordedPackets.size(), 1u);
    ASSERT_NE(LoginField, 0u);
    EXPECT_EQ(readU(Dump, 5 + 2 + 4 + 1 + 4 + 4 + 7, 4), LoginField);
    EXPECT_TRUE(Dump.contains("Mira Stonehand"));

    for (const QString& Secret : {Password, SessionKey})
    {
        EXPECT_FALSE(Dump.contains(Secret.toLatin1())) << Secret.toStdString();
        EXPECT_FALSE(Dump.contains(Secret.toUtf8().toHex())) << Secret.toStdString();
    }
}

} // namespace
