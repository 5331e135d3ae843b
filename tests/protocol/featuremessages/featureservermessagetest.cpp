// Server messages that a feature adds to the game protocol from its own home: the register's
// rules, the translator reading a registered opcode with the feature's reader, the queue's signal
// of such messages and the typed connection of a handler's slot to it.
#include "appearances/specialappearancesforprotocolparsing.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/featureservermessages.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

#include "protobuf/featuretest/featuretestmessages.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QBuffer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::protocol::TFeatureServerMessage;
using norva::protocol::TFeatureServerMessages;
using norva::protocol::TGameserverFieldReader;
using norva::protocol::TProtocolMessageQueue;

void readNotice(TGameserverFieldReader& Fields, pb::GameserverMessageTestNotice& Notice)
{
    Notice.set_notice_id(Fields.readUInt32());
    Notice.set_text(Fields.readString());
    const norva::worldmap::TWorldMapCoordinate position = Fields.readCoordinate();
    Notice.set_x(static_cast<uint32_t>(position.getX()));
    Notice.set_y(static_cast<uint32_t>(position.getY()));
    Notice.set_z(static_cast<uint32_t>(position.getZ()));
}

void readNoticeRemoved(TGameserverFieldReader& Fields, pb::GameserverMessageTestNoticeRemoved& Removed)
{
    Removed.set_notice_id(Fields.readUInt32());
}

class FeatureServerMessages : public ::testing::Test
{
protected:
    // The register is the process's: every test adds the same messages, which changes nothing
    // after the first.
    void SetUp() override
    {
        TProtocolMessageQueue::addFeatureServerMessage<pb::GameserverMessageTestNotice>("TestNotice", &readNotice);
        TProtocolMessageQueue::addFeatureServerMessage<pb::GameserverMessageTestNoticeRemoved>("TestNoticeRemoved",
                                                                                               &readNoticeRemoved);
    }

    // The envelopes that a translator reads from Bytes, one after the other, with the payload
    // extension it reports for each.
    static std::vector<norva::protocol::TProtobufServerMessageTranslator::TReadServerMessage>
    read(const QByteArray& Bytes)
    {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(Bytes);
        pBuffer->open(QIODevice::ReadOnly);
        auto pDevice = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        norva::protocol::TProtobufServerMessageTranslator Translator(
            norva::appearances::TSpecialAppearancesForProtocolParsing({}, {}, {}, {}, {}),
            std::make_shared<norva::protocol::TProtocolReader>(pDevice));
        std::vector<norva::protocol::TProtobufServerMessageTranslator::TReadServerMessage> envelopes;
        while (pDevice->bytesAvailable() > 0)
        {
            envelopes.push_back(Translator.readServerMessageWithPayloadExtension());
        }
        return envelopes;
    }

    static std::shared_ptr<pb::GameserverMessage> noticeEnvelope(uint32_t Id)
    {
        auto pEnvelope = std::make_shared<pb::GameserverMessage>();
        pEnvelope->set_message_type(static_cast<pb::EGameserverMessageType>(5));
        pEnvelope->MutableExtension(pb::GameserverMessageTestNotice::extension)->set_notice_id(Id);
        return pEnvelope;
    }
};

TEST_F(FeatureServerMessages, theRegisterRefusesAnOpcodeItCannotServeAndKeepsTheFirstPayloadOfAnOpcode)
{
    struct TCase
    {
        int opcode;
        const char* payloadType;
    };
    // No message, the key frames, beyond a byte, the opcode table's Ping, and the notice's opcode
    // with another payload.
    for (const TCase& Case : {TCase{0, "A"}, TCase{1, "A"}, TCase{2, "A"}, TCase{256, "A"}, TCase{29, "A"},
                              TCase{5, "norva.protobuf.protocol.Other"}})
    {
        TFeatureServerMessage Message;
        Message.opcode = Case.opcode;
        Message.name = "Other";
        Message.payloadType = Case.payloadType;
        EXPECT_THROW(TFeatureServerMessages::add(Message), std::logic_error) << Case.opcode;
    }
    EXPECT_EQ(TFeatureServerMessages::find(29), nullptr);
    ASSERT_NE(TFeatureServerMessages::find(5), nullptr);
    EXPECT_EQ(TFeatureServerMessages::find(5)->name, "TestNotice");
    EXPECT_EQ(TFeatureServerMessages::find(5)->payloadType, "norva.protobuf.protocol.GameserverMessageTestNotice");
    EXPECT_EQ(TFeatureServerMessages::find(6), nullptr);
    std::vector<int> opcodes;
    for (const auto& pMessage : TFeatureServerMessages::all())
    {
        opcodes.push_back(pMessage->opcode);
    }
    EXPECT_EQ(opcodes, (std::vector<int>{5, 7}));
}

