#include "cyclopedia/cyclopediamapmessages.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

namespace mapdatapb = norva::protobuf::protocol;
using norva::cyclopedia::TCyclopediaMapStorage;
using norva::cyclopedia::TMapScaleFactor;
using norva::cyclopedia::TSubAreaMonster;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

void setMapDataCoordinate(mapdatapb::Coordinate* pCoordinate, uint32_t X, uint32_t Y, uint32_t Z)
{
    pCoordinate->set_x(X);
    pCoordinate->set_y(Y);
    pCoordinate->set_z(Z);
}

// Area 1 labelled at (300, 400, 7) and sub-area 10 labelled at (310, 410, 7).
std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> labelledAreas()
{
    norva::protobuf::map::Map Map;
    for (const auto& [Id, Type, X] :
         {std::tuple<uint32_t, norva::protobuf::map::AREA_TYPE, uint32_t>{1, norva::protobuf::map::AREA_TYPE_AREA, 300},
          {10, norva::protobuf::map::AREA_TYPE_SUBAREA, 310}})
    {
        auto* pArea = Map.add_areas();
        pArea->set_area_id(Id);
        pArea->set_area_type(Type);
        pArea->mutable_label_coordinate()->set_x(X);
        pArea->mutable_label_coordinate()->set_y(X + 100);
        pArea->mutable_label_coordinate()->set_z(7);
    }
    const std::string Bytes = Map.SerializeAsString();
    auto pStorage = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    pStorage->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));
    return pStorage;
}

void addUnlockedArea(mapdatapb::CyclopediaMapDataAreaUnlock* pUnlock, uint32_t AreaId, int Grade, float Fraction)
{
    auto* pArea = pUnlock->add_unlocked_areas();
    pArea->set_area_id(AreaId);
    pArea->set_explore_grade(static_cast<mapdatapb::EXPLORE_GRADE>(Grade));
    pArea->set_explored_fraction(Fraction);
}

void setRaid(mapdatapb::GameserverMessageCyclopediaMapData& Message, uint32_t X, int Change)
{
    setMapDataCoordinate(Message.mutable_raid()->mutable_position(), X, 50, 7);
    Message.mutable_raid()->set_raid_change(static_cast<mapdatapb::RAID_CHANGE>(Change));
}

