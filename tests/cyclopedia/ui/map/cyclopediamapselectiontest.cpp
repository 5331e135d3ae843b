// The map tab's selection and its information objects over a test session's map storage.
#include "cyclopediamaptestsupport.h"

#include "cyclopedia/staticdata.h"
#include "input/actions/gameactioncyclopediamapselectionitem.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

namespace cyclopediamaptest
{
namespace
{

using norva::cyclopedia::TCyclopediaCreatureInfo;
using norva::cyclopedia::TCyclopediaCreatureOccurrencesInfo;
using norva::cyclopedia::TCyclopediaMapSelectionInfoArea;
using norva::cyclopedia::TCyclopediaMapSelectionInfoPassage;
using norva::cyclopedia::TCyclopediaMapSelectionInfoSubArea;

void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList namesOf(const QList<QObject*>& Creatures)
{
    QStringList Names;
    for (QObject* pObject : Creatures)
    {
        Names.append(qobject_cast<TCyclopediaCreatureInfo*>(pObject)->getRaceName());
    }
    return Names;
}

using CyclopediaMapSelectionTest = CyclopediaMapFixture;

TEST_F(CyclopediaMapSelectionTest, AnAreaShowsItsExplorationAndDonations)
{
    norva::cyclopedia::TAreaExplorationState State;
    State.exploredFraction = 0.4f;
    mapStorage()->setAreaAndSubAreaData({{1, State}}, {}, {});
    mapStorage()->setAreaDonations({{1, {1, true, 1234567}}});
    mapStorage()->setDonationThreshold(2000000);

    m_Tab->selectArea(1);
    auto* pArea = qobject_cast<TCyclopediaMapSelectionInfoArea*>(m_Tab->getSelectedItem());
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->getAreaName(), "Northern Plains");
    EXPECT_FLOAT_EQ(pArea->getPercentExplored(), 0.4f);
    EXPECT_EQ(pArea->getAreaDonationString(), "1,234,567");
    EXPECT_EQ(pArea->getAreaDonationThreshold(), "2,000,000");
    EXPECT_DOUBLE_EQ(pArea->getPercentUnlockedImprovedRespawn(), 1234567.0 / 2000000.0);
    EXPECT_FALSE(pArea->getRejectDonations());
    EXPECT_EQ(mapStorage()->getClickedArea(), 1);

    // A new donation rebuilds the same object.
    QSignalSpy Changed(pArea, &TCyclopediaMapSelectionInfoArea::infoChanged);
    mapStorage()->setAreaDonations({{1, {1, true, 3000000}}});
    EXPECT_EQ(m_Tab->getSelectedItem(), pArea);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_DOUBLE_EQ(pArea->getPercentUnlockedImprovedRespawn(), 1.0);

    // Without a threshold nothing is unlocked.
    mapStorage()->setDonationThreshold(0);
    mapStorage()->setAreaDonations({{1, {1, true, 5}}});
    EXPECT_DOUBLE_EQ(pArea->getPercentUnlockedImprovedRespawn(), 0.0);

