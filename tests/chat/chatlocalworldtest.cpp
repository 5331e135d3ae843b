// Two game clients in one process, each with a live session on the local world's server, talk
// to each other: what one says and writes privately or into a channel reaches the other's channel
// storage (and its texts over the map) through the server, which reads the clients' requests with
// its own wire code.
#include "../client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "chat/ui/chatchannelcontroller.h"
#include "chat/ui/chatchanneltabcontroller.h"
#include "client/session/gameservergamesession.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionignorename.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldspells.h"
#include "support/gameserver/localworld/localworldtraceroptions.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/localworldunhandled.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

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
    // WithAppearances: a client with the generated appearances, asked for its frames, as one must be
    // to follow a creature's steps (without them it cannot place the creature among a field's things).
    TPlayer(const norva::test::TLocalWorldSignIn& LocalWorld, const QString& Name, bool WithAppearances = false)
    {
        LocalWorld.prepareInstallation(parts.installation, WithAppearances);
        client = parts.makeClient();
        if (WithAppearances)
        {
            client->start();
            EXPECT_TRUE(norva::test::TLocalWorldSignIn::waitForAssets(*client));
        }
        else
        {
            client->init();
        }
        session = LocalWorld.signIn(*client, QStringLiteral("127.0.0.2"), Name);
        if (WithAppearances && session)
        {
            norva::test::TLocalWorldSignIn::driveFrames(frames, session);
        }
    }

    ~TPlayer()
    {
        frames.stop();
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
    QTimer frames;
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
        // Each plays under a creature id of its own, as a creature on the other's map.
        for (const auto& [Name, Id] : {std::pair{"Aria", 0x10000011u}, std::pair{"Bren", 0x10000012u}})
        {
            norva::test::TLocalWorldCharacterDefinition Character;
            Character.name = QString::fromLatin1(Name);
            Character.id = Id;
            Character.level = localWorld.world.map.playerLevel;
            Character.vocation = localWorld.world.map.playerVocation;
            localWorld.world.characters.push_back(Character);
        }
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

// What a character says reaches another only while the speaker's field is on the other's screen,
// the 15 x 11 fields around its own: with Aria on the start (100, 102), Bren stands 8 fields east
// of her, then 7, then 7 east and 5 north, and Aria steps south once more. Bren's client shows each
// line it gets in its local chat; the world names only Bren's as a hearer.
TEST_F(ChatInTheLocalWorld, LocalTalkReachesOnlyACharacterWhoseScreenShowsTheSpeaker)
{
    namespace pb = norva::protobuf::protocol;
    using norva::test::TLocalWorldPosition;
    QStringList WorldLines;
    QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                     [&WorldLines](const QString& Line) { WorldLines << Line; });
    const auto fieldOf = [this](TPlayer* pPlayer)
    {
        const QString Name = pPlayer == aria.get() ? QStringLiteral("Aria") : QStringLiteral("Bren");
        for (const auto& pSession : localWorld.server->getSessions())
        {
            if (pSession->isInWorld() && pSession->character->creature.name == Name)
            {
                return pSession->game->getPlayer().position;
            }
        }
        return TLocalWorldPosition{-1, -1, -1};
    };
    // Walks the player in straight lines through the fields, the columns first, and waits until the
    // world has it stand on the last.
    const auto walk = [&fieldOf](TPlayer* pPlayer, std::initializer_list<TLocalWorldPosition> Fields)
    {
        TLocalWorldPosition At = fieldOf(pPlayer);
        pb::GameclientMessageGoPath Path;
        for (const TLocalWorldPosition& To : Fields)
        {
            for (; At.x != To.x; At.x += At.x < To.x ? 1 : -1)
            {
                Path.add_steps(At.x < To.x ? pb::STEP_DIRECTION_EAST : pb::STEP_DIRECTION_WEST);
            }
            for (; At.y != To.y; At.y += At.y < To.y ? 1 : -1)
            {
                Path.add_steps(At.y < To.y ? pb::STEP_DIRECTION_SOUTH : pb::STEP_DIRECTION_NORTH);
            }
        }
        if (Path.steps_size() > 0)
        {
            pPlayer->session->getProtocolMessageQueue()->sendGoPath(Path);
        }
        return waitFor([&] { return fieldOf(pPlayer) == At; });
    };
    // Clients that read the map's things, in the place of those of the set-up.
    bren.reset();
    aria.reset();
    ASSERT_TRUE(waitFor([this] { return localWorld.server->countCharactersInWorld() == 0; }));
    aria = std::make_unique<TPlayer>(localWorld, QStringLiteral("Aria"), true);
    bren = std::make_unique<TPlayer>(localWorld, QStringLiteral("Bren"), true);
    ASSERT_TRUE(waitFor([this] { return localWorld.server->countCharactersInWorld() == 2; }));
    // The two entered on the start and beside it: Bren leaves along the next row, Aria takes the start.
    ASSERT_TRUE(walk(bren.get(), {{fieldOf(bren.get()).x, 103, 7}, {108, 103, 7}, {108, 102, 7}}));
    ASSERT_TRUE(walk(aria.get(), {localWorld.world.map.start}));
    ASSERT_EQ(fieldOf(aria.get()), (TLocalWorldPosition{100, 102, 7}));
    struct TCase
    {
        TPlayer* walker;
        TLocalWorldPosition to;
        bool heard;
    };
    const TCase Cases[] = {
        {bren.get(), {108, 102, 7}, false},
        {bren.get(), {107, 102, 7}, true},
        {bren.get(), {107, 97, 7}, true},
        {aria.get(), {100, 103, 7}, false},
    };
    int Line = 0;
    QStringList BrenHeard;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << (Case.walker == aria.get() ? "Aria" : "Bren") << " at " << Case.to.x
                                        << "," << Case.to.y);
        ASSERT_TRUE(walk(Case.walker, {Case.to}));
        const QString Text = QStringLiteral("Line %1").arg(++Line);
        aria->act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(Text, 1));
        ASSERT_TRUE(waitFor([&] { return aria->channels()->getLocalChatChannel()->getEntryCount() == size_t(Line); }));
        if (Case.heard)
        {
            BrenHeard << QStringLiteral("Aria: ") + Text;
            ASSERT_TRUE(waitFor([&] { return lines(bren->channels()->getLocalChatChannel()) == BrenHeard; }))
                << lines(bren->channels()->getLocalChatChannel()).join('\n').toStdString();
        }
        EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: Aria says \"%1\", heard by %2")
                                            .arg(Text, Case.heard ? QStringLiteral("Bren") : QStringLiteral("no one"))))
            << WorldLines.join('\n').toStdString();
    }
    // Bren's own line comes back to him after everything the world sent him before it: no line he
    // was not to hear is on its way.
    bren->act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("Anyone?"), 1));
    BrenHeard << QStringLiteral("Bren: Anyone?");
    ASSERT_TRUE(waitFor([&] { return lines(bren->channels()->getLocalChatChannel()).size() >= BrenHeard.size(); }));
    EXPECT_EQ(lines(bren->channels()->getLocalChatChannel()), BrenHeard);
}