TEST(CyclopediaMapMessagesTest, OnlyTheFirstOfUnlockRaidAndImminentRaidIsApplied)
{
    TCyclopediaMapStorage Storage;
    Storage.setStaticDataStorage(labelledAreas());
    QSignalSpy Areas(&Storage, &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    QSignalSpy RaidAdded(&Storage, &TCyclopediaMapStorage::activeRaidAdded);
    QSignalSpy Announced(&Storage, &TCyclopediaMapStorage::imminentRaidAnnouncement);
    const TWorldMapArea Floor7(TWorldMapCoordinate(0, 0, 7), TWorldMapExtent(1000, 1000, 1));

    // An area unlock beats a raid; the 32-bit ids are cut to 16 bits.
    mapdatapb::GameserverMessageCyclopediaMapData Message;
    auto* pUnlock = Message.mutable_area_unlock();
    addUnlockedArea(pUnlock, 0x10001, 3, 0.5f);
    pUnlock->add_explored_subarea_ids(0x1000a);
    pUnlock->add_unlockable_subarea_ids(11);
    setRaid(Message, 40, 0);
    norva::cyclopedia::applyCyclopediaMapDataMessage(Message, Storage);
    EXPECT_EQ(Areas.count(), 1);
    EXPECT_TRUE(Storage.isAreaFullyExplored(1));
    EXPECT_FLOAT_EQ(Storage.getAreaExploredFraction(1), 0.5f);
    EXPECT_TRUE(Storage.isSubAreaExplored(10));
    EXPECT_TRUE(Storage.isSubAreaUnlockable(11));
    EXPECT_EQ(RaidAdded.count(), 0);

    // A raid beats an imminent raid.
    Message.Clear();
    setRaid(Message, 40, 0);
    Message.mutable_imminent_raid()->set_area_id(1);
    Message.mutable_imminent_raid()->set_imminent_raid_count(2);
    norva::cyclopedia::applyCyclopediaMapDataMessage(Message, Storage);
    ASSERT_EQ(RaidAdded.count(), 1);
    EXPECT_EQ(RaidAdded.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(40, 50, 7));
    EXPECT_EQ(Announced.count(), 0);
    EXPECT_EQ(Storage.getAreaImminentRaidLevel(1), 0);

    // An imminent raid with a sub-area id is the sub-area's, without it the area's; each is
    // announced at its label with its own scale, and only when its level rises.
    const struct
    {
        bool SubArea;
        uint32_t Level;
        bool Announces;
    } Steps[] = {{false, 2, true}, {false, 1, false}, {false, 3, true}, {true, 0x101, true}, {true, 1, false}};
    for (const auto& Step : Steps)
    {
        Message.Clear();
        auto* pImminent = Message.mutable_imminent_raid();
        pImminent->set_area_id(1);
        if (Step.SubArea)
        {
            pImminent->set_subarea_id(10);
        }
        pImminent->set_imminent_raid_count(Step.Level);
        Announced.clear();
        norva::cyclopedia::applyCyclopediaMapDataMessage(Message, Storage);
        ASSERT_EQ(Announced.count(), Step.Announces ? 1 : 0) << Step.SubArea << " " << Step.Level;
        if (Step.Announces)
        {
            EXPECT_EQ(Announced.at(0).at(0).value<TWorldMapCoordinate>(),
                      Step.SubArea ? TWorldMapCoordinate(310, 410, 7) : TWorldMapCoordinate(300, 400, 7));
            EXPECT_EQ(Announced.at(0).at(1).value<TMapScaleFactor>(), Step.SubArea ? 0.0625f : 0.015625f);
        }
    }
    EXPECT_EQ(Storage.getAreaImminentRaidLevel(1), 3);
    EXPECT_EQ(Storage.getSubAreaImminentRaidLevel(10), 1);

    // Ending the last raid is announced and leaves no raid on the map; an unknown change does
    // nothing.
    QSignalSpy Raids(&Storage, &TCyclopediaMapStorage::activeRaidsChanged);
    Message.Clear();
    setRaid(Message, 40, 7);
    norva::cyclopedia::applyCyclopediaMapDataMessage(Message, Storage);
    EXPECT_EQ(Raids.count(), 0);
    EXPECT_EQ(Storage.getActiveRaidsInArea(Floor7).size(), 1u);
    setRaid(Message, 40, 1);
    norva::cyclopedia::applyCyclopediaMapDataMessage(Message, Storage);
    EXPECT_EQ(Raids.count(), 1);
    EXPECT_TRUE(Storage.getActiveRaidsInArea(Floor7).empty());
}

TEST(CyclopediaMapMessagesTest, TheOtherPartsOfAMessageAreAppliedInTurn)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Viewpoints(&Storage, &TCyclopediaMapStorage::viewpointsChanged);
    QSignalSpy Passages(&Storage, &TCyclopediaMapStorage::passagesChanged);
    QSignalSpy Donations(&Storage, &TCyclopediaMapStorage::areaDonationsChanged);
    QSignalSpy PlayerArea(&Storage, &TCyclopediaMapStorage::playerAreaChanged);

    mapdatapb::GameserverMessageCyclopediaMapData Message;
    auto* pViewpoints = Message.mutable_viewpoints();
    pViewpoints->set_subarea_id(10);
    pViewpoints->set_viewpoint_count(0x107);
    for (const auto& [X, State] : {std::pair<uint32_t, int>{20, 1}, {21, 0}})
    {
        auto* pFound = pViewpoints->add_viewpoints();
        setMapDataCoordinate(pFound->mutable_position(), X, 30, 7);
        pFound->set_viewpoint_type(static_cast<mapdatapb::VIEWPOINT_TYPE>(State));
    }
    auto* pPassage = Message.add_passages();
    setMapDataCoordinate(pPassage->mutable_position(), 5, 6, 7);
    pPassage->add_reachable_subarea_ids(0x1000b);
    pPassage->add_reachable_subarea_ids(12);
    auto* pMonsters = Message.add_subarea_monsters();
    pMonsters->set_subarea_id(10);
    for (const auto& [Race, Known, Occurrence] :
         {std::tuple<uint32_t, bool, int>{300, true, 2}, {45, false, 7}, {12, true, 1}})
    {
        auto* pRace = pMonsters->add_monster_races();
        pRace->set_race_id(Race);
        pRace->set_is_known(Known);
        pRace->set_occurrence(static_cast<mapdatapb::MONSTER_OCCURRENCES_IN_VICINITY>(Occurrence));
    }
    Message.mutable_monster_knowledge()->set_race_id(45);
    Message.mutable_monster_knowledge()->set_is_known(true);
    auto* pDonations = Message.mutable_area_donations();
    pDonations->set_donation_threshold(1000000);
    auto* pDonation = pDonations->add_area_donations();
    pDonation->set_area_id(2);
    pDonation->set_is_improved_respawn_active(true);
    pDonation->set_donated_amount(1500000);
    Message.mutable_player_area()->set_area_id(0);
    norva::cyclopedia::applyCyclopediaMapDataMessage(Message, Storage);

    EXPECT_EQ(Viewpoints.count(), 3);
    EXPECT_EQ(Storage.getExploringSubAreaId(), 10);
    EXPECT_EQ(Storage.getViewpointCount(), 7);
    EXPECT_EQ(Storage.getViewpoints(), (TCyclopediaMapStorage::TViewpoints{{TWorldMapCoordinate(20, 30, 7), 1},
                                                                           {TWorldMapCoordinate(21, 30, 7), 0}}));
    EXPECT_EQ(Passages.count(), 1);
    const auto PassageData = Storage.getPassagesInArea(TWorldMapArea(TWorldMapCoordinate(5, 6, 7)));
    ASSERT_EQ(PassageData.size(), 1u);
    EXPECT_EQ(std::get<norva::worldmap::TPassageMapAreaData>(PassageData[0].payload).subAreaIds,
              (std::vector<uint16_t>{11, 12}));
    EXPECT_EQ(Storage.getSubAreaMonsters(10), (std::vector<TSubAreaMonster>{{300, 2}, {45, 0}, {12, 1}}));
    EXPECT_TRUE(Storage.isRaceKnown(300));
    EXPECT_TRUE(Storage.isRaceKnown(45)); // the later knowledge field wins
    EXPECT_EQ(Donations.count(), 2);
    EXPECT_EQ(Storage.getDonationThreshold(), 1000000u);
    EXPECT_TRUE(Storage.getAreaDonationFlag(2));
    EXPECT_EQ(Storage.getAreaDonations().at(2).donatedAmount, 1500000u);
    // The player's area is announced even when it does not change.
    EXPECT_EQ(PlayerArea.count(), 1);
}

