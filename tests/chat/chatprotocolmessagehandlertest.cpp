#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemode.h"
#include "chat/clientchatentryfactory.h"
#include "chat/text/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "effects/effectstorage.h"
#include "shared/clockservice.h"
#include "shared/norvaurltools.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using norva::config::EClientOption;
namespace pb = norva::protobuf::protocol;

QStringList texts(const std::shared_ptr<TChatChannel>& pChannel)
{
    QStringList Texts;
    for (TChatEntryID Id = pChannel ? pChannel->getFirstEntryId() : 0; pChannel && Id < pChannel->getAfterLastEntryId();
         ++Id)
    {
        Texts << pChannel->getEntry(Id).text;
    }
    return Texts;
}

// The storages of one session and the handler over them.
struct TChatWorld
{
    TChatWorld()
    {
        Channels->openServerChannel(20, QStringLiteral("Trade"), false, {}, {}, QDateTime::currentDateTime());
    }

    static pb::GameserverMessageTalk talk(EChatmessageMode Mode, const QString& Text, const QString& Speaker,
                                          uint32_t ChannelId = 0)
    {
        pb::GameserverMessageTalk Message;
        Message.set_statement_id(5);
        Message.set_speaker_name(Speaker.toStdString());
        Message.set_speaker_level(30);
        Message.set_mode(pb::CHATMESSAGE_MODE(int(Mode)));
        Message.mutable_position()->set_x(100);
        Message.mutable_position()->set_y(100);
        Message.mutable_position()->set_z(7);
        Message.set_channel_id(ChannelId);
        Message.set_text(Text.toStdString());
        return Message;
    }

    static pb::GameserverMessageMessage message(EChatmessageMode Mode, const QString& Text, int Value = 0,
                                                int SecondValue = 0, uint32_t ChannelId = 0)
    {
        pb::GameserverMessageMessage Message;
        Message.set_mode(pb::CHATMESSAGE_MODE(int(Mode)));
        Message.mutable_position()->set_x(100);
        Message.mutable_position()->set_y(100);
        Message.mutable_position()->set_z(7);
        Message.set_primary_value(Value);
        Message.set_primary_colour(180);
        Message.set_secondary_value(SecondValue);
        Message.set_secondary_colour(30);
        Message.set_channel_id(ChannelId);
        Message.set_text(Text.toStdString());
        return Message;
    }

    std::shared_ptr<TChatChannel> npcChannel() const { return Channels->findChannel(TNpcChatChannelIdentifier()); }
    uint32_t npcChannelEntryCount() const { return npcChannel() ? npcChannel()->getEntryCount() : 0; }

    // The handler hears of option changes once per event-loop turn.
    void setOption(EClientOption Option, bool Value)
    {
        QSignalSpy Changed(Options.get(), &norva::config::TClientOptions::chatProtocolMessageHandlerOptionsChanged);
        Options->setBoolOption(Option, Value);
        ASSERT_TRUE(Changed.wait(20000));
    }

    std::shared_ptr<::shared::IClockService> Clock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<norva::effects::TEffectStorage> Effects = std::make_shared<norva::effects::TEffectStorage>(100);
    std::shared_ptr<TTextStorage> Texts = std::make_shared<TTextStorage>(Clock);
    std::shared_ptr<TChatChannelStorage> Channels =
        std::make_shared<TChatChannelStorage>(100, std::make_shared<TClientChatEntryFactory>(Clock));
    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::creatures::TCreature> Player = []()
    {
        auto pPlayer = std::make_shared<norva::creatures::TCreature>();
        pPlayer->setName(QStringLiteral("Hero"));
        return pPlayer;
    }();
    TChatProtocolMessageHandler Handler{
        Effects, Texts, Channels, nullptr, Clock, Options, std::make_shared<norva::shared::TNorvaUrlTools>(), Player};
};

class ChatProtocol : public ::testing::Test, public TChatWorld
{
};