    m_Tab->selectArea(2);
    EXPECT_TRUE(qobject_cast<TCyclopediaMapSelectionInfoArea*>(m_Tab->getSelectedItem())->getRejectDonations());
}

TEST_F(CyclopediaMapSelectionTest, SubAreaViewpointsDependOnExploration)
{
    using TViewpointList = norva::cyclopedia::TCyclopediaMapStorage::TViewpointList;
    const TViewpointList FiveWithTwoFound{{TWorldMapCoordinate(1, 1, 7), 1},
                                          {TWorldMapCoordinate(2, 1, 7), 0},
                                          {TWorldMapCoordinate(3, 1, 7), 1},
                                          {TWorldMapCoordinate(4, 1, 7), 0},
                                          {TWorldMapCoordinate(5, 1, 7), 0}};
    mapStorage()->setViewpoints(10, 5, FiveWithTwoFound);

    m_Tab->selectSubArea(10);
    auto* pMeadow = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(m_Tab->getSelectedItem());
    ASSERT_NE(pMeadow, nullptr);
    EXPECT_EQ(pMeadow->getSubAreaName(), "Meadow");
    EXPECT_EQ(pMeadow->getAreaName(), "Northern Plains");
    EXPECT_EQ(pMeadow->getViewpointsCount(), 5);
    EXPECT_EQ(pMeadow->getViewpointsFound(), 2);

    // Another sub-area that is not being explored shows none.
    m_Tab->selectSubArea(11);
    auto* pCliffs = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(m_Tab->getSelectedItem());
    EXPECT_EQ(pCliffs->getViewpointsCount(), 0);
    EXPECT_EQ(pCliffs->getViewpointsFound(), 0);

    // A fully explored area shows all seven for each of its sub-areas.
    norva::cyclopedia::TAreaExplorationState Done;
    Done.explorationState = 3;
    mapStorage()->setAreaAndSubAreaData({{1, Done}}, {}, {});
    EXPECT_EQ(pCliffs->getViewpointsCount(), 7);
    EXPECT_EQ(pCliffs->getViewpointsFound(), 7);
}

TEST_F(CyclopediaMapSelectionTest, CreaturesAreListedByCategoryWithUnknownRacesNamedAsSuch)
{
    const auto Forget = storeMonster(5, QStringLiteral("grey wolf"));
    mapStorage()->setRaceKnown(5, true);
    mapStorage()->setSubAreaMonsters(10, {{5, 0}, {6, 1}, {5, 2}, {7, 4}});

    m_Tab->selectSubArea(10);
    auto* pMeadow = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(m_Tab->getSelectedItem());
    ASSERT_NE(pMeadow, nullptr);
    TCyclopediaCreatureOccurrencesInfo* pCreatures = pMeadow->getCreatureOccurrences();
    ASSERT_NE(pCreatures, nullptr);
    EXPECT_EQ(pCreatures->getSubAreaName(), "Meadow");
    EXPECT_EQ(namesOf(pCreatures->getCommonCreatures()), QStringList{"Grey Wolf"});
    EXPECT_EQ(namesOf(pCreatures->getRareCreatures()), QStringList{qtTrId("monsters_unknown_name")});
    EXPECT_TRUE(qobject_cast<TCyclopediaCreatureInfo*>(pCreatures->getRareCreatures().front())->isUnknown());
    EXPECT_EQ(namesOf(pCreatures->getDynamicCreatures()), QStringList{"Grey Wolf"});
    // Category 4 stays in the record and in no list.
    EXPECT_EQ(pCreatures->getRecord().creatures.at(4).size(), 1u);

    // A rebuild replaces the occurrences object and deletes the old one later.
    QPointer<TCyclopediaCreatureOccurrencesInfo> pOld = pCreatures;
    mapStorage()->setAreaDonations({});
    EXPECT_NE(pMeadow->getCreatureOccurrences(), pOld.data());
    deliverDeferredDeletes();
    EXPECT_TRUE(pOld.isNull());
}

TEST_F(CyclopediaMapSelectionTest, APassageListsTheSubAreasItReaches)
{
    const TWorldMapCoordinate Gate(120, 205, 7);
    mapStorage()->addPassage(Gate, {12, 10});
    mapStorage()->setSubAreaMonsters(12, {{8, 0}});
    m_Tab->selectArea(1);

    m_Tab->selectPassage(Gate);
    auto* pPassage = qobject_cast<TCyclopediaMapSelectionInfoPassage*>(m_Tab->getSelectedItem());
    ASSERT_NE(pPassage, nullptr);
    std::vector<int> Reached;
    for (QObject* pObject : pPassage->getReachableCreatureOccurrences())
    {
        Reached.push_back(qobject_cast<TCyclopediaCreatureOccurrencesInfo*>(pObject)->getSubAreaId());
    }
    EXPECT_EQ(Reached, (std::vector<int>{10, 12}));
    // The clicked area stays the area selected before.
    EXPECT_EQ(mapStorage()->getClickedArea(), 1);
}

// A selection of another kind makes a new information object; the replaced one is deleted once
// QML has had the change signal.
TEST_F(CyclopediaMapSelectionTest, AReplacedInformationObjectIsDeleted)
{
    m_Tab->selectArea(1);
    QPointer<QObject> pArea = m_Tab->getSelectedItem();
    m_Tab->selectArea(2);
    EXPECT_EQ(m_Tab->getSelectedItem(), pArea.data());

    m_Tab->selectSubArea(10);
    EXPECT_NE(m_Tab->getSelectedItem(), pArea.data());
    EXPECT_EQ(mapStorage()->getClickedArea(), 10);
    EXPECT_FALSE(pArea.isNull());
    deliverDeferredDeletes();
    EXPECT_TRUE(pArea.isNull());

    QPointer<QObject> pSubArea = m_Tab->getSelectedItem();
    configuration().selectArea(0);
    m_Tab->restoreSelection();
    EXPECT_EQ(m_Tab->getSelectedItem(), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m_Tab->getSelection()));
    deliverDeferredDeletes();
    EXPECT_TRUE(pSubArea.isNull());
}

