// The tournament dialog's leaderboard page on a test session's tournament parts: the requests of
// its paging and search, the refresh after the period the server named with its countdown, and
// what hiding, errors and the world's tournament type do.
#include "gamewindow/analysers/analyserwidgettestsupport.h"
#include "support/legibility.h"
#include "network/manualclock.h"

#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/types/worldtournamenttype.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/ui/pages/tournamentleaderboardpagecontroller.h"
#include "tournament/ui/pages/tournamentpagesclientmodule.h"

#include <QColor>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

namespace norva::test::tournamentpage
{

namespace pb = norva::protobuf::protocol;
using norva::tournament::TTournamentLeaderboardPageController;

// A test session whose world tournament type the test sets as the server's message would.
class TTournamentWorldSession : public TTestGameSession
{
public:
    using TGameSessionBase::onWorldTournamentTypeReceived;
    using TTestGameSession::TTestGameSession;
};

class TournamentLeaderboardPageTest : public TAnalyserWidgetFixture
{
protected:
    TournamentLeaderboardPageTest()
    {
        m_Page.setGameSession(m_pSession);
        QObject::connect(m_pHandler.get(),
                         &norva::tournament::TTournamentProtocolMessageHandler::sendTournamentLeaderboard,
                         [this](const pb::GameclientMessageTournamentLeaderboard& Message)
                         { m_Requests.push_back(describe(Message)); });
    }

    // "world/page" for a page, "default", "own" or "search name/world".
    static std::string describe(const pb::GameclientMessageTournamentLeaderboard& Message)
    {
        switch (Message.request_type())
        {
        case pb::TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER:
            return std::string("own") + (Message.has_world_name() || Message.has_page() ? " with world or page" : "");
        case pb::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH:
            return "search " + Message.character_name() + "/" + Message.world_name();
        default:
            return Message.has_world_name() ? Message.world_name() + "/" + std::to_string(Message.page()) : "default";
        }
    }

    // The server's answer: page Page of Total on the world "North", refreshed after Seconds.
    void answer(uint32_t Page, uint32_t Total, uint32_t Seconds = 30)
    {
        m_pStorage->setWorlds({{QStringLiteral("North"), QStringLiteral("regular")},
                               {QStringLiteral("South"), QStringLiteral("restricted")}});
        m_pStorage->setSelectedWorld(QStringLiteral("North"));
        m_pStorage->setCurrentPage(Page);
        m_pStorage->setTotalPages(Total);
        m_pStorage->setSecondsUntilUpdate(Seconds);
        norva::tournament::TTournamentLeaderboardEntry Entry;
        Entry.rank = 1;
        m_pStorage->setEntries({Entry});
        m_pStorage->setResult(norva::tournament::LeaderboardResultNoError);
        emit m_pStorage->tournamentLeaderboardUpdated();
    }

