#include "sessiondump/recorder/clientsessiondumprecorder.h"

#include "game/gameservergamesessionmetainfo.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "sessiondump/recording/dumpbytes.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpreader.h"
#include "shared/clockservice.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QBuffer>
#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using namespace norva::test::dumpbytes;
using norva::sessiondump::TClientSessiondumpRecorder;
namespace pb = norva::protobuf::protocol;

class TManualClock : public shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return milliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(milliseconds); }

    int64_t milliseconds = 0;
};

std::shared_ptr<norva::game::TGameserverGameSessionMetaInfo> gameserverDescription()
{
    auto pInfo = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
    pInfo->startData.email = QStringLiteral("owner@example.test");
    pInfo->startData.password = QStringLiteral("Pw-secret-4411");
    pInfo->startData.sessionKey = QStringLiteral("Sk-secret-9023");
    pInfo->startData.twoFactorToken = QStringLiteral("Tf-secret-7781");
    pInfo->startData.character.characterName = QStringLiteral("Mira");
    pInfo->startData.character.worldName = QStringLiteral("Aldora");
    pInfo->startData.appearancesVersion = 0x01020304;
    return pInfo;
}

std::shared_ptr<pb::GameserverMessage> talk(const std::string& Text, int PacketNumber = -1)
{
    auto pMessage = std::make_shared<pb::GameserverMessage>();
    pMessage->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_TALK);
    pMessage->MutableExtension(pb::GameserverMessageTalk::extension)->set_text(Text);
    if (PacketNumber >= 0)
        pMessage->mutable_meta_data()->set_packet_sequence_number(static_cast<uint32_t>(PacketNumber));
    return pMessage;
}

std::shared_ptr<pb::GameserverMessage> loginSuccess(uint32_t PlayerId, int PacketNumber)
{
    auto pMessage = std::make_shared<pb::GameserverMessage>();
    pMessage->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    pMessage->MutableExtension(pb::GameserverMessageLoginSuccess::extension)->set_player_id(PlayerId);
    pMessage->mutable_meta_data()->set_packet_sequence_number(static_cast<uint32_t>(PacketNumber));
    return pMessage;
}

std::string textOf(const QByteArray& Body, int64_t* pTimestamp = nullptr)
{
    pb::GameserverMessage Message;
    EXPECT_TRUE(Message.ParsePartialFromArray(Body.constData(), Body.size()));
    if (pTimestamp)
        *pTimestamp = Message.meta_data().timestamp();
    return Message.GetExtension(pb::GameserverMessageTalk::extension).text();
}

// The metadata block as the format lays it out, written field by field.
QByteArray expectedMetadata(uint32_t StartSeconds, uint32_t LoginField)
{
    return u16(6) + u32(1285) + u8(1) + u32(0x01020304) + u32(StartSeconds) + str8("Aldora") + u32(LoginField) +
           str8("Mira") + u8(0) + str8("") + u16(0) + u16(0);
}

struct Recorder : ::testing::Test
{
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    TClientSessiondumpRecorder recorder{std::weak_ptr<norva::game::IGameSession>(), pClock};
};

using ClientSessiondumpRecorder = Recorder;

TEST_F(ClientSessiondumpRecorder, RecordingBeforeAnyMessageIsHeaderAndMetadataOnly)
{
    recorder.start(gameserverDescription());
    const QByteArray Metadata = expectedMetadata(0, 0);
    EXPECT_EQ(Metadata.size(), 37);
    EXPECT_EQ(recorder.recording().toHex().toStdString(),
              (QByteArray("dmp") + u16(37) + Metadata).toHex().toStdString());

    // Not a game-server session: the metadata stays the default record, in a block that still
    // names the version whose fields it holds.
    recorder.start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    const QByteArray Default =
        u16(6) + u32(0) + u8(0) + u32(0) + u32(0) + str8("") + u32(0) + str8("") + u8(0) + str8("") + u16(0) + u16(0);
    EXPECT_EQ(recorder.recording().toHex().toStdString(),
              (QByteArray("dmp") + u16(Default.size()) + Default).toHex().toStdString());
}

