// The news dialog and button with the real QML on a started test session, against an HTTP peer
// standing in for the client web service: what opening, paging and reading send, which category
// and entry open, and the button's light.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopennewsdialog.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactionrefreshcompendiumnews.h"
#include "input/actions/gameactionsetstatusline.h"
#include "news/newsdatadocument.h"
#include "news/newsentry.h"
#include "news/newsprotocolmessagehandler.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "news/ui/newsbuttoncontroller.h"
#include "news/ui/newsdialogcontroller.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/httpserver/httptestserver.h"
#include "support/tempinstallation.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace newsdialogtest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::news::ENewsCategory;
using norva::news::ENewsType;
using norva::news::TNewsButtonController;
using norva::news::TNewsDialogController;
using norva::news::TNewsEntry;
using norva::test::TDialogTestWindow;

std::shared_ptr<TNewsEntry> storedEntry(uint32_t Id, ENewsCategory Category, uint32_t Index, qint64 Published,
                                        ENewsType Type = ENewsType::Regular)
{
    auto pEntry = std::make_shared<TNewsEntry>();
    pEntry->id = Id;
    pEntry->category = Category;
    pEntry->index = Index;
    pEntry->type = Type;
    pEntry->headline = QStringLiteral("Headline %1").arg(Id);
    pEntry->text = QStringLiteral("Text %1").arg(Id);
    pEntry->displayFrom = QDateTime::fromSecsSinceEpoch(Published, Qt::UTC);
    return pEntry;
}

// The peer's news: 12 game-content entries (ids 1 to 12, index = id - 1; 11 and 12 published at
// the same time), a support entry 20 newest of all, and optionally a returner entry 30.
QByteArray peerNews(bool WithReturner)
{
    norva::news::TNewsData Data;
    Data.maxEditDate = 5;
    Data.categoryCounts = {{ENewsCategory::GameContents, 12}, {ENewsCategory::Support, WithReturner ? 2 : 1}};
    for (uint32_t Id = 1; Id <= 12; ++Id)
    {
        Data.gameNews.push_back(
            storedEntry(Id, ENewsCategory::GameContents, Id - 1, 1700000000 + std::min<uint32_t>(Id, 11) * 60));
    }
    Data.gameNews.push_back(storedEntry(20, ENewsCategory::Support, 0, 1800000000));
    if (WithReturner)
    {
        Data.gameNews.push_back(storedEntry(30, ENewsCategory::Support, 1, 1600000000, ENewsType::Returner));
    }
    return norva::news::writeNewsDataDocument(Data).toJson(QJsonDocument::Compact);
}

