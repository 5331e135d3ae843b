#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include "chat/whiteblacklist.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinder/teamsettingsconversion.h"

namespace norva::teamfinder
{

namespace
{

using namespace norva::protobuf::protocol;

constexpr int TeamFinderInfoData = 0;
constexpr int TeamFinderInfoUpdate = 1;

// Statuses are stored as the server sends them, also values outside the schema.
ETeamMemberStatus toStatus(int Value)
{
    return static_cast<ETeamMemberStatus>(static_cast<std::uint8_t>(Value));
}

} // namespace

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

void TTeamFinderProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<norva::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TTeamFinderProtocolMessageHandler::requestOwnTeamData()
{
    GameclientMessageTeamFinderAssembleTeam Message;
    Message.set_action(ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    emit sendTeamFinderAssembleTeam(Message);
}

void TTeamFinderProtocolMessageHandler::changeMemberStatus(std::uint32_t CharacterId, ETeamMemberStatus Status)
{
    if (m_pStorage)
    {
        m_pStorage->setMemberStatus(CharacterId, Status);
    }
    GameclientMessageTeamFinderAssembleTeam Message;
    Message.set_action(ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    Message.set_character_id(CharacterId);
    Message.set_member_status(static_cast<TEAM_FINDER_STATUS>(Status));
    emit sendTeamFinderAssembleTeam(Message);
}

void TTeamFinderProtocolMessageHandler::requestTeamList()
{
    sendJoinTeamAction(JOIN_TEAM_ACTION_REQUESTTEAMLIST, 0, false);
}

void TTeamFinderProtocolMessageHandler::joinTeam(std::uint16_t TeamId)
{
    if (m_pStorage)
    {
        m_pStorage->setTeamStatus(TeamId, ETeamMemberStatus::Request);
    }
    sendJoinTeamAction(JOIN_TEAM_ACTION_REQUESTJOINTEAM, TeamId, true);
}

void TTeamFinderProtocolMessageHandler::leaveTeam(std::uint16_t TeamId)
{
    if (m_pStorage)
    {
        m_pStorage->setTeamStatus(TeamId, ETeamMemberStatus::NotInTeam);
    }
    sendJoinTeamAction(JOIN_TEAM_ACTION_REQUESTLEAVETEAM, TeamId, true);
}

void TTeamFinderProtocolMessageHandler::sendJoinTeamAction(JOIN_TEAM_ACTION Action, std::uint16_t TeamId,
                                                           bool WithTeamId)
{
    GameclientMessageTeamFinderJoinTeam Message;
    Message.set_action(Action);
    if (WithTeamId)
    {
        Message.set_team_id(TeamId);
    }
    emit sendTeamFinderJoinTeam(Message);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    const norva::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& Message)
{
    const int InfoType = static_cast<int>(Message.info_type());
    if (InfoType == TeamFinderInfoUpdate)
    {
        emit ownTeamUpdateAvailable();
        return;
    }
    if (InfoType != TeamFinderInfoData || !m_pStorage)
    {
        return;
    }
    TTeamParameters Parameters;
    teamSettingsFromProtobuf(Parameters, Message.settings());
    m_pStorage->setTeamParameters(Parameters);

    std::vector<TTeamMember> Members;
    Members.reserve(static_cast<std::size_t>(Message.members_size()));
    for (const TeamFinderMember& Member : Message.members())
    {
        Members.push_back({Member.character_id(), QString::fromStdString(Member.name()),
                           static_cast<std::uint16_t>(Member.level()),
                           static_cast<std::uint8_t>(static_cast<int>(Member.vocation())),
                           toStatus(static_cast<int>(Member.status()))});
    }
    if (m_pWhiteBlacklist)
    {
        for (TTeamMember& Member : Members)
        {
            if (Member.status == ETeamMemberStatus::Request && m_pWhiteBlacklist->isNameIgnored(Member.name))
            {
                changeMemberStatus(Member.characterId, ETeamMemberStatus::Rejected);
                Member.status = ETeamMemberStatus::Rejected;
            }
        }
    }
    m_pStorage->setMembers(Members);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    const norva::protobuf::protocol::GameserverMessageTeamFinderTeamMember& Message)
{
    const int InfoType = static_cast<int>(Message.info_type());
    if (InfoType == TeamFinderInfoUpdate)
    {
        emit teamLisUpdateAvailable();
        return;
    }
    if (InfoType != TeamFinderInfoData || !m_pStorage)
    {
        return;
    }
    std::vector<TTeamData> Teams;
    Teams.reserve(static_cast<std::size_t>(Message.teams_size()));
    for (const TeamFinderTeam& Team : Message.teams())
    {
        TTeamData Data;
        Data.teamId = static_cast<std::uint16_t>(Team.team_id());
        Data.leaderName = QString::fromStdString(Team.leader_name());
        teamSettingsFromProtobuf(Data.parameters, Team.settings());
        Data.status = toStatus(static_cast<int>(Team.status()));
        Teams.push_back(std::move(Data));
    }
    m_pStorage->setTeams(Teams);
}

} // namespace norva::teamfinder

#include "moc_teamfinderprotocolmessagehandler.cpp"