TEST_F(ClientSessiondumpRecorder, GroupsMessagesByTheirNetworkPacketByteForByte)
{
    recorder.start(gameserverDescription());
    pClock->milliseconds = 1200;
    auto pFirst = talk("one", 7);
    recorder.handleAnyMessage(pFirst);
    pClock->milliseconds = 1250;
    recorder.handleAnyMessage(talk("two", 7));
    recorder.handleAnyMessage(talk("three", 7));
    pClock->milliseconds = 0x100000000LL + 1300;
    recorder.handleAnyMessage(talk("four", 8));

    // Later receivers see the stamp on the shared message.
    EXPECT_EQ(pFirst->meta_data().timestamp(), 1200);
    EXPECT_EQ(pFirst->meta_data().packet_sequence_number(), 7u);

    QByteArray SeventhPayload;
    for (const auto& Message : {pFirst, talk("two", 7), talk("three", 7)})
    {
        auto Copy = *Message;
        Copy.mutable_meta_data()->set_timestamp(Message == pFirst ? 1200 : 1250);
        const std::string Body = Copy.SerializePartialAsString();
        SeventhPayload += u8('m') + u16(static_cast<uint16_t>(Body.size())) + QByteArray::fromStdString(Body);
    }
    auto Fourth = *talk("four", 8);
    Fourth.mutable_meta_data()->set_timestamp(0x100000000LL + 1300);
    const std::string FourthBody = Fourth.SerializePartialAsString();
    const QByteArray EighthPayload =
        u8('m') + u16(static_cast<uint16_t>(FourthBody.size())) + QByteArray::fromStdString(FourthBody);

    const QByteArray Metadata = expectedMetadata(0, 0);
    const QByteArray Expected = QByteArray("dmp") + u16(static_cast<uint16_t>(Metadata.size())) + Metadata + u8('p') +
                                u32(static_cast<uint32_t>(SeventhPayload.size()) + 5) + u8(1) + u32(1200) +
                                SeventhPayload
                                // The timestamp field holds the low 32 bits of the clock.
                                + u8('p') + u32(static_cast<uint32_t>(EighthPayload.size()) + 5) + u8(1) + u32(1300) +
                                EighthPayload;
    EXPECT_EQ(recorder.recording().toHex().toStdString(), Expected.toHex().toStdString());

    // The packet in progress was finished by taking the recording; the next one starts afresh.
    pClock->milliseconds = 0x100000000LL + 1400;
    recorder.handleAnyMessage(talk("five", 8));
    const auto Packets = packetsOf(recorder.recording());
    ASSERT_EQ(Packets.size(), 3u);
    EXPECT_EQ(Packets[2].timestamp, 1400u);
    ASSERT_EQ(Packets[2].messages.size(), 1u);
    EXPECT_EQ(textOf(Packets[2].messages[0].body), "five");
}

TEST_F(ClientSessiondumpRecorder, MessageWithoutMetadataIsStampedAndCountsAsPacketZero)
{
    recorder.start(gameserverDescription());
    pClock->milliseconds = 40;
    recorder.handleAnyMessage(talk("a", 3));
    pClock->milliseconds = 90;
    auto pBare = talk("b");
    recorder.handleAnyMessage(pBare);
    pClock->milliseconds = 95;
    recorder.handleAnyMessage(talk("c", 0));

    ASSERT_TRUE(pBare->has_meta_data());
    EXPECT_EQ(pBare->meta_data().timestamp(), 90);
    const auto Packets = packetsOf(recorder.recording());
    ASSERT_EQ(Packets.size(), 2u);
    EXPECT_EQ(Packets[1].timestamp, 90u);
    ASSERT_EQ(Packets[1].messages.size(), 2u);
    int64_t Stamp = 0;
    EXPECT_EQ(textOf(Packets[1].messages[0].body, &Stamp), "b");
    EXPECT_EQ(Stamp, 90);
    EXPECT_EQ(textOf(Packets[1].messages[1].body, &Stamp), "c");
    EXPECT_EQ(Stamp, 95);
}

