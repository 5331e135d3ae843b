#include "appearances/appearancestestsupport.h"
#include "dialogtestwindow.h"
#include "recordingcyclopediatab.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/ui/cyclopediadialogclientmodule.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "cyclopedia/ui/items/iteminfodialogcontroller.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/assets/appearances.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace cyclopediadialogtest
{
namespace
{

using norva::cyclopedia::TCyclopediaDialogController;
using norva::input::IGameAction;
using norva::input::TGameActionOpenCyclopedia;
using Tab = TCyclopediaDialogController::DialogTab;
namespace cy = norva::cyclopedia;

// The dialog on its real QML on a started test session, with six recording tabs whose selection
// operations are recorded too.
class CyclopediaDialogTest : public testing::Test
{
protected:
    CyclopediaDialogTest()
    {
        cy::TCyclopediaDialogClientModule().registerQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1400, 900));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());

        cy::TCyclopediaDialogTabs Tabs;
        Tabs.pItemInfo = makeTab("items", cy::TItemInfoCyclopediaContext{}, m_pItems);
        Tabs.pMonsters = makeTab("monsters", cy::TMonsterInfoCyclopediaContext{}, m_pMonsters);
        Tabs.pCharacterInfo = makeTab("character", cy::TCharacterInfoCyclopediaContext{}, m_pCharacter);
        Tabs.pBonusEffects = makeTab("bonus", cy::TMonsterBonusEffectCyclopediaContext{}, m_pBonus);
        Tabs.pMap = makeTab("map", cy::TMapInfoCyclopediaContext{}, m_pMap);
        Tabs.pHouses = makeTab("houses", cy::THousesInfoCyclopediaContext{}, m_pHouses);
        Tabs.selectAppearanceType = [this](quint16 Id) { m_Calls << QStringLiteral("select item %1").arg(Id); };
        Tabs.showMonsterRace = [this](quint16 Id) { m_Calls << QStringLiteral("show race %1").arg(Id); };
        Tabs.centerMapAt = [this](const norva::worldmap::TWorldMapCoordinate& At, float Scale)
        { m_Calls << QStringLiteral("centre %1,%2,%3 at %4").arg(At.getX()).arg(At.getY()).arg(At.getZ()).arg(Scale); };
        Tabs.makeHouseVisible = [this](quint32 Id) { m_Calls << QStringLiteral("show house %1").arg(Id); };
        Tabs.handleMapGameAction = [this](std::shared_ptr<IGameAction> pAction)
        { m_MapActions.push_back(pAction->getType()); };
        Tabs.connectToDialog.push_back([this](TCyclopediaDialogController& Dialog) { m_pConnectedDialog = &Dialog; });
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_Window.engine(), &m_Placeholder, std::move(Tabs));
        m_pDialog->setTabPageUrlPrefix(QStringLiteral("qrc:/test/cyclopedia/Cyclopedia"));
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
        m_pDialog->connectToGameSession(m_pSession);
        m_Calls.clear();
    }

    ~CyclopediaDialogTest() override
    {
        m_pDialog.reset();
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    // The page the dialog's QML shows, with the tab controller it was given.
    QQuickItem* shownPage(const char* Name) const
    {
        return m_pDialog->getDialogItem()
                   ? norva::test::findItem(m_pDialog->getDialogItem(), QStringLiteral("testPage") + QLatin1String(Name))
                   : nullptr;
    }

    template <typename TContext>
    std::unique_ptr<cy::ICyclopediaDialogTab> makeTab(const char* Name, TContext Context,
                                                      TRecordingCyclopediaTab*& pTab)
    {
        auto pOwned = std::make_unique<TRecordingCyclopediaTab>(QString::fromLatin1(Name), Context, m_Calls);
        pTab = pOwned.get();
        return pOwned;
    }

    static std::shared_ptr<TGameActionOpenCyclopedia> openAction(int Page)
    {
        return std::make_shared<TGameActionOpenCyclopedia>(Page, 0, std::nullopt);
    }

    std::vector<int> publishedResourceKinds() const
    {
        std::vector<int> Kinds;
        for (const auto& pAction : m_Published)
        {
            if (const auto* pRequest =
                    dynamic_cast<const norva::input::TGameActionRequestResourceBalance*>(pAction.get()))
            {
                Kinds.push_back(pRequest->getResourceType());
            }
        }
        return Kinds;
    }

    std::shared_ptr<norva::cyclopedia::TMonsterBonusEffectStorage> bonusEffects() const
    {
        return m_pSession->findPart<norva::cyclopedia::TMonsterBonusEffectStorage>();
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    norva::test::TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    QStringList m_Calls;
    TRecordingCyclopediaTab* m_pItems = nullptr;
    TRecordingCyclopediaTab* m_pMonsters = nullptr;
    TRecordingCyclopediaTab* m_pCharacter = nullptr;
    TRecordingCyclopediaTab* m_pBonus = nullptr;
    TRecordingCyclopediaTab* m_pMap = nullptr;
    TRecordingCyclopediaTab* m_pHouses = nullptr;
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
    std::vector<int> m_MapActions;
    TCyclopediaDialogController* m_pConnectedDialog = nullptr;
};

TEST_F(CyclopediaDialogTest, EachOpeningStartsFromAClosedDialogAndAsksForTheBalances)
{
    m_pDialog->showDialog(TCyclopediaDialogController::Monsters);
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::Monsters);
    EXPECT_EQ(m_Calls, QStringList({"monsters show"}));
    EXPECT_EQ(publishedResourceKinds(), std::vector<int>({30, 0, 1}));
    norva::test::TDialogTestWindow::settle();
    ASSERT_NE(shownPage("Monsters"), nullptr);
    EXPECT_EQ(shownPage("Monsters")->property("controller").value<QObject*>(), m_pMonsters);

    bonusEffects()->setBonusPoints(1500);
    m_Calls.clear();
    m_pDialog->showDialog(TCyclopediaDialogController::Map);
    EXPECT_EQ(m_Calls, QStringList({"monsters hide", "map show"}));
    EXPECT_EQ(bonusEffects()->getBonusPoints(), 0);
    EXPECT_EQ(publishedResourceKinds(), std::vector<int>({30, 0, 1, 30, 0, 1}));
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(m_pDialog->getDialogItem()->isVisible());
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(shownPage("Monsters"), nullptr);
    ASSERT_NE(shownPage("Map"), nullptr);
    EXPECT_EQ(shownPage("Map")->property("controller").value<QObject*>(), m_pMap);

    QSignalSpy Closed(m_pDialog.get(), &TCyclopediaDialogController::dialogClosed);
    m_pDialog->requestClose();
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::NoTabInitialState);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(Closed.count(), 1);
}