struct TalkRoute
{
    EChatmessageMode Mode;
    QStringList Local, ServerLog, Trade, Npc;
    // The speech bubble's one line, or empty for none.
    QString Bubble;
    bool PrivateMessage, Message, NpcBubble;
};

TEST_F(ChatProtocol, TalkModesGoToTheirChannelsAndOntoTheMap)
{
    const QString Hi = QStringLiteral("hi there");
    const QString Hello = QStringLiteral("Hello");
    const std::vector<TalkRoute> Routes = {
        {EChatmessageMode::Say, {Hi}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::Whisper, {Hi}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::Yell, {Hi.toUpper()}, {}, {}, {}, Hi.toUpper(), false, false, false},
        {EChatmessageMode::Spell, {Hi}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::BarkLow, {}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::BarkLoud, {}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::Potion, {}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::BarkLogged, {Hi}, {}, {}, {}, Hi, false, false, false},
        {EChatmessageMode::PrivateFrom, {Hi}, {}, {}, {}, {}, true, false, false},
        {EChatmessageMode::Channel, {}, {}, {Hi}, {}, {}, false, false, false},
        {EChatmessageMode::ChannelHighlight, {}, {}, {Hi}, {}, {}, false, false, false},
        {EChatmessageMode::GamemasterChannel, {}, {}, {Hi}, {}, {}, false, false, false},
        {EChatmessageMode::GamemasterBroadcast, {}, {Hi}, {}, {}, {}, false, true, false},
        {EChatmessageMode::GamemasterPrivateFrom, {}, {Hi}, {}, {}, {}, false, true, false},
        {EChatmessageMode::Game, {}, {Hi}, {}, {}, {}, false, true, false},
        {EChatmessageMode::NpcFromStartBlock, {}, {}, {}, {Hello}, {}, false, false, true},
        {EChatmessageMode::NpcFrom, {}, {}, {}, {Hello}, {}, false, false, false},
        {EChatmessageMode::Login, {}, {}, {}, {}, {}, false, false, false},
        {EChatmessageMode::Look, {}, {}, {}, {}, {}, false, false, false},
    };
    for (const TalkRoute& Route : Routes)
    {
        SCOPED_TRACE(int(Route.Mode));
        TChatWorld Fresh;
        const bool Npc = Route.Mode == EChatmessageMode::NpcFrom || Route.Mode == EChatmessageMode::NpcFromStartBlock;
        Fresh.Handler.handleTalkMessage(
            talk(Route.Mode, Npc ? Hello : Hi, Npc ? QStringLiteral("Trader") : QStringLiteral("Ann"), 20));
        EXPECT_EQ(texts(Fresh.Channels->getLocalChatChannel()), Route.Local);
        EXPECT_EQ(texts(Fresh.Channels->getServerLogChannel()), Route.ServerLog);
        EXPECT_EQ(texts(Fresh.Channels->findOpenChannelById(20)), Route.Trade);
        EXPECT_EQ(texts(Fresh.npcChannel()), Route.Npc);
        if (Route.Bubble.isEmpty())
        {
            EXPECT_FALSE(Fresh.Texts->hasSpeechBubbles());
        }
        else
        {
            ASSERT_EQ(Fresh.Texts->getSpeechBubbleCount(), 1);
            EXPECT_EQ(Fresh.Texts->getSpeechBubble(0)->getLines().front().text, Route.Bubble);
            EXPECT_EQ(Fresh.Texts->getSpeechBubble(0)->getPosition().getX(), 100);
        }
        EXPECT_EQ(Fresh.Texts->isPrivateMessageVisible(), Route.PrivateMessage);
        EXPECT_EQ(Fresh.Texts->isMessageVisible(), Route.Message);
        EXPECT_EQ(Fresh.Texts->hasVisibleNpcBubble(), Route.NpcBubble);
    }
}

