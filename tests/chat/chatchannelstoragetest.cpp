#include "chat/chatchannelstorage.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatmessagemodecolor.h"
#include "chat/clientchatentryfactory.h"
#include "shared/clockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace norva::chat;

struct EqualityCase
{
    const char* Name;
    std::shared_ptr<TChatChannelIdentifierBase> Left;
    std::shared_ptr<TChatChannelIdentifierBase> Right;
    bool Equal;
};

TEST(ChatChannelIdentifier, ComparesByKindThenByNameAndNumber)
{
    const std::vector<EqualityCase> Cases = {
        {"two NPC channels", std::make_shared<TNpcChatChannelIdentifier>(),
         std::make_shared<TNpcChatChannelIdentifier>(), true},
        {"local chat and server log", std::make_shared<TLocalChatChannelIdentifier>(),
         std::make_shared<TServerLogChannelIdentifier>(), false},
        {"the help channel and channel 7 of another name", std::make_shared<THelpChannelIdentifier>(),
         std::make_shared<TChannelIDChatChannelIdentifier>(7, QStringLiteral("Helpers")), false},
        {"the help channel and channel 7 of the help name", std::make_shared<THelpChannelIdentifier>(),
         std::make_shared<TChannelIDChatChannelIdentifier>(7, qtTrId("chat_channel_name_help")), true},
        {"one name, two numbers", std::make_shared<TChannelIDChatChannelIdentifier>(10, QStringLiteral("Trade")),
         std::make_shared<TChannelIDChatChannelIdentifier>(11, QStringLiteral("Trade")), false},
        {"conversations differing in letter case",
         std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Ann")),
         std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("ann")), false},
        {"a conversation and the own channel to open of one name",
         std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Ann")),
         std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Ann")), false},
    };
    for (const EqualityCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(*Case.Left == *Case.Right, Case.Equal);
        EXPECT_EQ(*Case.Right == *Case.Left, Case.Equal);
    }
}

TEST(ChatChannelStorage, OpensReopensAndRemovesChannelsButNeverTheFixedOnes)
{
    TChatChannelStorage Storage;
    ASSERT_EQ(Storage.getChannelCount(), 2);
    EXPECT_TRUE(Storage.getServerLogChannel()->receivesServerLog());
    EXPECT_FALSE(Storage.getLocalChatChannel()->receivesServerLog());

    QSignalSpy Opened(&Storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy Reopened(&Storage, &TChatChannelStorage::chatChannelReopend);
    QSignalSpy Removed(&Storage, &TChatChannelStorage::chatChannelRemoved);
    const auto pTrade = std::make_shared<TChannelIDChatChannelIdentifier>(20, QStringLiteral("Trade"));
    const auto pChannel = Storage.openChannel(pTrade);
    pChannel->setClosed(true);
    EXPECT_EQ(Storage.findOpenChannelById(20), nullptr);
    EXPECT_EQ(Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(20, QStringLiteral("Trade"))),
              pChannel);
    EXPECT_FALSE(pChannel->isClosed());
    EXPECT_EQ(Storage.findOpenChannelById(20), pChannel);
    EXPECT_EQ(Opened.count(), 1);
    EXPECT_EQ(Reopened.count(), 1);

    Storage.removeChannel(std::make_shared<TLocalChatChannelIdentifier>());
    Storage.removeChannel(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("nobody")));
    EXPECT_EQ(Removed.count(), 0);
    Storage.removeChannel(pTrade);
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Storage.getChannelCount(), 2);
}

TEST(ChatChannelStorage, TheOwnPrivateChannelIsTheFirstOwnOneInThePrivateRange)
{
    TChatChannelStorage Storage;
    EXPECT_EQ(Storage.getOwnPrivateChannelIdentifier(), nullptr);
    Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(10000, QStringLiteral("Guild")))
        ->setOwnChannel(true);
    Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(40, QStringLiteral("Theirs")));
    EXPECT_EQ(Storage.getOwnPrivateChannelIdentifier(), nullptr);
    const auto pMine =
        Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(9999, QStringLiteral("Mine")));
    pMine->setOwnChannel(true);
    pMine->setClosed(true);
    Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(10, QStringLiteral("Later")))
        ->setOwnChannel(true);
    const auto pOwn = Storage.getOwnPrivateChannelIdentifier();
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->getChannelId(), 9999);
}

TChatEntry line(const QString& Text)
{
    return TChatEntry(QDateTime::currentDateTime(), Qt::white, Text);
}