TEST_F(ChatInTheLocalWorld, PrivateMessagesPassBetweenTheTwoCharacters)
{
    aria->act(std::make_shared<TGameActionChatChannel>(
        Type::OpenPrivateChatChannel, std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("bren"))));
    const TMessageToChatChannelIdentifier WithBren(QStringLiteral("Bren"));
    ASSERT_TRUE(waitFor([this, &WithBren] { return aria->channels()->findChannel(WithBren) != nullptr; }))
        << "the server names the partner as the character is spelt";
    EXPECT_EQ(aria->channels()->findChannel(TMessageToChatChannelIdentifier(QStringLiteral("bren"))), nullptr)
        << "the client opens no tab of its own before the answer";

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
    ASSERT_TRUE(waitFor([this] { return aria->channels()->findOpenChannelById(20)->getEntryCount() == 3; }));
    // Aria, in the channel first, was told of Bren's joining; Bren is not told of his own.
    EXPECT_EQ(lines(aria->channels()->findOpenChannelById(20)),
              (QStringList{qtTrId("chat_channel_participants").arg(QStringLiteral("Aria")),
                           QStringLiteral("Bren") + qtTrId("chat_user_entered_channel"),
                           QStringLiteral("Aria: A round for all!")}));
    EXPECT_EQ(lines(bren->channels()->findOpenChannelById(20)).last(), QStringLiteral("Aria: A round for all!"));
    EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: told Aria that Bren joined channel 20")))
        << WorldLines.join('\n').toStdString();

    // Leaving closes Bren's tab and ends what reaches him; Aria is told he left.
    bren->act(std::make_shared<TGameActionChatChannel>(Type::CloseChatChannel, pTavern));
    EXPECT_EQ(bren->channels()->findOpenChannelById(20), nullptr);
    ASSERT_TRUE(
        waitFor([&WorldLines] { return WorldLines.contains(QStringLiteral("chat: client leaves channel 20")); }));
    ASSERT_TRUE(waitFor([this] { return aria->channels()->findOpenChannelById(20)->getEntryCount() == 4; }));
    EXPECT_EQ(lines(aria->channels()->findOpenChannelById(20)).last(),
              QStringLiteral("Bren") + qtTrId("chat_user_left_channel"));
    aria->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("Last call."), 20, false));
    ASSERT_TRUE(waitFor([this] { return aria->channels()->findOpenChannelById(20)->getEntryCount() == 5; }));
    EXPECT_EQ(bren->channels()->getLocalChatChannel()->getEntryCount(), 0u);
    EXPECT_EQ(bren->channels()->getServerLogChannel()->getEntryCount(), 0u);
}

