#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/clientchatentryfactory.h"
#include "chat/gameactions/chatgameactionhandler.h"
#include "chat/text/textstorage.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationnpcchatkeywordgameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "shared/clockservice.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using namespace norva::input;
using norva::config::EClientOption;
namespace Type = norva::input::GameActionType;
namespace pb = norva::protobuf::protocol;

// Writes down every client message the handler sends, one line each.
class TSentMessages
{
public:
    explicit TSentMessages(TChatGameActionHandler& Handler)
    {
        using H = TChatGameActionHandler;
        QObject::connect(&Handler, &H::sendGetChanneList, [this](const auto&) { add("GetChannels"); });
        QObject::connect(&Handler, &H::sendJoinChannel,
                         [this](const auto& M) { add(QStringLiteral("JoinChannel %1").arg(M.channel_id())); });
        QObject::connect(&Handler, &H::sendLeaveChannel,
                         [this](const auto& M) { add(QStringLiteral("LeaveChannel %1").arg(M.channel_id())); });
        QObject::connect(&Handler, &H::sendOpenChannel, [this](const auto&) { add("OpenChannel"); });
        QObject::connect(&Handler, &H::sendPrivateChannel, [this](const auto& M)
                         { add(QStringLiteral("PrivateChannel %1").arg(QString::fromStdString(M.character_name()))); });
        QObject::connect(&Handler, &H::sendCloseNPCChannel, [this](const auto&) { add("CloseNPCChannel"); });
        QObject::connect(&Handler, &H::sendInviteToChannel, [this](const auto& M) {
            add(QStringLiteral("Invite %1 %2").arg(QString::fromStdString(M.character_name())).arg(M.channel_id()));
        });
        QObject::connect(&Handler, &H::sendExcludeFromChannel, [this](const auto& M) {
            add(QStringLiteral("Exclude %1 %2").arg(QString::fromStdString(M.character_name())).arg(M.channel_id()));
        });
        QObject::connect(&Handler, &H::sendGuildMessage, [this](const auto&) { add("GuildMessage"); });
        QObject::connect(&Handler, &H::sendSubscribeToUpdatesMessage, [this](const auto& M) {
            add(QStringLiteral("Subscribe %1 %2").arg(M.subscribe()).arg(int(M.subscription())));
        });
        QObject::connect(&Handler, &H::sendTalkMessage, [this](const pb::GameclientMessageTalk& M) {
            QString Line = QStringLiteral("Talk %1").arg(int(M.mode()));
            if (M.has_channel_id())
            {
                Line += QStringLiteral(" channel %1").arg(M.channel_id());
            }
            if (M.has_recipient())
            {
                Line += QStringLiteral(" to %1").arg(QString::fromStdString(M.recipient()));
            }
            add(Line + QStringLiteral(": ") + QString::fromStdString(M.text()));
        });
    }

    QStringList take()
    {
        QStringList Taken = m_Lines;
        m_Lines.clear();
        return Taken;
    }

private:
    void add(const QString& Line) { m_Lines << Line; }

    QStringList m_Lines;
};

