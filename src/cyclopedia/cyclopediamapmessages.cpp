#include "cyclopedia/cyclopediamapmessages.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protocol/protobufobjectpositionhelper.h"

#include <stdexcept>

namespace norva::cyclopedia
{

namespace mappb = norva::protobuf::protocol;

namespace
{

// An enumeration value read as a number, checked against its range.
int checkedEnumValue(int Value, int Last)
{
    if (Value < 0 || Value > Last)
    {
        throw std::runtime_error("unhandled enum value");
    }
    return Value;
}

void applyAreaUnlock(const mappb::CyclopediaMapDataAreaUnlock& Unlock, TCyclopediaMapStorage& MapStorage)
{
    TCyclopediaMapStorage::TAreaExplorationStates Areas;
    for (const mappb::CyclopediaMapUnlockedArea& Area : Unlock.unlocked_areas())
    {
        const uint16_t AreaId = uint16_t(Area.area_id());
        Areas[AreaId] =
            TAreaExplorationState{AreaId, checkedEnumValue(int(Area.explore_grade()), 3), Area.explored_fraction()};
    }
    std::set<uint16_t> Explored;
    for (const uint32_t SubAreaId : Unlock.explored_subarea_ids())
    {
        Explored.insert(uint16_t(SubAreaId));
    }
    std::set<uint16_t> Unlockable;
    for (const uint32_t SubAreaId : Unlock.unlockable_subarea_ids())
    {
        Unlockable.insert(uint16_t(SubAreaId));
    }
    MapStorage.setAreaAndSubAreaData(std::move(Areas), std::move(Explored), std::move(Unlockable));
}

void applyRaid(const mappb::CyclopediaMapDataRaid& Raid, TCyclopediaMapStorage& MapStorage)
{
    const auto Position = norva::protocol::toWorldMapCoordinate(Raid.position());
    switch (int(Raid.raid_change()))
    {
    case mappb::RAID_CHANGE_ADD:
        MapStorage.addActiveRaid(Position);
        break;
    case mappb::RAID_CHANGE_REMOVE:
        MapStorage.removeActiveRaid(Position);
        break;
    default:
        break;
    }
}

void applyImminentRaid(const mappb::CyclopediaMapDataImminentRaid& Raid, TCyclopediaMapStorage& MapStorage)
{
    const uint8_t Level = uint8_t(Raid.imminent_raid_count());
    if (Raid.has_subarea_id())
    {
        MapStorage.updateSubAreaImminentRaidLevel(uint16_t(Raid.subarea_id()), Level);
    }
    else
    {
        MapStorage.updateAreaImminentRaidLevel(uint16_t(Raid.area_id()), Level);
    }
}

// Viewpoints go to the storage one by one, so that those before a bad state stay applied.
void applyViewpoints(const mappb::CyclopediaMapDataViewpoints& Viewpoints, TCyclopediaMapStorage& MapStorage)
{
    TCyclopediaMapStorage::TViewpointList Found;
    Found.reserve(size_t(Viewpoints.viewpoints_size()));
    for (const mappb::CyclopediaMapDataViewpointFound& Viewpoint : Viewpoints.viewpoints())
    {
        const int State = int(Viewpoint.viewpoint_type());
        if (State < 0 || State > 1)
        {
            MapStorage.setViewpoints(uint16_t(Viewpoints.subarea_id()), uint8_t(Viewpoints.viewpoint_count()), Found);
            checkedEnumValue(State, 1);
        }
        Found.emplace_back(norva::protocol::toWorldMapCoordinate(Viewpoint.position()), State);
    }
    MapStorage.setViewpoints(uint16_t(Viewpoints.subarea_id()), uint8_t(Viewpoints.viewpoint_count()), Found);
}

} // namespace

void applyCyclopediaMapDataMessage(const mappb::GameserverMessageCyclopediaMapData& Message,
                                   TCyclopediaMapStorage& MapStorage)
{
    if (Message.has_area_unlock())
    {
        applyAreaUnlock(Message.area_unlock(), MapStorage);
    }
    else if (Message.has_raid())
    {
        applyRaid(Message.raid(), MapStorage);
    }
    else if (Message.has_imminent_raid())
    {
        applyImminentRaid(Message.imminent_raid(), MapStorage);
    }

    if (Message.has_viewpoints())
    {
        applyViewpoints(Message.viewpoints(), MapStorage);
    }
    for (const mappb::CyclopediaMapDataPassage& Passage : Message.passages())
    {
        std::vector<uint16_t> SubAreaIds;
        SubAreaIds.reserve(size_t(Passage.reachable_subarea_ids_size()));
        for (const uint32_t SubAreaId : Passage.reachable_subarea_ids())
        {
            SubAreaIds.push_back(uint16_t(SubAreaId));
        }
        MapStorage.addPassage(norva::protocol::toWorldMapCoordinate(Passage.position()), SubAreaIds);
    }
    for (const mappb::CyclopediaMapDataSubAreaMonsters& SubArea : Message.subarea_monsters())
    {
        std::vector<TSubAreaMonster> Monsters;
        Monsters.reserve(size_t(SubArea.monster_races_size()));
        for (const mappb::CyclopediaMapMonsterRace& Race : SubArea.monster_races())
        {
            const uint16_t RaceId = uint16_t(Race.race_id());
            MapStorage.setRaceKnown(RaceId, Race.is_known());
            // Common, rare and dynamic; anything else counts as common.
            const int Occurrence = int(Race.occurrence());
            Monsters.push_back(TSubAreaMonster{RaceId, Occurrence == 1 || Occurrence == 2 ? Occurrence : 0});
        }
        MapStorage.setSubAreaMonsters(uint16_t(SubArea.subarea_id()), std::move(Monsters));
    }
    if (Message.has_monster_knowledge())
    {
        MapStorage.setRaceKnown(uint16_t(Message.monster_knowledge().race_id()),
                                Message.monster_knowledge().is_known());
    }
    if (Message.has_area_donations())
    {
        const mappb::CyclopediaMapDataAreaDonations& Donations = Message.area_donations();
        TCyclopediaMapStorage::TAreaDonations Areas;
        for (const mappb::CyclopediaMapAreaDonation& Area : Donations.area_donations())
        {
            const uint16_t AreaId = uint16_t(Area.area_id());
            Areas[AreaId] = TAreaDonation{AreaId, Area.is_improved_respawn_active(), Area.donated_amount()};
        }
        MapStorage.setAreaDonations(std::move(Areas));
        MapStorage.setDonationThreshold(Donations.donation_threshold());
    }
    if (Message.has_player_area())
    {
        MapStorage.setPlayerArea(uint16_t(Message.player_area().area_id()));
    }
}

} // namespace norva::cyclopedia
