#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace norva::test
{

// The team finder in the local world, shared by every character in it: a leader lists a team
// (its settings as the client sends them), others see it in their team list and apply to it, the
// leader accepts, invites or rejects them. A change tells the other side that fresh data waits
// (the update notice), as the game's server does. An accepted member takes one of the team's free
// slots and gives it back when the leader invites or rejects it again or when it leaves, and every
// other character hears that the list changed. Every request received and every answer sent is
// written into the world's output with its fields ("teamfinder: received ...",
// "teamfinder: sent ...").
class TLocalWorldTeamFinder : public TLocalWorldFeature
{
public:
    // A team's settings as the wire carries them.
    struct TSettings
    {
        uint16_t minLevel = 0;
        uint16_t maxLevel = 0;
        uint8_t vocations = 0;
        uint16_t teamSize = 0;
        uint16_t freeSlots = 0;
        bool includeParty = false;
        uint32_t startTime = 0;
        uint8_t activityType = 0;
        // Boss or quest id, or a hunt's area; the hunt's sub-area.
        uint16_t activityFirst = 0;
        uint16_t activitySecond = 0;
    };
    // One client request of either opcode.
    struct TRequest
    {
        uint8_t opcode = 0;
        uint8_t action = 0;
        uint32_t characterId = 0;
        uint8_t status = 0;
        uint32_t teamId = 0;
        TSettings settings;
    };
    // Reads a client team finder message (opcode first); throws std::runtime_error when it cannot.
    static TRequest readRequest(const QByteArray& Message);
    // "assemble team action 3 levels 10-0 vocations 0x1e size 5 free 4 party 1 start 1 activity 2
    // (7, 0)", "join team action 1 team 1".
    static QString describe(const TRequest& Request);

    QString getName() const override { return QStringLiteral("teamfinder"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    struct TApplicant
    {
        QString name;
        uint16_t level = 0;
        uint8_t vocation = 0;
        uint8_t status = 0;
        // Whether the member took one of the team's free slots when it was accepted.
        bool holdsSlot = false;
    };
    struct TTeam
    {
        uint16_t teamId = 0;
        QString leaderName;
        TSettings settings;
        // By character id.
        std::map<uint32_t, TApplicant> applicants;
    };

    void assembleTeam(TLocalWorldServer& Server, TLocalWorldSession& Session, const TRequest& Request);
    void joinTeam(TLocalWorldServer& Server, TLocalWorldSession& Session, const TRequest& Request);
    void sendLeaderData(TLocalWorldServer& Server, TLocalWorldSession& Session);
    void sendTeamList(TLocalWorldServer& Server, TLocalWorldSession& Session);
    // The update notice of one opcode to the session of a character, when it is in the world.
    void notify(TLocalWorldServer& Server, uint32_t CharacterId, uint8_t Opcode);
    // The team list's update notice to every character in the world but the one or two named.
    void notifyEveryoneBut(TLocalWorldServer& Server, uint32_t CharacterId, uint32_t OtherId = 0);
    // The applicant takes a free slot of the team when it is accepted and gives it back when it is
    // no longer; returns whether the team's free slots changed.
    bool settleSlot(TLocalWorldServer& Server, TTeam& Team, TApplicant& Applicant);

    // The character id of the session's character in the team finder.
    uint32_t memberIdOf(const TLocalWorldSession& Session);

    // By the leader's character id.
    std::map<uint32_t, TTeam> m_Teams;
    // By character name.
    std::map<QString, uint32_t> m_MemberIds;
    uint16_t m_NextTeamId = 1;
};

} // namespace norva::test