TEST_F(CyclopediaMapSelectionTest, TheSavedSelectionComesBackOnShowing)
{
    struct TCase
    {
        const char* name;
        std::function<void(norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage&)> save;
        int expectedType; // -1 none
    };
    const std::vector<TCase> Cases{
        {"area", [](auto& Configuration) { Configuration.selectArea(2); }, 0},
        {"sub-area", [](auto& Configuration) { Configuration.selectArea(11); }, 1},
        {"passage", [](auto& Configuration) { Configuration.selectPassage(::shared::TCoordinate(5, 6, 7)); }, 2},
        {"unknown id", [](auto& Configuration) { Configuration.selectArea(77); }, -1},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TTabHolder Tab(m_Window.engine(), &m_Placeholder);
        Tab.setCyclopediaMapStaticDataStorage(m_pStaticData);
        Tab.setGameSession(m_pSession);
        Case.save(configuration());
        QSignalSpy Navigation(Tab.getTab(), &TCyclopediaMapDialogController::showNavigationPanelChanged);
        QSignalSpy Info(Tab.getTab(), &TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanelChanged);
        Tab->showDialogTab();
        EXPECT_EQ(Navigation.count(), 1);
        EXPECT_EQ(Info.count(), 0);
        const auto* pItem = Tab->getSelectedItem();
        EXPECT_EQ(pItem ? static_cast<int>(pItem->getSelectionType()) : -1, Case.expectedType);
    }
}

TEST_F(CyclopediaMapSelectionTest, PickingOnTheMapSavesTheSelection)
{
    attachMapView(7);
    QSignalSpy Saved(
        &configuration(),
        &norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    norva::cyclopedia::TAreaData Clicked;
    Clicked.isArea = false;
    Clicked.areaId = 11;
    emit m_pView->areaClicked(Clicked);
    EXPECT_EQ(std::get<quint16>(configuration().getSelection()), 11);
    EXPECT_EQ(m_pView->getRenderInfoStorage()->getSelectedAreaIds(), (std::set<uint16_t>{11}));

    norva::worldmap::TPassageMapAreaData Passage;
    Passage.position = TWorldMapCoordinate(3, 4, 7);
    m_Tab->handleGameAction(std::make_shared<norva::input::TGameActionCyclopediaMapSelectionItem>(
        TWorldMapArea(Passage.position), TGenericWorldMapAreaData(TWorldMapArea(Passage.position), Passage)));
    const auto* pSaved = std::get_if<::shared::TCoordinate>(&configuration().getSelection());
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(*pSaved, ::shared::TCoordinate(3, 4, 7));
    EXPECT_TRUE(m_pView->getRenderInfoStorage()->getSelectedAreaIds().empty());
    EXPECT_TRUE(m_pView->getRenderInfoStorage()->isSelectedPassage(TWorldMapCoordinate(3, 4, 7)));
    EXPECT_GE(Saved.count(), 2);
}

} // namespace
} // namespace cyclopediamaptest
