// The protocol message queue: ordering, lag batching, re-entrancy and failures of emission.
#include "config/norvaconfig.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/gameserver/testgameserver.h"
#include "support/tempinstallation.h"

#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTimer>

using namespace norva::protobuf::protocol;
using norva::protocol::TProtocolMessageQueue;
using norva::protocol::TProtocolMessageQueueConfiguration;

namespace
{

std::shared_ptr<GameserverMessage> talkEnvelope(const std::string& Text)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_message_type(GAMESERVER_MESSAGE_TYPE_TALK);
    pMessage->MutableExtension(GameserverMessageTalk::extension)->mutable_unknown_fields()->assign(Text);
    return pMessage;
}

std::string textOf(const GameserverMessageTalk& Talk)
{
    return Talk.unknown_fields();
}

std::shared_ptr<TProtocolMessageQueueConfiguration> lags(int64_t Server, int64_t Client)
{
    auto configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    configuration->simulatedGameserverLag = Server;
    configuration->simulatedGameclientLag = Client;
    return configuration;
}

// Records the queue's server emissions as "envelope:<text>" and "talk:<text>" in order.
struct TServerRecorder
{
    explicit TServerRecorder(TProtocolMessageQueue& Queue)
    {
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<GameserverMessage>& pMessage)
                         {
                             const std::string text =
                                 pMessage->HasExtension(GameserverMessageTalk::extension)
                                     ? textOf(pMessage->GetExtension(GameserverMessageTalk::extension))
                                     : std::string("-");
                             events.push_back("envelope:" + text);
                         });
        QObject::connect(&Queue, &TProtocolMessageQueue::receivedTalkMessage,
                         [this](const GameserverMessageTalk& Talk) { events.push_back("talk:" + textOf(Talk)); });
    }

    std::vector<std::string> events;
};

} // namespace

TEST(ProtocolMessageQueue, EmitsAtOnceWithoutLagEnvelopeBeforeTypedSignal)
{
    for (const auto& configuration : {std::shared_ptr<TProtocolMessageQueueConfiguration>(), lags(0, 0)})
    {
        TProtocolMessageQueue queue(configuration);
        TServerRecorder recorder(queue);
        std::shared_ptr<GameserverMessage> emitted;
        const GameserverMessageTalk* typedPayload = nullptr;
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
                         [&](const std::shared_ptr<GameserverMessage>& pMessage) { emitted = pMessage; });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage,
                         [&](const GameserverMessageTalk& Talk) { typedPayload = &Talk; });
        const std::shared_ptr<GameserverMessage> envelope = talkEnvelope("a");
        queue.enqueueGameserverMessage(envelope);
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"envelope:a", "talk:a"}));
        // The envelope itself and the payload inside it, not copies.
        EXPECT_EQ(emitted, envelope);
        EXPECT_EQ(typedPayload, &envelope->GetExtension(GameserverMessageTalk::extension));
    }
}

TEST(ProtocolMessageQueue, AnEnvelopeEnqueuedBySlotFollowsAfterTheCurrentOne)
{
    TProtocolMessageQueue queue(nullptr);
    TServerRecorder recorder(queue);
    bool nestedReturned = false;
    size_t eventsWhenNestedReturned = 0;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
                     [&](const std::shared_ptr<GameserverMessage>& pMessage)
                     {
                         if (textOf(pMessage->GetExtension(GameserverMessageTalk::extension)) == "first")
                         {
                             queue.enqueueGameserverMessage(talkEnvelope("second"));
                             nestedReturned = true;
                             eventsWhenNestedReturned = recorder.events.size();
                         }
                     });
    queue.enqueueGameserverMessage(talkEnvelope("first"));
    EXPECT_TRUE(nestedReturned);
    // The nested call emitted nothing; the running emission took the second envelope after the
    // first one's typed signal.
    EXPECT_EQ(eventsWhenNestedReturned, 1u);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"envelope:first", "talk:first", "envelope:second", "talk:second"}));
    // The timer the nested call started finds nothing left.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.events.size(), 4u);
}

TEST(ProtocolMessageQueue, AClientEnvelopeFromAServerSlotGoesOutBeforeTheNextServerEnvelope)
{
    TProtocolMessageQueue queue(nullptr);
    std::vector<std::string> events;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage,
                     [&](const GameserverMessageTalk& Talk)
                     {
                         events.push_back("talk:" + textOf(Talk));
                         if (textOf(Talk) == "first")
                         {
                             queue.sendPingBack(GameclientMessagePingBack());
                         }
                     });
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&](const std::shared_ptr<GameclientMessage>& pMessage)
                     { events.push_back("client:" + std::to_string(pMessage->message_type())); });
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
                     [&](const std::shared_ptr<GameserverMessage>& pMessage)
                     {
                         if (textOf(pMessage->GetExtension(GameserverMessageTalk::extension)) == "first")
                         {
                             queue.enqueueGameserverMessage(talkEnvelope("second"));
                         }
                     });
    queue.enqueueGameserverMessage(talkEnvelope("first"));
    EXPECT_EQ(events, (std::vector<std::string>{"talk:first", "client:30", "talk:second"}));
}