class ChatRequests : public ::testing::Test
{
protected:
    void act(std::shared_ptr<IGameAction> pAction) { Handler.handleGameAction(std::move(pAction)); }
    void channelAction(int32_t ActionType, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    {
        act(std::make_shared<TGameActionChatChannel>(ActionType, std::move(pIdentifier)));
    }

    std::shared_ptr<::shared::IClockService> Clock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<TTextStorage> Texts = std::make_shared<TTextStorage>(Clock);
    std::shared_ptr<TChatChannelStorage> Channels =
        std::make_shared<TChatChannelStorage>(100, std::make_shared<TClientChatEntryFactory>(Clock));
    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    TChatGameActionHandler Handler{Channels, Texts, Options, Clock};
    TSentMessages Sent{Handler};
};

TEST_F(ChatRequests, OpeningAndClosingChannelsAsksTheServerByTheChannelsKind)
{
    const auto pTracking = std::make_shared<TCharacterTrackingChannelIdentifier>();
    const auto pNpc = std::make_shared<TNpcChatChannelIdentifier>();
    const auto pPrivate = std::make_shared<TChannelIDChatChannelIdentifier>(44, QStringLiteral("Ann's Channel"));
    const auto pAds = std::make_shared<TChannelIDChatChannelIdentifier>(5, QStringLiteral("Advertising"));

    act(std::make_shared<TGameActionSimple>(Type::GetChatChannelList));
    channelAction(Type::OpenChatChannel, std::make_shared<TChannelIDChatChannelIdentifier>(20, QStringLiteral("Trade")));
    channelAction(Type::OpenPrivateChatChannel, std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Ann")));
    channelAction(Type::OpenChatChannel, std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Mine")));
    channelAction(Type::OpenChatChannel, pTracking);
    channelAction(Type::OpenChatChannel, pTracking);
    channelAction(Type::OpenChatChannel, pNpc);
    EXPECT_EQ(Sent.take(), (QStringList{QStringLiteral("GetChannels"), QStringLiteral("JoinChannel 20"),
                                        QStringLiteral("PrivateChannel Ann"), QStringLiteral("OpenChannel"),
                                        QStringLiteral("Subscribe 1 0")}));
    EXPECT_EQ(Channels->findOpenChannelById(20), nullptr) << "a numbered channel opens when the server answers";
    EXPECT_NE(Channels->getCharacterTrackingChannel(), nullptr);
    EXPECT_NE(Channels->findChannel(*pNpc), nullptr);

    Channels->openChannel(pPrivate);
    Channels->closeChannelById(44);
    Channels->openChannel(pAds);
    channelAction(Type::CloseChatChannel, pNpc);
    channelAction(Type::CloseChatChannel, std::make_shared<TLocalChatChannelIdentifier>());
    channelAction(Type::CloseChatChannel, pPrivate);
    channelAction(Type::CloseChatChannel, std::make_shared<TChannelIDChatChannelIdentifier>(45, QStringLiteral("Gone")));
    channelAction(Type::CloseChatChannel, pAds);
    channelAction(Type::CloseChatChannel, pTracking);
    EXPECT_EQ(Sent.take(), (QStringList{QStringLiteral("CloseNPCChannel"), QStringLiteral("LeaveChannel 5"),
                                        QStringLiteral("Subscribe 0 0")}));
    EXPECT_EQ(Channels->getChannelCount(), 2) << "every tab but the fixed ones is gone";
    EXPECT_EQ(Channels->getCharacterTrackingChannel(), nullptr);

    act(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(44, QStringLiteral("Bob")));
    act(std::make_shared<TGameActionExcludePlayerFromChatChannel>(44, QStringLiteral("Cid")));
    act(std::make_shared<TGameActionSimple>(Type::GetGuildMessage));
    EXPECT_EQ(Sent.take(), (QStringList{QStringLiteral("Invite Bob 44"), QStringLiteral("Exclude Cid 44"),
                                        QStringLiteral("GuildMessage")}));
}

TEST_F(ChatRequests, TalkGoesOutWithItsModeAndEchoesWhatTheServerWillNotSendBack)
{
    act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hush"), 0));
    act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hello"), 1));
    act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hey"), 2));
    EXPECT_THROW(act(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("cast"), 4)),
                 std::runtime_error);
    act(std::make_shared<TGameActionSendChatMessage>(Type::SendBroadcastChatMessage, QStringLiteral("all")));
    act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("wts"), 20, false));
    act(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("rules"), 20, true));
    Channels->openPrivateConversation(QStringLiteral("Ann"));
    act(std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("hi Ann"), QStringLiteral("Ann"),
                                                                   QStringLiteral("Hero"), 42, 0));
    act(std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("hi Bob"), QStringLiteral("Bob"),
                                                                   QStringLiteral("Hero"), 42, 0));
    act(std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("help"), QStringLiteral("Gm"),
                                                                   QStringLiteral("Hero"), 42, 1));
    act(std::make_shared<TGameActionSendChatMessageToNpc>(QStringLiteral("trade"), QStringLiteral("Hero"), 42));
    EXPECT_EQ(Sent.take(),
              (QStringList{QStringLiteral("Talk 2: hush"), QStringLiteral("Talk 1: hello"), QStringLiteral("Talk 3: hey"),
                           QStringLiteral("Talk 13: all"), QStringLiteral("Talk 7 channel 20: wts"),
                           QStringLiteral("Talk 14 channel 20: rules"), QStringLiteral("Talk 5 to Ann: hi Ann"),
                           QStringLiteral("Talk 5 to Bob: hi Bob"), QStringLiteral("Talk 16 to Gm: help"),
                           QStringLiteral("Talk 12: trade")}));

    const auto pAnn = Channels->findChannel(TMessageToChatChannelIdentifier(QStringLiteral("Ann")));
    ASSERT_EQ(pAnn->getEntryCount(), 1u);
    EXPECT_EQ(pAnn->getEntry(0).speakerName, QStringLiteral("Hero"));
    EXPECT_EQ(pAnn->getEntry(0).speakerLevel, 42);
    const auto pLocal = Channels->getLocalChatChannel();
    ASSERT_EQ(pLocal->getEntryCount(), 2u);
    EXPECT_EQ(pLocal->getEntry(0).text, QStringLiteral("hi Bob"));
    EXPECT_EQ(pLocal->getEntry(1).text, QStringLiteral("help"));
    const auto pNpc = Channels->findChannel(TNpcChatChannelIdentifier());
    ASSERT_NE(pNpc, nullptr);
    EXPECT_EQ(pNpc->getEntry(0).text, QStringLiteral("trade"));
    EXPECT_EQ(pNpc->getEntry(0).speakerLevel, 42);
}

