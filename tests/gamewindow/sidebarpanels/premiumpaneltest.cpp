// The premium panel on a real test session and its real QML: when it shows, the server's feature
// list, the highlight timer and the game actions that show and hide it.
#include "sidebarpanelstestsupport.h"
#include "testgamesession.h"

#include "config/clientoptions.h"
#include "game/premiummessage.h"
#include "game/premiummessagerenewpremium.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebarpanels/premiumpanelcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactiontype.h"
#include "shared/imageproviders.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/storeopenparameters.h"
#include "support/tempinstallation.h"

namespace
{

using norva::game::EPremiumFeature;
using norva::gamewindow::TPremiumPanelController;
using norva::test::TDialogTestWindow;

class PremiumPanelTest : public testing::Test
{
protected:
    PremiumPanelTest()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pItem = norva::test::createPanelItem(m_Window, QStringLiteral("qrc:/qml/PremiumPanel.qml"));
        m_Controller.setPanelItem(m_pItem);
    }
    ~PremiumPanelTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        m_Controller.destroyPanelItem();
        TDialogTestWindow::settle();
    }

    // Premium time measured from the epoch: the storage has no clock, so its update time is 0.
    void setPremium(bool Premium, uint32_t End)
    {
        m_pPremiumTime->setPremiumTime(Premium, End);
        m_Controller.setPremiumTimeStorage(m_pPremiumTime);
    }

    void sendFeatures(const std::vector<EPremiumFeature>& Features)
    {
        emit m_pSession->getPremiumProtocolMessageHandler()->newPremiumFeatureList(Features);
    }

    bool shown() const { return m_pItem->isVisible(); }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTime =
        std::make_shared<norva::game::TPremiumTimeStorage>(nullptr);
    TDialogTestWindow m_Window;
    TPremiumPanelController m_Controller{m_Services.pClientOptions};
    QQuickItem* m_pItem = nullptr;
};

TEST_F(PremiumPanelTest, TheSessionShowsThePanelToFreeAccountsAndToPremiumEndingSoon)
{
    EXPECT_FALSE(shown());
    struct TCase
    {
        const char* name;
        bool hasStorage;
        bool premium;
        uint32_t end;
        bool expectShown;
    };
    const TCase cases[] = {
        {"no premium-time storage", false, false, 0, true},    {"free account", true, false, 0, true},
        {"3 whole days left", true, true, 345599, true},       {"4 whole days left", true, true, 345600, false},
        {"premium without an end time", true, true, 0, false}, {"ended premium", true, false, 1000, false},
    };
    for (const TCase& account : cases)
    {
        SCOPED_TRACE(account.name);
        m_Controller.connectToGameSession(nullptr);
        EXPECT_FALSE(shown());
        if (account.hasStorage)
        {
            setPremium(account.premium, account.end);
        }
        else
        {
            m_Controller.setPremiumTimeStorage(nullptr);
        }
        EXPECT_EQ(m_Controller.shouldShowPanel(), account.expectShown);
        m_Controller.maximizePanel();
        m_Controller.connectToGameSession(m_pSession);
        EXPECT_EQ(shown(), account.expectShown);
        // Shown minimised.
        EXPECT_EQ(m_Controller.isMaximized(), !account.expectShown);
    }
}

TEST_F(PremiumPanelTest, TheVisibilityOfTheItemIsAnnounced)
{
    QSignalSpy visible(&m_Controller, &TPremiumPanelController::isVisibleChanged);
    setPremium(false, 0);
    m_Controller.connectToGameSession(m_pSession);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    m_Controller.connectToGameSession(nullptr);
    ASSERT_EQ(visible.count(), 2);
    EXPECT_FALSE(visible.at(1).at(0).toBool());
}

TEST_F(PremiumPanelTest, TheFeatureListFillsTheMessagesAndHighlightsBriefly)
{
    setPremium(false, 0);
    m_Controller.connectToGameSession(m_pSession);
    QSignalSpy messages(&m_Controller, &TPremiumPanelController::premiumMessagesChanged);
    sendFeatures({EPremiumFeature::RenewPremium, EPremiumFeature::AllSpells, EPremiumFeature::AllAreas});
    EXPECT_EQ(messages.count(), 1);
    const QList<QObject*> list = m_Controller.getPremiumMessages();
    ASSERT_EQ(list.size(), 3);
    EXPECT_NE(qobject_cast<norva::game::TPremiumMessageRenewPremium*>(list.at(0)), nullptr);
    EXPECT_EQ(qobject_cast<norva::game::TPremiumMessage*>(list.at(1))->getFeature(),
              static_cast<uint8_t>(EPremiumFeature::AllSpells));
    EXPECT_EQ(qobject_cast<norva::game::TPremiumMessage*>(list.at(2))->getFeature(),
              static_cast<uint8_t>(EPremiumFeature::AllAreas));
    EXPECT_TRUE(m_Controller.isHighlightMaximizeButton());
    EXPECT_TRUE(m_Controller.getHighlightTimer().isActive());
    EXPECT_EQ(m_Controller.getHighlightTimer().interval(), TPremiumPanelController::HighlightAfterFeatureListMs);

    // The maximised panel lists them in its QML; maximising ends the highlight.
    m_Controller.maximizePanel();
    EXPECT_FALSE(m_Controller.isHighlightMaximizeButton());
    EXPECT_FALSE(m_Controller.getHighlightTimer().isActive());
    TDialogTestWindow::settle();
    QQuickItem* pRepeater = norva::test::findItem(m_pItem, "premiumMessages");
    ASSERT_NE(pRepeater, nullptr);
    EXPECT_EQ(pRepeater->property("count").toInt(), 3);

    // A list while maximised starts no highlight.
    sendFeatures({EPremiumFeature::AllSpells});
    EXPECT_EQ(m_Controller.getPremiumMessages().size(), 1);
    EXPECT_FALSE(m_Controller.isHighlightMaximizeButton());
    EXPECT_FALSE(m_Controller.getHighlightTimer().isActive());
}

