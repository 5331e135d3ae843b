#include "support/gameserver/localworld/localworldparty.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"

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

// The character of another session in the world with that creature id.
bool isPartyCandidateOnline(const TLocalWorldServer& Server, uint32_t CreatureId)
{
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->enteredWorld && pSession->character && pSession->character->creature.id == CreatureId)
        {
            return true;
        }
    }
    return false;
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

bool TLocalWorldParty::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                         const QByteArray& Message)
{
    const TPartyRequest Request = readPartyRequest(Message);
    if (!Session.character)
    {
        return false;
    }
    QString Text;
    if (Opcode == clientopcodes::InviteToParty)
    {
        Text = isPartyCandidateOnline(Server, Request.value) && Request.value != Session.character->creature.id
                   ? QStringLiteral("This player does not want to join a party.")
                   : QStringLiteral("A player with this name is not online.");
    }
    else
    {
        Text = QStringLiteral("You are not a member of a party.");
    }
    log(Server).write(QStringLiteral("sent ") + Text);
    Server.sendMessages(Session, {textMessage(ModeFailure, Text)});
    return true;
}

} // namespace norva::test