TEST_F(ClientSessiondumpRecorder, KeyPointsDropPacketsBeforeThePreviousKeyPoint)
{
    recorder.start(gameserverDescription());
    const int64_t Times[] = {0, 5000, 10000, 10001, 15000, 20001, 20002, 25000, 30003};
    std::vector<std::vector<uint32_t>> Kept;
    int Packet = 1;
    for (const int64_t Time : Times)
    {
        pClock->milliseconds = Time;
        recorder.handleAnyMessage(talk(std::to_string(Time), Packet++));
        std::vector<uint32_t> Stamps;
        for (const auto& Record : packetsOf(recorder.recording()))
            Stamps.push_back(Record.timestamp);
        Kept.push_back(Stamps);
    }
    // 10001 is the first key point (nothing dropped, the one before is 0); 20002 the second, which
    // drops what came before 10001; 30003 the third, which drops what came before 20002.
    EXPECT_EQ(Kept[3], (std::vector<uint32_t>{0, 5000, 10000, 10001}));
    EXPECT_EQ(Kept[5], (std::vector<uint32_t>{0, 5000, 10000, 10001, 15000, 20001}));
    EXPECT_EQ(Kept[6], (std::vector<uint32_t>{10001, 15000, 20001, 20002}));
    EXPECT_EQ(Kept[8], (std::vector<uint32_t>{20002, 25000, 30003}));
}

TEST_F(ClientSessiondumpRecorder, StartTimeIsTheWallClockOfTheKeyPointBefore)
{
    recorder.start(gameserverDescription());
    const auto StartSecondsOf = [](const QByteArray& Dump) { return readU(Dump, 5 + 2 + 4 + 1 + 4, 4); };
    pClock->milliseconds = 10001;
    const qint64 Before = QDateTime::currentSecsSinceEpoch();
    recorder.handleAnyMessage(talk("x", 1));
    const qint64 After = QDateTime::currentSecsSinceEpoch();
    // The first key point's time becomes the recording's only at the next key point.
    EXPECT_EQ(StartSecondsOf(recorder.recording()), 0u);
    pClock->milliseconds = 20002;
    recorder.handleAnyMessage(talk("y", 2));
    const uint32_t Start = StartSecondsOf(recorder.recording());
    EXPECT_GE(Start, static_cast<uint32_t>(Before));
    EXPECT_LE(Start, static_cast<uint32_t>(After));
}

TEST_F(ClientSessiondumpRecorder, LoginFieldFollowsTheLatestLoginSuccess)
{
    recorder.start(gameserverDescription());
    const auto LoginFieldOf = [](const QByteArray& Dump) { return readU(Dump, 5 + 2 + 4 + 1 + 4 + 4 + 7, 4); };
    recorder.handleAnyMessage(loginSuccess(0x11223344, 1));
    EXPECT_EQ(LoginFieldOf(recorder.recording()), 0x11223344u);
    pClock->milliseconds = 10001;
    recorder.handleAnyMessage(talk("x", 2));
    EXPECT_EQ(LoginFieldOf(recorder.recording()), 0x11223344u);
    pClock->milliseconds = 12000;
    recorder.handleAnyMessage(loginSuccess(77, 3));
    EXPECT_EQ(LoginFieldOf(recorder.recording()), 77u);
    pClock->milliseconds = 20002;
    recorder.handleAnyMessage(talk("y", 4));
    EXPECT_EQ(LoginFieldOf(recorder.recording()), 77u);
}