// Each character's own private channel is its own: the owner's opening brings the tab the world
// names, the owner invites, the invited joins from the channel list and the lines written there
// reach both; a line from outside reaches no one, and excluding the guest closes the channel for him.
TEST_F(ChatInTheLocalWorld, TheOwnPrivateChannelCarriesLinesBetweenItsOwnerAndThoseInvited)
{
    QStringList WorldLines;
    QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                     [&WorldLines](const QString& Line) { WorldLines << Line; });
    const auto openOwn = [](TPlayer& Player)
    {
        Player.act(std::make_shared<TGameActionChatChannel>(
            Type::OpenChatChannel,
            std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Private Chat Channel"))));
        EXPECT_TRUE(waitFor([&Player] { return Player.channels()->getOwnPrivateChannelIdentifier() != nullptr; }));
        return Player.channels()->getOwnPrivateChannelIdentifier();
    };
    const auto pAriasChannel = openOwn(*aria);
    ASSERT_NE(pAriasChannel, nullptr);
    EXPECT_EQ(pAriasChannel->getDisplayName(), QStringLiteral("Aria's Channel"));
    const uint16_t AriasId = pAriasChannel->getChannelId();
    EXPECT_TRUE(AriasId >= 10 && AriasId <= 9999) << AriasId;
    // The client opened only the tab the world named.
    const auto Tabs = aria->channels()->getChannelIdentifiers();
    ASSERT_EQ(Tabs.size(), 3u);
    EXPECT_EQ(*Tabs[2], *pAriasChannel);
    const auto pBrensChannel = openOwn(*bren);
    ASSERT_NE(pBrensChannel, nullptr);
    EXPECT_EQ(pBrensChannel->getDisplayName(), QStringLiteral("Bren's Channel"));
    EXPECT_NE(pBrensChannel->getChannelId(), AriasId);

    const auto ariasLines = [this, AriasId] { return lines(aria->channels()->findOpenChannelById(AriasId)); };
    // Bren, neither in Aria's channel nor invited, writes there: it reaches no one.
    bren->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("Let me in!"), AriasId, false));
    aria->act(std::make_shared<TGameActionInvitePlayerToChatChannel>(AriasId, QStringLiteral("bren")));
    ASSERT_TRUE(waitFor([&] { return ariasLines().size() == 2; })) << ariasLines().join('\n').toStdString();
    EXPECT_EQ(ariasLines(), (QStringList{qtTrId("chat_channel_participants").arg(QStringLiteral("Aria")),
                                         QStringLiteral("Bren has been invited.")}));
    ASSERT_TRUE(waitFor([this] { return bren->channels()->getServerLogChannel()->getEntryCount() == 1; }));
    EXPECT_EQ(lines(bren->channels()->getServerLogChannel()),
              QStringList{QStringLiteral("Aria invites you to Aria's Channel.")});

    // The invitation stands in Bren's channel list; joining opens Aria's channel with both in it.
    QSignalSpy Offered(bren->session->getChatProtocolMessageHandler().get(),
                       &TChatProtocolMessageHandler::currentlyAvailableChannels);
    bren->act(std::make_shared<TGameActionSimple>(Type::GetChatChannelList));
    ASSERT_TRUE(waitFor([&Offered] { return Offered.count() == 1; }));
    std::shared_ptr<TChatChannelIdentifierBase> pOffered;
    for (const auto& pIdentifier : Offered.at(0).at(0).value<TChatChannelIdentifierList>())
    {
        if (pIdentifier->getDisplayName() == QStringLiteral("Aria's Channel"))
        {
            pOffered = pIdentifier;
        }
    }
    ASSERT_NE(pOffered, nullptr);
    ASSERT_EQ(pOffered->getType(), EChatChannelIdentifierType::ChannelId);
    EXPECT_EQ(static_cast<const TChannelIDChatChannelIdentifier&>(*pOffered).getChannelId(), AriasId);
    bren->act(std::make_shared<TGameActionChatChannel>(Type::OpenChatChannel, pOffered));
    ASSERT_TRUE(waitFor([this, AriasId] { return bren->channels()->findOpenChannelById(AriasId) != nullptr; }));
    const auto pGuestsTab = bren->channels()->findOpenChannelById(AriasId);
    EXPECT_FALSE(pGuestsTab->isOwnChannel());
    EXPECT_EQ(lines(pGuestsTab), QStringList{qtTrId("chat_channel_participants").arg(QStringLiteral("Aria, Bren"))});

    aria->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("Welcome."), AriasId, false));
    bren->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("Thanks."), AriasId, false));
    ASSERT_TRUE(waitFor([&] { return ariasLines().size() == 5; })) << ariasLines().join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return lines(pGuestsTab).size() == 3; })) << lines(pGuestsTab).join('\n').toStdString();
    EXPECT_EQ(ariasLines().mid(2),
              (QStringList{QStringLiteral("Bren") + qtTrId("chat_user_entered_channel"),
                           QStringLiteral("Aria: Welcome."), QStringLiteral("Bren: Thanks.")}));
    EXPECT_EQ(lines(pGuestsTab).mid(1),
              (QStringList{QStringLiteral("Aria: Welcome."), QStringLiteral("Bren: Thanks.")}));
    EXPECT_EQ(aria->channels()->getLocalChatChannel()->getEntryCount(), 0u);
    EXPECT_EQ(bren->channels()->getLocalChatChannel()->getEntryCount(), 0u);

    // Excluded, Bren's tab closes and Aria's next line no longer reaches him.
    aria->act(std::make_shared<TGameActionExcludePlayerFromChatChannel>(AriasId, QStringLiteral("Bren")));
    ASSERT_TRUE(waitFor([&pGuestsTab] { return pGuestsTab->isClosed(); }));
    aria->act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("Bye."), AriasId, false));
    ASSERT_TRUE(waitFor([&] { return ariasLines().size() == 8; })) << ariasLines().join('\n').toStdString();
    EXPECT_EQ(ariasLines().mid(5),
              (QStringList{QStringLiteral("Bren has been excluded."),
                           QStringLiteral("Bren") + qtTrId("chat_user_left_channel"), QStringLiteral("Aria: Bye.")}));
    EXPECT_EQ(lines(pGuestsTab).size(), 4) << lines(pGuestsTab).join('\n').toStdString();
    EXPECT_EQ(lines(pGuestsTab).last(), qtTrId("chat_channel_closed_message"));
    // The world's output names each request by what it asks.
    EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: client invites bren into channel %1").arg(AriasId)))
        << WorldLines.join('\n').toStdString();
    EXPECT_TRUE(WorldLines.contains(QStringLiteral("chat: client excludes Bren from channel %1").arg(AriasId)));
    EXPECT_TRUE(WorldLines.filter(QStringLiteral("client message")).isEmpty()) << WorldLines.join('\n').toStdString();
}