TEST_F(CyclopediaDialogTest, TabSwitchesFillTheBacklogAndGoingBackRestoresTheLeftTab)
{
    m_pDialog->showDialog(TCyclopediaDialogController::ItemInfo);
    const cy::TItemInfoCyclopediaContext Swords{20, QString(), true, false, true, false, 3264};
    m_pItems->setContext(Swords);
    const cy::THousesInfoCyclopediaContext Harbour{QStringLiteral("Harbour"), 5, 0, 1, 1042, {32, 64, 7}, 0.5F};
    m_pHouses->setContext(Harbour);
    QSignalSpy Backlog(m_pDialog.get(), &TCyclopediaDialogController::navigationBacklogChanged);

    // Switching to the current tab captures nothing.
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::ItemInfo);
    EXPECT_EQ(Backlog.count(), 0);
    EXPECT_FALSE(m_pDialog->isBackPossible());

    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Houses);
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    EXPECT_EQ(Backlog.count(), 2);
    ASSERT_EQ(m_pDialog->getNavigationBacklog().size(), 2U);

    m_pItems->setContext(cy::TItemInfoCyclopediaContext{});
    m_pHouses->setContext(cy::THousesInfoCyclopediaContext{});
    m_Calls.clear();
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::Houses);
    EXPECT_EQ(m_Calls, QStringList({"monsters hide", "houses show", "houses restore"}));
    EXPECT_TRUE(m_pHouses->context() == cy::TCyclopediaDialogContext(Harbour));
    EXPECT_TRUE(m_pDialog->isBackPossible());

    // Going back does not capture the tab it leaves.
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::ItemInfo);
    EXPECT_TRUE(m_pItems->context() == cy::TCyclopediaDialogContext(Swords));
    EXPECT_FALSE(m_pDialog->isBackPossible());
    EXPECT_EQ(Backlog.count(), 4);

    m_Calls.clear();
    m_pDialog->requestBack();
    EXPECT_EQ(m_Calls, QStringList());
    EXPECT_EQ(Backlog.count(), 4);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::ItemInfo);
}

