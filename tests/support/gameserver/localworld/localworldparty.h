#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <map>
#include <set>
#include <vector>

namespace norva::test
{

// A character's party as the other features read it from the session's states
// (Session.state<TLocalWorldPartyMembership>()): its leader and every member, the leader first,
// and whether the party shares experience. Members is empty while the character is in no party;
// a leader whose invitations are open and who has no member yet is in none either.
struct TLocalWorldPartyMembership
{
    uint32_t leader = 0;
    std::vector<uint32_t> members;
    bool sharedExperience = false;
};

// Parties of the characters in the world: a character invites another one online, which joins;
// the leader revokes an invitation, passes the leadership and switches shared experience; a
// member leaves (a party of one ends, and a leader who leaves hands the party to the next
// member). Every character in the world sees each other one's party mark as it stands to it:
// the inviting leader and the invited guest, the members and the leader with shared experience
// off or on. What only a member may do is answered, for a character in no party, as a game
// server answers it.
class TLocalWorldParty : public TLocalWorldFeature
{
public:
    // The party marks of the creature data.
    enum EPartyFlag : uint8_t
    {
        NoParty = 0,
        InvitingLeader = 1,
        InvitedGuest = 2,
        Member = 3,
        Leader = 4,
        MemberSharingExperience = 5,
        LeaderSharingExperience = 6,
    };

    QString getName() const override { return QStringLiteral("party"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

    // The mark of the character Shown as the character Viewer sees it.
    uint8_t partyFlag(uint32_t Viewer, uint32_t Shown) const;

private:
    struct TParty
    {
        uint32_t leader = 0;
        // The members beside the leader, and the characters invited.
        std::set<uint32_t> members;
        std::set<uint32_t> invited;
        bool sharedExperience = false;
    };

    TParty* partyOf(uint32_t Character);
    const TParty* partyOf(uint32_t Character) const;
    TParty* partyLedBy(uint32_t Leader);
    // Sends every character in the world the marks of the characters it sees, as they stand now,
    // and keeps each one's party in its session (TLocalWorldPartyMembership).
    void showMarks(TLocalWorldServer& Server);
    // The character of Leaving leaves its party; the words for it and for those who stay.
    void leave(TLocalWorldServer& Server, const TLocalWorldSession& Leaving);

    // By their leaders.
    std::map<uint32_t, TParty> m_Parties;
    // The marks each character saw last, by viewer and shown character.
    std::map<std::pair<uint32_t, uint32_t>, uint8_t> m_Shown;
    // The session whose connection is closing, while its character leaves.
    const TLocalWorldSession* m_pClosing = nullptr;
};

} // namespace norva::test