TEST_F(FeatureServerMessages, theTranslatorReadsARegisteredOpcodeWithItsReaderAndTheNextMessageAfterIt)
{
    // The notice 7 "hello" at 100, 200, 7; the removal of notice 9; a Ping; the unregistered 6.
    const auto envelopes = read(QByteArray::fromHex("05 07000000 0500 68656c6c6f 6400 c800 07"
                                                    "07 09000000"
                                                    "1d"
                                                    "06"));
    ASSERT_EQ(envelopes.size(), 4u);

    const pb::GameserverMessage& notice = *envelopes[0].pEnvelope;
    EXPECT_EQ(envelopes[0].payloadExtension, 5);
    EXPECT_EQ(static_cast<int>(notice.message_type()), 5);
    const auto& payload = notice.GetExtension(pb::GameserverMessageTestNotice::extension);
    EXPECT_EQ(payload.notice_id(), 7u);
    EXPECT_EQ(payload.text(), "hello");
    EXPECT_EQ(payload.x(), 100u);
    EXPECT_EQ(payload.y(), 200u);
    EXPECT_EQ(payload.z(), 7u);

    EXPECT_EQ(envelopes[1].payloadExtension, 7);
    EXPECT_EQ(envelopes[1].pEnvelope->GetExtension(pb::GameserverMessageTestNoticeRemoved::extension).notice_id(), 9u);
    EXPECT_TRUE(envelopes[2].pEnvelope->HasExtension(pb::GameserverMessagePing::extension));
    EXPECT_EQ(envelopes[3].pEnvelope->message_type(), pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    EXPECT_EQ(envelopes[3].pEnvelope->GetExtension(pb::GameserverMessageUnknown::extension).opcode(), 6u);
}

TEST_F(FeatureServerMessages, aRegisteredMessageCutOffByTheEndOfTheDataFailsAsTheProtocolsOwnDo)
{
    EXPECT_THROW(read(QByteArray::fromHex("05 07000000 0500 6865")), std::runtime_error);
}

TEST_F(FeatureServerMessages, theQueueEmitsAFeaturesEnvelopeOnceWithOrWithoutItsPayloadHint)
{
    TProtocolMessageQueue Queue(nullptr);
    QSignalSpy Features(&Queue, &TProtocolMessageQueue::receivedFeatureServerMessage);
    QSignalSpy Pings(&Queue, &TProtocolMessageQueue::receivedPingMessage);

    Queue.enqueueGameserverMessage(noticeEnvelope(1), 5);
    Queue.enqueueGameserverMessage(noticeEnvelope(2), 0);
    auto pPing = std::make_shared<pb::GameserverMessage>();
    pPing->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_PING);
    pPing->MutableExtension(pb::GameserverMessagePing::extension);
    Queue.enqueueGameserverMessage(pPing, pb::GameserverMessagePing::extension.number());

    ASSERT_EQ(Features.count(), 2);
    EXPECT_EQ(Features.at(0).at(0).toInt(), 5);
    EXPECT_EQ(Features.at(1).at(0).toInt(), 5);
    EXPECT_EQ(Pings.count(), 1);
}

// A handler of the notices, which fails on the notice 0.
class TNoticeHandler : public QObject
{
public:
    void handleNotice(const pb::GameserverMessageTestNotice& Notice)
    {
        if (Notice.notice_id() == 0)
        {
            throw std::runtime_error("no notice 0");
        }
        notices.push_back(Notice.notice_id());
    }

    std::vector<uint32_t> notices;
};

TEST_F(FeatureServerMessages, aConnectedSlotGetsItsOwnPayloadOnlyAndItsFailureGoesWhereItIsSentTo)
{
    using norva::game::EServerMessageFailure;
    TProtocolMessageQueue Queue(nullptr);
    TNoticeHandler Dropping;
    TNoticeHandler Passing;
    norva::game::connectFeatureServerMessage<pb::GameserverMessageTestNotice>(
        &Queue, &TProtocolMessageQueue::receivedFeatureServerMessage, &Dropping, &TNoticeHandler::handleNotice,
        "TestNotice");

    auto pRemoved = std::make_shared<pb::GameserverMessage>();
    pRemoved->MutableExtension(pb::GameserverMessageTestNoticeRemoved::extension)->set_notice_id(4);
    Queue.enqueueGameserverMessage(pRemoved, 7);
    Queue.enqueueGameserverMessage(noticeEnvelope(3), 5);
    // Logged and dropped: the queue goes on to the next envelope.
    EXPECT_NO_THROW(Queue.enqueueGameserverMessage(noticeEnvelope(0), 5));
    Queue.enqueueGameserverMessage(noticeEnvelope(8), 5);
    EXPECT_EQ(Dropping.notices, (std::vector<uint32_t>{3, 8}));

    norva::game::connectFeatureServerMessage<pb::GameserverMessageTestNotice>(
        &Queue, &TProtocolMessageQueue::receivedFeatureServerMessage, &Passing, &TNoticeHandler::handleNotice,
        "TestNotice", EServerMessageFailure::ReachesThePacketProcessing);
    EXPECT_THROW(Queue.enqueueGameserverMessage(noticeEnvelope(0), 5), std::runtime_error);
}

} // namespace
