#include "cyclopedia/cyclopediamapstorage.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "protobuf/assets/map.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TAreaDonation;
using norva::cyclopedia::TAreaExplorationState;
using norva::cyclopedia::TCyclopediaMapStaticDataStorage;
using norva::cyclopedia::TCyclopediaMapStorage;
using norva::cyclopedia::TMapScaleFactor;
using norva::cyclopedia::TSubAreaMonster;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;
namespace mapproto = norva::protobuf::map;

const TWorldMapArea WholeFloor7(TWorldMapCoordinate(0, 0, 7), TWorldMapExtent(1000, 1000, 1));

// Area 1 "Plains" labelled at (300, 400, 7), area 2 "Coast", area 3 "Peaks", area 4 with markup
// in its name; sub-area 10 labelled at (310, 410, 7).
std::shared_ptr<TCyclopediaMapStaticDataStorage> staticData()
{
    mapproto::Map Map;
    const auto addArea = [&Map](uint32_t Id, mapproto::AREA_TYPE Type, const char* pName)
    {
        mapproto::Area* pArea = Map.add_areas();
        pArea->set_area_id(Id);
        pArea->set_area_type(Type);
        pArea->set_name(pName);
        return pArea;
    };
    auto* pLabel = addArea(1, mapproto::AREA_TYPE_AREA, "Plains")->mutable_label_coordinate();
    pLabel->set_x(300);
    pLabel->set_y(400);
    pLabel->set_z(7);
    addArea(2, mapproto::AREA_TYPE_AREA, "Coast");
    addArea(3, mapproto::AREA_TYPE_AREA, "Peaks");
    addArea(4, mapproto::AREA_TYPE_AREA, "Salt & <b>Sea</b>");
    auto* pSubLabel = addArea(10, mapproto::AREA_TYPE_SUBAREA, "Meadow")->mutable_label_coordinate();
    pSubLabel->set_x(310);
    pSubLabel->set_y(410);
    pSubLabel->set_z(7);
    const std::string Bytes = Map.SerializeAsString();
    auto pStorage = std::make_shared<TCyclopediaMapStaticDataStorage>(nullptr);
    pStorage->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));
    return pStorage;
}

std::vector<TWorldMapCoordinate> fieldsOf(const std::vector<TGenericWorldMapAreaData>& Elements, int Kind)
{
    std::vector<TWorldMapCoordinate> Fields;
    for (const auto& Element : Elements)
    {
        EXPECT_EQ(Element.getKind(), Kind);
        EXPECT_EQ(Element.area.getExtent(), TWorldMapExtent(1, 1, 1));
        Fields.push_back(Element.area.getHighestTopLeftCoordinate());
    }
    std::sort(Fields.begin(), Fields.end());
    return Fields;
}

TEST(CyclopediaMapStorageTest, ActiveRaidsRebuildTheirIndexAndAnnounceEachRaid)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::activeRaidsChanged);
    QSignalSpy Added(&Storage, &TCyclopediaMapStorage::activeRaidAdded);
    const TWorldMapCoordinate first(100, 100, 7);
    const TWorldMapCoordinate second(50, 60, 7);

    Storage.addActiveRaid(first);
    Storage.addActiveRaid(second);
    EXPECT_EQ(Changed.count(), 1 + 2);
    // A raid already present re-inserts every raid once and is announced once.
    Changed.clear();
    Added.clear();
    Storage.addActiveRaid(first);
    EXPECT_EQ(Changed.count(), 2);
    ASSERT_EQ(Added.count(), 1);
    EXPECT_EQ(Added.at(0).at(0).value<TWorldMapCoordinate>(), first);
    EXPECT_EQ(fieldsOf(Storage.getActiveRaidsInArea(WholeFloor7), TGenericWorldMapAreaData::ActiveRaid),
              (std::vector<TWorldMapCoordinate>{second, first}));

    // Removing an unknown raid, or one on another floor, does nothing; removing the last one
    // empties the index and is announced too.
    Changed.clear();
    Storage.removeActiveRaid(TWorldMapCoordinate(1, 1, 7));
    Storage.removeActiveRaid(TWorldMapCoordinate(50, 60, 6));
    EXPECT_EQ(Changed.count(), 0);
    Storage.removeActiveRaid(second);
    EXPECT_EQ(Changed.count(), 1);
    Storage.removeActiveRaid(first);
    EXPECT_EQ(Changed.count(), 2);
    Storage.removeActiveRaid(first);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_TRUE(Storage.getActiveRaidsInArea(WholeFloor7).empty());
}

