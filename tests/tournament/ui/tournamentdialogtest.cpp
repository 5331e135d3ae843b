// The tournament dialog with its real QML in a shown window on a started test session: how it
// opens on its game action, the switch to the leaderboard once per opening, the server's
// messages and the balances.
#include "dialogtestwindow.h"
#include "tournamentdialogstestsupport.h"

#include "client/registration/qmltyperegistration.h"
#include "contracts/dialogs/idialogtabpage.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionopentournamentdialog.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactiontype.h"
#include "shared/clockservice.h"
#include "store/storebalance.h"
#include "store/storestorage.h"
#include "tournament/ui/tournamentdialogcontroller.h"
#include "tournament/ui/tournamentdialogsclientmodule.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tournamentdialogtest
{
namespace
{

using namespace norva::test::tournament;
using norva::test::TDialogTestWindow;
using norva::tournament::TTournamentDialogController;
using ETab = TTournamentDialogController::DialogTab;
namespace ActionType = norva::input::GameActionType;

// A page that records how the dialog shows and hides it.
class TRecordingPage : public norva::contracts::IDialogTabPage
{
public:
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override
    {
        session = std::move(pGameSession);
    }
    void showDialogTab() override { log.append("show"); }
    void hideDialogTab() override { log.append("hide"); }

    std::shared_ptr<norva::game::IGameSession> session;
    QStringList log;
};

std::shared_ptr<norva::input::IGameAction> openAction(int Page)
{
    return std::make_shared<norva::input::TGameActionOpenTournamentDialog>(Page);
}

class TournamentDialog : public testing::Test
{
protected:
    TournamentDialog()
    {
        norva::client::registerQmlTypes();
        norva::tournament::registerTournamentDialogsQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        m_Dialog.setLeaderboardPage(m_pLeaderboard, leaderboardView());
        m_Dialog.connectToGameSession(m_Tournament.pSession);
    }
    ~TournamentDialog() override { m_Dialog.connectToGameSession(nullptr); }

    // A view of its own for the recording leaderboard page, so switching to the leaderboard
    // replaces one page's view by another's, as in the program.
    QString leaderboardView()
    {
        QFile View(m_ViewFolder.filePath(QStringLiteral("LeaderboardView.qml")));
        if (!View.open(QIODevice::WriteOnly) ||
            View.write("import QtQuick 2.5\nItem { property QtObject controller: null }\n") < 0)
        {
            return QString();
        }
        return QUrl::fromLocalFile(View.fileName()).toString();
    }

    QTemporaryDir m_ViewFolder;

    TTournamentTestSession m_Tournament;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TTournamentDialogController m_Dialog{m_Window.engine(), &m_Placeholder};
    TRecordingPage* m_pLeaderboard = new TRecordingPage;
    TTournamentPublishedActions m_Published{&m_Dialog};
};

TEST_F(TournamentDialog, TheOpenActionChoosesTheTabAndAsksForTheBalances)
{
    EXPECT_EQ(m_pLeaderboard->session, m_Tournament.pSession) << "the page takes the dialog's session";
    for (const auto& [Page, Tab] :
         {std::pair{1, ETab::Leaderboard}, std::pair{0, ETab::Information}, std::pair{2, ETab::Information}})
    {
        SCOPED_TRACE(Page);
        m_Published.actions.clear();
        m_Dialog.handleGameAction(openAction(Page));
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Dialog.getDialogTab(), Tab);
        ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
        ASSERT_EQ(m_Published.types(),
                  (std::vector<int>{ActionType::RequestResourceBalance, ActionType::RequestResourceBalance,
                                    ActionType::RequestResourceBalance, ActionType::HighlightTournamentButton}));
        std::vector<int> Resources;
        for (std::size_t Index = 0; Index < 3; ++Index)
        {
            Resources.push_back(
                std::dynamic_pointer_cast<norva::input::TGameActionRequestResourceBalance>(m_Published.actions[Index])
                    ->getResourceType());
        }
        EXPECT_EQ(Resources, (std::vector<int>{0, 1, 40}));
    }
    EXPECT_NE(norva::test::findItem(m_Window.contentItem(), "tournamentInformationPage"), nullptr);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();

    // A tab without a page stays closed; a request for the current tab changes nothing.
    QSignalSpy TabChanges(&m_Dialog, &TTournamentDialogController::dialogTabChanged);
    m_Dialog.requestTabSwitch(ETab::Information);
    EXPECT_EQ(TabChanges.count(), 0);
    m_Dialog.requestTabSwitch(ETab::Characters);
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::NoTabInitialState);
    m_Dialog.requestClose();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
}