TEST_F(CyclopediaDialogTest, CtrlTabGoesAlongTheTabButtonsRoundTheEndsAndSkipsMissingTabs)
{
    m_pDialog->showDialog(TCyclopediaDialogController::Map);
    QQuickItem* pDialogItem = m_pDialog->getDialogItem();
    ASSERT_NE(pDialogItem, nullptr);
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        TCyclopediaDialogController::DialogTab tab;
    } Steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, TCyclopediaDialogController::Houses},
        {Qt::Key_Tab, Qt::ControlModifier, TCyclopediaDialogController::CharacterInfo},
        {Qt::Key_Tab, Qt::ControlModifier, TCyclopediaDialogController::ItemInfo},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TCyclopediaDialogController::CharacterInfo},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TCyclopediaDialogController::Houses},
        // A plain Tab is no tab switch.
        {Qt::Key_Tab, Qt::NoModifier, TCyclopediaDialogController::Houses},
    };
    for (const auto& Step : Steps)
    {
        norva::test::sendKey(pDialogItem, Step.key, Step.modifiers);
        EXPECT_EQ(m_pDialog->getDialogTab(), Step.tab) << Step.key << " " << int(Step.modifiers);
    }
    // Each switch is a button's: the tab left is captured.
    EXPECT_EQ(m_pDialog->getNavigationBacklog().size(), 5U);
    ASSERT_NE(shownPage("Houses"), nullptr);
    m_pDialog->requestClose();
    norva::test::TDialogTestWindow::settle();

    // Without the tabs between them, the item page and the houses follow each other both ways.
    m_pDialog.reset();
    norva::test::TDialogTestWindow::settle();
    TRecordingCyclopediaTab* pItems = nullptr;
    TRecordingCyclopediaTab* pHouses = nullptr;
    cy::TCyclopediaDialogTabs Tabs;
    Tabs.pItemInfo = makeTab("items", cy::TItemInfoCyclopediaContext{}, pItems);
    Tabs.pHouses = makeTab("houses", cy::THousesInfoCyclopediaContext{}, pHouses);
    m_pDialog = std::make_unique<TCyclopediaDialogController>(m_Window.engine(), &m_Placeholder, std::move(Tabs));
    m_pDialog->setTabPageUrlPrefix(QStringLiteral("qrc:/test/cyclopedia/Cyclopedia"));
    m_pDialog->connectToGameSession(m_pSession);
    m_pDialog->showDialog(TCyclopediaDialogController::ItemInfo);
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    norva::test::sendKey(m_pDialog->getDialogItem(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::Houses);
    norva::test::sendKey(m_pDialog->getDialogItem(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::ItemInfo);
    norva::test::sendKey(m_pDialog->getDialogItem(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::Houses);

    // A closed dialog switches nothing.
    m_pDialog->requestClose();
    m_pDialog->requestAdjacentTab(true);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::NoTabInitialState);
}

TEST_F(CyclopediaDialogTest, ReopeningOnTheSameStateDoesNotPushItTwice)
{
    m_pDialog->handleGameAction(openAction(0));
    m_pItems->setContext(cy::TItemInfoCyclopediaContext{-1, QStringLiteral("axe"), false, false, false, false, 0});
    QSignalSpy Backlog(m_pDialog.get(), &TCyclopediaDialogController::navigationBacklogChanged);
    m_pDialog->handleGameAction(openAction(1));
    m_pDialog->closeDialog();
    m_pDialog->handleGameAction(openAction(0));
    m_pDialog->handleGameAction(openAction(1));
    EXPECT_EQ(Backlog.count(), 1);
    EXPECT_EQ(m_pDialog->getNavigationBacklog().size(), 1U);
}

TEST_F(CyclopediaDialogTest, TheBacklogKeepsTheNewestHundredStates)
{
    m_pDialog->showDialog(TCyclopediaDialogController::CharacterInfo);
    for (int Page = 1; Page <= 101; ++Page)
    {
        m_pCharacter->setContext(cy::TCharacterInfoCyclopediaContext{3, Page});
        m_pDialog->requestTabSwitch(TCyclopediaDialogController::Map);
        m_pDialog->requestTabSwitch(TCyclopediaDialogController::CharacterInfo);
    }
    // Each round pushed a character page and then the map's state: 202 entries, of which the
    // newest 100 begin with page 52.
    const auto& Backlog = m_pDialog->getNavigationBacklog();
    ASSERT_EQ(Backlog.size(), 100U);
    EXPECT_TRUE(Backlog.back() == cy::TCyclopediaDialogContext(cy::TMapInfoCyclopediaContext{}));
    EXPECT_TRUE(Backlog.front() == cy::TCyclopediaDialogContext(cy::TCharacterInfoCyclopediaContext{3, 52}));

    int Backs = 0;
    while (m_pDialog->isBackPossible())
    {
        m_pDialog->requestBack();
        ++Backs;
    }
    EXPECT_EQ(Backs, 100);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::CharacterInfo);
    EXPECT_TRUE(m_pCharacter->context() == cy::TCyclopediaDialogContext(cy::TCharacterInfoCyclopediaContext{3, 52}));
}