// The real game client in a shown main window on the local world: the chat window's buttons, as
// the player clicks them, follow the current tab's channel and act on it.
class ChatWindowInTheLocalWorld : public ::testing::Test
{
protected:
    void enterWorld(uint8_t WorldType)
    {
        norva::test::requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        // The dialogs' tooltips, which the program registers before its first QML file.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        localWorld.world.worldType = WorldType;
        ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost));
        localWorld.prepareInstallation(parts.installation);
        ASSERT_TRUE(norva::test::TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient();
        ASSERT_TRUE(norva::test::TLocalWorldSignIn::startWithGameWindow(*client));
        session = localWorld.signIn(*client, QStringLiteral("127.0.0.1"));
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1));
        norva::test::TLocalWorldSignIn::driveFrames(frames, session);
        ASSERT_TRUE(norva::test::TLocalWorldSignIn::waitForPlayerCreature(*session));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return client->getGameWindowController()->getGameWindowState() == "INGAME"; }, 15000));
    }

    void TearDown() override
    {
        frames.stop();
        if (client)
        {
            client->setCurrentGameSession(nullptr);
        }
        session.reset();
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQuickItem* item(const QString& Name) const
    {
        return norva::test::findItem(client->getGameWindowController()->getGameWindowRoot(), Name);
    }

    // The current tab's view, as the chat window shows it.
    norva::chat::TChatChannelController* mainView() const
    {
        QQuickItem* pChat = item(QStringLiteral("chat"));
        return pChat ? qobject_cast<norva::chat::TChatChannelController*>(
                           pChat->property("chatChannelModel").value<QObject*>())
                     : nullptr;
    }

    // Clicks the item's middle once it is laid out and shown.
    bool click(QQuickItem* pItem, Qt::MouseButton Button = Qt::LeftButton)
    {
        if (!pItem || !norva::test::waitWithEvents([pItem] { return pItem->isVisible() && pItem->width() > 0; }, 10000))
        {
            return false;
        }
        QTest::mouseClick(&window, Button, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        return true;
    }

    bool clickTab(const QString& Caption)
    {
        QQuickItem* pTab = nullptr;
        norva::test::waitWithEvents(
            [&]
            {
                const QList<QQuickItem*> Tabs =
                    norva::test::findItems(item(QStringLiteral("chatTabRow")), QStringLiteral("chatTab"));
                for (QQuickItem* pCandidate : Tabs)
                {
                    pTab = pCandidate->property("caption").toString() == Caption ? pCandidate : pTab;
                }
                return pTab != nullptr;
            },
            10000);
        return click(pTab);
    }

    // The texts of the shown context menu's entries, top to bottom; clicks the one that reads Text
    // when it is given.
    QStringList menuEntries(const QString& Text = QString())
    {
        const auto pMenu = norva::gamewindow::TContextMenuController::getSharedInstance();
        QList<QQuickItem*> Rows;
        norva::test::waitWithEvents(
            [&]
            {
                Rows.clear();
                if (pMenu && pMenu->isShown())
                {
                    Rows = norva::test::findItems(pMenu->getMenuItem(), QStringLiteral("contextMenuEntry"));
                }
                for (QQuickItem* pRow : Rows)
                {
                    if (!pRow->isVisible() || pRow->width() <= 0)
                    {
                        return false;
                    }
                }
                return !Rows.isEmpty();
            },
            10000);
        std::sort(Rows.begin(), Rows.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
        QStringList Texts;
        for (QQuickItem* pRow : Rows)
        {
            const auto* pEntry =
                qobject_cast<norva::contracts::TContextMenuEntryItem*>(pRow->property("entry").value<QObject*>());
            Texts << (pEntry ? pEntry->getText() : QString());
            if (pEntry && !Text.isEmpty() && pEntry->getText() == Text)
            {
                click(pRow);
            }
        }
        return Texts;
    }

    // The item of that name once it is shown, in the game window or among the dialogs above it.
    QQuickItem* shownItem(const QString& Name)
    {
        QQuickItem* pFound = nullptr;
        norva::test::waitWithEvents(
            [&]
            {
                pFound = item(Name);
                pFound = pFound ? pFound : norva::test::findItem(window.contentItem(), Name);
                return pFound != nullptr && pFound->isVisible() && pFound->width() > 0;
            },
            10000);
        return pFound;
    }

    // Whether the mark came and went again, watched through every change of its visibility so
    // that a short flash is never missed between two looks.
    static bool flashes(QQuickItem* pMark, const std::function<void()>& Trigger)
    {
        if (pMark == nullptr || pMark->isVisible())
        {
            return false;
        }
        QList<bool> Seen;
        const QMetaObject::Connection Watch =
            QObject::connect(pMark, &QQuickItem::visibleChanged, [&] { Seen << pMark->isVisible(); });
        Trigger();
        const bool Flashed = norva::test::waitWithEvents([&] { return Seen == QList<bool>{true, false}; }, 10000);
        QObject::disconnect(Watch);
        return Flashed;
    }

    void routeGameAction(const std::shared_ptr<IGameAction>& pAction)
    {
        session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pAction);
    }

    std::vector<QByteArray> clientMessages(uint8_t Opcode)
    {
        std::vector<QByteArray> Found;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            if (static_cast<uint8_t>(Message.at(0)) == Opcode)
            {
                Found.push_back(Message);
            }
        }
        return Found;
    }

    // Resizes the window and waits until its scene has the new size and has settled.
    bool resizeTo(const QSize& Size)
    {
        const bool Resized = norva::test::TLocalWorldSignIn::resizeMainWindow(window, parts.placeholder, Size);
        norva::test::TDialogTestWindow::settle();
        return Resized;
    }

    // Whether the tab row draws the current tab (a tab that the row's view cuts is not drawn).
    bool currentTabDrawn() const
    {
        for (QQuickItem* pTab : norva::test::findItems(item(QStringLiteral("chatTabRow")), QStringLiteral("chatTab")))
        {
            if (pTab->property("highlight").toInt() == norva::chat::TabHighlightCurrent)
            {
                return pTab->opacity() > 0;
            }
        }
        return false;
    }

    // The width the caption of the tab of that name takes unshortened.
    qreal captionWidth(const QString& Caption) const
    {
        for (QQuickItem* pTab : norva::test::findItems(item(QStringLiteral("chatTabRow")), QStringLiteral("chatTab")))
        {
            for (QQuickItem* pText : pTab->childItems())
            {
                if (pTab->property("caption").toString() == Caption && pText->property("text").toString() == Caption)
                {
                    return pText->implicitWidth();
                }
            }
        }
        return 0;
    }

    void openTavern()
    {
        session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<TGameActionChatChannel>(
                Type::OpenChatChannel,
                std::make_shared<TChannelIDChatChannelIdentifier>(20, QStringLiteral("Tavern"))));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return session->getChatChannelStorage()->findOpenChannelById(20) != nullptr; }, 10000));
    }

    norva::test::TEnglishTexts texts;
    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    QTimer frames;
};

