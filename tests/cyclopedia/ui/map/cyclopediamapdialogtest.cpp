// The map tab's confirmations, panels, navigation context and pointer input.
#include "cyclopediamaptestsupport.h"

#include "contracts/window/imousecursor.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/tab/cyclopediadialogcontext.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactioncyclopediamapselectionitem.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "support/legibility.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace cyclopediamaptest
{
namespace
{

using norva::contracts::EMessageDialogButtonIdentifier;
namespace ActionType = norva::input::GameActionType;

using CyclopediaMapTabTest = CyclopediaMapFixture;

TEST_F(CyclopediaMapTabTest, ExploringAsksTheQuestionThatFitsTheExplorationUnderWay)
{
    struct TCase
    {
        const char* name;
        uint16_t exploring;
        bool exploringDone;
        int requested;
        QString question;
    };
    const std::vector<TCase> Cases{
        {"none under way", 0, false, 10, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Meadow")},
        {"this one under way", 10, false, 10, qtTrId("cyclopediamap_confirm_reset_viewpoints").arg("Meadow")},
        {"another under way", 11, false, 10,
         qtTrId("cyclopediamap_confirm_reset_viewpoints_other").arg("Meadow", "Cliffs")},
        {"the one under way done", 11, true, 10, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Meadow")},
        {"unknown sub-area", 0, false, 99, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        mapStorage()->setAreaAndSubAreaData(
            {}, Case.exploringDone ? std::set<uint16_t>{Case.exploring} : std::set<uint16_t>{}, {});
        mapStorage()->setViewpoints(Case.exploring, 5, {});
        m_Tab->startExploring(Case.requested);
        EXPECT_EQ(shownQuestion(), Case.question);
        EXPECT_EQ(m_Tab->getConfirmationOwnerTag(), TCyclopediaMapDialogController::ConfirmExploration);
        answer(norva::contracts::EMessageDialogButtonIdentifier::No);
        EXPECT_EQ(shownQuestion(), QString());
    }
    EXPECT_TRUE(m_Sent.empty());

    m_Tab->startExploring(11);
    answer(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].reset_viewpoints_area_id(), 11u);
    EXPECT_FALSE(m_Sent[0].has_donation_area_id());
}

TEST_F(CyclopediaMapTabTest, ResettingBeforeAnyExplorationNamesNoSubArea)
{
    m_Tab->requestResetViewpoints();
    EXPECT_EQ(shownQuestion(), qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(QString()));
    answer(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].reset_viewpoints_area_id(), 0u);
}

TEST_F(CyclopediaMapTabTest, ADonationIsAskedWithItsAmountAndSentOnYes)
{
    m_Tab->donateMoneyForArea(2, 1000);
    EXPECT_EQ(shownQuestion(), qtTrId("cyclopediamap_confirm_donate_area").arg("Harbour", "1,000"));
    EXPECT_EQ(m_Tab->getConfirmationOwnerTag(), TCyclopediaMapDialogController::ConfirmDonation);
    answer(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].donation_area_id(), 2u);
    EXPECT_EQ(m_Sent[0].donation_amount(), 1000u);
    EXPECT_FALSE(m_Sent[0].has_reset_viewpoints_area_id());
}

// An amount below 1 would reach the server as a huge unsigned amount: no question, nothing sent.
TEST_F(CyclopediaMapTabTest, DonationsBelowOneAreRefused)
{
    for (const int Amount : {0, -1, std::numeric_limits<int>::min()})
    {
        SCOPED_TRACE(Amount);
        m_Tab->donateMoneyForArea(1, Amount);
        EXPECT_EQ(shownQuestion(), QString());
        EXPECT_EQ(m_Tab->getConfirmationOwnerTag(), TCyclopediaMapDialogController::ConfirmNone);
    }
    // Accepting an earlier exploration question after a refused donation still explores.
    m_Tab->startExploring(10);
    m_Tab->donateMoneyForArea(1, -5);
    answer(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_FALSE(m_Sent[0].has_donation_amount());
}

TEST_F(CyclopediaMapTabTest, WithoutSessionOrStaticDataNothingIsAskedOrSent)
{
    m_Tab->setGameSession(nullptr);
    m_Tab->donateMoneyForArea(1, 50);
    answer(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_TRUE(m_Tab->getShowNavigationPanel());
    EXPECT_EQ(m_Tab->getTotalGoldBalance(), 0);

    TTabHolder Bare(m_Window.engine(), &m_Placeholder);
    Bare.setGameSession(m_pSession);
    Bare->startExploring(10);
    Bare->donateMoneyForArea(1, 50);
    EXPECT_EQ(Bare->getConfirmationOwnerTag(), TCyclopediaMapDialogController::ConfirmNone);
    EXPECT_EQ(Bare->getCurrentPlayerAreaName(), QString());
}

TEST_F(CyclopediaMapTabTest, PanelSwitchesWriteTheConfigurationOnlyOnChange)
{
    QSignalSpy Saved(
        &configuration(),
        &norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    QSignalSpy Navigation(m_Tab.getTab(), &TCyclopediaMapDialogController::showNavigationPanelChanged);
    m_Tab->setShowNavigationPanel(true);
    EXPECT_EQ(Saved.count(), 0);
    EXPECT_EQ(Navigation.count(), 0);
    m_Tab->setShowNavigationPanel(false);
    EXPECT_EQ(Saved.count(), 1);
    EXPECT_EQ(Navigation.count(), 1);
    EXPECT_FALSE(configuration().showNavigation);
    m_Tab->setShowAreaAndSubAreaInfoPanel(false);
    m_Tab->setShowMapMarkerPanel(false);
    EXPECT_FALSE(configuration().showAreaAndSubAreaInfo);
    EXPECT_FALSE(configuration().showDisplay);
}

TEST_F(CyclopediaMapTabTest, ThePlayersAreaAndGoldFollowTheSession)
{
    QSignalSpy Area(m_Tab.getTab(), &TCyclopediaMapDialogController::currentPlayerAreaChanged);
    mapStorage()->setPlayerArea(2);
    EXPECT_EQ(Area.count(), 1);
    EXPECT_EQ(m_Tab->getCurrentPlayerArea(), 2);
    EXPECT_EQ(m_Tab->getCurrentPlayerAreaName(), "Harbour");

    QSignalSpy Gold(m_Tab.getTab(), &TCyclopediaMapDialogController::goldBalanceChanged);
    m_pSession->getPlayerData()->setBankGoldBalance(5000000000);
    m_pSession->getPlayerData()->setInventoryGoldBalance(25);
    // The player data announces its changes once per turn of the event loop.
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(Gold.count(), 1);
    EXPECT_EQ(m_Tab->getTotalGoldBalance(), 5000000025);
}

TEST_F(CyclopediaMapTabTest, TheNavigationContextReturnsTheViewToItsPlace)
{
    using norva::cyclopedia::TMapInfoCyclopediaContext;
    const auto Empty = std::get<TMapInfoCyclopediaContext>(m_Tab->captureContext());
    EXPECT_EQ(Empty.mapCenter, norva::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(Empty.scaleFactor, 1.0f);
    EXPECT_THROW(m_Tab->restoreContext(norva::cyclopedia::THousesInfoCyclopediaContext()), std::invalid_argument);

    attachMapView(7);
    const auto& pCamera = m_pView->getCamera()->getCamera();
    pCamera->setScaleFactor(0.5f);
    pCamera->setPosition(norva::worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 7));
    pCamera->updateMatrices();
    const auto Captured = m_Tab->captureContext();

    pCamera->setScaleFactor(2.0f);
    pCamera->setPosition(norva::worldmap::TWorldMapSubfieldCoordinate(10, 10, 6));
    QSignalSpy Scale(m_Tab.getTab(), &TCyclopediaMapDialogController::requestSetScaleFactor);
    m_Tab->restoreContext(Captured);
    ASSERT_EQ(Scale.count(), 1);
    EXPECT_EQ(Scale.at(0).at(0).toFloat(), 0.5f);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(m_Tab->captureContext(), Captured);

    // Position (0, 0, 0) with no scale centres on the player and leaves the scale alone.
    m_Tab->restoreContext(TMapInfoCyclopediaContext{norva::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0),
                                                    std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(Scale.count(), 1);
}

TEST_F(CyclopediaMapTabTest, ACreatureOrAHouseOpensItsPage)
{
    m_Tab->onCreatureClicked(42);
    ASSERT_EQ(m_Published.size(), 1u);
    const auto* pMonsters = dynamic_cast<norva::input::TGameActionOpenCyclopedia*>(m_Published[0].get());
    ASSERT_NE(pMonsters, nullptr);
    EXPECT_EQ(pMonsters->getTab(), 1);
    EXPECT_EQ(pMonsters->getMonsterRaceID(), 42);

    norva::worldmap::THouseMarkerWorldMapAreaData House;
    House.houseId = 77;
    const TWorldMapArea Entrance(TWorldMapCoordinate(5, 5, 7));
    m_Tab->handleGameAction(std::make_shared<norva::input::TGameActionCyclopediaMapSelectionItem>(
        Entrance, TGenericWorldMapAreaData(Entrance, House)));
    // The switch waits for the click handling to return.
    EXPECT_EQ(m_Published.size(), 1u);
    norva::test::TDialogTestWindow::settle();
    ASSERT_EQ(m_Published.size(), 2u);
    const auto* pHouses = dynamic_cast<norva::input::TGameActionOpenCyclopedia*>(m_Published[1].get());
    ASSERT_NE(pHouses, nullptr);
    EXPECT_EQ(pHouses->getTab(), 5);
    EXPECT_EQ(pHouses->getHouseID(), 77u);
}

TEST_F(CyclopediaMapTabTest, TooltipsNameTheElementUnderThePointer)
{
    norva::cyclopedia::TStaticContentInformation Tables;
    norva::cyclopedia::TStaticHouse Cottage;
    Cottage.Id = 9;
    Cottage.Name = QStringLiteral("Cottage");
    Tables.Houses.push_back(Cottage);
    norva::cyclopedia::storeStaticContentInformation(Tables);

    const auto tooltipOf = [this](const norva::worldmap::TWorldMapAreaPayload& Payload) {
        return m_Tab->getElementTooltip(TGenericWorldMapAreaData(TWorldMapArea(TWorldMapCoordinate(1, 1, 7)), Payload));
    };
    norva::worldmap::TPassageMapAreaData Passage;
    Passage.subAreaIds = {99, 11, 12};
    EXPECT_EQ(tooltipOf(Passage), qtTrId("passage_tooltip").arg("Cliffs, Docks"));
    norva::worldmap::THouseMarkerWorldMapAreaData House;
    House.houseId = 9;
    House.staticValue = 1;
    EXPECT_EQ(tooltipOf(House), "Cottage\n" + qtTrId("house_auctioned_tooltip"));
    House.staticValue = 3;
    EXPECT_EQ(tooltipOf(House), "Cottage\n");
    EXPECT_EQ(tooltipOf(norva::worldmap::TViewpointMapAreaData()), qtTrId("viewpoint_tooltip"));
    EXPECT_EQ(tooltipOf(norva::worldmap::TAreaWorldMapAreaData()), QString());
    norva::cyclopedia::storeStaticContentInformation({});

    // Hovering: the first element with a text gives it; the tooltip follows after the timer.
    TScriptedMapViewItem& View = attachMapView(7);
    View.pScripted->put(TWorldMapCoordinate(2, 3, 7),
                        TGenericWorldMapAreaData({}, norva::worldmap::TAreaWorldMapAreaData()));
    View.pScripted->put(TWorldMapCoordinate(2, 3, 7),
                        TGenericWorldMapAreaData({}, norva::worldmap::TViewpointMapAreaData()));
    const QPoint Pixel = pixelOf(TWorldMapCoordinate(2, 3, 7));
    QSignalSpy Tooltip(m_Tab.getTab(), &TCyclopediaMapDialogController::currentTooltipChanged);
    m_Tab->hoverAtPixelCoordinate(Pixel.x(), Pixel.y());
    EXPECT_EQ(m_Tab->getCurrentTooltip(), qtTrId("viewpoint_tooltip"));
    EXPECT_TRUE(m_Tab->getTooltipTimer().isActive());
    EXPECT_TRUE(m_Tab->getMouseCursorTimer().isActive());
    EXPECT_EQ(Tooltip.count(), 1);

    const QPoint Empty = pixelOf(TWorldMapCoordinate(20, 20, 7));
    m_Tab->hoverAtPixelCoordinate(Empty.x(), Empty.y());
    EXPECT_EQ(m_Tab->getCurrentTooltip(), QString());
    EXPECT_FALSE(m_Tab->getTooltipTimer().isActive());
    m_Tab->onMouseExited();
    EXPECT_FALSE(m_Tab->getMouseCursorTimer().isActive());

    // Hiding the tab under the pointer stops both timers too, and the view is let go.
    m_Tab->hoverAtPixelCoordinate(Pixel.x(), Pixel.y());
    m_Tab->hideDialogTab();
    EXPECT_FALSE(m_Tab->getTooltipTimer().isActive());
    EXPECT_FALSE(m_Tab->getMouseCursorTimer().isActive());
    m_Tab->hoverAtPixelCoordinate(Pixel.x(), Pixel.y());
    EXPECT_FALSE(m_Tab->getMouseCursorTimer().isActive());
}

std::vector<int> typesOf(const TCyclopediaMapDialogController::TGameActions& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
    {
        Types.push_back(pAction->getType());
    }
    return Types;
}

TEST_F(CyclopediaMapTabTest, AClickOffersTheFirstPassageOrHouseAndAMarkersActions)
{
    auto pMarkers = std::make_shared<norva::minimap::TMinimapMarkerStorage>();
    norva::minimap::TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(2, 3, 7);
    pMarkers->setMarker(Marker);
    m_Tab->setMinimapMarkerStorage(pMarkers);
    TScriptedMapViewItem& View = attachMapView(7);
    const TWorldMapCoordinate Field(2, 3, 7);
    const TWorldMapArea FieldArea(Field);
    View.pScripted->put(Field, TGenericWorldMapAreaData(FieldArea, norva::worldmap::TMinimapMarkerWorldMapAreaData()));
    View.pScripted->put(Field, TGenericWorldMapAreaData(FieldArea, norva::worldmap::TPassageMapAreaData()));
    View.pScripted->put(Field, TGenericWorldMapAreaData(FieldArea, norva::worldmap::THouseMarkerWorldMapAreaData()));

    const QPoint Pixel = pixelOf(Field);
    const auto Actions = m_Tab->pickAvailableGameActions(Pixel.x(), Pixel.y());
    // The passage's selection item, then the marker's six actions; the house is not looked at.
    const std::vector<int> Types = typesOf(Actions);
    ASSERT_EQ(Types.size(), 7u);
    EXPECT_EQ(Types[0], ActionType::CyclopediaMapSelectionItem);
    const auto* pItem = dynamic_cast<norva::input::TGameActionCyclopediaMapSelectionItem*>(Actions[0].get());
    EXPECT_EQ(pItem->getAreaData().getKind(), TGenericWorldMapAreaData::Passage);
    EXPECT_EQ(Types.back(), ActionType::DeleteMinimapMarker);
}

TEST_F(CyclopediaMapTabTest, ASubAreaIsOfferedOnlyFromGroundAndAbove)
{
    struct TCase
    {
        int viewedFloor;
        bool offered;
    };
    for (const TCase& Case : {TCase{7, true}, TCase{5, true}, TCase{8, false}})
    {
        SCOPED_TRACE(Case.viewedFloor);
        TScriptedMapViewItem& View = attachMapView(Case.viewedFloor);
        // A field of the meadow (100..119, 200..209 on floor 7), seen from the viewed floor.
        const int Shift = 7 - Case.viewedFloor;
        const TWorldMapCoordinate Viewed(105 + Shift, 204 + Shift, Case.viewedFloor);
        norva::worldmap::TSubAreaWorldMapAreaData Meadow;
        Meadow.subAreaId = 10;
        View.pScripted->put(TWorldMapCoordinate(105, 204, 7), TGenericWorldMapAreaData({}, Meadow));
        const QPoint Pixel = pixelOf(Viewed);
        const auto Types = typesOf(m_Tab->pickAvailableGameActions(Pixel.x(), Pixel.y()));
        ASSERT_FALSE(Types.empty());
        EXPECT_EQ(Types.front() == ActionType::CyclopediaMapSelectionItem, Case.offered);
    }
}

} // namespace
} // namespace cyclopediamaptest

namespace cyclopediamaptest
{
namespace
{

// The tab's QML on the controller: it hands its map view over and shows the selection's panel.
TEST_F(CyclopediaMapTabTest, TheTabsQmlShowsTheMapAndTheSelection)
{
    // The character shows passages: the panel's box says so once the view has the session.
    m_pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage()->showPassageMarker =
        true;
    std::unique_ptr<QObject> pObject = createTabPage();
    auto* pRoot = qobject_cast<QQuickItem*>(pObject.get());
    ASSERT_NE(pRoot, nullptr);
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pPassagesBox = norva::test::findItem(pRoot, QStringLiteral("showPassagesBox"));
    ASSERT_NE(pPassagesBox, nullptr);
    EXPECT_TRUE(pPassagesBox->property("checked").toBool());

    // The view item is the tab's now: a capture reads its camera.
    auto* pView = qobject_cast<norva::qmlcomponents::TMinimapRendererQuickItem*>(
        norva::test::findItem(pRoot, QStringLiteral("cyclopediaMapView")));
    ASSERT_NE(pView, nullptr);
    pView->getCamera()->getCamera()->setScaleFactor(0.25f);
    EXPECT_EQ(std::get<norva::cyclopedia::TMapInfoCyclopediaContext>(m_Tab->captureContext()).scaleFactor, 0.25f);
    EXPECT_TRUE(pView->getShowZones()) << "the selection's sub-areas are highlighted";

    // The wheel zooms at the pointer, a drag pans, and the panel's boxes switch the markers.
    m_Window.window()->grabWindow();
    const QPoint Inside = pView->mapToScene(QPointF(100, 100)).toPoint();
    QWheelEvent Wheel(QPointF(Inside), QPointF(m_Window.window()->mapToGlobal(Inside)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_Window.window(), &Wheel);
    EXPECT_FLOAT_EQ(pView->getCamera()->getCamera()->getScaleFactor(), 0.5f);
    const auto FieldAtInside = [&]
    { return pView->getCamera()->getCamera()->mapViewPointToSubfieldCoordinate(QPoint(100, 100)); };
    const auto Before = FieldAtInside();
    QTest::mousePress(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Inside);
    QTest::mouseMove(m_Window.window(), Inside + QPoint(20, 0));
    QTest::mouseMove(m_Window.window(), Inside + QPoint(40, 0));
    QTest::mouseRelease(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Inside + QPoint(40, 0));
    // The map moved with the pointer: 40 view pixels are 80 map pixels at half size.
    EXPECT_EQ(FieldAtInside().getX(), Before.getX() - 80);
    EXPECT_TRUE(m_Published.empty()) << "a drag is no click";
    QQuickItem* pNpcBox = norva::test::findItem(pRoot, QStringLiteral("showNPCMarkersBox"));
    ASSERT_NE(pNpcBox, nullptr);
    m_Window.window()->grabWindow();
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pNpcBox->mapToScene(QPointF(6, pNpcBox->height() / 2)).toPoint());
    EXPECT_TRUE(pView->getShowNPCMarkers());
    EXPECT_TRUE(pView->getRenderInfoStorage()->getShowNPCMarkers());

    m_Tab->selectSubArea(10);
    norva::test::TDialogTestWindow::settle();
    auto* pTitle = norva::test::findItem(pRoot, QStringLiteral("subAreaTitle"));
    ASSERT_NE(pTitle, nullptr);
    EXPECT_TRUE(pTitle->isVisible());
    // The marker boxes stand beside the map above the selection's panel: they cover no part of
    // the map, and no text of the page runs into another or out of the page.
    m_Window.window()->grabWindow();
    const auto sceneRect = [](QQuickItem* pItem)
    { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())); };
    QQuickItem* pMarkerPanel = norva::test::findItem(pRoot, QStringLiteral("cyclopediaMapMarkerPanel"));
    QQuickItem* pInfoPanel = norva::test::findItem(pRoot, QStringLiteral("cyclopediaMapInfoPanel"));
    ASSERT_NE(pMarkerPanel, nullptr);
    ASSERT_NE(pInfoPanel, nullptr);
    ASSERT_TRUE(pMarkerPanel->isVisible());
    ASSERT_TRUE(pInfoPanel->isVisible());
    EXPECT_FALSE(sceneRect(pMarkerPanel).intersects(sceneRect(pView)));
    EXPECT_FALSE(sceneRect(pMarkerPanel).intersects(sceneRect(pInfoPanel)));
    EXPECT_TRUE(sceneRect(pMarkerPanel).contains(sceneRect(pNpcBox)));
    EXPECT_EQ(norva::test::findOverlappingTexts(pRoot), QStringList());
    EXPECT_EQ(norva::test::findTextsOutside(pRoot), QStringList());
    EXPECT_TRUE(pTitle->property("text").toString().startsWith(QStringLiteral("Meadow")));
    EXPECT_TRUE(norva::test::findItem(pRoot, QStringLiteral("exploreButton"))->isVisible());

    // The player clicks the sub-area's buttons: explore it, then reset its viewpoints after asking.
    const auto click = [this, pRoot](const char* ObjectName)
    {
        // A rendered frame lays the panel out first, as the player's screen would.
        m_Window.window()->grabWindow();
        QQuickItem* pButton = norva::test::findItem(pRoot, QString::fromLatin1(ObjectName));
        ASSERT_NE(pButton, nullptr) << ObjectName;
        ASSERT_TRUE(pButton->isVisible()) << ObjectName;
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        norva::test::TDialogTestWindow::settle();
    };
    // Before the player asked to explore the shown sub-area there is nothing to reset: the
    // question would name no sub-area.
    click("resetViewpointsButton");
    EXPECT_EQ(shownQuestion().toStdString(), "");
    click("exploreButton");
    EXPECT_EQ(shownQuestion(), qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Meadow"));
    answer(norva::contracts::EMessageDialogButtonIdentifier::No);
    click("resetViewpointsButton");
    EXPECT_EQ(shownQuestion(), qtTrId("cyclopediamap_confirm_reset_viewpoints").arg("Meadow"));
    EXPECT_EQ(m_Tab->getConfirmationOwnerTag(), TCyclopediaMapDialogController::ConfirmExploration);
    answer(norva::contracts::EMessageDialogButtonIdentifier::Yes);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].reset_viewpoints_area_id(), 10u);
    // Another sub-area shown: the reset would still name the meadow, so it is not offered there.
    m_Tab->selectSubArea(11);
    norva::test::TDialogTestWindow::settle();
    click("resetViewpointsButton");
    EXPECT_EQ(shownQuestion().toStdString(), "");
    EXPECT_EQ(m_Sent.size(), 1u);

    // A sub-area that can be unlocked says so; the area shows how far its donations unlocked the
    // improved respawn and names every area's donations in its tooltip.
    auto* pUnlockable = norva::test::findItem(pRoot, QStringLiteral("subAreaUnlockable"));
    ASSERT_NE(pUnlockable, nullptr);
    EXPECT_FALSE(pUnlockable->isVisible());
    mapStorage()->setAreaAndSubAreaData({}, {}, {11});
    m_Tab->selectSubArea(10);
    m_Tab->selectSubArea(11);
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(pUnlockable->isVisible());
    mapStorage()->setAreaDonations({{1, {1, true, 1250000}}});
    mapStorage()->setDonationThreshold(2000000);
    m_Tab->selectArea(1);
    norva::test::TDialogTestWindow::settle();
    auto* pRespawn = norva::test::findItem(pRoot, QStringLiteral("improvedRespawnText"));
    auto* pDonations = norva::test::findItem(pRoot, QStringLiteral("donationText"));
    ASSERT_NE(pRespawn, nullptr);
    ASSERT_NE(pDonations, nullptr);
    EXPECT_TRUE(pRespawn->isVisible());
    EXPECT_EQ(pRespawn->property("text").toString(), qtTrId("cyclopediamap_improved_respawn").arg(62));
    EXPECT_FALSE(mapStorage()->getAreaDonationsTooltip().isEmpty());
    EXPECT_EQ(pDonations->property("tooltipText").toString(), mapStorage()->getAreaDonationsTooltip());

    m_Tab->selectArea(2);
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(pRespawn->isVisible());
    EXPECT_FALSE(norva::test::findItem(pRoot, QStringLiteral("exploreButton"))->isVisible());
    EXPECT_FALSE(norva::test::findItem(pRoot, QStringLiteral("resetViewpointsButton"))->isVisible());
    // The harbour refuses donations: no field to donate with.
    EXPECT_FALSE(norva::test::findItem(pRoot, QStringLiteral("donateButton"))->isVisible());
    pObject.reset();
    norva::test::TDialogTestWindow::settle();
}

// The creatures of the shown sub-area are named in the panel; clicking a name opens that
// monster's page of the cyclopedia.
TEST_F(CyclopediaMapTabTest, ClickingACreaturesNameInThePanelOpensItsPage)
{
    const auto Forget = storeMonster(5, QStringLiteral("grey wolf"));
    mapStorage()->setRaceKnown(5, true);
    mapStorage()->setSubAreaMonsters(10, {{5, 0}});

    std::unique_ptr<QObject> pObject = createTabPage();
    auto* pRoot = qobject_cast<QQuickItem*>(pObject.get());
    ASSERT_NE(pRoot, nullptr);
    m_Tab->selectSubArea(10);
    norva::test::TDialogTestWindow::settle();
    m_Window.window()->grabWindow();

    QQuickItem* pName = norva::test::findItem(pRoot, QStringLiteral("creatureName"));
    ASSERT_NE(pName, nullptr);
    ASSERT_TRUE(pName->isVisible());
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Grey Wolf"));
    QQuickItem* pNone = norva::test::findItem(pRoot, QStringLiteral("noCreaturesText"));
    ASSERT_NE(pNone, nullptr);
    EXPECT_FALSE(pNone->isVisible());
    const QPointF Centre = pName->mapToScene(QPointF(pName->width() / 2, pName->height() / 2));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    norva::test::TDialogTestWindow::settle();

    ASSERT_EQ(m_Published.size(), 1u);
    const auto* pOpen = dynamic_cast<norva::input::TGameActionOpenCyclopedia*>(m_Published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 1);
    EXPECT_EQ(pOpen->getMonsterRaceID(), 5);

    // A sub-area without known creatures says so under its heading instead of ending there.
    m_Tab->selectSubArea(11);
    norva::test::TDialogTestWindow::settle();
    pNone = norva::test::findItem(pRoot, QStringLiteral("noCreaturesText"));
    ASSERT_NE(pNone, nullptr);
    EXPECT_TRUE(pNone->isVisible());
    EXPECT_EQ(pNone->property("text").toString(), qtTrId("cyclopediamap_no_creatures"));
    EXPECT_EQ(norva::test::findItem(pRoot, QStringLiteral("creatureName")), nullptr);
    pObject.reset();
    norva::test::TDialogTestWindow::settle();
}

} // namespace
} // namespace cyclopediamaptest

namespace cyclopediamaptest
{
namespace
{

std::shared_ptr<norva::creatures::TCreature> announcePlayerAt(norva::test::TTestGameSession& Session,
                                                              const TWorldMapCoordinate& Position)
{
    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setPosition(Position);
    Session.getCreatureStorage()->announcePlayer(pPlayer);
    return pPlayer;
}

// The walk a click offers goes to the player's floor while both look at or above the ground,
// else to the floor in view.
TEST_F(CyclopediaMapTabTest, TheWalkGoesToThePlayersFloorFromAboveTheGround)
{
    const auto pPlayer = announcePlayerAt(*m_pSession, TWorldMapCoordinate(100, 100, 7));
    struct TCase
    {
        int viewedFloor;
        int walkFloor;
    };
    for (const TCase& Case : {TCase{6, 7}, TCase{7, 7}, TCase{8, 8}})
    {
        SCOPED_TRACE(Case.viewedFloor);
        attachMapView(Case.viewedFloor);
        const QPoint Pixel = pixelOf(TWorldMapCoordinate(103, 104, Case.viewedFloor));
        std::shared_ptr<norva::input::IGameAction> pWalk;
        for (const auto& pAction : m_Tab->pickAvailableGameActions(Pixel.x(), Pixel.y()))
        {
            if (pAction->getType() == ActionType::PlayerMovementIntent)
            {
                pWalk = pAction;
                break;
            }
        }
        ASSERT_NE(pWalk, nullptr);
        const auto* pTarget = dynamic_cast<const norva::input::TMovementIntentTargetCoordinate*>(
            dynamic_cast<norva::input::TGameActionPlayerMovementIntent&>(*pWalk).getIntent().get());
        ASSERT_NE(pTarget, nullptr);
        EXPECT_EQ(pTarget->getCoordinate().getZ(), Case.walkFloor);
    }
}

TEST_F(CyclopediaMapTabTest, AWalkOutOfReachShowsTheUnreachableCursor)
{
    const auto walkTo = [](const TWorldMapCoordinate& Target)
    {
        return std::make_shared<norva::input::TGameActionPlayerMovementIntent>(
            std::make_shared<norva::input::TMovementIntentTargetCoordinate>(Target, false));
    };
    EXPECT_EQ(m_Tab->cursorTypeFor(walkTo(TWorldMapCoordinate(100, 100, 7))),
              TCyclopediaMapDialogController::CursorTypeUnreachable)
        << "no player";
    const auto pPlayer = announcePlayerAt(*m_pSession, TWorldMapCoordinate(100, 100, 7));
    const auto Near = walkTo(TWorldMapCoordinate(210, 100, 7));
    EXPECT_EQ(m_Tab->cursorTypeFor(Near), norva::contracts::IMouseCursor::getCursorTypeForGameAction(Near));
    EXPECT_NE(m_Tab->cursorTypeFor(Near), TCyclopediaMapDialogController::CursorTypeUnreachable);
    EXPECT_EQ(m_Tab->cursorTypeFor(walkTo(TWorldMapCoordinate(100, -11, 7))),
              TCyclopediaMapDialogController::CursorTypeUnreachable);
    EXPECT_EQ(m_Tab->cursorTypeFor(walkTo(TWorldMapCoordinate(100, 100, 6))),
              TCyclopediaMapDialogController::CursorTypeUnreachable);
    EXPECT_EQ(m_Tab->cursorTypeFor(nullptr), TCyclopediaMapDialogController::CursorTypeDefault);
}

} // namespace
} // namespace cyclopediamaptest

namespace cyclopediamaptest
{
namespace
{

// A click publishes the first offered action that the player's binding for the button lists.
TEST_F(CyclopediaMapTabTest, AClickPublishesTheBoundAction)
{
    auto pMapper = std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    norva::input::TMouseBinding Left;
    Left.inputContext = TCyclopediaMapDialogController::InputContextCyclopediaMap;
    Left.mouseButton = Qt::LeftButton;
    Left.actionTypeIds = {ActionType::CyclopediaMapSelectionItem, ActionType::PlayerMovementIntent};
    pMapper->registerMappingScheme(0, {Left});
    TTabHolder Tab(m_Window.engine(), &m_Placeholder, pMapper);
    Tab.setCyclopediaMapStaticDataStorage(m_pStaticData);
    Tab.setGameSession(m_pSession);
    std::vector<int> Published;
    QObject::connect(Tab.getTab(), &TCyclopediaMapDialogController::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(pAction->getType()); });

    // Before the view exists a click does nothing.
    Tab->onClickAtPixelCoordinate(10, 10, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(Published.empty());

    m_pView = std::make_unique<TScriptedMapViewItem>(std::make_shared<TScriptedRenderInfoStorage>());
    m_pView->setParentItem(m_Window.contentItem());
    const auto& pCamera = m_pView->getCamera()->getCamera();
    pCamera->setViewSize(320, 320);
    pCamera->setScaleFactor(1.0f);
    pCamera->setPosition(norva::worldmap::TWorldMapSubfieldCoordinate(0, 0, 7));
    pCamera->updateMatrices();
    Tab->setMinimapRendererQuickItem(m_pView.get());
    const TWorldMapCoordinate Gate(2, 3, 7);
    norva::worldmap::TPassageMapAreaData Passage;
    Passage.position = Gate;
    m_pView->pScripted->put(Gate, TGenericWorldMapAreaData(TWorldMapArea(Gate), Passage));

    const QPoint OnGate = pixelOf(Gate);
    Tab->onClickAtPixelCoordinate(OnGate.x(), OnGate.y(), Qt::LeftButton, Qt::NoModifier);
    const QPoint Elsewhere = pixelOf(TWorldMapCoordinate(5, 5, 7));
    Tab->onClickAtPixelCoordinate(Elsewhere.x(), Elsewhere.y(), Qt::LeftButton, Qt::NoModifier);
    // No binding for the right button.
    Tab->onClickAtPixelCoordinate(Elsewhere.x(), Elsewhere.y(), Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(Published, (std::vector<int>{ActionType::CyclopediaMapSelectionItem, ActionType::PlayerMovementIntent}));
}

} // namespace
} // namespace cyclopediamaptest