TEST(ChatChannel, NumbersEntriesBeyondItsLimitAndAcrossAClear)
{
    TChatChannel Channel(5, std::make_shared<TLocalChatChannelIdentifier>());
    std::vector<QString> Order;
    QObject::connect(&Channel, &TChatChannel::idRangeChanged,
                     [&](TChatEntryID First, TChatEntryID AfterLast)
                     { Order.push_back(QStringLiteral("range %1-%2").arg(First).arg(AfterLast)); });
    QObject::connect(&Channel, &TChatChannel::chatEntryAdded,
                     [&](auto pIdentifier)
                     {
                         EXPECT_EQ(pIdentifier, Channel.getIdentifier());
                         Order.push_back(QStringLiteral("added"));
                     });
    for (int I = 0; I < 6; ++I)
    {
        Channel.addEntry(line(QString::number(I)));
    }
    EXPECT_EQ(Channel.getFirstEntryId(), 1u);
    EXPECT_EQ(Channel.getAfterLastEntryId(), 6u);
    EXPECT_EQ(Channel.getEntryCount(), 5u);
    EXPECT_EQ(Channel.getEntry(1).text, QStringLiteral("1"));
    EXPECT_EQ(Channel.getEntry(5).text, QStringLiteral("5"));
    EXPECT_THROW(Channel.getEntry(0), std::out_of_range);
    ASSERT_GE(Order.size(), 2u);
    EXPECT_EQ(Order[Order.size() - 2], QStringLiteral("range 1-6"));
    EXPECT_EQ(Order.back(), QStringLiteral("added"));

    Channel.removeOldestEntry();
    Channel.removeOldestEntry();
    EXPECT_EQ(Channel.getFirstEntryId(), 3u);
    Channel.clearEntries();
    EXPECT_EQ(Order.back(), QStringLiteral("range 6-6"));
    EXPECT_EQ(Channel.getEntryCount(), 0u);
    Channel.removeOldestEntry();
    Channel.addEntry(line(QStringLiteral("next")));
    EXPECT_EQ(Channel.getFirstEntryId(), 6u);
    EXPECT_EQ(Channel.getEntry(6).text, QStringLiteral("next"));
}

TEST(ChatChannel, MarksTheNewestKeywordLineUntilItIsDropped)
{
    TChatChannel Channel(3, std::make_shared<TNpcChatChannelIdentifier>());
    EXPECT_FALSE(Channel.setTutorialMarker(4, QStringLiteral("job")));

    Channel.addEntry(line(QStringLiteral("ask me about my {job}")));
    Channel.addEntry(line(QStringLiteral("a {Job} in other letters")));
    Channel.addEntry(line(QStringLiteral("my {job} again")));
    Channel.addEntry(line(QStringLiteral("nothing")));
    QSignalSpy Changed(&Channel, &TChatChannel::tutorialMarkerChanged);
    ASSERT_TRUE(Channel.setTutorialMarker(4, QStringLiteral("job")));
    ASSERT_NE(Channel.getTutorialMarker(), nullptr);
    EXPECT_EQ(Channel.getTutorialMarker()->entryId, 2u);
    EXPECT_EQ(Channel.getTutorialMarker()->markerId, 4);
    EXPECT_EQ(Changed.count(), 1);

    // No line holds the keyword: the earlier marker stays and counts.
    EXPECT_TRUE(Channel.setTutorialMarker(5, QStringLiteral("trade")));
    EXPECT_EQ(Channel.getTutorialMarker()->entryId, 2u);

    Channel.addEntry(line(QStringLiteral("one")));
    EXPECT_NE(Channel.getTutorialMarker(), nullptr);
    Changed.clear();
    Channel.removeOldestEntry();
    EXPECT_EQ(Channel.getTutorialMarker(), nullptr);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(Channel.setTutorialMarker(4, QStringLiteral("job")));

    Channel.addEntry(line(QStringLiteral("{job}")));
    ASSERT_TRUE(Channel.setTutorialMarker(1, QStringLiteral("job")));
    Channel.addEntry(line(QStringLiteral("two")));
    Channel.addEntry(line(QStringLiteral("three")));
    Channel.addEntry(line(QStringLiteral("four")));
    EXPECT_EQ(Channel.getTutorialMarker(), nullptr) << "the limit dropped the marked line";
}