TEST(CyclopediaMapMessagesTest, AnUnknownStateDropsTheRestOfTheMessage)
{
    TCyclopediaMapStorage Storage;
    mapdatapb::GameserverMessageCyclopediaMapData Good;
    addUnlockedArea(Good.mutable_area_unlock(), 1, 2, 0.25f);
    Good.mutable_area_unlock()->add_explored_subarea_ids(10);
    norva::cyclopedia::applyCyclopediaMapDataMessage(Good, Storage);

    // An unknown exploration grade replaces nothing.
    mapdatapb::GameserverMessageCyclopediaMapData BadUnlock;
    addUnlockedArea(BadUnlock.mutable_area_unlock(), 3, 1, 1.0f);
    addUnlockedArea(BadUnlock.mutable_area_unlock(), 4, 4, 1.0f);
    QSignalSpy Areas(&Storage, &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    EXPECT_THROW(norva::cyclopedia::applyCyclopediaMapDataMessage(BadUnlock, Storage), std::runtime_error);
    EXPECT_EQ(Areas.count(), 0);
    EXPECT_FLOAT_EQ(Storage.getAreaExploredFraction(1), 0.25f);
    EXPECT_TRUE(Storage.isSubAreaExplored(10));
    EXPECT_EQ(Storage.getAreaExplorationStates().count(3), 0u);

    // An unknown viewpoint state keeps the viewpoints before it; the later parts are not applied.
    mapdatapb::GameserverMessageCyclopediaMapData BadViewpoint;
    BadViewpoint.mutable_viewpoints()->set_subarea_id(10);
    for (const int State : {1, 2, 0})
    {
        auto* pFound = BadViewpoint.mutable_viewpoints()->add_viewpoints();
        setMapDataCoordinate(pFound->mutable_position(), 20 + uint32_t(State), 30, 7);
        pFound->set_viewpoint_type(static_cast<mapdatapb::VIEWPOINT_TYPE>(State));
    }
    BadViewpoint.mutable_player_area()->set_area_id(5);
    EXPECT_THROW(norva::cyclopedia::applyCyclopediaMapDataMessage(BadViewpoint, Storage), std::runtime_error);
    EXPECT_EQ(Storage.getExploringSubAreaId(), 10);
    EXPECT_EQ(Storage.getViewpoints(), (TCyclopediaMapStorage::TViewpoints{{TWorldMapCoordinate(21, 30, 7), 1}}));
    EXPECT_EQ(Storage.getPlayerArea(), 0);
}

} // namespace
} // namespace norva::test
