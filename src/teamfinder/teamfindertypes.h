#pragma once

#include <QString>

#include <cstdint>
#include <set>
#include <variant>
#include <vector>

// The team finder's records: the purpose of a team, the parameters a leader lists it with, its
// members and the listed teams, with the values the protocol uses.
namespace norva::teamfinder
{

enum class ETeamActivityKind : std::uint8_t
{
    None = 0,
    Boss = 1,
    Hunt = 2,
    Quest = 3,
    Other = 4,
};

// A member's status in a team, also the player's status towards a listed team.
enum class ETeamMemberStatus : std::uint8_t
{
    NotInTeam = 0,
    Request = 1,
    Invited = 2,
    Accepted = 3,
    Rejected = 4,
};

enum ETeamVocation : std::uint8_t
{
    TeamVocationKnight = 1,
    TeamVocationPaladin = 2,
    TeamVocationSorcerer = 3,
    TeamVocationDruid = 4,
};

// What a team sets out to do; each alternative's index is its activity kind.
class TTeamActivity
{
public:
    struct TNone
    {
        bool operator==(const TNone&) const { return true; }
    };
    struct TBoss
    {
        // 0 stands for any boss.
        std::uint16_t raceId = 0;
        bool operator==(const TBoss& Other) const { return raceId == Other.raceId; }
    };
    struct THunt
    {
        // Cyclopedia map area and sub-area; 0 stands for any.
        std::uint16_t areaId = 0;
        std::uint16_t subAreaId = 0;
        bool operator==(const THunt& Other) const { return areaId == Other.areaId && subAreaId == Other.subAreaId; }
    };
    struct TQuest
    {
        // 0 stands for any quest.
        std::uint32_t questId = 0;
        bool operator==(const TQuest& Other) const { return questId == Other.questId; }
    };
    struct TOther
    {
        bool operator==(const TOther&) const { return true; }
    };
    using TValue = std::variant<TNone, TBoss, THunt, TQuest, TOther>;

    TTeamActivity() = default;
    TTeamActivity(TValue Value)
        : m_Value(Value)
    {
    }

    static TTeamActivity boss(std::uint16_t RaceId) { return TValue(TBoss{RaceId}); }
    static TTeamActivity hunt(std::uint16_t AreaId, std::uint16_t SubAreaId)
    {
        return TValue(THunt{AreaId, SubAreaId});
    }
    static TTeamActivity quest(std::uint32_t QuestId) { return TValue(TQuest{QuestId}); }
    static TTeamActivity other() { return TValue(TOther{}); }

    ETeamActivityKind kind() const { return static_cast<ETeamActivityKind>(m_Value.index()); }
    const TValue& value() const { return m_Value; }
    TValue& value() { return m_Value; }

    bool operator==(const TTeamActivity& Other) const { return m_Value == Other.m_Value; }
    bool operator!=(const TTeamActivity& Other) const { return !(*this == Other); }

private:
    TValue m_Value;
};

// Team size and free slots take this value when they are not given.
constexpr std::uint16_t TeamSlotsNotGiven = 0xFFFF;
// The start time that stands for an immediate start.
constexpr std::uint32_t TeamStartsImmediately = 1;

// The parameters a leader lists a team with.
struct TTeamParameters
{
    std::uint16_t minLevel = 0;
    std::uint16_t maxLevel = 0;
    std::set<std::uint8_t> vocations;
    std::uint16_t teamSize = TeamSlotsNotGiven;
    std::uint16_t freeSlots = TeamSlotsNotGiven;
    std::uint32_t startTime = 0;
    TTeamActivity activity;
    bool includeParty = false;

    bool operator==(const TTeamParameters& Other) const
    {
        return minLevel == Other.minLevel && maxLevel == Other.maxLevel && vocations == Other.vocations &&
               teamSize == Other.teamSize && freeSlots == Other.freeSlots && startTime == Other.startTime &&
               activity == Other.activity && includeParty == Other.includeParty;
    }
    bool operator!=(const TTeamParameters& Other) const { return !(*this == Other); }
};

// A member of the own team or a player who applied to it.
struct TTeamMember
{
    std::uint32_t characterId = 0;
    QString name;
    std::uint16_t level = 0;
    std::uint8_t vocation = 0;
    ETeamMemberStatus status = ETeamMemberStatus::NotInTeam;

    bool operator==(const TTeamMember& Other) const
    {
        return characterId == Other.characterId && name == Other.name && level == Other.level &&
               vocation == Other.vocation && status == Other.status;
    }
    bool operator!=(const TTeamMember& Other) const { return !(*this == Other); }
};

// A listed team the player may join.
struct TTeamData
{
    std::uint16_t teamId = 0;
    QString leaderName;
    TTeamParameters parameters;
    // The player's status towards the team.
    ETeamMemberStatus status = ETeamMemberStatus::NotInTeam;

    bool operator==(const TTeamData& Other) const
    {
        return teamId == Other.teamId && leaderName == Other.leaderName && parameters == Other.parameters &&
               status == Other.status;
    }
    bool operator!=(const TTeamData& Other) const { return !(*this == Other); }
};

} // namespace norva::teamfinder