TEST_F(CyclopediaDialogTest, OpenActionsShowTheirPageWithItsSelection)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<TGameActionOpenCyclopedia> action;
        Tab tab;
        QStringList selection;
    };
    auto RaceAction = openAction(1);
    RaceAction->setMonsterRaceID(21);
    auto HouseAction = openAction(5);
    HouseAction->setHouseID(1042);
    const std::vector<TCase> Cases = {
        {"item",
         std::make_shared<TGameActionOpenCyclopedia>(0, 3264, std::nullopt),
         TCyclopediaDialogController::ItemInfo,
         {"select item 3264"}},
        {"no item", openAction(0), TCyclopediaDialogController::ItemInfo, {}},
        {"race", RaceAction, TCyclopediaDialogController::Monsters, {"show race 21"}},
        {"no race", openAction(1), TCyclopediaDialogController::Monsters, {}},
        {"character", openAction(2), TCyclopediaDialogController::CharacterInfo, {}},
        {"bonus", openAction(3), TCyclopediaDialogController::BonusEffects, {}},
        {"map",
         std::make_shared<TGameActionOpenCyclopedia>(4, 0, norva::worldmap::TWorldMapCoordinate(100, 200, 7), 2.0F),
         TCyclopediaDialogController::Map,
         {"centre 100,200,7 at 2"}},
        {"map origin",
         std::make_shared<TGameActionOpenCyclopedia>(4, 0, norva::worldmap::TWorldMapCoordinate(0, 0, 0)),
         TCyclopediaDialogController::Map,
         {}},
        {"map without field", openAction(4), TCyclopediaDialogController::Map, {}},
        {"house", HouseAction, TCyclopediaDialogController::Houses, {"show house 1042"}},
        {"no house", openAction(5), TCyclopediaDialogController::Houses, {}},
    };
    for (const auto& Case : Cases)
    {
        m_pDialog->requestClose();
        m_Calls.clear();
        m_pDialog->handleGameAction(Case.action);
        EXPECT_EQ(m_pDialog->getDialogTab(), Case.tab) << Case.name;
        EXPECT_NE(m_pDialog->getDialogItem(), nullptr) << Case.name;
        QStringList Selection;
        for (const auto& Call : m_Calls)
        {
            if (!Call.endsWith(QStringLiteral(" show")) && !Call.endsWith(QStringLiteral(" hide")))
            {
                Selection << Call;
            }
        }
        EXPECT_EQ(Selection, Case.selection) << Case.name;
    }
}

