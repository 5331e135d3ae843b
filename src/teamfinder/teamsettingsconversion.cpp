#include "teamfinder/teamsettingsconversion.h"

#include "protobuf/protocol/socialrecords.pb.h"

namespace norva::teamfinder
{

namespace
{

using norva::protobuf::protocol::TeamFinderActivity;

void writeTeamActivity(TeamFinderActivity& Message, const TTeamActivity& Activity)
{
    using namespace norva::protobuf::protocol;
    switch (Activity.kind())
    {
    case ETeamActivityKind::None:
        Message.set_activity_type(TEAM_FINDER_ACTIVTY_NOTEAM);
        return;
    case ETeamActivityKind::Boss:
        Message.set_activity_type(TEAM_FINDER_ACTIVTY_BOSS);
        Message.set_boss_race_id(std::get<TTeamActivity::TBoss>(Activity.value()).raceId);
        return;
    case ETeamActivityKind::Hunt:
    {
        const auto& Hunt = std::get<TTeamActivity::THunt>(Activity.value());
        Message.set_activity_type(TEAM_FINDER_ACTIVTY_HUNT);
        Message.set_hunting_area_id(Hunt.areaId);
        Message.set_hunting_subarea_id(Hunt.subAreaId);
        return;
    }
    case ETeamActivityKind::Quest:
        Message.set_activity_type(TEAM_FINDER_ACTIVTY_QUEST);
        Message.set_quest_id(std::get<TTeamActivity::TQuest>(Activity.value()).questId);
        return;
    case ETeamActivityKind::Other:
        Message.set_activity_type(TEAM_FINDER_ACTIVTY_OTHER);
        return;
    }
}

// Replaces the payload when the record already holds the same alternative, else the alternative.
template <typename TAlternative>
void assignActivity(TTeamActivity& Activity, const TAlternative& Value)
{
    if (auto* pSame = std::get_if<TAlternative>(&Activity.value()))
    {
        *pSame = Value;
    }
    else
    {
        Activity.value() = Value;
    }
}

void readTeamActivity(TTeamActivity& Activity, const TeamFinderActivity& Message)
{
    switch (static_cast<int>(Message.activity_type()))
    {
    case 1:
        assignActivity(Activity, TTeamActivity::TBoss{static_cast<std::uint16_t>(Message.boss_race_id())});
        return;
    case 2:
        assignActivity(Activity, TTeamActivity::THunt{static_cast<std::uint16_t>(Message.hunting_area_id()),
                                                      static_cast<std::uint16_t>(Message.hunting_subarea_id())});
        return;
    case 3:
        assignActivity(Activity, TTeamActivity::TQuest{Message.quest_id()});
        return;
    case 4:
        assignActivity(Activity, TTeamActivity::TOther{});
        return;
    default:
        assignActivity(Activity, TTeamActivity::TNone{});
        return;
    }
}

} // namespace

void teamSettingsToProtobuf(norva::protobuf::protocol::TeamFinderSettings& Message, const TTeamParameters& Parameters)
{
    Message.set_minimum_level(Parameters.minLevel);
    Message.set_maximum_level(Parameters.maxLevel);
    std::uint8_t Mask = 0;
    for (const std::uint8_t Vocation : Parameters.vocations)
    {
        Mask = static_cast<std::uint8_t>(Mask | (1u << (Vocation % 32u)));
    }
    Message.set_vocations(Mask);
    Message.set_team_size(Parameters.teamSize);
    Message.set_free_slots(Parameters.freeSlots);
    Message.set_include_party(Parameters.includeParty ? 1u : 0u);
    Message.set_start_time(Parameters.startTime);
    writeTeamActivity(*Message.mutable_activity(), Parameters.activity);
}

void teamSettingsFromProtobuf(TTeamParameters& Parameters, const norva::protobuf::protocol::TeamFinderSettings& Message)
{
    Parameters.minLevel = static_cast<std::uint16_t>(Message.minimum_level());
    Parameters.maxLevel = static_cast<std::uint16_t>(Message.maximum_level());
    const std::uint32_t Mask = Message.vocations() & 0xFFu;
    std::set<std::uint8_t> Vocations;
    for (const std::uint8_t Vocation :
         {TeamVocationDruid, TeamVocationKnight, TeamVocationPaladin, TeamVocationSorcerer})
    {
        if ((Mask & (1u << Vocation)) != 0)
        {
            Vocations.insert(Vocation);
        }
    }
    Parameters.vocations = std::move(Vocations);
    Parameters.teamSize = static_cast<std::uint16_t>(Message.team_size());
    Parameters.freeSlots = static_cast<std::uint16_t>(Message.free_slots());
    Parameters.startTime = Message.start_time();
    Parameters.includeParty = Message.include_party() != 0;
    readTeamActivity(Parameters.activity, Message.activity());
}

} // namespace norva::teamfinder