    void countdownTick() { QMetaObject::invokeMethod(&m_Page, "onCountdownTimerTimeout"); }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TTournamentLeaderboardPageController m_Page{m_Menu.window.engine(), m_Menu.window.contentItem(), m_pClock};
    std::shared_ptr<norva::tournament::TTournamentLeaderboardStorage> m_pStorage =
        m_pSession->findPart<norva::tournament::TTournamentLeaderboardStorage>();
    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> m_pHandler =
        m_pSession->findPart<norva::tournament::TTournamentProtocolMessageHandler>();
    std::vector<std::string> m_Requests;
};

using Requests = std::vector<std::string>;

TEST_F(TournamentLeaderboardPageTest, CountdownRoundsTheRemainingTimeToTheNearestSecond)
{
    answer(1, 1, 30);
    EXPECT_EQ(m_Page.getRemainingSeconds(), 30);
    EXPECT_FALSE(m_Page.isShowLoadingComponent());
    EXPECT_TRUE(m_Page.isRefreshTimerActive());
    EXPECT_TRUE(m_Page.isCountdownTimerActive());

    QSignalSpy Remaining(&m_Page, &TTournamentLeaderboardPageController::remainingSecondsChanged);
    struct TCase
    {
        int64_t elapsed;
        int seconds;
    };
    for (const TCase& Case : {TCase{400, 30}, TCase{600, 29}, TCase{28501, 1}, TCase{28500, 2}, TCase{30000, 0}})
    {
        m_pClock->set(Case.elapsed);
        countdownTick();
        EXPECT_EQ(m_Page.getRemainingSeconds(), Case.seconds) << Case.elapsed << " ms after the answer";
    }
    EXPECT_EQ(Remaining.count(), 4) << "a tick that leaves the seconds alone announces nothing";

    // The refresh asks for the shown page again and the list stays until the answer.
    QMetaObject::invokeMethod(&m_Page, "onRefreshTimerTimeout");
    EXPECT_EQ(m_Requests, Requests{"North/1"});
    EXPECT_EQ(m_Page.getTournamentLeaderboardData()->getModel().rowCount(), 1);
}

TEST_F(TournamentLeaderboardPageTest, PagingAndSearchSendTheirRequestsOnlyWhereTheyLead)
{
    answer(1, 3);
    struct TCase
    {
        const char* name;
        std::function<void()> act;
        Requests sent;
    };
    const std::vector<TCase> Cases = {
        {"previous on page 1", [this] { m_Page.onClickedPreviousPage(); }, {}},
        {"world -1", [this] { m_Page.onSelectedWorldChanged(-1); }, {}},
        {"world past the end", [this] { m_Page.onSelectedWorldChanged(2); }, {}},
        {"world 1", [this] { m_Page.onSelectedWorldChanged(1); }, {"South/1"}},
        {"next", [this] { m_Page.onClickedNextPage(); }, {"North/2"}},
        {"last", [this] { m_Page.onClickedLastPage(); }, {"North/3"}},
        {"first", [this] { m_Page.onClickedFirstPage(); }, {"North/1"}},
        {"own place", [this] { m_Page.onClickedShowMyPlaceButton(); }, {"own"}},
        {"search", [this] { m_Page.onClickedSearchForCharacter(QStringLiteral("Ada")); }, {"search Ada/North"}},
    };
    for (const TCase& Case : Cases)
    {
        answer(1, 3);
        m_Requests.clear();
        Case.act();
        EXPECT_EQ(m_Requests, Case.sent) << Case.name;
        // A request waits for its answer; nothing sent leaves the page as it was.
        EXPECT_EQ(m_Page.isShowLoadingComponent(), !Case.sent.empty()) << Case.name;
        EXPECT_EQ(m_Page.isRefreshTimerActive(), Case.sent.empty()) << Case.name;
    }

    answer(3, 3);
    m_Requests.clear();
    m_Page.onClickedNextPage();
    EXPECT_EQ(m_Requests, Requests{}) << "next on the last page";
}

TEST_F(TournamentLeaderboardPageTest, HidingClearsTheListSoThatShowingStartsFromTheDefaultPage)
{
    m_Page.showDialogTab();
    answer(2, 3);
    EXPECT_EQ(m_Page.getAvailableWorlds().size(), 2);
    EXPECT_EQ(m_Page.getSelectedPage(), 2);

    QSignalSpy Available(&m_Page, &TTournamentLeaderboardPageController::dataAvailableChanged);
    m_Page.hideDialogTab();
    EXPECT_FALSE(m_Page.isRefreshTimerActive());
    EXPECT_FALSE(m_Page.isCountdownTimerActive());
    EXPECT_FALSE(m_Page.isDataAvailable());
    EXPECT_EQ(m_Page.getSelectedWorld(), QString());
    EXPECT_EQ(m_Page.getTotalPages(), 0);
    EXPECT_TRUE(m_Page.getAvailableWorlds().isEmpty());
    EXPECT_TRUE(m_pStorage->getEntries().empty());

    m_Page.showDialogTab();
    EXPECT_TRUE(m_Page.isDataAvailable());
    EXPECT_EQ(Available.count(), 2);
    EXPECT_EQ(m_Requests, (Requests{"default", "default"}));
}

TEST_F(TournamentLeaderboardPageTest, ErrorsAndTheWorldsTournamentType)
{
    answer(1, 2);

    // No worlds to show.
    m_pStorage->setResult(norva::tournament::LeaderboardResultNoWorldsToDisplay);
    emit m_pStorage->tournamentLeaderboardError();
    EXPECT_FALSE(m_Page.isDataAvailable());

    // A name search without a hit keeps the list, restarts the refresh and tells the player.
    m_Page.onClickedSearchForCharacter(QStringLiteral("Nobody"));
    EXPECT_FALSE(m_Page.isRefreshTimerActive());
    m_pStorage->setResult(norva::tournament::LeaderboardResultNameSearchWithoutResult);
    emit m_pStorage->tournamentLeaderboardError();
    EXPECT_TRUE(m_Page.isRefreshTimerActive());
    EXPECT_EQ(m_Page.getTournamentLeaderboardData()->getModel().rowCount(), 1);
    QQuickItem* pDialog = m_Page.getMessageDialog()->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("caption").toString(), qtTrId("tournament_leaderboard_no_search_results_caption"));