namespace
{

// The shortest time a lag of Lag ms may take: the single-shot timer behind it is a coarse one, which
// may fire up to 5% early, never sooner.
qint64 shortestLag(qint64 Lag)
{
    return Lag - Lag / 20 - 1;
}

} // namespace

TEST(ProtocolMessageQueue, ALagBatchesEveryEnvelopeQueuedBeforeTheTimerFires)
{
    constexpr qint64 ServerLag = 300;
    TProtocolMessageQueue queue(lags(ServerLag, 0));
    TServerRecorder recorder(queue);
    QElapsedTimer sinceFirstEnqueue;
    sinceFirstEnqueue.start();
    queue.enqueueGameserverMessage(talkEnvelope("1"));
    queue.enqueueGameserverMessage(talkEnvelope("2"));
    queue.enqueueGameserverMessage(talkEnvelope("3"));
    EXPECT_TRUE(recorder.events.empty());
    // The first look after any emission finds all three: they went out in one run, and not before
    // the configured lag had passed (a load that slows the test only makes the time longer).
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !recorder.events.empty(); }, 10000));
    EXPECT_GE(sinceFirstEnqueue.elapsed(), shortestLag(ServerLag));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"envelope:1", "talk:1", "envelope:2", "talk:2", "envelope:3", "talk:3"}));

    // The client direction has its own lag.
    constexpr qint64 ClientLag = 200;
    TProtocolMessageQueue clientLagged(lags(0, ClientLag));
    std::vector<int> clientTypes;
    QObject::connect(&clientLagged, &TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&](const std::shared_ptr<GameclientMessage>& pMessage)
                     { clientTypes.push_back(pMessage->message_type()); });
    TServerRecorder serverSide(clientLagged);
    sinceFirstEnqueue.restart();
    clientLagged.sendGoNorth(GameclientMessageGoNorth());
    clientLagged.sendStop(GameclientMessageStop());
    clientLagged.enqueueGameserverMessage(talkEnvelope("now"));
    EXPECT_EQ(serverSide.events.size(), 2u);
    EXPECT_TRUE(clientTypes.empty());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !clientTypes.empty(); }, 10000));
    EXPECT_GE(sinceFirstEnqueue.elapsed(), shortestLag(ClientLag));
    EXPECT_EQ(clientTypes, (std::vector<int>{101, 105}));
}

TEST(ProtocolMessageQueue, DestroyingTheQueueDropsWaitingEnvelopes)
{
    int emitted = 0;
    {
        TProtocolMessageQueue queue(lags(20, 20));
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage, [&] { ++emitted; });
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess, [&] { ++emitted; });
        queue.enqueueGameserverMessage(talkEnvelope("lost"));
        queue.sendStop(GameclientMessageStop());
    }
    QEventLoop loop;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(emitted, 0);
}

TEST(ProtocolMessageQueue, AThrowingSlotLosesItsEnvelopeOnlyAndClearsTheFlag)
{
    TProtocolMessageQueue queue(nullptr);
    TServerRecorder recorder(queue);
    QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage,
                     [&](const GameserverMessageTalk& Talk)
                     {
                         if (textOf(Talk) == "A")
                         {
                             queue.enqueueGameserverMessage(talkEnvelope("B"));
                             queue.enqueueGameserverMessage(talkEnvelope("C"));
                             throw std::runtime_error("slot failed");
                         }
                     });
    EXPECT_THROW(queue.enqueueGameserverMessage(talkEnvelope("A")), std::runtime_error);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"envelope:A", "talk:A"}));
    // The next enqueue runs (the flag is clear) and emits B and C before D.
    queue.enqueueGameserverMessage(talkEnvelope("D"));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"envelope:A", "talk:A", "envelope:B", "talk:B", "envelope:C",
                                                         "talk:C", "envelope:D", "talk:D"}));
}