TEST_F(PremiumPanelTest, AFeatureListNeverShortensALongerHighlight)
{
    setPremium(false, 0);
    m_Controller.connectToGameSession(m_pSession);
    m_Controller.startHighlight(TPremiumPanelController::HighlightAfterStoreLinkMs);
    sendFeatures({EPremiumFeature::AllAreas});
    EXPECT_GT(m_Controller.getHighlightTimer().remainingTime(), 590000);

    // A shorter highlight is not started over a longer one either.
    m_Controller.startHighlight(1000);
    EXPECT_GT(m_Controller.getHighlightTimer().remainingTime(), 590000);

    // With less than 5 s left the list restarts it at 5 s.
    m_Controller.stopHighlight();
    m_Controller.startHighlight(100);
    sendFeatures({EPremiumFeature::AllAreas});
    EXPECT_GT(m_Controller.getHighlightTimer().remainingTime(), 4000);
    EXPECT_TRUE(m_Controller.isHighlightMaximizeButton());

    // The timer's end switches the highlight off.
    m_Controller.stopHighlight();
    m_Controller.startHighlight(50);
    ASSERT_TRUE(m_Controller.isHighlightMaximizeButton());
    QSignalSpy highlight(&m_Controller, &TPremiumPanelController::highlightMaximizeButtonChanged);
    ASSERT_TRUE(highlight.wait(20000));
    EXPECT_FALSE(m_Controller.isHighlightMaximizeButton());
}

TEST_F(PremiumPanelTest, AStoreDeepLinkHighlightsForTenMinutes)
{
    setPremium(false, 0);
    m_Controller.connectToGameSession(m_pSession);
    norva::store::TStoreOpenParameters mainPage;
    m_Controller.onStoreDeeplinkChanged(mainPage);
    EXPECT_FALSE(m_Controller.isHighlightMaximizeButton());

    // The deep link as the session's store handler announces it.
    norva::store::TStoreOpenParameters offer(norva::store::TStoreOpenParameters::SourceStoreButton, 42);
    emit m_pSession->findPart<norva::store::TStoreProtocolMessageHandler>()->storeButtonDeeplinkChanged(offer);
    EXPECT_TRUE(m_Controller.isHighlightMaximizeButton());
    EXPECT_GT(m_Controller.getHighlightTimer().remainingTime(), 590000);
}

TEST_F(PremiumPanelTest, TheRenewMessageCountsTheRemainingDays)
{
    m_Controller.connectToGameSession(m_pSession);
    sendFeatures({EPremiumFeature::RenewPremium});
    auto* pRenew = qobject_cast<norva::game::TPremiumMessageRenewPremium*>(m_Controller.getPremiumMessages().at(0));
    ASSERT_NE(pRenew, nullptr);
    EXPECT_EQ(pRenew->getDays(), 0);
    setPremium(true, 2 * 86400 + 5);
    EXPECT_EQ(pRenew->getDays(), 2);
    // Later changes of the storage follow.
    m_pPremiumTime->setPremiumTime(true, 9 * 86400);
    EXPECT_EQ(pRenew->getDays(), 9);
}

TEST_F(PremiumPanelTest, UpdateActionTogglesThePanelExceptForFreeAccounts)
{
    const auto update =
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::UpdatePremiumPanel);

    // A free account: only the highlight ends; with the highlight off nothing changes.
    setPremium(false, 0);
    m_Controller.connectToGameSession(m_pSession);
    ASSERT_TRUE(shown());
    QSignalSpy maximized(&m_Controller, &TPremiumPanelController::maximziedChanged);
    QSignalSpy highlight(&m_Controller, &TPremiumPanelController::highlightMaximizeButtonChanged);
    m_Controller.handleGameAction(update);
    EXPECT_TRUE(shown());
    EXPECT_EQ(highlight.count(), 0);
    m_Controller.startHighlight(10000);
    m_Controller.handleGameAction(update);
    EXPECT_FALSE(m_Controller.isHighlightMaximizeButton());
    EXPECT_TRUE(shown());
    EXPECT_EQ(maximized.count(), 0);

    // A premium account: hides a shown panel and shows a hidden one minimised.
    setPremium(true, 100 * 86400);
    m_Controller.handleGameAction(update);
    EXPECT_FALSE(shown());
    m_Controller.maximizePanel();
    m_Controller.handleGameAction(update);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(m_Controller.isMaximized());
}

TEST_F(PremiumPanelTest, TheTutorialHidesThePanelAndItsEndBringsItBack)
{
    setPremium(false, 0);
    m_Controller.connectToGameSession(m_pSession);
    ASSERT_TRUE(shown());
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_FALSE(shown());
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_TRUE(shown());

    // For a long premium the tutorial's end leaves it hidden.
    setPremium(true, 100 * 86400);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(true));
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_FALSE(shown());
}

} // namespace