TEST(CyclopediaMapStorageTest, ImminentRaidsAreAnnouncedWhenTheirLevelRises)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Announced(&Storage, &TCyclopediaMapStorage::imminentRaidAnnouncement);

    // Without static data levels are stored but nothing is announced.
    Storage.updateAreaImminentRaidLevel(1, 1);
    EXPECT_EQ(Announced.count(), 0);

    Storage.setStaticDataStorage(staticData());
    struct TStep
    {
        uint8_t Level;
        bool Announces;
    };
    // Area 1 already holds level 1.
    for (const TStep& Step : {TStep{1, false}, TStep{3, true}, TStep{2, false}, TStep{3, true}, TStep{0, false}})
    {
        Announced.clear();
        Storage.updateAreaImminentRaidLevel(1, Step.Level);
        ASSERT_EQ(Announced.count(), Step.Announces ? 1 : 0) << int(Step.Level);
        if (Step.Announces)
        {
            EXPECT_EQ(Announced.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(300, 400, 7));
            EXPECT_EQ(Announced.at(0).at(1).value<TMapScaleFactor>(), 0.015625f);
        }
    }

    // A first level of 0 announces nothing; a later 2 does, 1 does not, 2 again does.
    Announced.clear();
    for (const uint8_t Level : {0, 2, 1, 2})
    {
        Storage.updateSubAreaImminentRaidLevel(10, Level);
    }
    ASSERT_EQ(Announced.count(), 2);
    EXPECT_EQ(Announced.at(1).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(310, 410, 7));
    EXPECT_EQ(Announced.at(1).at(1).value<TMapScaleFactor>(), 0.0625f);

    // Ids the static data does not know are announced at the origin.
    Announced.clear();
    Storage.updateSubAreaImminentRaidLevel(77, 1);
    Storage.updateAreaImminentRaidLevel(77, 1);
    ASSERT_EQ(Announced.count(), 2);
    EXPECT_EQ(Announced.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(Announced.at(0).at(1).value<TMapScaleFactor>(), 0.0625f);
    EXPECT_EQ(Announced.at(1).at(1).value<TMapScaleFactor>(), 0.015625f);
}

TEST(CyclopediaMapStorageTest, ViewpointsReplaceTheFormerSetOneByOne)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::viewpointsChanged);
    Storage.setViewpoints(10, 3, {{TWorldMapCoordinate(20, 30, 7), 1}, {TWorldMapCoordinate(21, 30, 7), 0}});
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Storage.getExploringSubAreaId(), 10);
    EXPECT_EQ(Storage.getViewpointCount(), 3);
    EXPECT_EQ(Storage.getViewpoints(), (TCyclopediaMapStorage::TViewpoints{{TWorldMapCoordinate(20, 30, 7), 1},
                                                                           {TWorldMapCoordinate(21, 30, 7), 0}}));
    std::map<int, bool> FoundByX;
    for (const auto& Element : Storage.getViewpointsInArea(WholeFloor7))
    {
        FoundByX[Element.area.getHighestTopLeftCoordinate().getX()] =
            std::get<norva::worldmap::TViewpointMapAreaData>(Element.payload).found;
    }
    EXPECT_EQ(FoundByX, (std::map<int, bool>{{20, true}, {21, false}}));

    Changed.clear();
    Storage.setViewpoints(11, 0, {});
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Storage.getExploringSubAreaId(), 11);
    EXPECT_TRUE(Storage.getViewpoints().empty());
    EXPECT_TRUE(Storage.getViewpointsInArea(WholeFloor7).empty());
}

