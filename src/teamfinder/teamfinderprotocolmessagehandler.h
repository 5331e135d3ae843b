#pragma once

#include "teamfinder/teamfindertypes.h"

#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"

#include <QObject>

#include <memory>

namespace norva::chat
{
class TWhiteBlacklist;
}

namespace norva::teamfinder
{

class TTeamFinderStorage;

// The team finder's exchange with the game server: the leader and member messages into the
// storage, the requests out as client messages. Applicants whose names the chat's black list
// filters are rejected at once, without asking the leader. GUI thread only.
class TTeamFinderProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage);
    ~TTeamFinderProtocolMessageHandler() override;

    // An empty list rejects nobody.
    void setWhiteBlacklist(std::shared_ptr<norva::chat::TWhiteBlacklist> pWhiteBlacklist);

    void requestOwnTeamData();
    void changeMemberStatus(std::uint32_t CharacterId, ETeamMemberStatus Status);
    void requestTeamList();
    void joinTeam(std::uint16_t TeamId);
    void leaveTeam(std::uint16_t TeamId);

signals:
    void sendTeamFinderAssembleTeam(const norva::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& Message);
    void sendTeamFinderJoinTeam(const norva::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& Message);
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();

public slots:
    void
    handleTeamFinderTeamLeaderMessage(const norva::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& Message);
    void
    handleTeamFinderTeamMemberMessage(const norva::protobuf::protocol::GameserverMessageTeamFinderTeamMember& Message);

private:
    void sendJoinTeamAction(norva::protobuf::protocol::JOIN_TEAM_ACTION Action, std::uint16_t TeamId, bool WithTeamId);

    std::shared_ptr<TTeamFinderStorage> m_pStorage;
    std::shared_ptr<norva::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace norva::teamfinder