TEST_F(TournamentDialog, TheInformationPageTellsTheTimeLeftAndThePricesInWords)
{
    // Eleven days left in the registration phase, counted from the clock's current second.
    norva::tournament::TTournamentInfoPhaseData Phase;
    Phase.currentTournamentPhase = norva::tournament::TournamentPhaseRegistration;
    Phase.remainingPhaseSeconds = 11 * 86400 - 1;
    m_Tournament.pInformation->setPhaseDataReceiptTime(
        m_Tournament.pInformation->getClockService()->elapsedMilliseconds() / 1000);
    m_Tournament.pInformation->setPhaseData(Phase);
    norva::tournament::TTournamentInfoPurchaseData Purchase;
    Purchase.regularTicketGoldPrice = 25000;
    m_Tournament.pInformation->setPurchaseData(Purchase);
    m_Dialog.handleGameAction(openAction(0));
    TDialogTestWindow::settle();

    QQuickItem* pRemaining = norva::test::findItem(m_Window.contentItem(), "remainingPhaseTime");
    ASSERT_NE(pRemaining, nullptr);
    EXPECT_EQ(pRemaining->property("text").toString(), QStringLiteral("Time left in this phase: 11d 0h 0m"));
    QQuickItem* pPrices = norva::test::findItem(m_Window.contentItem(), "ticketPrices");
    ASSERT_NE(pPrices, nullptr);
    EXPECT_TRUE(pPrices->property("text").toString().startsWith(QStringLiteral("Regular ticket: 25,000 gold")))
        << pPrices->property("text").toString().toStdString();

    // The rules, scores and rewards stand under their headings, every reward amount grouped.
    norva::tournament::TTournamentInfoConfigurationData Configuration;
    Configuration.scoreText = R"({"a": {"title": "Boss killed", "score": 100}})";
    Configuration.rewardText = R"({"reward_set": [{"level_range_start": 1, "level_range_end": 10,
        "norva_coins": 2500, "tournament_coins": 1234567, "voucher": 1000, "trophy": 3031, "deed": 3032}]})";
    m_Tournament.pInformation->setConfigurationData(Configuration);
    TDialogTestWindow::settle();
    for (const auto& [Name, Text] : {std::pair<const char*, const char*>{"ruleHeading", "Rules"},
                                     {"scoreHeading", "Scores"},
                                     {"rewardHeading", "Rewards"}})
    {
        const QQuickItem* pHeading = norva::test::findItem(m_Window.contentItem(), Name);
        ASSERT_NE(pHeading, nullptr) << Name;
        EXPECT_EQ(pHeading->property("text").toString(), Text);
        EXPECT_TRUE(pHeading->isVisible()) << Name;
    }
    const auto rows = [this](const char* Name)
    {
        QStringList Texts;
        const QQuickItem* pList = norva::test::findItem(m_Window.contentItem(), Name);
        const auto* pContent = pList ? pList->property("contentItem").value<QQuickItem*>() : nullptr;
        if (pContent != nullptr)
        {
            // The rows are the content's columns, their text first.
            for (const QQuickItem* pRow : pContent->childItems())
            {
                if (pRow->objectName().endsWith(QLatin1String("Row")))
                {
                    Texts.append(pRow->childItems().first()->property("text").toString());
                }
            }
        }
        return Texts;
    };
    EXPECT_EQ(rows("scoreList"), QStringList{QStringLiteral("Boss killed: 100 points")});
    EXPECT_EQ(rows("rewardList"),
              QStringList{QStringLiteral("Ranks 1 to 10: tournament coins 1,234,567, coins 2,500, vouchers 1,000")});
    // Under it the pictures of the objects it wins, a missing reward item left out.
    QList<int> RewardObjects;
    for (const QQuickItem* pObject : norva::test::findItems(m_Window.contentItem(), QStringLiteral("rewardObject")))
    {
        RewardObjects.append(pObject->property("typeid").toInt());
    }
    EXPECT_EQ(RewardObjects, (QList<int>{3031, 3032}));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(TournamentDialog, TheInformationPageNamesTheTicketsRequirementsAndFollowsThePlayersLevel)
{
    const auto pPlayerData = m_Tournament.pSession->getPlayerData();
    pPlayerData->setLevel(12);
    m_Dialog.handleGameAction(openAction(0));
    TDialogTestWindow::settle();
    const auto item = [this](const char* Name) { return norva::test::findItem(m_Window.contentItem(), Name); };
    const auto text = [&item](const char* Name)
    {
        const QQuickItem* pItem = item(Name);
        return pItem ? pItem->property("text").toString() : QStringLiteral("(no %1)").arg(Name);
    };
    ASSERT_NE(item("ticketMinimumLevel"), nullptr);
    EXPECT_FALSE(item("ticketMinimumLevel")->isVisible()) << "nothing to tell before the purchase record";

    // Phase data arriving while the page is shown tells its time left at once, before the page's
    // next second; as the protocol handler does, the arrival time is noted after the data.
    norva::tournament::TTournamentInfoPhaseData Phase;
    Phase.remainingPhaseSeconds = 3 * 86400 + 10;
    m_Tournament.pInformation->setPhaseData(Phase);
    m_Tournament.pInformation->setPhaseDataReceiptTime(
        m_Tournament.pInformation->getClockService()->elapsedMilliseconds() / 1000);
    TDialogTestWindow::settle();
    EXPECT_EQ(text("remainingPhaseTime"), QStringLiteral("Time left in this phase: 3d 0h 0m"));

    // Tickets for sale need level 20: the buttons wait for it, and the account's characters are named.
    norva::tournament::TTournamentInfoPurchaseData Purchase;
    Purchase.possibleTicketAction = norva::tournament::PossibleTicketActionBuyAndConfigure;
    Purchase.minimumLevelForTicket = 20;
    Purchase.hasRegularTournamentCharacter = true;
    m_Tournament.pInformation->setPurchaseData(Purchase);
    TDialogTestWindow::settle();
    EXPECT_EQ(text("ticketMinimumLevel"), QStringLiteral("A ticket needs a character of level 20; yours is level 12."));
    EXPECT_EQ(text("accountTournamentCharacters"),
              QStringLiteral("Tournament characters of this account: regular Yes, restricted store No"));
    EXPECT_FALSE(item("buyRegularTicketButton")->property("enabled").toBool());
    EXPECT_FALSE(item("buyRestrictedTicketButton")->property("enabled").toBool());
    EXPECT_FALSE(item("createCharacterButton")->isVisible()) << "the account has its regular character";

    // The level gained while the page is open reaches the requirement and the buttons.
    QSignalSpy PlayerChanged(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged);
    pPlayerData->setLevel(20);
    ASSERT_TRUE(PlayerChanged.wait(5000));
    EXPECT_EQ(text("ticketMinimumLevel"), QStringLiteral("A ticket needs a character of level 20; yours is level 20."));
    EXPECT_TRUE(item("buyRegularTicketButton")->property("enabled").toBool());
    EXPECT_TRUE(item("buyRestrictedTicketButton")->property("enabled").toBool());

    // Only configuring is left once a ticket is held; without a registration the account's
    // characters are not known and the creation is offered.
    Purchase.possibleTicketAction = norva::tournament::PossibleTicketActionNone;
    Purchase.minimumLevelForTicket = 0;
    Purchase.hasRegularTournamentCharacter = false;
    m_Tournament.pInformation->setPurchaseData(Purchase);
    TDialogTestWindow::settle();
    EXPECT_FALSE(item("ticketMinimumLevel")->isVisible());
    EXPECT_FALSE(item("accountTournamentCharacters")->isVisible());
    EXPECT_TRUE(item("createCharacterButton")->isVisible());

    // The rewards tell the chance to win a voucher when the reward document gives one.
    ASSERT_NE(item("rewardVoucherWinProbability"), nullptr);
    EXPECT_FALSE(item("rewardVoucherWinProbability")->isVisible());
    norva::tournament::TTournamentInfoConfigurationData Configuration;
    Configuration.rewardText = R"({"voucherwinprobability": 15, "reward_set": []})";
    m_Tournament.pInformation->setConfigurationData(Configuration);
    TDialogTestWindow::settle();
    EXPECT_TRUE(item("rewardVoucherWinProbability")->isVisible());
    EXPECT_EQ(text("rewardVoucherWinProbability"), QStringLiteral("Chance to win a ticket voucher: 15%"));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(TournamentDialog, TheRunningPhaseSwitchesToTheLeaderboardOncePerOpening)
{
    m_Tournament.setPhase(norva::tournament::TournamentPhaseRunning);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr) << "a closed dialog stays closed";

    m_Dialog.handleGameAction(openAction(0));
    ASSERT_EQ(m_Dialog.getDialogTab(), ETab::Information);
    TDialogTestWindow::settle();
    m_Tournament.setPhase(norva::tournament::TournamentPhaseRunning);
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::Leaderboard);
    // The information page, which the new phase reached as the dialog left it, asks only its own
    // controller for the time left; its view goes only after what it was asked to do next, as
    // the event loop delivers in the program.
    QCoreApplication::processEvents();
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    m_Dialog.requestTabSwitch(ETab::Information);
    m_Tournament.setPhase(norva::tournament::TournamentPhaseRunning);
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::Information) << "only once per opening";

    m_Dialog.closeDialog();
    m_Dialog.handleGameAction(openAction(0));
    m_Tournament.setPhase(norva::tournament::TournamentPhaseRegistration);
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::Information);
    m_Tournament.setPhase(norva::tournament::TournamentPhaseRunning);
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::Leaderboard) << "a new opening switches again";
}