TEST_F(ChatWindowInTheLocalWorld, TheButtonsFollowTheCurrentTabAndActOnItsChannel)
{
    enterWorld(0);
    QQuickItem* pServerLog = item(QStringLiteral("chatServerLogButton"));
    QQuickItem* pClose = item(QStringLiteral("chatCloseChannelButton"));
    QQuickItem* pVolume = item(QStringLiteral("chatSpeechVolumeButton"));
    ASSERT_TRUE(pServerLog && pClose && pVolume);
    ASSERT_NE(mainView(), nullptr);

    // The local chat takes lines said aloud; it can be neither closed nor given the server's messages.
    EXPECT_FALSE(pServerLog->isEnabled());
    EXPECT_FALSE(pClose->isEnabled());
    EXPECT_TRUE(pVolume->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("chatTracerOptionsButton"))->isVisible()) << "not a world with location search";
    EXPECT_EQ(pVolume->property("text").toString(), qtTrId("chat_speech_volume_say"));

    // The volume button chooses how loud the next line goes; sending sets it back to saying.
    ASSERT_TRUE(click(pVolume));
    EXPECT_EQ(pVolume->property("text").toString(), qtTrId("chat_speech_volume_yell"));
    item(QStringLiteral("chatInput"))->forceActiveFocus();
    norva::test::typeText(&window, QStringLiteral("over here"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return !clientMessages(norva::test::clientopcodes::Talk).empty(); }, 10000));
    uint8_t Mode = 0;
    EXPECT_EQ(
        norva::test::TLocalWorldSpells::readTalkText(clientMessages(norva::test::clientopcodes::Talk).back(), &Mode),
        QStringLiteral("over here"));
    EXPECT_EQ(Mode, norva::test::ModeYell);
    EXPECT_EQ(pVolume->property("text").toString(), qtTrId("chat_speech_volume_say"));

    // On a channel's tab: lines go to the channel, which may be closed and given the server's messages.
    openTavern();
    ASSERT_TRUE(clickTab(QStringLiteral("Tavern")));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return mainView()->getChannelName() == "Tavern"; }, 10000));
    EXPECT_TRUE(pServerLog->isEnabled());
    EXPECT_TRUE(pClose->isEnabled());
    EXPECT_FALSE(pVolume->isEnabled());
    EXPECT_FALSE(pServerLog->property("subscribed").toBool());

    const auto pTavern = session->getChatChannelStorage()->findOpenChannelById(20);
    ASSERT_TRUE(click(pServerLog));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pTavern->receivesServerLog(); }, 10000));
    EXPECT_TRUE(pServerLog->property("subscribed").toBool());
    EXPECT_TRUE(pServerLog->property("checked").toBool()) << "the button shows the channel's subscription";
    ASSERT_TRUE(click(pServerLog));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pTavern->receivesServerLog(); }, 10000));
    EXPECT_FALSE(pServerLog->property("checked").toBool());

    // Close leaves the channel at the server; the local chat is current again.
    ASSERT_TRUE(click(pClose));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return !clientMessages(norva::test::clientopcodes::LeaveChannel).empty(); }, 10000));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return session->getChatChannelStorage()->findOpenChannelById(20) == nullptr; }, 10000));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return mainView()->getChannelName() != "Tavern"; }, 10000));
    EXPECT_FALSE(pClose->isEnabled());
    EXPECT_TRUE(pVolume->isEnabled());

    // An ignored speaker's line marks the ignore-list button for a moment: the player ignores
    // their own name, and their next line comes back from the server and is kept back.
    const QString Own = norva::test::TLocalWorldAccount::testCharacterName();
    routeGameAction(std::make_shared<TGameActionIgnoreName>(Own));
    EXPECT_TRUE(flashes(item(QStringLiteral("chatIgnoreListFlash")),
                        [&]
                        {
                            item(QStringLiteral("chatInput"))->forceActiveFocus();
                            norva::test::typeText(&window, QStringLiteral("psst"));
                            QTest::keyClick(&window, Qt::Key_Return);
                        }));
    const QStringList Said = lines(session->getChatChannelStorage()->getLocalChatChannel());
    EXPECT_TRUE(Said.contains(Own + ": OVER HERE")) << Said.join(" | ").toStdString();
    EXPECT_FALSE(Said.contains(Own + ": psst"));

    // "Channels" asks the server for its list and offers it, the help channel among it.
    ASSERT_TRUE(click(item(QStringLiteral("chatChannelListButton"))));
    ASSERT_NE(shownItem(QStringLiteral("channelList")), nullptr);
    QStringList Offered;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            Offered.clear();
            for (QQuickItem* pRow :
                 norva::test::findItems(shownItem(QStringLiteral("channelList")), QStringLiteral("channelRow")))
            {
                Offered << pRow->property("text").toString();
            }
            return Offered.contains(QStringLiteral("Help"));
        },
        10000))
        << Offered.join(", ").toStdString();
    EXPECT_EQ(clientMessages(norva::test::clientopcodes::GetChannels).size(), 1u);
    ASSERT_TRUE(click(shownItem(QStringLiteral("cancelButton"))));

    // "Ignore list" opens the lists in use.
    ASSERT_TRUE(click(item(QStringLiteral("chatIgnoreListButton"))));
    QQuickItem* pRows = shownItem(QStringLiteral("blacklistRows"));
    ASSERT_NE(pRows, nullptr);
    QStringList Ignored;
    for (QQuickItem* pField : norva::test::findItems(pRows, QStringLiteral("nameField")))
    {
        Ignored << pField->property("text").toString();
    }
    EXPECT_EQ(Ignored, QStringList{Own});
}

