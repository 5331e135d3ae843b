// Every client message the client's translator writes, sent through the live session's network
// pipeline to the local world: the world reads each and answers it, so none stands in the world's
// output as a message it has no answer for.
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtraceroptions.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldunhandled.h"

#include "protocol/gameclientpayloads.h"
#include "protocol/gameclientwritertable.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <map>
#include <string>

namespace
{

namespace answerspb = norva::protobuf::protocol;
using norva::test::waitUntil;

// Generous for a machine whose every core is busy.
constexpr int AnswerTimeoutMilliseconds = 30000;

// One client message: its name and opcode, and how the test sends it through the queue.
struct TClientMessageRow
{
    std::string name;
    int opcode = 0;
    std::function<void(norva::protocol::TProtocolMessageQueue&)> send;
};

// The messages sent with their payloads' defaults, as the translator writes an unset field.
std::vector<TClientMessageRow> everyClientMessage()
{
#define NORVA_ANSWERS_ROW(Name)                                                                                        \
    TClientMessageRow{#Name, static_cast<int>(NORVA_GAMECLIENT_PAYLOAD(Name)::extension.number()),                     \
                      [](norva::protocol::TProtocolMessageQueue& Queue)                                                \
                      { Queue.NORVA_QUEUE_SLOT(Name)(NORVA_GAMECLIENT_PAYLOAD(Name)()); }},
    std::vector<TClientMessageRow> Rows = {NORVA_GAMECLIENT_FIELDLESS_PAYLOADS(NORVA_ANSWERS_ROW)
                                               NORVA_GAMECLIENT_WRITERS(NORVA_ANSWERS_ROW)};
#undef NORVA_ANSWERS_ROW
    // The payloads whose defaults the client never sends, filled as the client's senders fill them.
    const std::map<std::string, std::function<void(norva::protocol::TProtocolMessageQueue&)>> Filled = {
        {"ConnectionPingBack",
         [](norva::protocol::TProtocolMessageQueue& Queue)
         {
             // The answer to a ping on the link the session has, the unprotected one.
             answerspb::GameclientMessageConnectionPingBack Payload;
             Payload.set_connection_type(answerspb::CONNECTION_TYPE_UNPROTECTED);
             Queue.sendConnectionPingBack(Payload);
         }},
    };
    for (TClientMessageRow& Row : Rows)
    {
        const auto Found = Filled.find(Row.name);
        if (Found != Filled.end())
        {
            Row.send = Found->second;
        }
    }
    return Rows;
}

class LocalWorldAnswers : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    void SetUp() override
    {
        // A world with optional PvP and tournaments, where the client sends its tracer options and
        // its tournament requests too.
        norva::test::TLocalWorldDescription World;
        World.worldType = norva::test::TLocalWorldTracerOptions::OptionalPvpWorldType;
        World.tournamentType = 1;
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(World);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(
            waitUntil([this] { return session() != nullptr && session()->enteredWorld; }, AnswerTimeoutMilliseconds))
            << output();
    }

    norva::test::TLocalWorldSession* session() const
    {
        return pServer->getSessions().empty() ? nullptr : pServer->getSessions().front().get();
    }

    std::string output() const { return worldLines.join('\n').toStdString(); }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
};

TEST_F(LocalWorldAnswers, EveryClientMessageOfTheClientFindsAnAnswer)
{
    // The logins open a session and the logout ends it: they come last or not at all.
    const std::vector<std::string> NotInTheSession = {"Login", "SecondaryLogin", "QuitGame"};
    int Sent = 0;
    for (const TClientMessageRow& Row : everyClientMessage())
    {
        if (std::find(NotInTheSession.begin(), NotInTheSession.end(), Row.name) != NotInTheSession.end())
        {
            continue;
        }
        const size_t Before = session()->clientMessages.size();
        Row.send(*queue);
        // The world reads the message, or closes the connection on one it cannot read.
        ASSERT_TRUE(waitUntil(
            [&]
            {
                const auto& Messages = session()->clientMessages;
                return !session()->closeReason.isEmpty() ||
                       std::any_of(Messages.begin() + static_cast<std::ptrdiff_t>(Before), Messages.end(),
                                   [&Row](const QByteArray& Message)
                                   { return static_cast<uint8_t>(Message.at(0)) == Row.opcode; });
            },
            AnswerTimeoutMilliseconds))
            << Row.name << " never reached the world\n"
            << output();
        ASSERT_TRUE(session()->closeReason.isEmpty())
            << Row.name << " closed the connection: " << session()->closeReason.toStdString() << "\n"
            << output();
        ++Sent;
    }
    EXPECT_GT(Sent, 100);
    const std::vector<int> Unhandled = norva::test::unhandledClientMessages(worldLines.join('\n'));
    EXPECT_TRUE(Unhandled.empty()) << testing::PrintToString(Unhandled) << "\n" << output();

    // The logout is answered too: the world ends the session.
    queue->sendQuitGame(answerspb::GameclientMessageQuitGame());
    ASSERT_TRUE(waitUntil([this] { return !session()->closeReason.isEmpty(); }, AnswerTimeoutMilliseconds)) << output();
    EXPECT_EQ(session()->closeReason, QStringLiteral("logged out"));
    EXPECT_TRUE(norva::test::unhandledClientMessages(worldLines.join('\n')).empty()) << output();
}

// The helper a screen's test reads the world's output with: only the world's own line for a
// message it has no answer for counts, not a feature's line that names a message's opcode.
TEST(LocalWorldUnhandledMessages, OnlyTheWorldsOwnLineForAnUnansweredMessageCounts)
{
    const QString Output = QStringLiteral("client enters the world\n"
                                          "client message 145\n"
                                          "chat: client message 151\r\n"
                                          "client message 160\r\n"
                                          "look: sent You see a short sword.\n"
                                          "client message 7 of 9\n"
                                          "client message 233");
    EXPECT_EQ(norva::test::unhandledClientMessages(Output), (std::vector<int>{145, 160, 233}));
    EXPECT_TRUE(norva::test::unhandledClientMessages(QString()).empty());
}

} // namespace