TEST_F(CyclopediaDialogTest, OpenAndCloseActionsKeepOrEmptyTheBacklogAndAllReachTheMap)
{
    m_pDialog->handleGameAction(openAction(1));
    m_pMonsters->setContext(cy::TMonsterInfoCyclopediaContext{2, 0, QString(), QStringLiteral("Mammals"), 1, 21});
    m_pDialog->handleGameAction(openAction(0));
    ASSERT_TRUE(m_pDialog->isBackPossible());

    // An unknown page shows nothing and changes nothing.
    m_pDialog->handleGameAction(openAction(6));
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::ItemInfo);

    // Closing keeps the backlog, so the reopened dialog can still go back.
    m_pDialog->closeDialog();
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    m_pDialog->handleGameAction(openAction(0));
    ASSERT_TRUE(m_pDialog->isBackPossible());
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::Monsters);
    m_pDialog->handleGameAction(openAction(0));

    m_pDialog->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(245));
    EXPECT_FALSE(m_pDialog->isBackPossible());
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    m_pDialog->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(11));
    EXPECT_EQ(m_MapActions, std::vector<int>({244, 244, 244, 244, 244, 245, 11}));
}

TEST_F(CyclopediaDialogTest, AnotherTabsRequestToShowAnObjectTypeSwitchesToTheItemTab)
{
    EXPECT_EQ(m_pConnectedDialog, m_pDialog.get());
    m_pDialog->handleGameAction(openAction(1));
    m_pMonsters->setContext(cy::TMonsterInfoCyclopediaContext{2, 0, QString(), QStringLiteral("Mammals"), 1, 21});
    m_Calls.clear();
    m_pDialog->onSwitchToItemInfoDialogRequested(3264);
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::ItemInfo);
    EXPECT_EQ(m_Calls, QStringList({"monsters hide", "items show", "select item 3264"}));
    ASSERT_EQ(m_pDialog->getNavigationBacklog().size(), 1U);
    // On the item tab already, it only selects.
    m_Calls.clear();
    m_pDialog->onSwitchToItemInfoDialogRequested(3031);
    EXPECT_EQ(m_Calls, QStringList({"select item 3031"}));
    EXPECT_EQ(m_pDialog->getNavigationBacklog().size(), 1U);
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::Monsters);
}

TEST_F(CyclopediaDialogTest, TheQuickLootButtonClosesAndOpensTheManagementDialog)
{
    m_pDialog->handleGameAction(openAction(1));
    m_pDialog->handleGameAction(openAction(2));
    m_Published.clear();
    m_pDialog->requestOpenManageQuickLootDialog();
    EXPECT_FALSE(m_pDialog->isBackPossible());
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published[0]->getType(), 251);
}

