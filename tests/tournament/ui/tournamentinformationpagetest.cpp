// The tournament information page on a started test session: its data objects, the remaining
// phase time and what buying a ticket publishes.
#include "tournamentdialogstestsupport.h"

#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionopentournamentticketconfigurationdialog.h"
#include "input/actions/gameactiontype.h"
#include "shared/clockservice.h"
#include "tournament/ui/tournamentinformationpagecontroller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tournamentinformationpagetest
{
namespace
{

using namespace norva::test::tournament;
using norva::tournament::TTournamentInformationPageController;
namespace ActionType = norva::input::GameActionType;

class TournamentInformationPage : public testing::Test
{
protected:
    TournamentInformationPage() { m_Page.setGameSession(m_Tournament.pSession); }
    ~TournamentInformationPage() override { m_Page.setGameSession(nullptr); }

    TTournamentTestSession m_Tournament;
    TTournamentInformationPageController m_Page;
    TTournamentPublishedActions m_Published{&m_Page};
};

TEST_F(TournamentInformationPage, BuyingATicketOpensTheConfigurationOrTheStore)
{
    struct TCase
    {
        int serverType;
        int vouchers;
        int phase;
        int expectedType; // 0 for nothing
        int expectedDeeplink;
    };
    const TCase Cases[] = {
        {1, 0, 0, ActionType::OpenTournamentTicketConfigurationDialog, -1},
        {2, 3, 0, ActionType::OpenTournamentTicketConfigurationDialog, -1},
        {0, 3, 0, ActionType::OpenTournamentTicketConfigurationDialog, -1},
        {2, 0, 0, ActionType::OpenStore, 13},
        {2, 0, 1, ActionType::OpenStore, 15},
        {0, 0, 0, 0, -1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << Case.serverType << " vouchers " << Case.vouchers);
        m_Tournament.pInformation->setTicketVoucherBalance(Case.vouchers);
        m_Tournament.setPhase(Case.phase);
        m_Published.actions.clear();
        m_Page.buyTicket(Case.serverType);
        if (Case.expectedType == 0)
        {
            EXPECT_TRUE(m_Published.actions.empty());
            continue;
        }
        ASSERT_EQ(m_Published.types(), std::vector<int>{Case.expectedType});
        if (const auto pStore = m_Published.last<norva::input::TGameActionOpenStore>())
        {
            EXPECT_EQ(pStore->getParameters().openType, norva::store::TStoreOpenParameters::OpenOfferDeeplink);
            EXPECT_EQ(pStore->getParameters().offerDeeplink, Case.expectedDeeplink);
        }
        else
        {
            const auto pOpen = m_Published.last<norva::input::TGameActionOpenTournamentTicketConfigurationDialog>();
            ASSERT_TRUE(pOpen);
            EXPECT_EQ(pOpen->getServerType(), Case.serverType);
            EXPECT_FALSE(pOpen->isReconfigure());
        }
    }
    m_Published.actions.clear();
    m_Page.configureTicket(2);
    const auto pReconfigure = m_Published.last<norva::input::TGameActionOpenTournamentTicketConfigurationDialog>();
    ASSERT_TRUE(pReconfigure);
    EXPECT_TRUE(pReconfigure->isReconfigure());
}

TEST_F(TournamentInformationPage, DataObjectsFollowTheStorage)
{
    QSignalSpy Purchase(&m_Page, &TTournamentInformationPageController::purchaseDataChanged);
    QSignalSpy Phase(&m_Page, &TTournamentInformationPageController::phaseDataChanged);
    m_Page.onPurchaseDataChanged();
    EXPECT_EQ(m_Page.getPurchaseData(), nullptr);
    EXPECT_EQ(Purchase.count(), 0) << "no record, no signal";

    norva::tournament::TTournamentInfoPurchaseData Data;
    Data.minimumLevelForTicket = 20;
    Data.possibleTicketAction = 1;
    m_Tournament.pInformation->setPurchaseData(Data);
    ASSERT_NE(m_Page.getPurchaseData(), nullptr);
    EXPECT_EQ(m_Page.getPurchaseData()->getMinimumLevelForTicket(), 20);
    EXPECT_EQ(Purchase.count(), 1);

    EXPECT_EQ(m_Page.calculateCurrentRemainingPhaseSeconds(), 0) << "no phase yet";
    norva::tournament::TTournamentInfoPhaseData PhaseData;
    PhaseData.remainingPhaseSeconds = 100;
    PhaseData.cycleBeginDate = 1700000000;
    m_Tournament.pInformation->setPhaseData(PhaseData);
    m_Tournament.pInformation->setPhaseDataReceiptTime(
        m_Tournament.pInformation->getClockService()->elapsedMilliseconds() / 1000);
    EXPECT_EQ(Phase.count(), 1);
    ASSERT_NE(m_Page.getPhaseData(), nullptr);
    EXPECT_EQ(m_Page.getPhaseData()->getCycleBeginDate(),
              QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime).toString("yyyy-MM-dd"));
    EXPECT_GE(m_Page.calculateCurrentRemainingPhaseSeconds(), 99);
    EXPECT_LE(m_Page.calculateCurrentRemainingPhaseSeconds(), 100);

    // Without a session the objects keep their contents and the storage no longer reaches them.
    m_Page.setGameSession(nullptr);
    EXPECT_EQ(m_Page.calculateCurrentRemainingPhaseSeconds(), 0);
    Data.minimumLevelForTicket = 30;
    m_Tournament.pInformation->setPurchaseData(Data);
    EXPECT_EQ(m_Page.getPurchaseData()->getMinimumLevelForTicket(), 20);
}

TEST_F(TournamentInformationPage, ShowingTheTabAsksForTheInformation)
{
    std::vector<norva::protobuf::protocol::GameclientMessageTournamentInformation> Sent;
    QObject::connect(m_Tournament.pHandler.get(),
                     &norva::tournament::TTournamentProtocolMessageHandler::sendTournamentInformation,
                     [&Sent](const auto& Message) { Sent.push_back(Message); });
    m_Page.showDialogTab();
    m_Page.hideDialogTab();
    EXPECT_EQ(Sent.size(), 1u);
}

} // namespace
} // namespace tournamentinformationpagetest