    // The own place is offered on a tournament world only.
    auto pWorld = std::make_shared<TTournamentWorldSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_Services.pClock,
        m_Services.pItemPrices);
    pWorld->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Page.setGameSession(pWorld);
    EXPECT_FALSE(m_Page.isShowOwnRankEnabled());
    pWorld->onWorldTournamentTypeReceived(norva::game::EWorldTournamentType::WorldTournamentTypeRegular);
    EXPECT_TRUE(m_Page.isShowOwnRankEnabled());
    pWorld->onWorldTournamentTypeReceived(norva::game::EWorldTournamentType::WorldTournamentTypeNoTournamentWorld);
    EXPECT_FALSE(m_Page.isShowOwnRankEnabled());

    // Without a session the page asks for nothing and shows nothing.
    m_Page.setGameSession(nullptr);
    m_Requests.clear();
    m_Page.showDialogTab();
    m_Page.onClickedLastPage();
    EXPECT_EQ(m_Requests, Requests{});
    EXPECT_EQ(m_Page.getSelectedIndex(), -1);
    EXPECT_TRUE(m_Page.getAvailableWorlds().isEmpty());
}

} // namespace norva::test::tournamentpage

namespace norva::test::tournamentpage
{

// The page's view in the dialog's place: its rows, page text and buttons follow the controller.
TEST_F(TournamentLeaderboardPageTest, ViewShowsTheAnsweredPage)
{
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    norva::tournament::TTournamentPagesClientModule().registerQmlTypes();
    QQmlComponent Component(m_Menu.window.engine(), QUrl(QStringLiteral("qrc:/qml/TournamentLeaderboardPage.qml")));
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    auto* pView = qobject_cast<QQuickItem*>(pObject.get());
    pView->setParentItem(m_Menu.window.contentItem());
    pView->setSize(QSizeF(600, 400));
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Page));
    answer(2, 3, 598);
    TDialogTestWindow::settle();

    EXPECT_EQ(findItems(pView, QStringLiteral("leaderboardRow")).size(), 1);
    EXPECT_EQ(findItem(pView, QStringLiteral("pageText"))->property("text").toString(), QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(findItem(pView, QStringLiteral("remainingSeconds"))->property("text").toString(),
              QStringLiteral("Next update in 9m 58s"));
    QStringList Headings;
    for (QQuickItem* pHeading : findItem(pView, QStringLiteral("leaderboardHeadings"))->childItems())
    {
        Headings.append(pHeading->property("text").toString());
    }
    EXPECT_EQ(Headings, (QStringList{"Rank", "Character", "Vocation", "Score"}));
    EXPECT_TRUE(findItem(pView, QStringLiteral("nextPageButton"))->property("enabled").toBool());
    // The character search beside "Show Own Rank" says what it takes while it is empty.
    EXPECT_EQ(norva::test::findWordlessFields(pView).join(QLatin1Char('\n')).toStdString(), "");

    // A row marks its move since the previous update, in the intense colours when the server
    // asks for them, pictures the objects its rank wins and names the previous rank and the
    // rank's reward when the pointer rests on it.
    norva::tournament::TTournamentLeaderboardEntry Up;
    Up.rank = 1;
    Up.previousRank = 4;
    Up.movement = 1;
    Up.showMovementInIntenseColors = true;
    Up.tournamentCoins = 12000;
    Up.norvaCoins = 250;
    Up.vouchers = 1;
    Up.trophyId = 3031;
    Up.deedId = 3032;
    norva::tournament::TTournamentLeaderboardEntry Down;
    Down.rank = 2;
    Down.previousRank = 1;
    Down.movement = 2;
    norva::tournament::TTournamentLeaderboardEntry Same;
    Same.rank = 3;
    // The list lays out its new rows at once rather than at the next frame, which a loaded machine
    // may draw late.
    QQuickItem* pList = findItem(pView, QStringLiteral("leaderboardList"));
    ASSERT_NE(pList, nullptr);
    const auto showEntries = [&](const norva::tournament::TTournamentLeaderboardEntries& Entries)
    {
        m_pStorage->setEntries(Entries);
        emit m_pStorage->tournamentLeaderboardUpdated();
        TDialogTestWindow::settle();
        QMetaObject::invokeMethod(pList, "forceLayout");
    };
    showEntries({Up, Down, Same});
    const QList<QQuickItem*> Rows = findItems(pView, QStringLiteral("leaderboardRow"));
    ASSERT_EQ(Rows.size(), 3);
    const auto movement = [](QQuickItem* pRow) { return findItem(pRow, QStringLiteral("rowMovement")); };
    EXPECT_EQ(movement(Rows[0])->property("text").toString(), QString(QChar(0x25B2)));
    EXPECT_EQ(movement(Rows[1])->property("text").toString(), QString(QChar(0x25BC)));
    EXPECT_EQ(movement(Rows[2])->property("text").toString(), QString());
    const QColor UpColor = movement(Rows[0])->property("color").value<QColor>();
    const QColor DownColor = movement(Rows[1])->property("color").value<QColor>();
    EXPECT_GT(UpColor.green(), UpColor.red());
    EXPECT_GT(DownColor.red(), DownColor.green());
    // Intense colours stand out against the pale, greyish ones.
    Down.showMovementInIntenseColors = true;
    showEntries({Up, Down, Same});
    const QList<QQuickItem*> IntenseRows = findItems(pView, QStringLiteral("leaderboardRow"));
    ASSERT_EQ(IntenseRows.size(), 3);
    EXPECT_GT(movement(IntenseRows[1])->property("color").value<QColor>().hslSaturation(), DownColor.hslSaturation());

    QList<int> Objects;
    for (QQuickItem* pObject : findItems(IntenseRows[0], QStringLiteral("rowRewardObject")))
    {
        Objects.append(pObject->property("typeid").toInt());
    }
    EXPECT_EQ(Objects, (QList<int>{3031, 3032}));
    EXPECT_TRUE(findItems(IntenseRows[1], QStringLiteral("rowRewardObject")).isEmpty());
    const auto tooltip = [](QQuickItem* pRow)
    { return findItem(pRow, QStringLiteral("rowTooltip"))->property("text").toString(); };
    EXPECT_EQ(tooltip(IntenseRows[0]),
              QStringLiteral("Previous rank: 4\nReward for this rank: tournament coins 12,000, coins 250, vouchers 1"));
    EXPECT_EQ(tooltip(IntenseRows[1]), QStringLiteral("Previous rank: 1"));
    EXPECT_EQ(tooltip(IntenseRows[2]), QString());
    pView->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    pObject.reset();
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

} // namespace norva::test::tournamentpage