// In the smallest window the tab row scrolls: its arrows may hide the current tab, and the row
// then shows only tabs whose channel a typed line does not go to. Typing brings the current tab
// back into sight.
TEST_F(ChatWindowInTheLocalWorld, TypingShowsTheTabOfTheChannelTheLineGoesTo)
{
    enterWorld(0);
    window.resize(800, 600);
    openTavern();
    QQuickItem* pStrip = item(QStringLiteral("chatTabs"));
    QQuickItem* pLeft = item(QStringLiteral("chatTabsLeftButton"));
    ASSERT_TRUE(pStrip && pLeft);
    auto* pTabs = qobject_cast<norva::chat::TChatChannelTabController*>(pStrip->property("tabModel").value<QObject*>());
    ASSERT_NE(pTabs, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pStrip->property("scrolls").toBool(); }, 10000))
        << "the tabs fit into the row at 800x600";
    pTabs->onMakeChannelWithRowIdCurrent(pTabs->rowCount() - 1);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return currentTabDrawn(); }, 10000));
    for (int Click = 0; Click < 20 && currentTabDrawn(); ++Click)
    {
        ASSERT_TRUE(click(pLeft));
        norva::test::TDialogTestWindow::settle();
    }
    ASSERT_FALSE(currentTabDrawn()) << "the left arrow did not scroll the current tab away";

    item(QStringLiteral("chatInput"))->forceActiveFocus();
    norva::test::typeText(&window, QStringLiteral("hi"));
    EXPECT_TRUE(norva::test::waitWithEvents([this] { return currentTabDrawn(); }, 10000));
    EXPECT_EQ(mainView()->getChannelName(), QStringLiteral("Tavern"));
}