TEST_F(ChatRequests, MapTextsFollowTheMessagesOptionAndTheConsoleAlwaysWrites)
{
    const QColor Colour(240, 240, 240);
    Options->setBoolOption(EClientOption::gameWindowShowMessages, false);
    act(std::make_shared<TGameActionSetStatusLine>(QStringLiteral("status"), Colour));
    act(std::make_shared<TGameActionAddTextMessage>(Type::AddTextMessageToMapWindow, QStringLiteral("map"), Colour));
    act(std::make_shared<TGameActionAddTextMessage>(Type::AddTextMessageToConsole, QStringLiteral("console"), Colour));
    EXPECT_FALSE(Texts->isStatusTextVisible());
    EXPECT_FALSE(Texts->isMessageVisible());
    EXPECT_EQ(Channels->getServerLogChannel()->getEntryCount(), 1u);

    Options->setBoolOption(EClientOption::gameWindowShowMessages, true);
    act(std::make_shared<TGameActionSetStatusLine>(QStringLiteral("status"), Colour));
    act(std::make_shared<TGameActionAddTextMessage>(Type::AddTextMessageToMapWindow, QStringLiteral("map"), Colour));
    EXPECT_TRUE(Texts->isStatusTextVisible());
    EXPECT_EQ(Texts->getMessageText(), QStringLiteral("map"));
    act(std::make_shared<TGameActionSimple>(Type::ClearOldestMessageFromMapwindow));
    EXPECT_FALSE(Texts->isMessageVisible());

    act(std::make_shared<TGameActionSimple>(Type::HideJoinAndLeaveMessages));
    EXPECT_FALSE(Options->getBoolOption(EClientOption::consoleShowJoinLeaveMessages));
    act(std::make_shared<TGameActionSimple>(Type::ShowJoinAndLeaveMessages));
    EXPECT_TRUE(Options->getBoolOption(EClientOption::consoleShowJoinLeaveMessages));
}

TEST_F(ChatRequests, TutorialMarkersNeedAKeywordContextWithoutTarget)
{
    Channels->addNpcText(QDateTime::currentDateTime(), Qt::cyan, QStringLiteral("Ask me for a {trade}."),
                         QStringLiteral("Trader"));
    const auto pNpc = Channels->findChannel(TNpcChatChannelIdentifier());
    const auto pKeyword = std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade"));
    act(std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TObjectCreatureGameActionContext>(7),
                                                          nullptr, 3));
    act(std::make_shared<TGameActionAddGUITutorialMarker>(pKeyword, pKeyword, 3));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
    act(std::make_shared<TGameActionAddGUITutorialMarker>(pKeyword, nullptr, 3));
    ASSERT_NE(pNpc->getTutorialMarker(), nullptr);
    EXPECT_EQ(pNpc->getTutorialMarker()->markerId, 3);
    act(std::make_shared<TGameActionSimple>(Type::RemoveAllTutorialMarkers));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
}

} // namespace