class NewsDialog : public testing::Test
{
protected:
    NewsDialog()
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_Server.setRoute("/service", 200, peerNews(false));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pHandler = m_pSession->getParts().find<norva::news::TNewsProtocolMessageHandler>();
        if (m_pHandler)
        {
            QObject::connect(m_pHandler.get(), &norva::news::TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                             [this](const pb::GameclientMessageMarkGameNewsAsRead& Message)
                             { m_MarkedRead.emplace_back(Message.news_id(), Message.selected_actively()); });
        }
        m_Dialog.connectToGameSession(m_pSession);
        m_Button.connectToGameSession(m_pSession);
        // The game client's router, reduced to the two: the button's opening reaches the dialog.
        QObject::connect(&m_Button, &TNewsButtonController::publishGameAction, &m_Dialog,
                         &TNewsDialogController::handleGameAction);
    }

    ~NewsDialog() override
    {
        m_Dialog.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    // Waits until the peer has answered Count more requests and the answers were taken in.
    void waitForRequests(int Count)
    {
        const int Target = m_Handled + Count;
        QSignalSpy Received(m_Dialog.getRequestUploader().get(),
                            &norva::news::TNewsRequestUploader::receivedNewsEntries);
        while (m_Handled < Target)
        {
            ASSERT_TRUE(Received.wait(10000));
            m_Handled = m_Handled + 1;
        }
        TDialogTestWindow::settle();
    }

    QStringList requestBodies() const
    {
        QStringList Bodies;
        for (const norva::test::THttpRequest& Request : m_Server.requests())
        {
            Bodies << QString::fromUtf8(Request.body);
        }
        return Bodies;
    }

    std::vector<uint32_t> shownIds() const
    {
        std::vector<uint32_t> Ids;
        for (QObject* pObject : m_Dialog.getEntryList())
        {
            Ids.push_back(static_cast<TNewsEntry*>(pObject)->id);
        }
        return Ids;
    }

    static QString query(int Offset, int Count)
    {
        return QStringLiteral(R"({"count":%2,"isreturner":false,"offset":%1,"showrewardnews":false,"type":"news"})")
            .arg(Offset)
            .arg(Count);
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::THttpTestServer m_Server;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::news::TNewsProtocolMessageHandler> m_pHandler;
    std::shared_ptr<norva::news::TNewsStorage> m_pStorage = std::make_shared<norva::news::TNewsStorage>();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TNewsDialogController m_Dialog{m_Server.url("/service"), m_pStorage, m_Window.engine(), &m_Placeholder, nullptr};
    TNewsButtonController m_Button;
    std::vector<std::pair<uint32_t, bool>> m_MarkedRead;
    int m_Handled = 0;
};

TEST_F(NewsDialog, OpeningFetchesThePageAndShowsTheNewestCategoryNewestFirst)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    ASSERT_TRUE(m_pHandler);
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    // Both the "News" and the "Compendium" button open this dialog, and its caption names both.
    EXPECT_EQ(m_Dialog.getDialogItem()->property("caption").toString(), QStringLiteral("News and Compendium"));
    // Nothing stored: the compendium refresh and no page (the category's count is still 0).
    waitForRequests(1);
    // The merged reply makes Support the newest category, whose single entry is then present.
    EXPECT_EQ(m_Dialog.getDialogTab(), TNewsDialogController::Support);
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{20}));
    // The tab of the category shown stays pressed, the others not (game contents, client
    // features, useful info, major updates, support).
    const auto pressedTabs = [this]
    {
        TDialogTestWindow::settle();
        std::vector<bool> Pressed;
        for (int Index = 0; Index < 5; ++Index)
        {
            QQuickItem* pTab =
                norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("newsCategoryTab%1").arg(Index));
            Pressed.push_back(pTab != nullptr && pTab->property("checked").toBool());
        }
        return Pressed;
    };
    EXPECT_EQ(pressedTabs(), (std::vector<bool>{false, false, false, false, true}));

    m_Dialog.requestTabSwitch(TNewsDialogController::NoTabInitialState);
    EXPECT_EQ(m_Dialog.getDialogTab(), TNewsDialogController::GameContents);
    EXPECT_EQ(pressedTabs(), (std::vector<bool>{true, false, false, false, false}));
    // The first ten indexes, newest first.
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(m_Dialog.getQueriedEntriesEnd(), 10u);
    EXPECT_EQ(m_Dialog.getMaxEntryCount(), 12u);
    QQuickItem* pHeadline = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("newsHeadline10"));
    ASSERT_NE(pHeadline, nullptr);
    EXPECT_TRUE(pHeadline->property("text").toString().endsWith("Headline 10"));
    // Beside it the day it was published (the peer's second 1700000600), as the player's local day.
    const QQuickItem* pDay = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("newsPublicationDay10"));
    ASSERT_NE(pDay, nullptr);
    EXPECT_EQ(pDay->property("text").toString(),
              QDateTime::fromSecsSinceEpoch(1700000600, Qt::UTC).toLocalTime().toString("yyyy-MM-dd"));

    // Paging: the next page holds the last two, which share a time and so go by ascending id;
    // beyond the last page nothing moves.
    m_Dialog.showNewsWithHigherIndex();
    EXPECT_EQ(m_Dialog.getQueriedEntriesBegin(), 10u);
    EXPECT_EQ(shownIds(), (std::vector<uint32_t>{11, 12}));
    m_Dialog.showNewsWithHigherIndex();
    EXPECT_EQ(m_Dialog.getQueriedEntriesBegin(), 10u);
    m_Dialog.showNewsWithLowerIndex();
    EXPECT_EQ(m_Dialog.getQueriedEntriesBegin(), 0u);
    m_Dialog.setQueriedEntriesBegin(5);
    m_Dialog.showNewsWithLowerIndex();
    EXPECT_EQ(m_Dialog.getQueriedEntriesBegin(), 5u);
    // Everything was held, so only compendium refreshes went out.
    for (const QString& Body : requestBodies())
    {
        EXPECT_EQ(Body, query(0, 0));
    }

    // A category without news says so instead of showing an empty page.
    QQuickItem* pNoEntries = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("newsNoEntries"));
    ASSERT_NE(pNoEntries, nullptr);
    EXPECT_FALSE(pNoEntries->isVisible());
    m_Dialog.requestTabSwitch(TNewsDialogController::UsefulInfo);
    TDialogTestWindow::settle();
    EXPECT_TRUE(shownIds().empty());
    EXPECT_TRUE(pNoEntries->isVisible());
    EXPECT_EQ(pNoEntries->property("text").toString(), qtTrId("news_no_entries"));
}