// The window narrowed step by step from a width where every tab fits, beside a second sidebar
// column: wherever the row scrolls it draws the current tab, the character's own channel at the
// row's end, whole between its arrows, also where the tab's caption is wider than that room.
// Widened again, every tab is drawn.
TEST_F(ChatWindowInTheLocalWorld, NarrowingTheWindowKeepsTheCurrentTabInSight)
{
    enterWorld(0);
    ASSERT_TRUE(resizeTo({1920, 1080}));
    openTavern();
    routeGameAction(std::make_shared<TGameActionChatChannel>(
        Type::OpenChatChannel,
        std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Private Chat Channel"))));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return session->getChatChannelStorage()->getOwnPrivateChannelIdentifier() != nullptr; }, 10000));
    const QString Own = session->getChatChannelStorage()->getOwnPrivateChannelIdentifier()->getDisplayName();
    ASSERT_TRUE(clickTab(Own));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return mainView()->getChannelName() == Own; }, 10000));
    QQuickItem* pStrip = item(QStringLiteral("chatTabs"));
    QQuickItem* pView = item(QStringLiteral("chatTabsView"));
    ASSERT_TRUE(pStrip && pView);
    const auto tabsDrawn = [this]
    {
        QStringList Drawn;
        for (QQuickItem* pTab : norva::test::findItems(item(QStringLiteral("chatTabRow")), QStringLiteral("chatTab")))
        {
            if (pTab->opacity() > 0)
            {
                Drawn << pTab->property("caption").toString();
            }
        }
        return Drawn;
    };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pStrip->property("scrolls").toBool(); }, 10000))
        << "the tabs do not fit into the row at 1920x1080";
    const QStringList AllTabs = tabsDrawn();
    ASSERT_EQ(AllTabs.size(), 4) << AllTabs.join(", ").toStdString();
    ASSERT_EQ(AllTabs.last(), Own);

    ASSERT_TRUE(resizeTo({1280, 800}));
    QQuickItem* pChat = item(QStringLiteral("chat"));
    const qreal OneColumn = pChat->width();
    ASSERT_TRUE(click(item(QStringLiteral("openLeftSidebarButton"))));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pChat->width() < OneColumn; }, 20000));

    int ScrollingWidths = 0;
    // Widths at which the room between the arrows is narrower than the tab with its whole caption
    // (and the tab's margins) would be.
    int NarrowerThanTheTab = 0;
    for (int Width = 1280; Width >= 800; Width -= 8)
    {
        ASSERT_TRUE(resizeTo({Width, 800}));
        if (!pStrip->property("scrolls").toBool())
        {
            continue;
        }
        ++ScrollingWidths;
        NarrowerThanTheTab += pView->width() < captionWidth(Own) + 16 ? 1 : 0;
        EXPECT_TRUE(norva::test::waitWithEvents([this] { return currentTabDrawn(); }, 10000))
            << "at " << Width << " wide the row draws " << tabsDrawn().join(", ").toStdString();
    }
    EXPECT_GT(ScrollingWidths, 0) << "the row never scrolled";
    EXPECT_GT(NarrowerThanTheTab, 0) << "the row always had room for the whole caption";

    ASSERT_TRUE(resizeTo({1920, 1080}));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return tabsDrawn() == AllTabs; }, 10000))
        << tabsDrawn().join(", ").toStdString();
}