TEST_F(CyclopediaDialogTest, TheFrameShowsGoldAndBonusPointsOfTheSession)
{
    QSignalSpy Gold(m_pDialog.get(), &TCyclopediaDialogController::goldBalanceChanged);
    QSignalSpy Points(m_pDialog.get(), &TCyclopediaDialogController::monsterBonusPointsChanged);
    m_pSession->getPlayerData()->setBankGoldBalance(1234567);
    m_pSession->getPlayerData()->setInventoryGoldBalance(2500);
    bonusEffects()->setBonusPoints(1500);
    // The player data tells of one turn's changes at once.
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(Gold.count(), 1);
    EXPECT_EQ(Points.count(), 1);
    EXPECT_EQ(m_pDialog->getBankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(m_pDialog->getInventoryGoldBalanceString(), QStringLiteral("2,500"));
    EXPECT_EQ(m_pDialog->getTotalGoldBalance(), 1237067U);
    EXPECT_TRUE(m_pDialog->getTotalGoldBalanceString().startsWith(QStringLiteral("1,237,067")));
    EXPECT_TRUE(m_pDialog->getMonsterBonusPointsString().startsWith(QStringLiteral("1,500")));

    // The server's close request closes the open dialog.
    m_pDialog->showDialog(TCyclopediaDialogController::Map);
    emit m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>()->requestCloseCyclopediaDialog();
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);

    // A new session (none at logout) empties the backlog, closes and reaches every tab.
    m_pDialog->handleGameAction(openAction(1));
    m_pDialog->handleGameAction(openAction(4));
    m_Calls.clear();
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isBackPossible());
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(m_Calls, QStringList({"map hide", "items no session", "monsters no session", "character no session",
                                    "bonus no session", "map no session", "houses no session"}));
    EXPECT_EQ(m_pDialog->getBankGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pDialog->getTotalGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_NE(qtTrId("dummy_unknown"), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(m_pDialog->getTotalGoldBalance(), 0U);
    EXPECT_EQ(m_pDialog->getMonsterBonusPointsString(), QString());
    // Closing without a session does not reach for storages.
    m_pDialog->showDialog(TCyclopediaDialogController::Houses);
    m_pDialog->closeDialog();
    EXPECT_EQ(m_pDialog->getDialogTab(), TCyclopediaDialogController::NoTabInitialState);
}

TEST(CyclopediaDialogWithoutTabsTest, AMissingTabIsNullAndOpeningItShowsNoTab)
{
    norva::test::TEnglishTexts Texts;
    norva::test::TDialogTestWindow Window;
    cy::TCyclopediaDialogClientModule().registerQmlTypes();
    TCyclopediaDialogController Dialog(Window.engine(), Window.contentItem(), cy::TCyclopediaDialogTabs{});
    for (int Value : {0, 1, 2, 3, 4, 5, 6, 7, -1})
    {
        EXPECT_EQ(Dialog.getTab(static_cast<Tab>(Value)), nullptr) << Value;
    }
    Dialog.handleGameAction(std::make_shared<TGameActionOpenCyclopedia>(0, 3264, std::nullopt));
    EXPECT_EQ(Dialog.getDialogTab(), TCyclopediaDialogController::NoTabInitialState);
    EXPECT_FALSE(Dialog.isBackPossible());
    Dialog.requestClose();
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(Window.qmlWarnings(), QStringList());
}

} // namespace
} // namespace cyclopediadialogtest

namespace cyclopediadialogtest
{
namespace
{

// The program's item information page as the dialog's only tab, in a window of its own: the QML
// types the page uses (its check boxes show tooltips) and the page's controller on the services'
// storages.
struct TItemInfoPageStage
{
    explicit TItemInfoPageStage(norva::test::TGameSessionServices& Services)
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        ::shared::registerImageProviders(Window.engine());
        cy::TCyclopediaDialogClientModule().registerQmlTypes();
        Placeholder.setParentItem(Window.contentItem());
        Placeholder.setSize(QSizeF(1400, 900));
        auto pItemTab =
            std::make_unique<cy::TItemInfoDialogController>(Services.pClientOptions, Services.pAppearancesManager);
        pItems = pItemTab.get();
        Tabs.pItemInfo = std::move(pItemTab);
        Tabs.selectAppearanceType = [pPage = pItems](quint16 Id) { pPage->selectAppearanceType(Id); };
    }