TEST_F(ClientSessiondumpRecorder, EveryRecordStaysWithinTheFieldWidths)
{
    recorder.start(gameserverDescription());
    // Too long for one message record: left out, and the records around it stay readable.
    recorder.handleAnyMessage(talk("before", 5));
    recorder.handleAnyMessage(talk(std::string(70000, 'L'), 5));
    // Three big messages of one network packet exceed one packet payload together.
    for (const char Letter : {'a', 'b', 'c'})
        recorder.handleAnyMessage(talk(std::string(30000, Letter), 6));
    recorder.handleAnyMessage(talk("after", 7));

    const auto Packets = packetsOf(recorder.recording());
    std::string Texts;
    for (const auto& Packet : Packets)
    {
        EXPECT_LT(Packet.length - 5, 65536u);
        for (const auto& Message : Packet.messages)
        {
            EXPECT_EQ(Message.kind, 'm');
            const std::string Text = textOf(Message.body);
            Texts += Text.substr(0, 1);
        }
    }
    EXPECT_EQ(Texts, "babca");
    EXPECT_EQ(Packets.size(), 4u);
}

TEST_F(ClientSessiondumpRecorder, DescriptionCredentialsNeverReachTheRecording)
{
    recorder.start(gameserverDescription());
    recorder.handleAnyMessage(loginSuccess(5, 1));
    const QByteArray Dump = recorder.recording();
    for (const char* Secret : {"Pw-secret-4411", "Sk-secret-9023", "Tf-secret-7781", "owner@example.test"})
        EXPECT_FALSE(Dump.contains(Secret)) << Secret;
    EXPECT_TRUE(Dump.contains("Mira"));
}

} // namespace

// What the recorder writes, the dump readers read back: the metadata, and each network packet's
// messages in their order with the packet's time.
TEST_F(ClientSessiondumpRecorder, ItsRecordingReadsBackThroughTheDumpReaders)
{
    recorder.start(gameserverDescription());
    pClock->milliseconds = 1200;
    recorder.handleAnyMessage(talk("one", 7));
    recorder.handleAnyMessage(talk("two", 7));
    pClock->milliseconds = 1300;
    recorder.handleAnyMessage(talk("three", 8));

    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(recorder.recording());
    ASSERT_TRUE(pBuffer->open(QIODevice::ReadOnly));
    auto pStream = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    const auto pReader = std::make_shared<norva::sessiondump::TSessiondumpFactory>()->createReader(pStream);

    const norva::sessiondump::TSessiondumpMetadata Metadata = pReader->readMetadata();
    ASSERT_TRUE(Metadata.read);
    EXPECT_EQ(Metadata.version, 6);
    EXPECT_EQ(Metadata.clientVersion, 1285u);
    EXPECT_EQ(Metadata.assetVersion, 0x01020304u);
    EXPECT_EQ(Metadata.worldName, QStringLiteral("Aldora"));
    EXPECT_EQ(Metadata.characterName, QStringLiteral("Mira"));

    std::vector<std::pair<int64_t, std::vector<std::string>>> Packets;
    while (!pReader->atEnd() && Packets.size() < 10)
    {
        const auto pPackets = pReader->packetReader();
        pPackets->readHeader();
        ASSERT_TRUE(pPackets->isHeaderRead());
        ASSERT_TRUE(pPackets->isCompletelyAvailable());
        const auto Info = pPackets->packetInfo();
        std::vector<std::string> Texts;
        const auto pMessages = pReader->messageReader();
        while (pBuffer->pos() < Info.endPosition && Texts.size() < 10)
        {
            pMessages->readHeader();
            ASSERT_TRUE(pMessages->isHeaderRead());
            EXPECT_EQ(pMessages->messageInfo().kind, static_cast<uint32_t>('m'));
            Texts.push_back(textOf(pMessages->readRawBytes()));
            pMessages->skipToEnd();
        }
        pPackets->skipToEnd();
        Packets.emplace_back(Info.timestamp, Texts);
    }
    const std::vector<std::pair<int64_t, std::vector<std::string>>> Expected = {{1200, {"one", "two"}},
                                                                                {1300, {"three"}}};
    EXPECT_EQ(Packets, Expected);
}
