// Every send slot of the queue, against the protocol's table of client messages. Apart from the
// typed signals, so the two halves of the table compile side by side.
#include "messagequeuetables.h"
#include "protocol/gameclientpayloads.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QMetaMethod>

#include <algorithm>
#include <set>
#include <string>

using namespace norva::protobuf::protocol;
using norva::protocol::TProtocolMessageQueue;

namespace
{

// One payload as an envelope carries it, with the unknown fields it kept; no payload when the
// envelope has none of the row's type.
struct TSentPayload
{
    const google::protobuf::MessageLite* payload = nullptr;
    std::string unknownFields;
};
using TSentPayloadOf = TSentPayload (*)(const GameclientMessage&);

// The two envelopes one send slot queued for the payload Original: distinct, each with the opcode
// and a copy of the payload that kept UnknownField.
void checkSentCopies(const std::vector<std::shared_ptr<GameclientMessage>>& emitted, const std::string& unknownField,
                     int opcode, const char* slot, const google::protobuf::MessageLite* original,
                     TSentPayloadOf payloadOf)
{
    SCOPED_TRACE(slot);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_NE(emitted[0], emitted[1]);
    for (const auto& pEnvelope : emitted)
    {
        EXPECT_EQ(static_cast<int>(pEnvelope->message_type()), opcode);
        const TSentPayload sent = payloadOf(*pEnvelope);
        ASSERT_NE(sent.payload, nullptr);
        EXPECT_EQ(sent.unknownFields, unknownField);
        EXPECT_NE(sent.payload, original);
    }
}

// Sends a payload that carries UnknownField twice through one send slot: two distinct envelopes
// come out, each with the opcode and a copy of the payload. The row's template only sends and
// reads its payload type; the checks compile once.
template <typename TPayload, auto Slot>
void checkSendSlot(TProtocolMessageQueue& queue, std::vector<std::shared_ptr<GameclientMessage>>& emitted,
                   const std::string& unknownField, int opcode, const char* slot)
{
    emitted.clear();
    TPayload payload;
    payload.mutable_unknown_fields()->assign(unknownField);
    (queue.*Slot)(payload);
    (queue.*Slot)(payload);
    payload.mutable_unknown_fields()->clear();
    checkSentCopies(emitted, unknownField, opcode, slot, &payload,
                    [](const GameclientMessage& envelope) -> TSentPayload
                    {
                        if (!envelope.HasExtension(TPayload::extension))
                        {
                            return {};
                        }
                        const TPayload& sent = envelope.GetExtension(TPayload::extension);
                        return {&sent, sent.unknown_fields()};
                    });
}

} // namespace

TEST(ProtocolMessageQueueSendSlots, EachSlotQueuesACopyOfItsPayloadUnderItsOpcode)
{
    TProtocolMessageQueue queue(nullptr);
    std::vector<std::shared_ptr<GameclientMessage>> emitted;
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&](const std::shared_ptr<GameclientMessage>& pMessage) { emitted.push_back(pMessage); });
    // Bytes of a field no payload declares: kept in the copy as unknown fields.
    const std::string unknownField("\xb8\x3e\x01", 3);
    std::set<int> opcodes;
#define NORVA_TEST_SEND_SLOT_CASE(Slot, Payload, Opcode)                                                               \
    checkSendSlot<GameclientMessage##Payload, &TProtocolMessageQueue::Slot>(queue, emitted, unknownField, Opcode,      \
                                                                            #Slot);                                    \
    if (HasFatalFailure())                                                                                             \
    {                                                                                                                  \
        return;                                                                                                        \
    }                                                                                                                  \
    opcodes.insert(Opcode);
    NORVA_TEST_SEND_SLOTS(NORVA_TEST_SEND_SLOT_CASE)
#undef NORVA_TEST_SEND_SLOT_CASE
    EXPECT_EQ(opcodes.count(169), 0u);
    EXPECT_EQ(opcodes.count(300), 0u);

    // The queue has exactly these send slots: none for the disbanding of a party or the unknown
    // message.
    std::vector<std::string> slotNames;
    const QMetaObject& meta = TProtocolMessageQueue::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.name().startsWith("send"))
        {
            slotNames.push_back(method.name().toStdString());
        }
    }
    std::vector<std::string> expectedNames;
#define NORVA_TEST_SLOT_NAME(Slot, Payload, Opcode) expectedNames.push_back(#Slot);
    NORVA_TEST_SEND_SLOTS(NORVA_TEST_SLOT_NAME)
#undef NORVA_TEST_SLOT_NAME
    std::sort(slotNames.begin(), slotNames.end());
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(slotNames, expectedNames);
}