TEST(CyclopediaMapStorageTest, PassagesAccumulateAndKeepTheirTargets)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::passagesChanged);
    const TWorldMapCoordinate door(40, 40, 7);
    Storage.addPassage(door, {10, 11});
    Storage.addPassage(door, {12});
    Storage.addPassage(TWorldMapCoordinate(40, 40, 6), {13});
    EXPECT_EQ(Changed.count(), 3);

    // The same field added twice stays twice in the index; floor 6 is not on the floor-7 query.
    const auto Passages = Storage.getPassagesInArea(TWorldMapArea(door));
    EXPECT_EQ(fieldsOf(Passages, TGenericWorldMapAreaData::Passage), (std::vector<TWorldMapCoordinate>{door, door}));
    std::set<std::vector<uint16_t>> Targets;
    for (const auto& Passage : Passages)
    {
        const auto& Payload = std::get<norva::worldmap::TPassageMapAreaData>(Passage.payload);
        EXPECT_EQ(Payload.position, door);
        Targets.insert(Payload.subAreaIds);
    }
    EXPECT_EQ(Targets, (std::set<std::vector<uint16_t>>{{10, 11}, {12}}));
}

TEST(CyclopediaMapStorageTest, DonationTooltipListsAreasByAmount)
{
    TCyclopediaMapStorage Storage;
    const QString NoValues = qtTrId("area_value_tooltip_no_values");
    TCyclopediaMapStorage::TAreaDonations Donations{{1, TAreaDonation{1, true, 1500}},
                                                    {2, TAreaDonation{2, false, 12345678901ULL}},
                                                    {3, TAreaDonation{3, false, 0}},
                                                    {4, TAreaDonation{4, false, 200}},
                                                    {9, TAreaDonation{9, false, 7}}};
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::areaDonationsChanged);
    Storage.setAreaDonations(Donations);
    Storage.setDonationThreshold(1000);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.getDonationThreshold(), 1000u);
    EXPECT_TRUE(Storage.getAreaDonationFlag(1));
    EXPECT_FALSE(Storage.getAreaDonationFlag(2));
    EXPECT_FALSE(Storage.getAreaDonationFlag(4));

    // Without static data there are no names to show.
    EXPECT_EQ(Storage.getAreaDonationsTooltip(), NoValues);

    Storage.setStaticDataStorage(staticData());
    EXPECT_EQ(Storage.getAreaDonationsTooltip(),
              "<table><tr><th colspan=2 align=center>" + qtTrId("area_value_tooltip") +
                  "</th></tr><tr><td>Coast</td><td align=right>12,345,678,901</td></tr>"
                  "<tr><td>Plains</td><td align=right>1,500</td></tr>"
                  // A name is text, not markup.
                  "<tr><td>Salt &amp; &lt;b&gt;Sea&lt;/b&gt;</td><td align=right>200</td></tr>"
                  "<tr><td></td><td align=right>7</td></tr></table>");

    Storage.setAreaDonations({{1, TAreaDonation{1, true, 0}}, {2, TAreaDonation{2, true, 0}}});
    EXPECT_EQ(Storage.getAreaDonationsTooltip(), NoValues);
    Storage.setAreaDonations({});
    EXPECT_EQ(Storage.getAreaDonationsTooltip(), NoValues);
}

TEST(CyclopediaMapStorageTest, ClickedAreaAnnouncesChangesOnlyPlayerAreaAlways)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Clicked(&Storage, &TCyclopediaMapStorage::clickedAreaChanged);
    QSignalSpy Player(&Storage, &TCyclopediaMapStorage::playerAreaChanged);
    Storage.setClickedArea(0);
    Storage.setClickedArea(5);
    Storage.setClickedArea(5);
    EXPECT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Storage.getClickedArea(), 5);
    Storage.setPlayerArea(0);
    Storage.setPlayerArea(0);
    EXPECT_EQ(Player.count(), 2);
    Storage.setPlayerArea(3);
    EXPECT_EQ(Storage.getPlayerArea(), 3);
}