TEST_F(NewsDialog, APageBeyondTheCategorysCountIsEmptyAndNeverAsksForAWrappedCount)
{
    m_Dialog.showDialog();
    waitForRequests(1);
    m_Dialog.requestTabSwitch(TNewsDialogController::GameContents);
    m_Dialog.setQueriedEntriesBegin(10);
    // The server's news shrink: the category now has 3 entries, below the page's first index.
    m_Server.clearRequests();
    auto pSmaller = std::make_shared<norva::news::TNewsData>();
    pSmaller->maxEditDate = 5;
    pSmaller->categoryCounts = {{ENewsCategory::GameContents, 3}};
    m_pStorage->mergeReceivedNewsData(pSmaller);
    m_Dialog.onReceivedNewsEntries(pSmaller);

    EXPECT_EQ(m_Dialog.getMaxEntryCount(), 3u);
    EXPECT_EQ(m_Dialog.getQueriedEntriesEnd(), 3u);
    EXPECT_TRUE(shownIds().empty());
    for (const QString& Body : requestBodies())
    {
        EXPECT_FALSE(Body.contains("\"count\":-")) << Body.toStdString();
    }
    m_Dialog.showNewsWithLowerIndex();
    EXPECT_EQ(m_Dialog.getQueriedEntriesBegin(), 0u);
}

TEST_F(NewsDialog, AReturnerNoticeOpensItsEntryAndReportsItOnceAsNotChosen)
{
    m_Server.setRoute("/service", 200, peerNews(true));
    // The compendium refresh one second after the session began brings the returner entry.
    waitForRequests(1);
    ASSERT_NE(m_pStorage->findEntryByType(ENewsType::Returner), nullptr);

    pb::GameserverMessageShowGameNews Notice;
    Notice.set_news_type(3);
    Notice.set_notification_only(false);
    m_pHandler->handleShowGameNewsMessage(Notice);
    TDialogTestWindow::settle();

    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getDialogTab(), TNewsDialogController::Support);
    EXPECT_EQ(m_Dialog.getAutoOpenNewsEntryID(), 30u);
    EXPECT_TRUE(m_pStorage->getEntry(30)->getIsRead());
    ASSERT_FALSE(m_MarkedRead.empty());
    EXPECT_EQ(m_MarkedRead.front(), (std::pair<uint32_t, bool>{30, false}));
    // The view opened it: the web service hears of it, the game server not a second time.
    EXPECT_TRUE(QTest::qWaitFor([this]() { return requestBodies().contains(R"({"type":"newsviewed","viewedid":30})"); },
                                10000));
    EXPECT_EQ(m_MarkedRead.size(), 1u);

    // An entry the player opens with a click on its headline shows its text and is reported as
    // chosen.
    TDialogTestWindow::settle();
    QQuickItem* pHeadline = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("newsHeadline20"));
    QQuickItem* pText = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("newsText20"));
    ASSERT_NE(pHeadline, nullptr);
    ASSERT_NE(pText, nullptr);
    EXPECT_FALSE(pText->isVisible());
    QQuickItem* pClickArea = norva::test::findItem(pHeadline, QStringLiteral("newsHeadlineClickArea"));
    ASSERT_NE(pClickArea, nullptr) << "the headline takes no clicks";
    // The click area's clicked signal, as a click emits it (the handler reads no event).
    void* pNoEvent = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(pClickArea, "clicked", QGenericArgument("QQuickMouseEvent*", &pNoEvent)));
    // Read at once: the test server answers the viewed report with the whole news, whose arrival
    // builds the list anew.
    EXPECT_TRUE(pText->isVisible());
    // The text is shown as rich text under the program's news style sheet, which colours links.
    EXPECT_EQ(pText->property("textFormat").toInt(), int(Qt::RichText));
    const QString Shown = pText->property("text").toString();
    EXPECT_TRUE(Shown.startsWith(norva::news::TNewsEntry::getStylesheet())) << Shown.toStdString();
    EXPECT_TRUE(norva::news::TNewsEntry::getStylesheet().contains(QStringLiteral("a { color:")))
        << norva::news::TNewsEntry::getStylesheet().toStdString();
    EXPECT_TRUE(Shown.endsWith(m_pStorage->getEntry(20)->text));
    EXPECT_EQ(m_MarkedRead.back(), (std::pair<uint32_t, bool>{20, true}));
    m_Dialog.openedNewsEntry(999);
    EXPECT_EQ(m_MarkedRead.size(), 2u);
}