// Counts the lines each channel of a storage has received since the fixture was made.
class ChatChannelStorageTargets : public ::testing::Test
{
protected:
    std::shared_ptr<TChatChannel> open(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    {
        return Storage.openChannel(std::move(pIdentifier));
    }

    // The texts of a channel's held lines, oldest first.
    static QStringList texts(const std::shared_ptr<TChatChannel>& pChannel)
    {
        QStringList Texts;
        if (pChannel)
        {
            for (TChatEntryID Id = pChannel->getFirstEntryId(); Id < pChannel->getAfterLastEntryId(); ++Id)
            {
                Texts << pChannel->getEntry(Id).text;
            }
        }
        return Texts;
    }

    const QDateTime Now = QDateTime::currentDateTime();
    TChatChannelStorage Storage{5,
                                std::make_shared<TClientChatEntryFactory>(std::make_shared<::shared::TClockService>())};
};

TEST_F(ChatChannelStorageTargets, ChannelLinesOfAClosedChannelGoToTheServerLogOrNowhere)
{
    const auto pTrade = open(std::make_shared<TChannelIDChatChannelIdentifier>(20, QStringLiteral("Trade")));
    const auto pSubscriber = open(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Ann")));
    pSubscriber->setServerLogSubscription(true);

    Storage.addChannelText(Now, Qt::white, 20, QStringLiteral("open text"));
    Storage.addChannelTalk(Now, Qt::white, 20, QStringLiteral("open talk"), QStringLiteral("Bob"), 8, false, 3);
    Storage.addTextToOpenChannel(Now, Qt::white, 20, QStringLiteral("joined"));
    Storage.closeChannelById(20);
    EXPECT_TRUE(pTrade->isClosed());
    Storage.addChannelText(Now, Qt::white, 20, QStringLiteral("closed text"));
    Storage.addChannelTalk(Now, Qt::white, 20, QStringLiteral("closed talk"), QStringLiteral("Bob"), 8, false, 4);
    Storage.addTextToOpenChannel(Now, Qt::white, 20, QStringLiteral("left"));

    EXPECT_EQ(texts(pTrade), (QStringList{QStringLiteral("open text"), QStringLiteral("open talk"),
                                          QStringLiteral("joined"), qtTrId("chat_channel_closed_message")}));
    EXPECT_EQ(texts(Storage.getServerLogChannel()), QStringList{QStringLiteral("closed text")});
    EXPECT_EQ(texts(pSubscriber), QStringList{QStringLiteral("closed text")});
    EXPECT_TRUE(texts(Storage.getLocalChatChannel()).isEmpty());
}

TEST_F(ChatChannelStorageTargets, PrivateLootAndTrackingLinesFallBackOrDrop)
{
    Storage.addPrivateTalk(Now, Qt::cyan, QStringLiteral("Ann"), QStringLiteral("no tab yet"), QStringLiteral("Ann"), 5,
                           false, 1);
    const auto pAnn = Storage.openPrivateConversation(QStringLiteral("Ann"));
    Storage.addPrivateTalk(Now, Qt::cyan, QStringLiteral("Ann"), QStringLiteral("in the tab"), QStringLiteral("Ann"), 5,
                           true, 2);
    Storage.addPrivateTalk(Now, Qt::cyan, QStringLiteral("ann"), QStringLiteral("other letters"), QStringLiteral("ann"),
                           5, false, 3);
    EXPECT_EQ(texts(Storage.getLocalChatChannel()),
              (QStringList{QStringLiteral("no tab yet"), QStringLiteral("other letters")}));
    EXPECT_EQ(texts(pAnn), QStringList{QStringLiteral("in the tab")});
    const TChatEntry Talk = pAnn->getEntry(pAnn->getFirstEntryId());
    EXPECT_EQ(Talk.kind, TChatEntry::Talk);
    EXPECT_EQ(Talk.speakerLevel, 5);
    EXPECT_TRUE(Talk.traded);
    EXPECT_EQ(Talk.statementId, 2);

    Storage.addCharacterTrackingText(Now, Qt::white, QStringLiteral("untracked"));
    const auto pLootIdentifier = std::make_shared<TLootChannelIdentifier>();
    const auto pLoot = open(pLootIdentifier);
    const auto pTracking = open(std::make_shared<TCharacterTrackingChannelIdentifier>());
    EXPECT_EQ(Storage.getLootChannel(), pLoot);
    Storage.addLootText(Now, Qt::white, QStringLiteral("loot in its tab"));
    Storage.addCharacterTrackingText(Now, Qt::white, QStringLiteral("tracked"));
    Storage.removeChannel(std::make_shared<TLootChannelIdentifier>());
    EXPECT_EQ(Storage.getLootChannel(), nullptr);
    Storage.addLootText(Now, Qt::white, QStringLiteral("loot in the log"));

    EXPECT_EQ(texts(pLoot), QStringList{QStringLiteral("loot in its tab")});
    EXPECT_EQ(pLoot->getEntry(pLoot->getFirstEntryId()).kind, TChatEntry::ModeText);
    EXPECT_EQ(texts(pTracking), QStringList{QStringLiteral("tracked")});
    EXPECT_EQ(texts(Storage.getServerLogChannel()), QStringList{QStringLiteral("loot in the log")});
}

TEST_F(ChatChannelStorageTargets, LocalAndNpcLinesPickTheirKindAndOpenTheNpcTab)
{
    QSignalSpy Opened(&Storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy Reopened(&Storage, &TChatChannelStorage::chatChannelReopend);
    QSignalSpy Added(&Storage, &TChatChannelStorage::entryAddedToChatChannel);
    Storage.addLocalChatTalk(Now, Qt::yellow, QStringLiteral("hi"), QStringLiteral("Ann"), 0, false, 0);
    Storage.addLocalChatTalk(Now, Qt::yellow, QStringLiteral("hello"), QStringLiteral("Bob"), 12, false, 7);
    Storage.addNpcText(Now, Qt::cyan, QStringLiteral("welcome"), QStringLiteral("Trader"));
    Storage.addNpcTalk(Now, Qt::magenta, QStringLiteral("trade"), QStringLiteral("Ann"), 30);

    const auto pLocal = Storage.getLocalChatChannel();
    EXPECT_EQ(pLocal->getEntry(0).kind, TChatEntry::SpeakerText);
    EXPECT_EQ(pLocal->getEntry(0).speakerName, QStringLiteral("Ann"));
    EXPECT_EQ(pLocal->getEntry(1).kind, TChatEntry::Talk);
    EXPECT_EQ(pLocal->getEntry(1).speakerLevel, 12);
    const auto pNpc = Storage.findChannel(TNpcChatChannelIdentifier());
    ASSERT_NE(pNpc, nullptr);
    EXPECT_EQ(texts(pNpc), (QStringList{QStringLiteral("welcome"), QStringLiteral("trade")}));
    EXPECT_EQ(pNpc->getEntry(1).kind, TChatEntry::Talk);
    EXPECT_EQ(Opened.count(), 1);
    EXPECT_EQ(Reopened.count(), 1);
    ASSERT_EQ(Added.count(), 4);
    EXPECT_EQ(Added.at(3).at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>()->getType(),
              EChatChannelIdentifierType::Npc);
}

TEST_F(ChatChannelStorageTargets, ServerChannelsGetTheirIntroductionsParticipantsAndClosingLines)
{
    QSignalSpy Reopened(&Storage, &TChatChannelStorage::chatChannelReopend);
    const auto pHelp = open(std::make_shared<THelpChannelIdentifier>());
    open(std::make_shared<THelpChannelIdentifier>());
    EXPECT_EQ(texts(pHelp), QStringList{qtTrId("chat_help_channel_introduction")});
    EXPECT_EQ(Reopened.count(), 1);

    const auto pAds = Storage.openServerChannel(6, QStringLiteral("Ads"), false, {}, {QStringLiteral("Cid")}, Now);
    EXPECT_EQ(texts(pAds), QStringList{qtTrId("chat_advertising_channel_introduction")});
    const auto pOwn = Storage.openServerChannel(12, QStringLiteral("Mine"), true,
                                                {QStringLiteral("Ann"), QStringLiteral("Bob")}, {}, Now);
    EXPECT_TRUE(pOwn->isOwnChannel());
    EXPECT_EQ(texts(pOwn), QStringList{qtTrId("chat_channel_participants").arg(QStringLiteral("Ann, Bob"))});

    const auto pTeam = Storage.openServerChannel(20001, QStringLiteral("Team"), false, {}, {}, Now);
    EXPECT_TRUE(texts(pTeam).isEmpty());
    Storage.closeChannelById(20001);
    Storage.closeChannelById(20001);
    Storage.closeChannelById(333);
    EXPECT_EQ(texts(pTeam), QStringList{qtTrId("chat_team_finder_channel_closed_message")});
    EXPECT_EQ(pTeam->getEntry(0).color, getChatRedColor());

    Storage.clearAllChannels();
    EXPECT_EQ(pHelp->getEntryCount(), 0u);
    EXPECT_EQ(pHelp->getFirstEntryId(), 1u);
}

} // namespace