TEST(CyclopediaMapStorageTest, PlayerPositionIsTheFieldItWasLastMovedTo)
{
    TCyclopediaMapStorage Storage;
    EXPECT_EQ(Storage.getPlayerPositionData().getKind(), TGenericWorldMapAreaData::PlayerPosition);
    EXPECT_EQ(Storage.getPlayerPositionData().area, TWorldMapArea(TWorldMapCoordinate(0, 0, 0)));
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::playerPositionChanged);
    Storage.onPlayerPositionWasUpdated(TWorldMapCoordinate(70, 80, 6));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Storage.getPlayerPositionData().area, TWorldMapArea(TWorldMapCoordinate(70, 80, 6)));
    EXPECT_EQ(Storage.getPlayerPositionData().getKind(), TGenericWorldMapAreaData::PlayerPosition);
}

TEST(CyclopediaMapStorageTest, ThePlayerCreatureIsFollowedWhileItLives)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::playerPositionChanged);
    Storage.onPlayerPositionWasUpdated(TWorldMapCoordinate(5, 6, 7));

    // A creature that is already gone still announces the position held so far.
    Storage.onPlayerCreatureAddedToGameSession(std::weak_ptr<norva::creatures::TCreature>());
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.getPlayerPositionData().area, TWorldMapArea(TWorldMapCoordinate(5, 6, 7)));

    // A move on the creature's own floor: a floor change also reports the old position once.
    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setPosition(TWorldMapCoordinate(90, 91, 8));
    Storage.onPlayerCreatureAddedToGameSession(pPlayer);
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Storage.getPlayerPositionData().area, TWorldMapArea(TWorldMapCoordinate(5, 6, 7)));
    pPlayer->setPosition(TWorldMapCoordinate(92, 91, 8));
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_EQ(Storage.getPlayerPositionData().area, TWorldMapArea(TWorldMapCoordinate(92, 91, 8)));
}

TEST(CyclopediaMapStorageTest, ExplorationCreaturesAndRacesAnswerForAbsentIds)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    Storage.setAreaAndSubAreaData({{1, TAreaExplorationState{1, 3, 1.0f}}, {2, TAreaExplorationState{2, 2, 0.5f}}},
                                  {10, 11}, {12});
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Storage.isAreaFullyExplored(1));
    EXPECT_FALSE(Storage.isAreaFullyExplored(2));
    EXPECT_FALSE(Storage.isAreaFullyExplored(3));
    EXPECT_FLOAT_EQ(Storage.getAreaExploredFraction(2), 0.5f);
    EXPECT_FLOAT_EQ(Storage.getAreaExploredFraction(3), 0.0f);
    EXPECT_TRUE(Storage.isSubAreaExplored(11));
    EXPECT_FALSE(Storage.isSubAreaExplored(12));
    EXPECT_TRUE(Storage.isSubAreaUnlockable(12));

    // Each update replaces the former sets whole.
    Storage.setAreaAndSubAreaData({}, {12}, {});
    EXPECT_FALSE(Storage.isAreaFullyExplored(1));
    EXPECT_FALSE(Storage.isSubAreaExplored(11));
    EXPECT_FALSE(Storage.isSubAreaUnlockable(12));

    const std::vector<TSubAreaMonster> Monsters{{300, 2}, {100, 0}};
    Storage.setSubAreaMonsters(10, Monsters);
    EXPECT_EQ(Storage.getSubAreaMonsters(10), Monsters);
    EXPECT_TRUE(Storage.getSubAreaMonsters(11).empty());
    Storage.setRaceKnown(300, true);
    Storage.setRaceKnown(100, true);
    Storage.setRaceKnown(100, false);
    EXPECT_TRUE(Storage.isRaceKnown(300));
    EXPECT_FALSE(Storage.isRaceKnown(100));
    EXPECT_FALSE(Storage.isRaceKnown(5));
}

} // namespace
} // namespace norva::test
