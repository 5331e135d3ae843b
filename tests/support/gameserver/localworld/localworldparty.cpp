#include "support/gameserver/localworld/localworldparty.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

namespace norva::test
{

namespace
{

struct TPartyRequest
{
    QString what;
    // The creature it names, or the shared-experience switch.
    uint32_t value = 0;
};

TPartyRequest readPartyRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    TPartyRequest Request;
    switch (Cursor.u8())
    {
    case clientopcodes::InviteToParty:
        Request.what = QStringLiteral("invites creature %1");
        Request.value = Cursor.u32();
        break;
    case clientopcodes::JoinParty:
        Request.what = QStringLiteral("joins the party of creature %1");
        Request.value = Cursor.u32();
        break;
    case clientopcodes::RevokeInvitation:
        Request.what = QStringLiteral("revokes the invitation of creature %1");
        Request.value = Cursor.u32();
        break;
    case clientopcodes::PassLeadership:
        Request.what = QStringLiteral("passes the leadership to creature %1");
        Request.value = Cursor.u32();
        break;
    case clientopcodes::LeaveParty:
        Request.what = QStringLiteral("leaves the party");
        break;
    case clientopcodes::ShareExperience:
        Request.what = QStringLiteral("shares experience: %1");
        Request.value = Cursor.u8();
        break;
    default:
        throw std::runtime_error("not a party request");
    }
    noMoreBytes(Cursor, "a party request");
    return Request;
}

// Whether the session's character plays in the world; the session that is closing does no more.
bool playsInTheWorld(const TLocalWorldSession& Session, const TLocalWorldSession* pClosing)
{
    return &Session != pClosing && Session.isInWorld() && Session.game;
}

// The session in the world whose character has that creature id; nullptr when none plays it.
TLocalWorldSession* sessionOf(const TLocalWorldServer& Server, uint32_t CreatureId,
                              const TLocalWorldSession* pClosing = nullptr)
{
    for (const auto& pSession : Server.getSessions())
    {
        if (playsInTheWorld(*pSession, pClosing) && pSession->character->creature.id == CreatureId)
        {
            return pSession.get();
        }
    }
    return nullptr;
}

QString nameOf(const TLocalWorldServer& Server, uint32_t CreatureId)
{
    const TLocalWorldSession* pSession = sessionOf(Server, CreatureId);
    return pSession ? pSession->character->creature.name : QString();
}

QByteArray partyMark(uint32_t CreatureId, uint8_t Flag)
{
    return TWireBuilder().u8(serveropcodes::CreatureParty).u32(CreatureId).u8(Flag).data();
}

QByteArray partyText(const QString& Text)
{
    return textMessage(ModeLook, Text);
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldParty::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::InviteToParty},  {op::JoinParty},  {op::RevokeInvitation},
            {op::PassLeadership}, {op::LeaveParty}, {op::ShareExperience}};
}

bool TLocalWorldParty::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        const TPartyRequest Request = readPartyRequest(Message);
        log(Server).write(QStringLiteral("client ") + (Request.what.contains(QLatin1String("%1"))
                                                           ? Request.what.arg(Request.value)
                                                           : Request.what));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

TLocalWorldParty::TParty* TLocalWorldParty::partyOf(uint32_t Character)
{
    for (auto& [Leader, Party] : m_Parties)
    {
        if (Leader == Character || Party.members.count(Character) != 0)
        {
            return &Party;
        }
    }
    return nullptr;
}

const TLocalWorldParty::TParty* TLocalWorldParty::partyOf(uint32_t Character) const
{
    return const_cast<TLocalWorldParty*>(this)->partyOf(Character);
}

TLocalWorldParty::TParty* TLocalWorldParty::partyLedBy(uint32_t Leader)
{
    const auto Found = m_Parties.find(Leader);
    return Found == m_Parties.end() ? nullptr : &Found->second;
}

uint8_t TLocalWorldParty::partyFlag(uint32_t Viewer, uint32_t Shown) const
{
    const TParty* pShownParty = partyOf(Shown);
    const TParty* pViewerParty = partyOf(Viewer);
    if (pShownParty != nullptr && pShownParty == pViewerParty)
    {
        if (pShownParty->members.empty())
        {
            // A leader whose invitations are open and who has no member yet.
            return InvitingLeader;
        }
        const bool IsLeader = pShownParty->leader == Shown;
        if (pShownParty->sharedExperience)
        {
            return IsLeader ? LeaderSharingExperience : MemberSharingExperience;
        }
        return IsLeader ? Leader : Member;
    }
    if (pShownParty != nullptr && pShownParty->leader == Shown && pShownParty->invited.count(Viewer) != 0)
    {
        return InvitingLeader;
    }
    if (pViewerParty != nullptr && pViewerParty->leader == Viewer && pViewerParty->invited.count(Shown) != 0)
    {
        return InvitedGuest;
    }
    return NoParty;
}

