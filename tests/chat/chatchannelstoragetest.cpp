#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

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
        {"two NPC channels", std::make_shared<TNpcChatChannelIdentifier>(), std::make_shared<TNpcChatChannelIdentifier>(),
         true},
        {"local chat and server log", std::make_shared<TLocalChatChannelIdentifier>(),
         std::make_shared<TServerLogChannelIdentifier>(), false},
        {"the help channel and channel 7 of another name", std::make_shared<THelpChannelIdentifier>(),
         std::make_shared<TChannelIDChatChannelIdentifier>(7, QStringLiteral("Helpers")), false},
        {"the help channel and channel 7 of the help name", std::make_shared<THelpChannelIdentifier>(),
         std::make_shared<TChannelIDChatChannelIdentifier>(7, qtTrId("chat_channel_name_help")), true},
        {"one name, two numbers", std::make_shared<TChannelIDChatChannelIdentifier>(10, QStringLiteral("Trade")),
         std::make_shared<TChannelIDChatChannelIdentifier>(11, QStringLiteral("Trade")), false},
        {"conversations differing in letter case", std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Ann")),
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
    const auto pMine = Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(9999, QStringLiteral("Mine")));
    pMine->setOwnChannel(true);
    pMine->setClosed(true);
    Storage.openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(10, QStringLiteral("Later")))->setOwnChannel(true);
    const auto pOwn = Storage.getOwnPrivateChannelIdentifier();
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->getChannelId(), 9999);
}

} // namespace
