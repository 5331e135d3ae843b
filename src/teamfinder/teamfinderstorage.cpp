#include "teamfinder/teamfinderstorage.h"

#include <algorithm>

namespace norva::teamfinder
{

TTeamFinderStorage::TTeamFinderStorage() = default;

TTeamFinderStorage::~TTeamFinderStorage() = default;

void TTeamFinderStorage::clearOwnTeam()
{
    setTeamParameters(TTeamParameters());
    setMembers({});
}

TTeamParameters TTeamFinderStorage::getTeamParameters() const
{
    return m_TeamParameters;
}

void TTeamFinderStorage::setTeamParameters(const TTeamParameters& Parameters)
{
    m_TeamParameters = Parameters;
    emit teamParametersChanged();
}

std::vector<TTeamMember> TTeamFinderStorage::getMembers() const
{
    return m_Members;
}

void TTeamFinderStorage::setMembers(const std::vector<TTeamMember>& Members)
{
    if (m_Members != Members)
    {
        m_Members = Members;
        emit membersChanged();
    }
}

std::vector<TTeamData> TTeamFinderStorage::getTeams() const
{
    return m_Teams;
}

void TTeamFinderStorage::setTeams(const std::vector<TTeamData>& Teams)
{
    if (m_Teams != Teams)
    {
        m_Teams = Teams;
        emit teamsChanged();
    }
}

void TTeamFinderStorage::setMemberStatus(std::uint32_t CharacterId, ETeamMemberStatus Status)
{
    const auto It =
        std::find_if(m_Members.begin(), m_Members.end(),
                     [CharacterId](const TTeamMember& Member) { return Member.characterId == CharacterId; });
    if (It != m_Members.end())
    {
        It->status = Status;
        emit membersChanged();
    }
}

void TTeamFinderStorage::setTeamStatus(std::uint16_t TeamId, ETeamMemberStatus Status)
{
    const auto It =
        std::find_if(m_Teams.begin(), m_Teams.end(), [TeamId](const TTeamData& Team) { return Team.teamId == TeamId; });
    if (It != m_Teams.end())
    {
        It->status = Status;
        emit teamsChanged();
    }
}

} // namespace norva::teamfinder

#include "moc_teamfinderstorage.cpp"
