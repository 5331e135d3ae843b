// The tournament dialog's character page on a test session's tournament parts: its characters
// follow the information storage, a session change resets it, and claims are sent after the
// player confirms, one message per item in the list's order.
#include "appearances/appearancestestsupport.h"
#include "gamewindow/analysers/analyserwidgettestsupport.h"

#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creature.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "input/actions/gameactiontype.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/ui/pages/itemrewardsmodel.h"
#include "tournament/ui/pages/tournamentcharacterinfoqml.h"
#include "tournament/ui/pages/tournamentcharacterpagecontroller.h"
#include "tournament/ui/pages/tournamentpagesclientmodule.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <vector>

namespace norva::test::tournamentcharacterpage
{

using norva::tournament::TTournamentCharacterPageController;

// A test session that the test gives its player creature.
class TPlayerSession : public TTestGameSession
{
public:
    using TGameSessionBase::onPlayerCreatureAddedToCreatureStorage;
    using TTestGameSession::TTestGameSession;
};

class TournamentCharacterPageTest : public TAnalyserWidgetFixture
{
protected:
    TournamentCharacterPageTest()
    {
        m_pPlayerSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStorage = m_pPlayerSession->findPart<norva::tournament::TTournamentInformationStorage>();
        m_pHandler = m_pPlayerSession->findPart<norva::tournament::TTournamentProtocolMessageHandler>();
        m_pPlayer->setName(QStringLiteral("Ada"));
        m_Page.setGameSession(m_pPlayerSession);
        QObject::connect(m_pHandler.get(),
                         &norva::tournament::TTournamentProtocolMessageHandler::sendClaimTournamentReward,
                         [this](const norva::protobuf::protocol::GameclientMessageClaimTournamentReward& Message)
                         { m_Claims.push_back(static_cast<int>(Message.reward_item_id())); });
    }

    std::shared_ptr<TPlayerSession> m_pPlayerSession = std::make_shared<TPlayerSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_Services.pClock,
        m_Services.pItemPrices);
    std::shared_ptr<norva::creatures::TCreature> m_pPlayer = std::make_shared<norva::creatures::TCreature>();
    TTournamentCharacterPageController m_Page{m_Menu.window.engine(), m_Menu.window.contentItem(),
                                              m_Services.pClientOptions};
    // The session's parts, once it has started.
    std::shared_ptr<norva::tournament::TTournamentInformationStorage> m_pStorage;
    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> m_pHandler;
    std::vector<int> m_Claims;
};

TEST_F(TournamentCharacterPageTest, ClaimsGoOutAfterTheConfirmationInListOrderAsLowBytes)
{
    // Without a player creature nothing is confirmed and nothing sent.
    m_Page.claimItems({5});
    EXPECT_EQ(m_Page.getConfirmationDialog()->getDialogItem(), nullptr);
    EXPECT_TRUE(m_Claims.empty());

    m_pPlayerSession->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    m_Page.claimItems({300, 7, 12});
    QQuickItem* pDialog = m_Page.getConfirmationDialog()->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("message").toString(),
              qtTrId("tournament_information_character_confirm_claim_reward").arg(QStringLiteral("Ada")));
    EXPECT_TRUE(m_Claims.empty()) << "nothing before the player accepts";

    m_Page.getConfirmationDialog()->onDialogButtonClicked(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    EXPECT_EQ(m_Claims, (std::vector<int>{44, 7, 12}));

    // Declining sends nothing.
    m_Claims.clear();
    m_Page.claimItems({9});
    m_Page.getConfirmationDialog()->onDialogButtonClicked(norva::contracts::EMessageDialogButtonIdentifier::No);
    EXPECT_TRUE(m_Claims.empty());
}

