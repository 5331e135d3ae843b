// Two game clients in one process, each with a live session on the local world's server, talk
// to each other: what one says and writes privately or into a channel reaches the other's channel
// storage (and its texts over the map) through the server, which reads the clients' requests with
// its own wire code.
#include "../client/gameclient/gameclienttestsupport.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "client/session/gameservergamesession.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/localworldunhandled.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using namespace norva::input;
using norva::test::TLocalWorldChat;
namespace Type = norva::input::GameActionType;

// The texts of a channel's held lines as "speaker: text" (or the text alone), oldest first.
QStringList lines(const std::shared_ptr<TChatChannel>& pChannel)
{
    QStringList Lines;
    for (TChatEntryID Id = pChannel ? pChannel->getFirstEntryId() : 0; pChannel && Id < pChannel->getAfterLastEntryId();
         ++Id)
    {
        const TChatEntry Entry = pChannel->getEntry(Id);
        Lines << (Entry.speakerName.isEmpty() ? Entry.text : Entry.speakerName + QStringLiteral(": ") + Entry.text);
    }
    return Lines;
}

// One signed-in character: its client and live session.
struct TPlayer
{
    TPlayer(const norva::test::TLocalWorldSignIn& LocalWorld, const QString& Name)
    {
        // The clients hold no appearances.
        LocalWorld.prepareInstallation(parts.installation, false);
        client = parts.makeClient();
        client->init();
        session = LocalWorld.signIn(*client, QStringLiteral("127.0.0.2"), Name);
    }

    ~TPlayer()
    {
        if (client)
        {
            client->setCurrentGameSession(nullptr);
        }
    }

    void act(std::shared_ptr<IGameAction> pAction)
    {
        session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    std::shared_ptr<TChatChannelStorage> channels() const { return session->getChatChannelStorage(); }

    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
};

class ChatInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clients hold no appearances, so the map carries no thing whose extra bytes only the
        // appearances tell them to read.
        localWorld.world.map.items.clear();
        localWorld.world.map.playerCarriesThings = false;
        ASSERT_NO_THROW(localWorld.startServer());
        aria = std::make_unique<TPlayer>(localWorld, QStringLiteral("Aria"));
        bren = std::make_unique<TPlayer>(localWorld, QStringLiteral("Bren"));
        ASSERT_NE(aria->session, nullptr);
        ASSERT_NE(bren->session, nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(2, 15000));
    }

    void TearDown() override
    {
        bren.reset();
        aria.reset();
    }

    static bool waitFor(const std::function<bool()>& Condition)
    {
        return norva::test::waitWithEvents(Condition, 10000);
    }

    norva::test::TLocalWorldSignIn localWorld;
    std::unique_ptr<TPlayer> aria;
    std::unique_ptr<TPlayer> bren;
};

TEST_F(ChatInTheLocalWorld, LocalTalkReachesTheSpeakerAndTheOtherCharacter)
{
    aria->act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("Hello, Bren!"), 1));
    ASSERT_TRUE(waitFor([this] { return bren->channels()->getLocalChatChannel()->getEntryCount() == 1; }));
    ASSERT_TRUE(waitFor([this] { return aria->channels()->getLocalChatChannel()->getEntryCount() == 1; }));
    EXPECT_EQ(lines(bren->channels()->getLocalChatChannel()), QStringList{QStringLiteral("Aria: Hello, Bren!")});
    EXPECT_EQ(lines(aria->channels()->getLocalChatChannel()), QStringList{QStringLiteral("Aria: Hello, Bren!")});
    EXPECT_EQ(bren->channels()->getLocalChatChannel()->getEntry(0).kind, TChatEntry::Talk);
    // The line also stands over the speaker's field on the other's map.
    ASSERT_EQ(bren->session->getTextStorage()->getSpeechBubbleCount(), 1);
    const auto pBubble = bren->session->getTextStorage()->getSpeechBubble(0);
    EXPECT_EQ(pBubble->getLines().front().text, QStringLiteral("Hello, Bren!"));
    EXPECT_EQ(pBubble->getPosition().getX(), localWorld.world.map.start.x);

    // What the server read: mode 1 (say) and the text, nothing else.
    const QByteArray Said = QByteArray::fromHex("9601") + QByteArray::fromHex("0c00") + QByteArray("Hello, Bren!");
    int Readers = 0;
    for (const auto& pSession : localWorld.server->getSessions())
    {
        const auto& Received = pSession->clientMessages;
        Readers += std::count(Received.begin(), Received.end(), Said);
    }
    EXPECT_EQ(Readers, 1);
}

