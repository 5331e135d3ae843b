// The tournament leaderboard sidebar widget on its real QML and a test session's tournament parts:
// the subscriptions it sends as it is bound, moved and destroyed, its saved options and its menu.
#include "gamewindow/analysers/analyserwidgettestsupport.h"

#include "config/sidebaroptions.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/ui/pages/tournamentleaderboardwidgetcontroller.h"

#include <QSignalSpy>

#include <string>
#include <vector>

namespace norva::test::tournamentwidget
{

namespace pb = norva::protobuf::protocol;
using norva::tournament::TTournamentLeaderboardWidgetController;

class TournamentLeaderboardWidgetTest : public TAnalyserWidgetFixture
{
protected:
    TournamentLeaderboardWidgetTest()
    {
        QObject::connect(m_pHandler.get(),
                         &norva::tournament::TTournamentProtocolMessageHandler::sendSubscribeToUpdates,
                         [this](const pb::GameclientMessageSubscribeToUpdates& Message)
                         {
                             m_Sent.push_back((Message.subscription() == pb::TOURNAMENT_LEADERBOARD_WIDGET_TOP10
                                                   ? std::string("top10 ")
                                                   : std::string("ownrank ")) +
                                              (Message.subscribe() ? "on" : "off"));
                         });
    }

    std::unique_ptr<TTournamentLeaderboardWidgetController> makeWidget()
    {
        return std::make_unique<TTournamentLeaderboardWidgetController>(m_Menu.window.contentItem(),
                                                                        m_Menu.window.engine());
    }

    std::shared_ptr<norva::config::TSidebarOptions> sidebarOptions() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> m_pHandler =
        m_pSession->findPart<norva::tournament::TTournamentProtocolMessageHandler>();
    std::vector<std::string> m_Sent;
};

using Sent = std::vector<std::string>;

TEST_F(TournamentLeaderboardWidgetTest, SubscriptionFollowsTheSessionTheChoiceAndTheWidgetsEnd)
{
    auto pWidget = makeWidget();
    EXPECT_EQ(m_Sent, Sent{}) << "no session, no subscription";

    pWidget->connectToGameSession(m_pSession);
    EXPECT_EQ(m_Sent, Sent{"ownrank on"}) << "saved options without a range open on the own rank";
    EXPECT_EQ(pWidget->getWidgetCaption(), qtTrId("tournament_widget_caption_ownrank"));

    // Choosing the top ten from the menu, then choosing it again.
    pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuRows(), (std::vector<std::string>{qtTrId("tournament_widget_own_rank").toStdString() + "|on",
                                                    qtTrId("tournament_widget_top10").toStdString() + "|off"}));
    QSignalSpy Caption(pWidget.get(), &TTournamentLeaderboardWidgetController::displayRangeChanged);
    emit menuEntry(qtTrId("tournament_widget_top10"))->triggered();
    EXPECT_EQ(Caption.count(), 1);
    EXPECT_EQ(pWidget->getWidgetCaption(), qtTrId("tournament_widget_caption_top10"));
    pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuRows().back(), qtTrId("tournament_widget_top10").toStdString() + "|on");
    emit menuEntry(qtTrId("tournament_widget_top10"))->triggered();
    EXPECT_EQ(m_Sent, (Sent{"ownrank on", "ownrank off", "top10 on", "top10 off", "top10 on"}));

    pWidget.reset();
    EXPECT_EQ(m_Sent.back(), "top10 off") << "the widget's end ends the top-ten subscription";
}

TEST_F(TournamentLeaderboardWidgetTest, SavedOptionsCarryTheRangeAndChangeOnlyTheCaption)
{
    auto Options = sidebarOptions()->getTournamentLeaderboardWidgetOptions();
    Options.displayRange = TTournamentLeaderboardWidgetController::Top10Range;
    sidebarOptions()->setTournamentLeaderboardWidgetOptions(Options);

    auto pWidget = makeWidget();
    pWidget->connectToGameSession(m_pSession);
    EXPECT_EQ(m_Sent, Sent{"top10 on"});

    // Options changed elsewhere show another caption but keep the subscription.
    Options.displayRange = TTournamentLeaderboardWidgetController::OwnRankRange;
    sidebarOptions()->setTournamentLeaderboardWidgetOptions(Options);
    EXPECT_EQ(pWidget->getWidgetCaption(), qtTrId("tournament_widget_caption_ownrank"));
    EXPECT_EQ(m_Sent, Sent{"top10 on"});

    // A range without a text shows the unknown caption and subscribes to nothing.
    Options.displayRange = 7;
    sidebarOptions()->setTournamentLeaderboardWidgetOptions(Options);
    EXPECT_EQ(pWidget->getWidgetCaption(), qtTrId("dummy_unknown"));

    // Saving keeps the widget's range with its height and maximized state.
    pWidget->selectDisplayRange(TTournamentLeaderboardWidgetController::Top10Range);
    TDialogTestWindow::settle();
    const bool Maximized = pWidget->isMaximized();
    const int Height = pWidget->getMaximizedContentHeight();
    pWidget->saveWidgetOptions();
    const auto Saved = sidebarOptions()->getTournamentLeaderboardWidgetOptions();
    EXPECT_EQ(Saved.displayRange, TTournamentLeaderboardWidgetController::Top10Range);
    EXPECT_EQ(Saved.contentMaximized, Maximized);
    EXPECT_EQ(Saved.contentHeight, Height);
}

TEST_F(TournamentLeaderboardWidgetTest, RowsFollowTheWidgetStorageOnly)
{
    auto pWidget = makeWidget();
    pWidget->connectToGameSession(m_pSession);
    TDialogTestWindow::settle();
    QSignalSpy Data(pWidget.get(), &TTournamentLeaderboardWidgetController::dataChanged);

    norva::tournament::TTournamentLeaderboardEntry Entry;
    Entry.rank = 3;
    Entry.character = QStringLiteral("Ada");
    Entry.score = 1000000;
    const auto pWidgetStorage = m_pSession->findPart<norva::tournament::TTournamentLeaderboardWidgetStorage>();
    pWidgetStorage->setEntries({Entry, Entry});
    emit pWidgetStorage->tournamentLeaderboardWidgetUpdated();
    EXPECT_EQ(Data.count(), 1);
    auto* pModel = qobject_cast<QAbstractItemModel*>(
        pWidget->getTournamentLeaderboardData()->property("leaderboardEntryModel").value<QObject*>());
    ASSERT_NE(pModel, nullptr);
    EXPECT_EQ(pModel->rowCount(), 2);

    // The dialog's leaderboard is not the widget's.
    const auto pDialogStorage = m_pSession->findPart<norva::tournament::TTournamentLeaderboardStorage>();
    emit pDialogStorage->tournamentLeaderboardUpdated();
    EXPECT_EQ(Data.count(), 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(findItems(pWidget->getWidgetItem(), QStringLiteral("leaderboardRow")).size(), 2);
}

} // namespace norva::test::tournamentwidget