TEST_F(ChatProtocol, MapOptionsGateBubblesButNotTheChat)
{
    setOption(EClientOption::gameWindowShowOwnSpells, false);
    Handler.handleTalkMessage(talk(EChatmessageMode::Spell, QStringLiteral("velu dor"), QStringLiteral("HERO")));
    EXPECT_FALSE(Texts->hasSpeechBubbles()) << "the player's own spell, whatever the letter case";
    Handler.handleTalkMessage(talk(EChatmessageMode::Spell, QStringLiteral("odrak zap"), QStringLiteral("Ann")));
    EXPECT_EQ(Texts->getSpeechBubbleCount(), 1);

    setOption(EClientOption::gameWindowShowPotionMessages, false);
    setOption(EClientOption::gameWindowShowPrivateMessages, false);
    Handler.handleTalkMessage(talk(EChatmessageMode::Potion, QStringLiteral("Aaah"), QStringLiteral("Ann")));
    Handler.handleTalkMessage(talk(EChatmessageMode::PrivateFrom, QStringLiteral("psst"), QStringLiteral("Bob")));
    EXPECT_EQ(Texts->getSpeechBubbleCount(), 1);
    EXPECT_FALSE(Texts->isPrivateMessageVisible());

    setOption(EClientOption::gameWindowShowMessages, false);
    Handler.handleTalkMessage(talk(EChatmessageMode::Say, QStringLiteral("unseen"), QStringLiteral("Cid")));
    Handler.handleTalkMessage(talk(EChatmessageMode::BarkLogged, QStringLiteral("logged"), QStringLiteral("Cid")));
    Handler.handleMessageMessage(message(EChatmessageMode::Look, QStringLiteral("You see a sword.")));
    EXPECT_EQ(Texts->getSpeechBubbleCount(), 1);
    EXPECT_FALSE(Texts->isCentreTextVisible());
    EXPECT_EQ(texts(Channels->getLocalChatChannel()),
              (QStringList{QStringLiteral("velu dor"), QStringLiteral("odrak zap"), QStringLiteral("psst"),
                           QStringLiteral("unseen"), QStringLiteral("logged")}));
    EXPECT_EQ(texts(Channels->getServerLogChannel()), QStringList{QStringLiteral("You see a sword.")});
}

TEST_F(ChatProtocol, MessagesMakeNumbersStatusAndCentreTextsWithConsoleOptions)
{
    Handler.handleMessageMessage(message(EChatmessageMode::DamageDealed, QStringLiteral("hit"), 0, 25));
    EXPECT_EQ(Effects->getNumberOfNumericalEffects(), 1);
    Handler.handleMessageMessage(message(EChatmessageMode::Heal, QStringLiteral("healed"), 12));
    EXPECT_EQ(Effects->getNumberOfNumericalEffects(), 2);
    setOption(EClientOption::consoleShowStatusMessagesOwn, false);
    setOption(EClientOption::gameWindowShowTextualEffects, false);
    Handler.handleMessageMessage(message(EChatmessageMode::DamageReceived, QStringLiteral("ouch"), 9, 9));
    EXPECT_EQ(Effects->getNumberOfNumericalEffects(), 2);

    Handler.handleMessageMessage(message(EChatmessageMode::Failure, QStringLiteral("Sorry.")));
    EXPECT_EQ(Texts->getStatusText(), QStringLiteral("Sorry."));
    setOption(EClientOption::gameWindowShowHotkeyUsageMessages, false);
    Handler.handleMessageMessage(message(EChatmessageMode::HotkeyUse, QStringLiteral("Using a potion.")));
    EXPECT_FALSE(Texts->isCentreTextVisible());
    Handler.handleMessageMessage(message(EChatmessageMode::GameServerlog, QStringLiteral("always")));
    Handler.handleMessageMessage(message(EChatmessageMode::Guild, QStringLiteral("to a closed guild"), 0, 0, 99));
    Handler.handleMessageMessage(message(EChatmessageMode::Party, QStringLiteral("to the trade"), 0, 0, 20));
    Handler.handleMessageMessage(message(EChatmessageMode::CharacterTrackingChannel, QStringLiteral("untracked")));
    Handler.handleMessageMessage(message(EChatmessageMode::TutorialHint, QStringLiteral("ignored")));

    EXPECT_EQ(texts(Channels->getServerLogChannel()),
              (QStringList{QStringLiteral("hit"), QStringLiteral("healed"), QStringLiteral("Using a potion."),
                           QStringLiteral("always"), QStringLiteral("to a closed guild")}));
    EXPECT_EQ(texts(Channels->findOpenChannelById(20)), QStringList{QStringLiteral("to the trade")});
}

