// The game server's news notice, the login value and the read report.
#include "news/newsprotocolmessagehandler.h"
#include "news/newsentry.h"
#include "news/newsstorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace
{

using namespace norva::news;
namespace pb = norva::protobuf::protocol;

pb::GameserverMessageShowGameNews showNewsNotice(uint32_t Type, bool NotificationOnly)
{
    pb::GameserverMessageShowGameNews Message;
    Message.set_news_type(Type);
    Message.set_notification_only(NotificationOnly);
    return Message;
}

TEST(NewsProtocolMessageHandler, SpecialNoticesPassOnlyOnceTheirEntryIsStored)
{
    qRegisterMetaType<ENewsType>();
    TNewsProtocolMessageHandler Handler;
    QSignalSpy Shown(&Handler, &TNewsProtocolMessageHandler::showGameNewsMessage);

    // Without a storage only regular news pass.
    Handler.handleShowGameNewsMessage(showNewsNotice(3, false));
    Handler.handleShowGameNewsMessage(showNewsNotice(0, true));
    ASSERT_EQ(Shown.count(), 1);
    EXPECT_EQ(Shown[0][0].value<ENewsType>(), ENewsType::Regular);
    EXPECT_TRUE(Shown[0][1].toBool());

    auto pStorage = std::make_shared<TNewsStorage>();
    Handler.setNewsStorage(pStorage);
    Handler.handleShowGameNewsMessage(showNewsNotice(3, false));
    EXPECT_EQ(Shown.count(), 1);

    auto pReturner = std::make_shared<TNewsEntry>();
    pReturner->id = 9;
    pReturner->type = ENewsType::Returner;
    auto pData = std::make_shared<TNewsData>();
    pData->gameNews = {pReturner};
    pStorage->mergeReceivedNewsData(pData);
    Handler.handleShowGameNewsMessage(showNewsNotice(3, false));
    ASSERT_EQ(Shown.count(), 2);
    EXPECT_EQ(Shown[1][0].value<ENewsType>(), ENewsType::Returner);
    EXPECT_FALSE(Shown[1][1].toBool());
    // A tutorial entry is still missing.
    Handler.handleShowGameNewsMessage(showNewsNotice(1, false));
    EXPECT_EQ(Shown.count(), 2);
}

TEST(NewsProtocolMessageHandler, LoginValueReachesTheStorageOnlyOnceSet)
{
    TNewsProtocolMessageHandler Handler;
    pb::GameserverMessageLoginSuccess Login;
    Login.set_news_value(41);
    Handler.handleLoginSuccessMessage(Login);

    auto pStorage = std::make_shared<TNewsStorage>();
    Handler.setNewsStorage(pStorage);
    EXPECT_EQ(pStorage->getLoginValue(), 0u);
    Handler.handleLoginSuccessMessage(Login);
    EXPECT_EQ(pStorage->getLoginValue(), 41u);
}

TEST(NewsProtocolMessageHandler, ReadReportSetsBothFieldsEvenWhenZero)
{
    TNewsProtocolMessageHandler Handler;
    std::vector<pb::GameclientMessageMarkGameNewsAsRead> Sent;
    QObject::connect(&Handler, &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                     [&Sent](const pb::GameclientMessageMarkGameNewsAsRead& Message) { Sent.push_back(Message); });
    Handler.markGameNewsAsRead(0, false);
    Handler.markGameNewsAsRead(4000000000u, true);
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_TRUE(Sent[0].has_news_id());
    EXPECT_TRUE(Sent[0].has_selected_actively());
    EXPECT_FALSE(Sent[0].selected_actively());
    EXPECT_EQ(Sent[1].news_id(), 4000000000u);
    EXPECT_TRUE(Sent[1].selected_actively());
}

} // namespace
