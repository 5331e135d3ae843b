// Every typed signal of the queue, against the protocol's table of server messages.
#include "messagequeuetables.h"
#include "protocol/gameserverpayloads.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QMetaMethod>

#include <functional>
#include <map>
#include <set>

using namespace norva::protobuf::protocol;
using norva::protocol::TProtocolMessageQueue;

namespace
{

struct TSignalCase
{
    const char* signal;
    int extension;
    // Puts an empty payload of the signal's kind into the envelope and returns it.
    const google::protobuf::MessageLite* (*addPayload)(GameserverMessage&);
    // Connects the signal to a recorder of the extension and the payload's address.
    void (*listen)(TProtocolMessageQueue&, std::vector<std::pair<int, const void*>>&, int extension);
};

// The case of one typed signal. A function per row keeps the lists below lists of calls, which
// compile far faster than the cases expanded inline; plain functions, not std::function, keep each
// row's code small.
template <typename TPayload, auto Signal>
TSignalCase signalCase(const char* signal, int extension)
{
    return {signal, extension,
            [](GameserverMessage& Envelope) -> const google::protobuf::MessageLite*
            { return Envelope.MutableExtension(TPayload::extension); },
            [](TProtocolMessageQueue& Queue, std::vector<std::pair<int, const void*>>& Seen, int Extension)
            {
                QObject::connect(&Queue, Signal,
                                 [&Seen, Extension](const TPayload& Message) { Seen.emplace_back(Extension, &Message); });
            }};
}

std::vector<TSignalCase> signalCases()
{
    std::vector<TSignalCase> cases;
#define NORVA_TEST_SIGNAL_CASE(Signal, Payload, Extension)                                                             \
    cases.push_back(signalCase<GameserverMessage##Payload, &TProtocolMessageQueue::Signal>(#Signal, Extension));
    NORVA_TEST_RECEIVED_SIGNALS(NORVA_TEST_SIGNAL_CASE)
#undef NORVA_TEST_SIGNAL_CASE
    return cases;
}

struct ProtocolMessageQueueSignals : testing::Test
{
    ProtocolMessageQueueSignals()
        : queue(nullptr)
        , cases(signalCases())
    {
        for (const TSignalCase& signalCase : cases)
        {
            signalCase.listen(queue, seen, signalCase.extension);
        }
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage, [this] { ++envelopes; });
    }

    TProtocolMessageQueue queue;
    std::vector<TSignalCase> cases;
    std::vector<std::pair<int, const void*>> seen;
    int envelopes = 0;
};

} // namespace

TEST_F(ProtocolMessageQueueSignals, EachPayloadReachesItsOwnSignalWithThePayloadInsideTheEnvelope)
{
    for (const TSignalCase& signalCase : cases)
    {
        seen.clear();
        auto envelope = std::make_shared<GameserverMessage>();
        const google::protobuf::MessageLite* payload = signalCase.addPayload(*envelope);
        queue.enqueueGameserverMessage(envelope);
        ASSERT_EQ(seen.size(), 1u) << signalCase.signal;
        EXPECT_EQ(seen[0].first, signalCase.extension) << signalCase.signal;
        EXPECT_EQ(seen[0].second, payload) << signalCase.signal;
    }
    EXPECT_EQ(envelopes, static_cast<int>(cases.size()));
}

TEST_F(ProtocolMessageQueueSignals, TheFirstPayloadInDispatchOrderWins)
{
    // Every neighbouring pair of the order, added in reverse so the envelope's own order does not
    // decide.
    for (size_t i = 0; i + 1 < cases.size(); ++i)
    {
        seen.clear();
        auto envelope = std::make_shared<GameserverMessage>();
        cases[i + 1].addPayload(*envelope);
        cases[i].addPayload(*envelope);
        queue.enqueueGameserverMessage(envelope);
        ASSERT_EQ(seen.size(), 1u) << cases[i].signal;
        EXPECT_EQ(seen[0].first, cases[i].extension) << cases[i].signal << " before " << cases[i + 1].signal;
    }
    // Two far apart: a Ping goes before anything; the team-finder leader before the session end.
    seen.clear();
    auto envelope = std::make_shared<GameserverMessage>();
    envelope->MutableExtension(GameserverMessageTalk::extension);
    envelope->MutableExtension(GameserverMessagePing::extension);
    queue.enqueueGameserverMessage(envelope);
    envelope = std::make_shared<GameserverMessage>();
    envelope->MutableExtension(GameserverMessageSessionEndInformation::extension);
    envelope->MutableExtension(GameserverMessageTeamFinderTeamLeader::extension);
    queue.enqueueGameserverMessage(envelope);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 29);
    EXPECT_EQ(seen[1].first, 44);
    // The queue's effective order is the protocol's.
    std::vector<int> expectedOrder;
    for (const TSignalCase& signalCase : cases)
    {
        expectedOrder.push_back(signalCase.extension);
    }
    EXPECT_EQ(TProtocolMessageQueue::getDispatchOrder(), expectedOrder);
}