TEST_F(ChatProtocol, LootShowsPlainNamesInTheChatAndColoursOnTheMap)
{
    const QString Loot = QStringLiteral("Loot of a rat: {3031|3 gold coins}, {#ff0000|a cheese}");
    Handler.handleMessageMessage(message(EChatmessageMode::Loot, Loot));
    EXPECT_EQ(texts(Channels->getServerLogChannel()),
              QStringList{QStringLiteral("Loot of a rat: 3 gold coins, {#ff0000|a cheese}")});
    EXPECT_TRUE(Texts->isCentreTextRich());
    EXPECT_EQ(Texts->getCentreText(),
              QStringLiteral("Loot of a rat: 3 gold coins, <font color=\"#ff0000\">a cheese</font>"));

    setOption(EClientOption::consoleShowInfoMessages, false);
    Handler.handleMessageMessage(message(EChatmessageMode::Loot, QStringLiteral("hidden")));
    const auto pLoot = Channels->openChannel(std::make_shared<TLootChannelIdentifier>());
    Handler.handleMessageMessage(message(EChatmessageMode::Loot, QStringLiteral("in its tab")));
    EXPECT_EQ(texts(Channels->getServerLogChannel()).size(), 1);
    EXPECT_EQ(texts(pLoot), QStringList{QStringLiteral("in its tab")});
}

TEST_F(ChatProtocol, ChannelMessagesOpenCloseAndListChannels)
{
    QSignalSpy Available(&Handler, &TChatProtocolMessageHandler::currentlyAvailableChannels);
    pb::GameserverMessageChannels List;
    auto* pAds = List.add_channels();
    pAds->set_channel_id(5);
    pAds->set_name("Advertising");
    auto* pOwn = List.add_channels();
    pOwn->set_channel_id(0xFFFF);
    pOwn->set_name("Hero's Channel");
    Handler.handleChannelsMessage(List);
    Handler.onWorldTournamentTypeSet(norva::game::EWorldTournamentType::WorldTournamentTypeRegular);
    Handler.handleChannelsMessage(List);
    ASSERT_EQ(Available.count(), 2);
    const auto First = Available.at(0).at(0).value<TChatChannelIdentifierList>();
    ASSERT_EQ(First.size(), 4u);
    EXPECT_TRUE(*First[0] == TChannelIDChatChannelIdentifier(5, QStringLiteral("Advertising")));
    EXPECT_TRUE(*First[1] == TOwnPrivateChannelToOpenIdentifier(QStringLiteral("Hero's Channel")));
    EXPECT_EQ(First[2]->getType(), EChatChannelIdentifierType::Npc);
    EXPECT_EQ(First[3]->getType(), EChatChannelIdentifierType::Loot);
    const auto Second = Available.at(1).at(0).value<TChatChannelIdentifierList>();
    ASSERT_EQ(Second.size(), 5u);
    EXPECT_EQ(Second[4]->getType(), EChatChannelIdentifierType::CharacterTracking);

    pb::GameserverMessageOpenOwnChannel Own;
    Own.set_channel_id(44);
    Own.set_channel_name("Hero's Channel");
    Own.mutable_participants()->add_participant_names("Ann");
    Handler.handleOpenOwnChannelMessage(Own);
    const auto pOwnChannel = Channels->findOpenChannelById(44);
    ASSERT_NE(pOwnChannel, nullptr);
    EXPECT_TRUE(pOwnChannel->isOwnChannel());
    EXPECT_EQ(pOwnChannel->getEntryCount(), 1u);

    pb::GameserverMessageChannelEvent Event;
    Event.set_channel_id(44);
    Event.set_player_name("Bob");
    Event.set_event_type(pb::CHANNEL_EVENT_JOIN);
    Handler.handleChannelEventMessage(Event);
    Event.set_event_type(pb::CHANNEL_EVENT_INVITE);
    Handler.handleChannelEventMessage(Event);
    EXPECT_EQ(texts(pOwnChannel).last(), QStringLiteral("Bob") + qtTrId("chat_user_entered_channel"));
    setOption(EClientOption::consoleShowJoinLeaveMessages, false);
    Event.set_event_type(pb::CHANNEL_EVENT_LEAVE);
    Handler.handleChannelEventMessage(Event);
    EXPECT_EQ(pOwnChannel->getEntryCount(), 2u);
    Event.set_event_type(pb::CHANNEL_EVENT(7));
    EXPECT_THROW(Handler.handleChannelEventMessage(Event), std::runtime_error);

    pb::GameserverMessageCloseChannel Close;
    Close.set_channel_id(44);
    Handler.handleCloseChannelMessage(Close);
    EXPECT_TRUE(pOwnChannel->isClosed());
    pb::GameserverMessagePrivateChannel Private;
    Private.set_partner_name("Ann");
    Handler.handlePrivateChannelMessage(Private);
    Handler.handleTalkMessage(talk(EChatmessageMode::PrivateFrom, QStringLiteral("in the tab"), QStringLiteral("Ann")));
    EXPECT_EQ(texts(Channels->findChannel(TMessageToChatChannelIdentifier(QStringLiteral("Ann")))),
              QStringList{QStringLiteral("in the tab")});
}