TEST_F(TournamentCharacterPageTest, CharactersFollowTheStorageAndASessionChangeResetsThePage)
{
    norva::tournament::TTournamentInfoCharacterData Regular;
    Regular.characterId = 11;
    Regular.name = QStringLiteral("Ada");
    Regular.unclaimedItems = {{1, 3031}, {2, 3043}};
    Regular.claimedItems = {{3035, 25}};
    Regular.totalTournamentCoins = 1500;
    Regular.totalNorvaCoins = 300;
    Regular.totalVouchers = 1;
    Regular.totalPlaytimeSeconds = 40 * 3600;
    Regular.completedTournaments = 1204;
    Regular.totalDeaths = 7;
    m_pStorage->setRegularCharacterData(Regular);
    ASSERT_NE(m_Page.regularCharacter(), nullptr);
    EXPECT_EQ(m_Page.restrictedCharacter(), nullptr) << "a character the storage does not hold stays null";
    EXPECT_EQ(m_Page.regularCharacter()->getName(), QStringLiteral("Ada"));
    EXPECT_EQ(m_Page.regularCharacter()->itemRewards()->rowCount(), 3);

    // The view shows the character's three reward items by the names of their objects, the claimed
    // one not claimable, and says what its totals count.
    norva::protobuf::appearances::Appearances Types;
    norva::test::addAppearance(Types.mutable_object(), 3031).set_name("crown");
    norva::test::addAppearance(Types.mutable_object(), 3035).set_name("tournament token");
    // Finalizing needs effect 13.
    norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
    norva::qmlcomponents::TAppearanceTypeHelperQmlService Names(norva::test::makeAppearancesManager(Types));
    m_Menu.window.engine()->rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"), &Names);
    norva::tournament::TTournamentPagesClientModule().registerQmlTypes();
    norva::qmlcomponents::registerNorvaEnumsQmlType();
    QQmlComponent Component(m_Menu.window.engine(), QUrl(QStringLiteral("qrc:/qml/TournamentCharacterPage.qml")));
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    auto* pView = qobject_cast<QQuickItem*>(pObject.get());
    pView->setParentItem(m_Menu.window.contentItem());
    pView->setSize(QSizeF(600, 400));
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Page));
    TDialogTestWindow::settle();
    const auto Items = findItems(pView, QStringLiteral("rewardItem"));
    ASSERT_EQ(Items.size(), 3);
    EXPECT_TRUE(Items[0]->property("enabled").toBool());
    EXPECT_FALSE(Items[2]->property("enabled").toBool());
    EXPECT_EQ(Items[0]->property("text").toString(), QStringLiteral("Claim Crown"));
    EXPECT_EQ(Items[1]->property("text").toString(), QStringLiteral("Claim an unknown object"));
    EXPECT_EQ(Items[2]->property("text").toString(), QStringLiteral("25 × Tournament Token, claimed"));
    QQuickItem* pColumn = findItem(pView, QStringLiteral("regularCharacter"));
    ASSERT_NE(pColumn, nullptr);
    EXPECT_EQ(findItem(pColumn, QStringLiteral("totalRewards"))->property("text").toString(),
              QStringLiteral("Rewards won: tournament coins 1,500, coins 300, vouchers 1"));
    EXPECT_EQ(findItem(pColumn, QStringLiteral("totalPlaytime"))->property("text").toString(),
              QStringLiteral("Playtime: ") + m_Page.regularCharacter()->getTotalPlaytime());
    EXPECT_EQ(findItem(pColumn, QStringLiteral("tournamentRecord"))->property("text").toString(),
              QStringLiteral("Tournaments completed: 1,204, deaths: 7"));

    // Below the characters the view says where the tournament stands and which ticket the player
    // holds, and follows both as the storage's records change.
    QQuickItem* pStatus = findItem(pView, QStringLiteral("tournamentStatus"));
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->property("text").toString(), QStringLiteral("The tournament has finished. Your ticket: none"));
    norva::tournament::TTournamentInfoPhaseData Phase;
    Phase.currentTournamentPhase = norva::tournament::TournamentPhaseRunning;
    m_pStorage->setPhaseData(Phase);
    EXPECT_EQ(m_Page.getPhase(), norva::qmlcomponents::TNorvaEnumsQmlType::TournamentPhaseRunning);
    EXPECT_EQ(pStatus->property("text").toString(), QStringLiteral("The tournament is running. Your ticket: none"));
    norva::tournament::TTournamentInfoPurchaseData PurchaseData;
    PurchaseData.ticketPurchaseState = norva::tournament::TicketPurchaseStateRestrictedStoreTicketBought;
    m_pStorage->setPurchaseData(PurchaseData);
    EXPECT_EQ(pStatus->property("text").toString(),
              QStringLiteral("The tournament is running. Your ticket: restricted store"));
    pView->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    pObject.reset();
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();

    QSignalSpy Characters(&m_Page, &TTournamentCharacterPageController::tournamentCharacterChanged);
    QSignalSpy Mode(&m_Page, &TTournamentCharacterPageController::pageDisplayModeChanged);
    QSignalSpy PhaseSignal(&m_Page, &TTournamentCharacterPageController::phaseChanged);
    QSignalSpy Purchase(&m_Page, &TTournamentCharacterPageController::ticketPurchaseStateChanged);
    QSignalSpy World(&m_Page, &TTournamentCharacterPageController::isTournamentWorldChanged);
    m_Page.setGameSession(nullptr);
    EXPECT_EQ(m_Page.regularCharacter(), nullptr);
    EXPECT_EQ(m_Page.getPhase(), norva::qmlcomponents::TNorvaEnumsQmlType::TournamentPhaseFinished);
    EXPECT_FALSE(m_Page.isTournamentWorld());
    m_Page.setGameSession(nullptr);
    EXPECT_EQ(
        (std::vector<int>{Characters.count(), Mode.count(), PhaseSignal.count(), Purchase.count(), World.count()}),
        (std::vector<int>{2, 2, 2, 2, 2}))
        << "each signal on every session change, changed or not";

    // The page's create button asks the game client for the creation web page.
    // Recorded by a connection: a signal spy reads each argument's type id as a QMetaType::Type,
    // which the id of a type registered late in a large program is not.
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject Recorder;
    QObject::connect(&m_Page, &TTournamentCharacterPageController::publishGameAction, &Recorder,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });
    m_Page.createTournamentCharacter();
    ASSERT_EQ(Published.size(), 1u);
    EXPECT_EQ(Published[0]->getType(), norva::input::GameActionType::OpenCreateTournamentCharacterUrl);
}

TEST_F(TournamentCharacterPageTest, CharacterInformationViewReturnsToTheOverview)
{
    QSignalSpy Mode(&m_Page, &TTournamentCharacterPageController::pageDisplayModeChanged);
    m_Page.showCharacterInfoForTournamentCharacter(11);
    EXPECT_FALSE(m_Page.isShowOverview());
    EXPECT_EQ(qobject_cast<norva::cyclopedia::TCharacterInfoDialogController*>(m_Page.getCharacterInfoController())
                  ->getCharacterId(),
              11u);

    // A loading error of the character's information returns to the overview, once.
    QMetaObject::invokeMethod(&m_Page, "onTournamentCharacterLoadingError");
    EXPECT_TRUE(m_Page.isShowOverview());
    QMetaObject::invokeMethod(&m_Page, "onTournamentCharacterLoadingError");
    EXPECT_EQ(Mode.count(), 2);

    // Hiding the tab always announces the overview.
    m_Page.showCharacterInfoForTournamentCharacter(11);
    m_Page.hideDialogTab();
    EXPECT_TRUE(m_Page.isShowOverview());
    m_Page.hideDialogTab();
    EXPECT_EQ(Mode.count(), 5);
}

} // namespace norva::test::tournamentcharacterpage