void TLocalWorldParty::showMarks(TLocalWorldServer& Server)
{
    for (const auto& pViewer : Server.getSessions())
    {
        if (!playsInTheWorld(*pViewer, m_pClosing))
        {
            continue;
        }
        const uint32_t ViewerId = pViewer->character->creature.id;
        TLocalWorldPartyMembership& Membership = pViewer->state<TLocalWorldPartyMembership>();
        Membership = TLocalWorldPartyMembership();
        if (const TParty* pParty = partyOf(ViewerId); pParty != nullptr && !pParty->members.empty())
        {
            Membership.leader = pParty->leader;
            Membership.members.push_back(pParty->leader);
            Membership.members.insert(Membership.members.end(), pParty->members.begin(), pParty->members.end());
            Membership.sharedExperience = pParty->sharedExperience;
        }
        std::vector<QByteArray> Marks;
        for (const auto& pShown : Server.getSessions())
        {
            if (!playsInTheWorld(*pShown, m_pClosing))
            {
                continue;
            }
            const uint32_t ShownId = pShown->character->creature.id;
            const uint8_t Flag = partyFlag(ViewerId, ShownId);
            // A character out of view brings its mark along when it comes into view.
            pViewer->game->setPartyMarkOf(ShownId, Flag);
            if (ShownId != ViewerId && pViewer->game->findCreature(ShownId) == nullptr)
            {
                continue;
            }
            uint8_t& Last = m_Shown[{ViewerId, ShownId}];
            if (Flag != Last)
            {
                Last = Flag;
                Marks.push_back(partyMark(ShownId, Flag));
                log(Server).write(QStringLiteral("%1 sees %2 with party mark %3")
                                      .arg(pViewer->character->creature.name, pShown->character->creature.name)
                                      .arg(Flag));
            }
        }
        if (!Marks.empty())
        {
            Server.sendMessages(*pViewer, Marks);
        }
    }
}

void TLocalWorldParty::leave(TLocalWorldServer& Server, const TLocalWorldSession& Leaving)
{
    const uint32_t Character = Leaving.character->creature.id;
    TParty* pParty = partyOf(Character);
    if (pParty == nullptr)
    {
        return;
    }
    TParty Party = *pParty;
    m_Parties.erase(Party.leader);
    Party.members.erase(Character);
    if (Party.leader == Character && !Party.members.empty())
    {
        // The next member leads the party; the invitations were the leader's and end with it.
        Party.leader = *Party.members.begin();
        Party.members.erase(Party.leader);
        Party.invited.clear();
    }
    // The leaving character's own name: on a logout its session no longer plays in the world.
    const QString Name = Leaving.character->creature.name;
    std::vector<uint32_t> Staying;
    if (Party.leader != Character)
    {
        Staying.push_back(Party.leader);
        Staying.insert(Staying.end(), Party.members.begin(), Party.members.end());
    }
    if (Party.leader != Character && (!Party.members.empty() || !Party.invited.empty()))
    {
        m_Parties[Party.leader] = Party;
    }
    if (TLocalWorldSession* pSession = sessionOf(Server, Character, m_pClosing))
    {
        Server.sendMessages(*pSession, {partyText(QStringLiteral("You have left the party."))});
    }
    for (const uint32_t Other : Staying)
    {
        if (TLocalWorldSession* pSession = sessionOf(Server, Other, m_pClosing))
        {
            Server.sendMessages(*pSession, {partyText(QStringLiteral("%1 has left the party.").arg(Name))});
        }
    }
}