TEST_F(ChatWindowInTheLocalWorld, TheSecondaryChatSelectorAndTheLocationSearchButtonOpenWhatTheyName)
{
    enterWorld(norva::test::TLocalWorldTracerOptions::OptionalPvpWorldType);
    openTavern();
    QQuickItem* pSelector = item(QStringLiteral("chatSecondaryChannelSelector"));
    QQuickItem* pSecondary = item(QStringLiteral("secondaryChatList"));
    ASSERT_TRUE(pSelector && pSecondary);
    EXPECT_FALSE(pSecondary->isVisible());

    // With no secondary chat, the selector's menu offers every open channel for it, by name.
    ASSERT_TRUE(click(pSelector, Qt::RightButton));
    const QString SelectTavern = qtTrId("context_select_as_secondary_chat").arg(QStringLiteral("Tavern"));
    EXPECT_EQ(menuEntries(SelectTavern),
              (QStringList{qtTrId("context_select_as_secondary_chat").arg(qtTrId("chat_channel_name_local_chat")),
                           qtTrId("context_select_as_secondary_chat").arg(qtTrId("chat_channel_name_server_log")),
                           SelectTavern}));
    // The two views share the console's width once the layout has given the new view its place.
    QQuickItem* pMain = item(QStringLiteral("chatList"));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return pSecondary->isVisible() && pSecondary->width() > 100.0 &&
                   std::abs(pSecondary->width() - pMain->width()) <= 3.0;
        },
        10000))
        << pSecondary->isVisible() << " " << pSecondary->width() << " " << pMain->width();
    EXPECT_EQ(pSelector->property("text").toString(), QStringLiteral("Tavern"));
    EXPECT_TRUE(session->getChatChannelStorage()->findOpenChannelById(20)->isShownAsSecondary());

    // Then it gives the menu of the channel shown there, which hides it again.
    ASSERT_TRUE(click(pSelector, Qt::RightButton));
    EXPECT_TRUE(menuEntries(qtTrId("context_hide_as_secondary_chat")).contains(qtTrId("context_close_chat")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pSecondary->isVisible(); }, 10000));
    EXPECT_EQ(pSelector->property("text").toString(), qtTrId("chat_secondary_chat_selector"));

    // On a world with location search the chat window opens its options.
    ASSERT_TRUE(click(item(QStringLiteral("chatTracerOptionsButton"))));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this]
        {
            QQuickItem* pDialog = item(QStringLiteral("tracerOptionsDialog"));
            if (pDialog == nullptr)
            {
                pDialog = norva::test::findItem(window.contentItem(), QStringLiteral("tracerOptionsDialog"));
            }
            return pDialog != nullptr && pDialog->isVisible();
        },
        10000));

    // A search for the character that these options kept back marks their button for a moment.
    EXPECT_TRUE(flashes(item(QStringLiteral("chatTracerOptionsFlash")), [this]
                        { routeGameAction(std::make_shared<TGameActionSimple>(Type::TracerSearchSuppressed)); }));
}

} // namespace