    norva::test::TDialogTestWindow Window;
    QQuickItem Placeholder;
    cy::TCyclopediaDialogTabs Tabs;
    cy::TItemInfoDialogController* pItems = nullptr;
};

// A name search mixes categories: a listed object's tooltip names its category, in the words
// of the page's category list.
TEST(CyclopediaDialogItemInfoPageTest, ARowFoundByNameNamesItsCategory)
{
    norva::test::TEnglishTexts Texts;
    norva::test::TTempInstallation Installation;
    norva::test::TGameSessionServices Services{Installation.baseDirectory()};
    {
        norva::protobuf::appearances::Appearances Types;
        const auto add = [&Types](std::uint16_t Id, const char* Name, norva::protobuf::shared::ITEM_CATEGORY Category)
        {
            auto& Type = norva::test::addAppearance(Types.mutable_object(), Id);
            Type.set_name(Name);
            Type.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(Id);
            auto* pMarket = Type.mutable_flags()->mutable_market();
            pMarket->set_category(Category);
            pMarket->set_trade_as_object_id(Id);
            pMarket->set_show_as_object_id(Id);
        };
        add(3300, "short sword", norva::protobuf::shared::ITEM_CATEGORY_SWORDS);
        add(3301, "sword ring", norva::protobuf::shared::ITEM_CATEGORY_RINGS);
        // The effect the appearances must know before they are complete.
        norva::test::addAppearance(Types.mutable_effect(), 13);
        const auto pMetadata = norva::test::makeMetadata();
        Services.pAppearancesManager->parseAppearances(norva::test::serialize(Types), pMetadata);
        Services.pAppearancesManager->finalizeAppearances(pMetadata.get());
    }
    auto pSession = Services.makeSession();
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    TItemInfoPageStage Stage(Services);
    TCyclopediaDialogController Dialog(Stage.Window.engine(), &Stage.Placeholder, std::move(Stage.Tabs));
    Dialog.connectToGameSession(pSession);
    Dialog.handleGameAction(std::make_shared<TGameActionOpenCyclopedia>(0, 3300, std::nullopt));
    norva::test::TDialogTestWindow::settle();
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    QQuickItem* pPage = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("cyclopediaItemInfoTab"));
    ASSERT_NE(pPage, nullptr);
    QMetaObject::invokeMethod(pPage, "searchByName", Q_ARG(QVariant, QStringLiteral("sword")));
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pView = norva::test::findItem(pPage, QStringLiteral("itemInfoItemList"));
    ASSERT_NE(pView, nullptr);
    QMetaObject::invokeMethod(pView, "forceLayout");

    std::map<QString, QQuickItem*> Rows;
    for (QQuickItem* pRow : norva::test::findItems(pPage, QStringLiteral("itemInfoItemRow")))
    {
        Rows[pRow->property("text").toString()] = pRow;
    }
    ASSERT_EQ(Rows.size(), 2u);
    for (const auto& [Name, Tooltip] : {std::pair{QStringLiteral("short sword"), QStringLiteral("short sword\nSwords")},
                                        std::pair{QStringLiteral("sword ring"), QStringLiteral("sword ring\nRings")}})
    {
        ASSERT_EQ(Rows.count(Name), 1u) << Name.toStdString();
        EXPECT_EQ(Rows.at(Name)->property("tooltipText").toString(), Tooltip);
    }
    Dialog.requestClose();
    norva::test::TDialogTestWindow::settle();
}