// With the client's lists, a talk of a black-listed speaker, an ignored yell or an ignored private
// message is held back, unless the white list lets the speaker through; non-player characters,
// gamemasters and barks always get through.
TEST_F(ChatProtocol, TheListsHoldBackWhatIgnoredSpeakersSay)
{
    const auto pLists = std::make_shared<TWhiteBlacklist>(nullptr);
    pLists->addBlacklistEntry(QStringLiteral("Mallory"), false);
    pLists->addWhitelistEntry(QStringLiteral("Alice"), false);
    pLists->setIgnoreYelling(true);
    pLists->setIgnorePrivateMessages(true);
    Handler.setWhiteBlacklist(pLists);
    QSignalSpy Filtered(pLists.get(), &TWhiteBlacklist::messageFiltered);

    struct TCase
    {
        EChatmessageMode mode;
        const char* speaker;
        bool heard;
    };
    for (const TCase& Case : std::initializer_list<TCase>{
             {EChatmessageMode::Say, "Mallory", false},
             {EChatmessageMode::Say, "Bob", true},
             {EChatmessageMode::Yell, "Bob", false},
             {EChatmessageMode::Yell, "Alice", true},
             {EChatmessageMode::PrivateFrom, "Bob", false},
             {EChatmessageMode::PrivateFrom, "Alice", true},
             {EChatmessageMode::NpcFrom, "Mallory", true},
             {EChatmessageMode::BarkLogged, "Mallory", true},
         })
    {
        const int Before = int(Channels->getLocalChatChannel()->getEntryCount() + npcChannelEntryCount());
        Handler.handleTalkMessage(talk(Case.mode, QStringLiteral("line"), QString::fromLatin1(Case.speaker)));
        const int After = int(Channels->getLocalChatChannel()->getEntryCount() + npcChannelEntryCount());
        EXPECT_EQ(After - Before, Case.heard ? 1 : 0) << int(Case.mode) << " " << Case.speaker;
    }
    EXPECT_EQ(Filtered.count(), 3);

    // Without the lists every line is heard.
    Handler.setWhiteBlacklist(nullptr);
    const auto Before = Channels->getLocalChatChannel()->getEntryCount();
    Handler.handleTalkMessage(talk(EChatmessageMode::Say, QStringLiteral("line"), QStringLiteral("Mallory")));
    EXPECT_EQ(Channels->getLocalChatChannel()->getEntryCount(), Before + 1);
}

} // namespace