TEST(ProtocolMessageQueue, AThrowingSlotDuringADelayedEmissionIsLoggedAndTheRestFollows)
{
    TProtocolMessageQueue queue(lags(10, 0));
    TServerRecorder recorder(queue);
    QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage,
                     [&](const GameserverMessageTalk& Talk)
                     {
                         if (textOf(Talk) == "A")
                         {
                             throw std::runtime_error("slot failed");
                         }
                     });
    queue.enqueueGameserverMessage(talkEnvelope("A"));
    queue.enqueueGameserverMessage(talkEnvelope("B"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return recorder.events.size() == 4; }));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"envelope:A", "talk:A", "envelope:B", "talk:B"}));
}

TEST(ProtocolMessageQueue, ANestedEventLoopInASlotHoldsLaterEnvelopesBack)
{
    TProtocolMessageQueue queue(nullptr);
    TServerRecorder recorder(queue);
    size_t eventsInsideNestedLoop = 0;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage,
                     [&](const GameserverMessageTalk& Talk)
                     {
                         if (textOf(Talk) != "modal")
                         {
                             return;
                         }
                         // A modal dialog: the event loop runs, and more envelopes arrive meanwhile.
                         QEventLoop loop;
                         QTimer::singleShot(0, [&] { queue.enqueueGameserverMessage(talkEnvelope("x")); });
                         QTimer::singleShot(5, [&] { queue.enqueueGameserverMessage(talkEnvelope("y")); });
                         QTimer::singleShot(30, &loop, &QEventLoop::quit);
                         loop.exec();
                         eventsInsideNestedLoop = recorder.events.size();
                     });
    queue.enqueueGameserverMessage(talkEnvelope("modal"));
    EXPECT_EQ(eventsInsideNestedLoop, 2u);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"envelope:modal", "talk:modal", "envelope:x", "talk:x",
                                                         "envelope:y", "talk:y"}));
}

TEST(ProtocolMessageQueue, SendSlotsTagTheEnvelopeAndEmitItBeforeReturning)
{
    TProtocolMessageQueue queue(nullptr);
    std::vector<std::shared_ptr<GameclientMessage>> emitted;
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&](const std::shared_ptr<GameclientMessage>& pMessage) { emitted.push_back(pMessage); });

    // The private slot that every send slot ends in, reached through the meta-object.
    auto envelope = std::make_shared<GameclientMessage>();
    envelope->MutableExtension(GameclientMessageEnterWorld::extension);
    ASSERT_TRUE(QMetaObject::invokeMethod(
        &queue, "prepareAndEnqueueGameclientMessage", Qt::DirectConnection,
        Q_ARG(std::shared_ptr<norva::protobuf::protocol::GameclientMessage>, envelope),
        Q_ARG(norva::protobuf::protocol::GAMECLIENT_MESSAGE_TYPE, GAMECLIENT_MESSAGE_TYPE_ENTERWORLD)));
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], envelope);
    EXPECT_EQ(envelope->message_type(), 15);
    EXPECT_TRUE(envelope->has_message_type());

    // A move, a turn and a look sent in a row go out in that order.
    emitted.clear();
    queue.sendGoEast(GameclientMessageGoEast());
    queue.sendRotateSouth(GameclientMessageRotateSouth());
    queue.sendLook(GameclientMessageLook());
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_EQ(emitted[0]->message_type(), 102);
    EXPECT_EQ(emitted[1]->message_type(), 113);
    EXPECT_EQ(emitted[2]->message_type(), 140);

    // Game actions are accepted and ignored.
    emitted.clear();
    queue.handleGameAction(nullptr);
    EXPECT_TRUE(emitted.empty());
}

TEST(ProtocolMessageQueueConfiguration, ReadsTheLagsFromTheDebugSection)
{
    struct TCase
    {
        const char* name;
        QString serverValue;
        QString clientValue;
        int64_t server;
        int64_t client;
    };
    const TCase cases[] = {
        {"missing", QString(), QString(), 0, 0},
        {"numbers", "250", "40", 250, 40},
        {"not numbers", "fast", "-5", 0, 0},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        norva::test::TTempInstallation installation;
        const QString confFolder = installation.basePath() + "/conf";
        QDir().mkpath(confFolder);
        {
            QSettings settings(confFolder + "/config.ini", QSettings::IniFormat);
            if (!testCase.serverValue.isNull())
            {
                settings.setValue("DEBUG/simulatedGameserverLag", testCase.serverValue);
                settings.setValue("DEBUG/simulatedGameclientLag", testCase.clientValue);
            }
        }
        norva::config::TNorvaConfig config(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()));
        const auto configuration = TProtocolMessageQueueConfiguration::fromNorvaConfig(config);
        EXPECT_EQ(configuration->simulatedGameserverLag, testCase.server);
        EXPECT_EQ(configuration->simulatedGameclientLag, testCase.client);
    }
}