TEST_F(ChatInTheLocalWorld, PrivateMessagesPassBetweenTheTwoCharacters)
{
    aria->act(std::make_shared<TGameActionChatChannel>(
        Type::OpenPrivateChatChannel, std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("bren"))));
    const TMessageToChatChannelIdentifier WithBren(QStringLiteral("Bren"));
    ASSERT_TRUE(waitFor([this, &WithBren] { return aria->channels()->findChannel(WithBren) != nullptr; }))
        << "the server names the partner as the character is spelt";

    aria->act(std::make_shared<TGameActionSendChatMessageWithRecipient>(
        QStringLiteral("Meet me at the well."), QStringLiteral("Bren"), QStringLiteral("Aria"), 8, 0));
    ASSERT_TRUE(waitFor([this] { return bren->channels()->getLocalChatChannel()->getEntryCount() == 1; }));
    EXPECT_EQ(lines(aria->channels()->findChannel(WithBren)),
              QStringList{QStringLiteral("Aria: Meet me at the well.")});
    EXPECT_EQ(lines(bren->channels()->getLocalChatChannel()),
              QStringList{QStringLiteral("Aria: Meet me at the well.")});
    EXPECT_TRUE(aria->channels()->getLocalChatChannel()->getEntryCount() == 0);
    EXPECT_TRUE(bren->session->getTextStorage()->isPrivateMessageVisible());
    EXPECT_EQ(bren->session->getTextStorage()->getPrivateMessageText(), QStringLiteral("Aria:\nMeet me at the well."));

    // Bren answers in a tab of his own.
    bren->channels()->openPrivateConversation(QStringLiteral("Aria"));
    bren->act(std::make_shared<TGameActionSendChatMessageWithRecipient>(
        QStringLiteral("On my way."), QStringLiteral("Aria"), QStringLiteral("Bren"), 8, 0));
    ASSERT_TRUE(waitFor([this, &WithBren] { return aria->channels()->findChannel(WithBren)->getEntryCount() == 2; }));
    EXPECT_EQ(lines(aria->channels()->findChannel(WithBren)).last(), QStringLiteral("Bren: On my way."));

    // Nobody of that name: the server's message stands on the status line.
    aria->act(std::make_shared<TGameActionSendChatMessageWithRecipient>(
        QStringLiteral("Anyone?"), QStringLiteral("Nobody"), QStringLiteral("Aria"), 8, 0));
    ASSERT_TRUE(waitFor(
        [this]
        { return aria->session->getTextStorage()->getStatusText() == norva::test::TLocalWorldChat::notOnlineText(); }));
}