TEST_F(ProtocolMessageQueueSignals, AHintedPayloadReachesItsSignalAndAHintTheEnvelopeDoesNotHoldIsIgnored)
{
    for (const TSignalCase& signalCase : cases)
    {
        seen.clear();
        auto envelope = std::make_shared<GameserverMessage>();
        const google::protobuf::MessageLite* payload = signalCase.addPayload(*envelope);
        queue.enqueueGameserverMessage(envelope, signalCase.extension);
        ASSERT_EQ(seen.size(), 1u) << signalCase.signal;
        EXPECT_EQ(seen[0].first, signalCase.extension) << signalCase.signal;
        EXPECT_EQ(seen[0].second, payload) << signalCase.signal;
    }
    // A Talk envelope whose Ping was set and cleared, hinted as that Ping, as the unknown payload
    // that has no signal, as itself, and beyond and below every extension: the Talk each time.
    seen.clear();
    const int talk = GameserverMessageTalk::extension.number();
    for (const int hint :
         {GameserverMessagePing::extension.number(), GameserverMessageUnknown::extension.number(), talk, 1 << 20, -1})
    {
        auto envelope = std::make_shared<GameserverMessage>();
        envelope->MutableExtension(GameserverMessagePing::extension);
        envelope->ClearExtension(GameserverMessagePing::extension);
        envelope->MutableExtension(GameserverMessageTalk::extension);
        queue.enqueueGameserverMessage(envelope, hint);
    }
    const std::vector<int> talks(5, talk);
    std::vector<int> extensions;
    for (const auto& [extension, payload] : seen)
    {
        extensions.push_back(extension);
    }
    EXPECT_EQ(extensions, talks);
    // An envelope whose hinted payload was cleared, with nothing else, gets no typed signal.
    seen.clear();
    auto cleared = std::make_shared<GameserverMessage>();
    cleared->MutableExtension(GameserverMessageTalk::extension);
    cleared->ClearExtension(GameserverMessageTalk::extension);
    queue.enqueueGameserverMessage(cleared, talk);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ProtocolMessageQueueSignals, EnvelopesWithoutAKnownPayloadGetNoTypedSignal)
{
    auto empty = std::make_shared<GameserverMessage>();
    auto unknown = std::make_shared<GameserverMessage>();
    unknown->MutableExtension(GameserverMessageUnknown::extension)->set_opcode(0x99);
    // Set and then cleared counts as absent.
    auto cleared = std::make_shared<GameserverMessage>();
    cleared->MutableExtension(GameserverMessageTalk::extension);
    cleared->ClearExtension(GameserverMessageTalk::extension);
    // The message type does not steer the dispatch.
    auto mislabelled = std::make_shared<GameserverMessage>();
    mislabelled->set_message_type(GAMESERVER_MESSAGE_TYPE_TALK);
    mislabelled->MutableExtension(GameserverMessageStop::extension);
    for (const auto& envelope : {empty, unknown, cleared, mislabelled})
    {
        queue.enqueueGameserverMessage(envelope);
    }
    EXPECT_EQ(envelopes, 4);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 188);
    // The queue's signals are exactly the envelope signals, the one of the features' messages and
    // the typed ones: none for the unknown payload.
    std::vector<std::string> signalNames;
    const QMetaObject& meta = TProtocolMessageQueue::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
        {
            signalNames.push_back(meta.method(i).name().toStdString());
        }
    }
    std::vector<std::string> expectedNames = {"receivedMessage", "receivedFeatureServerMessage",
                                              "clientMessageReadyToProcess"};
    for (const TSignalCase& signalCase : cases)
    {
        expectedNames.push_back(signalCase.signal);
    }
    std::sort(signalNames.begin(), signalNames.end());
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(signalNames, expectedNames);
}
