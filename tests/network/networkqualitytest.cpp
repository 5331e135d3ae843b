// Pings, latency and time-outs on a clock the test moves.
#include "manualclock.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

using namespace norva::network;
namespace pb = norva::protobuf::protocol;

namespace
{

std::shared_ptr<pb::GameserverMessage> talk()
{
    auto envelope = std::make_shared<pb::GameserverMessage>();
    envelope->MutableExtension(pb::GameserverMessageTalk::extension);
    return envelope;
}

class NetworkQuality : public testing::Test
{
protected:
    NetworkQuality()
        : clock(std::make_shared<norva::test::TManualClock>())
        , handler(clock)
    {
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage,
                         [this] { pingTimes.push_back(clock->now()); });
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage,
                         [this] { ++pingBacks; });
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
                         [this](const pb::GameclientMessageConnectionPingBack& Message)
                         { connectionPingBacks.push_back(Message.connection_type()); });
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred,
                         [this] { timeouts.push_back(clock->now()); });
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered,
                         [this] { ++recoveries; });
    }

    // The session's housekeeping from now until the given time, every 50 ms.
    void runUntil(int64_t Time)
    {
        while (clock->now() + 50 <= Time)
        {
            clock->advance(50);
            handler.processPingSchedule();
        }
    }

    void logIn(int64_t Time)
    {
        clock->set(Time);
        handler.handleLoginSuccessMessage(pb::GameserverMessageLoginSuccess());
    }

    std::shared_ptr<norva::test::TManualClock> clock;
    TNetworkQualityProtocolMessageHandler handler;
    std::vector<int64_t> pingTimes;
    int pingBacks = 0;
    std::vector<int> connectionPingBacks;
    std::vector<int64_t> timeouts;
    int recoveries = 0;
};

} // namespace

TEST_F(NetworkQuality, PingsThreeTimesAndTimesOutOnceWithoutAnswers)
{
    // Before the login nothing is scheduled.
    clock->set(950);
    handler.processPingSchedule();
    EXPECT_TRUE(pingTimes.empty());

    logIn(1000);
    clock->set(950);
    std::map<int64_t, int64_t> latencyShown;
    while (clock->now() < 1000 + 20000)
    {
        clock->advance(50);
        handler.processPingSchedule();
        if (!handler.isLatencyMeasured() && handler.getLatency() != 0 && latencyShown.count(handler.getLatency()) == 0)
        {
            latencyShown[handler.getLatency()] = clock->now();
        }
    }
    EXPECT_EQ(pingTimes, (std::vector<int64_t>{1000, 6000, 11000}));
    EXPECT_EQ(timeouts, (std::vector<int64_t>{16000}));
    EXPECT_TRUE(handler.isTimedOut());
    // The first unanswered Ping's age, in steps of 500 ms once it is over a second old.
    EXPECT_EQ(latencyShown.begin()->first, 1000);
    EXPECT_EQ(latencyShown.begin()->second, 2050);
    EXPECT_EQ(latencyShown.at(1500), 2500);
    EXPECT_EQ(latencyShown.at(2000), 3000);
    EXPECT_FALSE(handler.isLatencyMeasured());

    // Any message recovers, once.
    handler.handleAnyMessage(talk());
    handler.handleAnyMessage(talk());
    EXPECT_EQ(recoveries, 1);
    EXPECT_FALSE(handler.isTimedOut());
}

TEST_F(NetworkQuality, APingBackMeasuresTheRoundTripAndQuietensTheSchedule)
{
    logIn(0);
    handler.processPingSchedule();
    ASSERT_EQ(pingTimes, (std::vector<int64_t>{0}));
    clock->set(120);
    handler.handlePingBackMessage(pb::GameserverMessagePingBack());
    EXPECT_EQ(handler.getLatency(), 120);
    EXPECT_TRUE(handler.isLatencyMeasured());

    // A second answer finds no send time and leaves the latency.
    clock->set(300);
    handler.handlePingBackMessage(pb::GameserverMessagePingBack());
    EXPECT_EQ(handler.getLatency(), 120);

    // The next Ping waits at least 15000 ms after the last answer (one Ping still counts as
    // outstanding, so one spacing more); no time-out meanwhile.
    runUntil(20250);
    EXPECT_EQ(pingTimes, (std::vector<int64_t>{0}));
    runUntil(20300);
    EXPECT_EQ(pingTimes, (std::vector<int64_t>{0, 20300}));
    EXPECT_TRUE(timeouts.empty());
}

TEST_F(NetworkQuality, OrdinaryTrafficPullsTheNextPingCloser)
{
    logIn(0);
    handler.processPingSchedule();
    clock->set(100);
    handler.handlePingBackMessage(pb::GameserverMessagePingBack());
    // Next Ping at 15100; traffic at 2000 pulls it to 7000.
    clock->set(2000);
    handler.handleAnyMessage(talk());
    runUntil(7100);
    EXPECT_EQ(pingTimes, (std::vector<int64_t>{0, 7000}));
    // Pings and ping-backs of the server are no such traffic.
    auto ping = std::make_shared<pb::GameserverMessage>();
    ping->MutableExtension(pb::GameserverMessagePing::extension);
    handler.handleAnyMessage(ping);
    runUntil(12000);
    EXPECT_EQ(pingTimes, (std::vector<int64_t>{0, 7000, 12000}));
}

TEST_F(NetworkQuality, AnswersServerPingsAndConnectionPings)
{
    std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> received;
    QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived,
                     [&](TPacketSequenceNumber Sequence, EConnectionType Type)
                     { received.emplace_back(Sequence, Type); });
    auto ping = std::make_shared<pb::GameserverMessage>();
    ping->MutableExtension(pb::GameserverMessagePing::extension);
    ping->mutable_meta_data()->set_packet_sequence_number(77);
    ping->mutable_meta_data()->set_connection_type(pb::CONNECTION_TYPE_UNPROTECTED);
    handler.handleAnyMessage(ping);
    handler.handlePingMessage(ping->GetExtension(pb::GameserverMessagePing::extension));
    EXPECT_EQ(pingBacks, 1);
    EXPECT_EQ(received,
              (std::vector<std::pair<TPacketSequenceNumber, EConnectionType>>{{77, ConnectionTypeUnprotected}}));

    handler.requestConnectionPingBack(ConnectionTypeUnprotected);
    handler.requestConnectionPingBack(ConnectionTypeProtected);
    EXPECT_EQ(connectionPingBacks, (std::vector<int>{1, 0}));
    try
    {
        handler.requestConnectionPingBack(static_cast<EConnectionType>(2));
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_EQ(connectionPingBacks.size(), 2u);
}