TEST_F(ChatInTheLocalWorld, ChannelsAreListedJoinedAndSharedByTheirMembers)
{
    // The world names each request and what it answered.
    QStringList WorldLines;
    QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                     [&WorldLines](const QString& Line) { WorldLines << Line; });
    QSignalSpy Offered(aria->session->getChatProtocolMessageHandler().get(),
                       &TChatProtocolMessageHandler::currentlyAvailableChannels);
    aria->act(std::make_shared<TGameActionSimple>(Type::GetChatChannelList));
    ASSERT_TRUE(waitFor([&Offered] { return Offered.count() == 1; }));
    const auto Channels = Offered.at(0).at(0).value<TChatChannelIdentifierList>();
    QStringList Names;
    for (const auto& pIdentifier : Channels)
    {
        Names << pIdentifier->getDisplayName();
    }
    EXPECT_EQ(Names, (QStringList{QStringLiteral("Advertising"), QStringLiteral("Help"), QStringLiteral("Tavern"),
                                  QStringLiteral("Private Chat Channel"), qtTrId("chat_channel_name_npcs"),
                                  qtTrId("chat_channel_name_loot")}));
    EXPECT_EQ(Channels[3]->getType(), EChatChannelIdentifierType::OwnPrivateChannelToOpen);
    EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: client asks for the channel list")))
        << WorldLines.join('\n').toStdString();
    EXPECT_TRUE(WorldLines.contains(
        QStringLiteral("chat: sent the channel list: 5 Advertising, 7 Help, 20 Tavern and the own channel's offer")))
        << WorldLines.join('\n').toStdString();

    const auto pTavern = std::make_shared<TChannelIDChatChannelIdentifier>(20, QStringLiteral("Tavern"));
    aria->act(std::make_shared<TGameActionChatChannel>(Type::OpenChatChannel, pTavern));
    ASSERT_TRUE(waitFor([this] { return aria->channels()->findOpenChannelById(20) != nullptr; }));
    bren->act(std::make_shared<TGameActionChatChannel>(Type::OpenChatChannel, pTavern));
    ASSERT_TRUE(waitFor([this] { return bren->channels()->findOpenChannelById(20) != nullptr; }));
    EXPECT_EQ(lines(bren->channels()->findOpenChannelById(20)),
              QStringList{qtTrId("chat_channel_participants").arg(QStringLiteral("Aria, Bren"))});
    EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: client joins channel 20")));
    EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: opened channel 20 Tavern with its members Aria, Bren")))
        << WorldLines.join('\n').toStdString();
    EXPECT_TRUE(norva::test::unhandledClientMessages(WorldLines.join('\n')).empty());

    // A channel the world does not have is refused in words.
    aria->act(std::make_shared<TGameActionChatChannel>(
        Type::OpenChatChannel, std::make_shared<TChannelIDChatChannelIdentifier>(99, QStringLiteral("Nowhere"))));
    ASSERT_TRUE(waitFor(
        [&WorldLines]
        {
            return WorldLines.contains(QStringLiteral("chat: refused channel 99, which the world does "
                                                      "not have"));
        }));
    ASSERT_TRUE(waitFor([this] { return aria->session->getTextStorage()->isStatusTextVisible(); }));
    EXPECT_EQ(aria->session->getTextStorage()->getStatusText(), TLocalWorldChat::noSuchChannelText());
    EXPECT_EQ(aria->channels()->findOpenChannelById(99), nullptr);

    aria->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("A round for all!"), 20, false));
    ASSERT_TRUE(waitFor([this] { return bren->channels()->findOpenChannelById(20)->getEntryCount() == 2; }));
    ASSERT_TRUE(waitFor([this] { return aria->channels()->findOpenChannelById(20)->getEntryCount() == 2; }));
    EXPECT_EQ(lines(aria->channels()->findOpenChannelById(20)),
              (QStringList{qtTrId("chat_channel_participants").arg(QStringLiteral("Aria")),
                           QStringLiteral("Aria: A round for all!")}));
    EXPECT_EQ(lines(bren->channels()->findOpenChannelById(20)).last(), QStringLiteral("Aria: A round for all!"));

    // Leaving closes Bren's tab and ends what reaches him.
    bren->act(std::make_shared<TGameActionChatChannel>(Type::CloseChatChannel, pTavern));
    EXPECT_EQ(bren->channels()->findOpenChannelById(20), nullptr);
    ASSERT_TRUE(
        waitFor([&WorldLines] { return WorldLines.contains(QStringLiteral("chat: client leaves channel 20")); }));
    aria->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("Last call."), 20, false));
    ASSERT_TRUE(waitFor([this] { return aria->channels()->findOpenChannelById(20)->getEntryCount() == 3; }));
    EXPECT_EQ(bren->channels()->getLocalChatChannel()->getEntryCount(), 0u);
    EXPECT_EQ(bren->channels()->getServerLogChannel()->getEntryCount(), 0u);
}

} // namespace