// The program's own item information page inside the dialog, on a real tab and session.
TEST(CyclopediaDialogItemInfoPageTest, TheItemPageShowsTheTabsCategoriesAndSelection)
{
    norva::test::TEnglishTexts Texts;
    norva::test::TTempInstallation Installation;
    norva::test::TGameSessionServices Services{Installation.baseDirectory()};
    auto pSession = Services.makeSession();
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    TItemInfoPageStage Stage(Services);
    auto& Window = Stage.Window;
    auto& Placeholder = Stage.Placeholder;
    auto& Tabs = Stage.Tabs;
    auto* const pItems = Stage.pItems;
    // A market price of 5,000 puts the shown type in the second loot value frame once the options colour loot.
    Services.pClientOptions->setColorizeLootStyle(1);
    pSession->getItemPriceStorage()->setMarketPriceKey(QStringLiteral("test market"));
    pSession->getItemPriceStorage()->setMarketPrices({{3264, 5000}});
    pSession->getItemPriceStorage()->setPrimaryLootValueSource(3264, cy::TItemPriceStorage::LootValueSourceMarket);
    {
        TCyclopediaDialogController Dialog(Window.engine(), &Placeholder, std::move(Tabs));
        Dialog.connectToGameSession(pSession);
        Dialog.handleGameAction(std::make_shared<TGameActionOpenCyclopedia>(0, 3264, std::nullopt));
        norva::test::TDialogTestWindow::settle();
        ASSERT_NE(Dialog.getDialogItem(), nullptr);
        QQuickItem* pPage = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("cyclopediaItemInfoTab"));
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(pPage->property("controller").value<QObject*>(), pItems);
        EXPECT_EQ(pItems->getSelectedTypeID(), 3264);
        QQuickItem* pCategories = norva::test::findItem(pPage, QStringLiteral("itemInfoCategoryList"));
        ASSERT_NE(pCategories, nullptr);
        EXPECT_EQ(pCategories->property("count").toInt(), pItems->getCategories().size());
        EXPECT_GT(pItems->getCategories().size(), 0);

        // Until a search has classes to choose from, the classification selector offers none: its
        // greyed box names the filter.
        QQuickItem* pClassification = norva::test::findItem(pPage, QStringLiteral("itemInfoClassificationSelector"));
        ASSERT_NE(pClassification, nullptr);
        EXPECT_FALSE(pClassification->isEnabled());
        EXPECT_EQ(pClassification->property("model").toStringList(), QStringList{QString()});
        EXPECT_EQ(pClassification->property("shownText").toString().toStdString(), "Class Filter");

        // The selected object is drawn in its loot value's frame.
        QQuickItem* pFrame = norva::test::findItem(pPage, QStringLiteral("itemInfoLootValueFrame"));
        ASSERT_NE(pFrame, nullptr);
        EXPECT_TRUE(pFrame->isVisible());
        EXPECT_EQ(pFrame->property("status").toInt(), 1) << "the frame did not load";
        EXPECT_EQ(pFrame->property("source").toUrl().toString(), QStringLiteral("image://containerslot-glowingborders/1"));

        // The weapon filters apply to weapon categories and to a name search only.
        auto categoryRow = [pItems](bool HandWeapons) {
            const auto Categories = pItems->getCategories();
            for (int Row = 0; Row < Categories.size(); ++Row)
            {
                bool IsHandWeapon = false;
                QMetaObject::invokeMethod(Categories[Row], "isHandWeaponCategory", Q_RETURN_ARG(bool, IsHandWeapon));
                if (IsHandWeapon == HandWeapons)
                {
                    return Row;
                }
            }
            return -1;
        };
        QQuickItem* pOneHand = norva::test::findItem(pPage, QStringLiteral("itemInfoOneHandFilter"));
        QQuickItem* pTwoHand = norva::test::findItem(pPage, QStringLiteral("itemInfoTwoHandFilter"));
        ASSERT_NE(pOneHand, nullptr);
        ASSERT_NE(pTwoHand, nullptr);
        for (const bool HandWeapons : {false, true})
        {
            const int Row = categoryRow(HandWeapons);
            ASSERT_GE(Row, 0) << HandWeapons;
            QMetaObject::invokeMethod(pPage, "selectCategory", Q_ARG(QVariant, Row));
            norva::test::TDialogTestWindow::settle();
            EXPECT_EQ(pOneHand->isEnabled(), HandWeapons);
            EXPECT_EQ(pTwoHand->isEnabled(), HandWeapons);
        }

        // A name search offers the classification selector, which then reads its choice; a
        // choice there narrows the list.
        QMetaObject::invokeMethod(pPage, "searchByName", Q_ARG(QVariant, QStringLiteral("sword")));
        norva::test::TDialogTestWindow::settle();
        EXPECT_TRUE(pOneHand->isEnabled());
        EXPECT_TRUE(pClassification->isEnabled());
        EXPECT_EQ(pClassification->property("model").toStringList(), pItems->getAvailableClassifications());
        EXPECT_EQ(pClassification->property("currentIndex").toInt(), 0);
        EXPECT_EQ(pClassification->property("shownText").toString().toStdString(), "All Classes");
        QMetaObject::invokeMethod(pClassification, "activated", Q_ARG(int, 1));
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(pItems->getIndexOfSelectedClassification(), 1);
        const auto* pProxy = qobject_cast<const norva::contracts::TAppearanceTypeListModelSortFilterProxy*>(
            pItems->getAppearanceTypeListModel().value<QObject*>());
        ASSERT_NE(pProxy, nullptr);
        EXPECT_EQ(pProxy->getFilterOptions().ClassificationMode,
                  norva::contracts::TAppearanceTypeFilterOptions::CLASSIFICATION_ONLY_UNCLASSIFIED);
        Dialog.requestClose();
        norva::test::TDialogTestWindow::settle();
    }
    EXPECT_EQ(Window.qmlWarnings(), QStringList());
}

} // namespace
} // namespace cyclopediadialogtest