TEST_F(NewsDialog, ATypeWithoutEntryWaitsUntilAReplyBringsIt)
{
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionOpenNewsDialog>(3));
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getPendingNewsType(), ENewsType::Returner);

    m_Server.setRoute("/service", 200, peerNews(true));
    waitForRequests(1);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getAutoOpenNewsEntryID(), 30u);
    EXPECT_EQ(m_Dialog.getPendingNewsType(), ENewsType::Regular);
}

TEST_F(NewsDialog, UnreadNewsLightTheButtonOnlyWhileTheDialogIsClosed)
{
    EXPECT_FALSE(m_Button.isHighlighted());
    waitForRequests(1);
    EXPECT_TRUE(m_Button.isHighlighted());

    // A click opens the dialog with no special type and puts the light out.
    QSignalSpy Published(&m_Button, &TNewsButtonController::publishGameAction);
    m_Button.onOpenNewsButtonClicked();
    ASSERT_EQ(Published.count(), 1);
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenNewsDialog>(
        Published[0][0].value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getNewsType(), 0);
    EXPECT_FALSE(m_Button.isHighlighted());
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);

    // The opening's refresh brings the same unread news: the open dialog does not light the button.
    waitForRequests(1);
    EXPECT_FALSE(m_Button.isHighlighted());

    // Closing by the close button makes all stored entries read; later replies show them read.
    m_Dialog.requestClose();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_pStorage->getIdOfNewestReadEntry(), 20u);
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionRefreshCompendiumNews>());
    waitForRequests(1);
    EXPECT_FALSE(m_Button.isHighlighted());
}

TEST_F(NewsDialog, LinksLeaveOnlyAsWebAddressesAndFailuresSayItOnTheStatusLine)
{
    QSignalSpy Published(&m_Dialog, &TNewsDialogController::publishGameAction);
    for (const char* Refused : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "", "relative/page"})
    {
        m_Dialog.linkClicked(QString::fromLatin1(Refused));
    }
    EXPECT_EQ(Published.count(), 0);
    // A web address opens only once the player confirms the warning; "no" forgets it.
    m_Dialog.linkClicked("https://example.org/news?id=1&a=<b>");
    TDialogTestWindow::settle();
    EXPECT_EQ(Published.count(), 0);
    EXPECT_NE(m_Dialog.getLinkWarning().getDialogItem(), nullptr);
    emit m_Dialog.getLinkWarning().buttonClicked(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    m_Dialog.linkClicked("HTTP://example.org/");
    emit m_Dialog.getLinkWarning().buttonClicked(norva::contracts::EMessageDialogButtonIdentifier::No);
    TDialogTestWindow::settle();
    ASSERT_EQ(Published.count(), 1);
    const auto pUrl = std::dynamic_pointer_cast<norva::input::TGameActionOpenUrl>(
        Published[0][0].value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_TRUE(pUrl);
    EXPECT_EQ(pUrl->getUrl(), "https://example.org/news?id=1&a=<b>");

    Published.clear();
    m_Dialog.onNewsQueryFailed("peer gone");
    ASSERT_EQ(Published.count(), 1);
    const auto pStatus = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(
        Published[0][0].value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getText(), "The news could not be loaded. Please try again later.");
}

} // namespace
} // namespace newsdialogtest