bool TLocalWorldParty::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                         const QByteArray& Message)
{
    const TPartyRequest Request = readPartyRequest(Message);
    if (!Session.character)
    {
        return false;
    }
    const uint32_t Self = Session.character->creature.id;
    const QString SelfName = Session.character->creature.name;
    TParty* pOwn = partyOf(Self);
    TLocalWorldSession* pOther = Request.value == Self ? nullptr : sessionOf(Server, Request.value);
    const auto tell = [&Server](TLocalWorldSession* pTo, const QString& Text)
    {
        if (pTo != nullptr)
        {
            Server.sendMessages(*pTo, {partyText(Text)});
        }
    };
    const auto refuse = [&](const QString& Text)
    {
        log(Server).write(QStringLiteral("sent ") + Text);
        Server.sendMessages(Session, {textMessage(ModeFailure, Text)});
        return true;
    };
    switch (Opcode)
    {
    case clientopcodes::InviteToParty:
    {
        if (pOther == nullptr)
        {
            return refuse(QStringLiteral("A player with this name is not online."));
        }
        if (pOwn != nullptr && pOwn->leader != Self)
        {
            return refuse(QStringLiteral("You may not invite players."));
        }
        if (partyOf(Request.value) != nullptr)
        {
            return refuse(QStringLiteral("%1 is already in a party.").arg(pOther->character->creature.name));
        }
        TParty& Party = m_Parties[Self];
        Party.leader = Self;
        Party.invited.insert(Request.value);
        tell(&Session, QStringLiteral("%1 has been invited.").arg(pOther->character->creature.name));
        tell(pOther, QStringLiteral("%1 has invited you to the party.").arg(SelfName));
        break;
    }
    case clientopcodes::JoinParty:
    {
        TParty* pInviting = partyLedBy(Request.value);
        if (pInviting == nullptr || pInviting->invited.count(Self) == 0)
        {
            return refuse(QStringLiteral("%1 has not invited you.").arg(nameOf(Server, Request.value)));
        }
        if (pOwn != nullptr)
        {
            leave(Server, Session);
            pInviting = partyLedBy(Request.value);
        }
        pInviting->invited.erase(Self);
        for (const uint32_t Member : pInviting->members)
        {
            tell(sessionOf(Server, Member), QStringLiteral("%1 has joined the party.").arg(SelfName));
        }
        pInviting->members.insert(Self);
        tell(pOther, QStringLiteral("%1 has joined the party.").arg(SelfName));
        tell(&Session, QStringLiteral("You have joined %1's party.").arg(nameOf(Server, Request.value)));
        break;
    }
    case clientopcodes::RevokeInvitation:
    {
        if (pOwn == nullptr || pOwn->leader != Self || pOwn->invited.erase(Request.value) == 0)
        {
            return refuse(QStringLiteral("You are not a member of a party."));
        }
        if (pOwn->members.empty() && pOwn->invited.empty())
        {
            m_Parties.erase(Self);
        }
        tell(&Session, QStringLiteral("Invitation for %1 has been revoked.").arg(nameOf(Server, Request.value)));
        tell(pOther, QStringLiteral("%1 has revoked the invitation.").arg(SelfName));
        break;
    }
    case clientopcodes::PassLeadership:
    {
        if (pOwn == nullptr || pOwn->members.empty())
        {
            return refuse(QStringLiteral("You are not a member of a party."));
        }
        if (pOwn->leader != Self || pOwn->members.count(Request.value) == 0)
        {
            return refuse(QStringLiteral("You are not the leader of the party."));
        }
        TParty Party = *pOwn;
        m_Parties.erase(Self);
        Party.members.erase(Request.value);
        Party.members.insert(Self);
        Party.leader = Request.value;
        Party.invited.clear();
        m_Parties[Party.leader] = Party;
        const QString Text = QStringLiteral("%1 is now the leader of the party.").arg(nameOf(Server, Request.value));
        tell(sessionOf(Server, Party.leader), Text);
        for (const uint32_t Member : Party.members)
        {
            tell(sessionOf(Server, Member), Text);
        }
        break;
    }
    case clientopcodes::LeaveParty:
        if (pOwn == nullptr || pOwn->members.empty())
        {
            return refuse(QStringLiteral("You are not a member of a party."));
        }
        leave(Server, Session);
        break;
    case clientopcodes::ShareExperience:
    {
        if (pOwn == nullptr || pOwn->members.empty())
        {
            return refuse(QStringLiteral("You are not a member of a party."));
        }
        if (pOwn->leader != Self)
        {
            return refuse(QStringLiteral("You are not the leader of the party."));
        }
        pOwn->sharedExperience = Request.value != 0;
        const QString Text = pOwn->sharedExperience ? QStringLiteral("Shared Experience has been activated.")
                                                    : QStringLiteral("Shared Experience has been deactivated.");
        tell(&Session, Text);
        for (const uint32_t Member : pOwn->members)
        {
            tell(sessionOf(Server, Member), Text);
        }
        break;
    }
    default:
        return false;
    }
    showMarks(Server);
    return true;
}

void TLocalWorldParty::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return;
    }
    const uint32_t Self = Session.character->creature.id;
    // The character leaves its party and its invitations end, as on a logout.
    m_pClosing = &Session;
    leave(Server, Session);
    for (auto Party = m_Parties.begin(); Party != m_Parties.end();)
    {
        Party->second.invited.erase(Self);
        Party =
            Party->second.members.empty() && Party->second.invited.empty() ? m_Parties.erase(Party) : std::next(Party);
    }
    for (auto Shown = m_Shown.begin(); Shown != m_Shown.end();)
    {
        Shown = Shown->first.first == Self || Shown->first.second == Self ? m_Shown.erase(Shown) : std::next(Shown);
    }
    showMarks(Server);
    m_pClosing = nullptr;
}

} // namespace norva::test