TEST_F(TournamentDialog, AMessageWhileFightingWithTheDialogClosedBecomesATextMessage)
{
    m_Tournament.pSession->getPlayerData()->setPlayerStates({7});
    emit m_Tournament.pHandler->requestShowTournamentMessage("  You won!  ");
    const auto pText = m_Published.last<norva::input::TGameActionAddTextMessage>();
    ASSERT_TRUE(pText);
    EXPECT_EQ(pText->getType(), ActionType::AddTextMessageToMapWindow);
    EXPECT_EQ(pText->getText(), "You won!");
    EXPECT_EQ(m_Dialog.getMessageDialog()->getDialogItem(), nullptr);

    m_Dialog.handleGameAction(openAction(0));
    m_Published.actions.clear();
    emit m_Tournament.pHandler->requestShowTournamentMessage("  You won!  ");
    EXPECT_TRUE(m_Published.actions.empty());
    EXPECT_NE(m_Dialog.getMessageDialog()->getDialogItem(), nullptr) << "an open dialog shows the box";
    m_Dialog.onTournamentMessageDialogOkay();
    EXPECT_EQ(m_Dialog.getMessageDialog()->getDialogItem(), nullptr);
}

TEST_F(TournamentDialog, BalancesFollowTheSession)
{
    m_Tournament.pSession->getPlayerData()->setBankGoldBalance(1000);
    m_Tournament.pSession->getPlayerData()->setInventoryGoldBalance(234);
    QSignalSpy Balance(&m_Dialog, &TTournamentDialogController::balanceChanged);
    m_Tournament.pInformation->setTicketVoucherBalance(4);
    EXPECT_EQ(Balance.count(), 1);
    norva::store::TStoreBalance Store;
    Store.Total = 2500;
    Store.TournamentCoins = 1000;
    Store.Valid = true;
    m_Tournament.pSession->requirePart<norva::store::TStoreStorage>()->setBalance(Store);
    EXPECT_EQ(m_Dialog.getGoldBalance(), 1234u);
    EXPECT_EQ(m_Dialog.getTournamentTicketVouchers(), 4);
    // The footer names each balance it shows.
    m_Dialog.handleGameAction(openAction(0));
    TDialogTestWindow::settle();
    const std::pair<const char*, const char*> Footer[] = {{"goldBalance", "Gold: 1,234"},
                                                          {"coinBalance", "Coins: 2,500"},
                                                          {"tournamentCoinBalance", "Tournament coins: 1,000"},
                                                          {"voucherBalance", "Vouchers: 4"}};
    for (const auto& [Name, Text] : Footer)
    {
        const QQuickItem* pText = norva::test::findItem(m_Window.contentItem(), Name);
        ASSERT_NE(pText, nullptr) << Name;
        EXPECT_EQ(pText->property("text").toString(), Text);
    }
    m_Dialog.requestClose();

    m_Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(m_Dialog.getGoldBalance(), 0u);
    EXPECT_EQ(m_Dialog.getNorvaCoinBalance(), 0);
    EXPECT_EQ(m_Dialog.getTournamentCoinBalance(), 0);
    EXPECT_EQ(m_Dialog.getTournamentTicketVouchers(), 0);
    EXPECT_EQ(m_pLeaderboard->session, nullptr);
}

} // namespace
} // namespace tournamentdialogtest
