#pragma once

#include "teamfinder/teamfindertypes.h"

#include <QObject>

#include <vector>

namespace norva::teamfinder
{

// The session's team finder state: the own listed team's parameters and members, and the teams
// the player can join, in the server's order. GUI thread only.
class TTeamFinderStorage : public QObject
{
    Q_OBJECT

public:
    TTeamFinderStorage();
    ~TTeamFinderStorage() override;

    // Default parameters, then no members.
    virtual void clearOwnTeam();
    virtual TTeamParameters getTeamParameters() const;
    // Announces every time.
    virtual void setTeamParameters(const TTeamParameters& Parameters);
    virtual std::vector<TTeamMember> getMembers() const;
    // Announces only a change.
    virtual void setMembers(const std::vector<TTeamMember>& Members);
    virtual std::vector<TTeamData> getTeams() const;
    // Announces only a change.
    virtual void setTeams(const std::vector<TTeamData>& Teams);
    // The first member of that id; announces even an unchanged status. An unknown id is ignored.
    virtual void setMemberStatus(std::uint32_t CharacterId, ETeamMemberStatus Status);
    // The first team of that id; an unknown id is ignored.
    virtual void setTeamStatus(std::uint16_t TeamId, ETeamMemberStatus Status);

signals:
    void teamParametersChanged();
    void membersChanged();
    void teamsChanged();

private:
    TTeamParameters m_TeamParameters;
    std::vector<TTeamMember> m_Members;
    std::vector<TTeamData> m_Teams;
};

} // namespace norva::teamfinder
