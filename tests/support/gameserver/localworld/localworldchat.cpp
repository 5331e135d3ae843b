#include "support/gameserver/localworld/localworldchat.h"

#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <stdexcept>

namespace norva::test
{

const std::vector<TLocalWorldChat::TChannel>& TLocalWorldChat::getWorldChannels()
{
    static const std::vector<TChannel> Channels = {
        {5, QStringLiteral("Advertising")},
        {7, QStringLiteral("Help")},
        {20, QStringLiteral("Tavern")},
    };
    return Channels;
}

QString TLocalWorldChat::notOnlineText()
{
    return QStringLiteral("A player with this name is not online.");
}

TLocalWorldSession* TLocalWorldChat::findCharacter(TLocalWorldServer& Server, const QString& Name) const
{
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->enteredWorld && pSession->game &&
            pSession->game->getPlayer().name.compare(Name, Qt::CaseInsensitive) == 0)
        {
            return pSession.get();
        }
    }
    return nullptr;
}

bool TLocalWorldChat::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                        const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    switch (Opcode)
    {
    case ClientOpcodeTalk:
        talk(Server, Session, Message);
        return true;
    case ClientOpcodeGetChannels:
    {
        noMoreBytes(Cursor, "the channel list request");
        TWireBuilder List;
        List.u8(ServerOpcodeChannels).u8(uint32_t(getWorldChannels().size() + 1));
        for (const TChannel& Channel : getWorldChannels())
        {
            List.u16(Channel.id).str16(Channel.name);
        }
        List.u16(OwnChannelOffer).str16(QStringLiteral("Private Chat Channel"));
        Server.sendMessages(Session, {List.data()});
        return true;
    }
    case ClientOpcodeJoinChannel:
    {
        const uint16_t ChannelId = Cursor.u16();
        noMoreBytes(Cursor, "the channel id");
        join(Server, Session, ChannelId);
        return true;
    }
    case ClientOpcodeLeaveChannel:
    {
        const uint16_t ChannelId = Cursor.u16();
        noMoreBytes(Cursor, "the channel id");
        leave(Session, ChannelId);
        return true;
    }
    case ClientOpcodeOpenOwnChannel:
        noMoreBytes(Cursor, "the own channel request");
        join(Server, Session, OwnChannelId);
        return true;
    case ClientOpcodePrivateChannel:
    {
        const QString Name = Cursor.str16();
        noMoreBytes(Cursor, "the name");
        const TLocalWorldSession* pPartner = findCharacter(Server, Name);
        Server.sendMessages(
            Session, {pPartner != nullptr
                          ? TWireBuilder().u8(ServerOpcodePrivateChannel).str16(pPartner->game->getPlayer().name).data()
                          : TWireBuilder().u8(ServerOpcodeMessage).u8(ModeFailure).str16(notOnlineText()).data()});
        return true;
    }
    case ClientOpcodeCloseNpcChannel:
        noMoreBytes(Cursor, "the NPC channel's closing");
        return true;
    default:
        return false;
    }
}

void TLocalWorldChat::join(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId)
{
    QString Name;
    bool Own = ChannelId == OwnChannelId;
    if (Own)
    {
        Name = Session.game->getPlayer().name + QStringLiteral("'s Channel");
    }
    for (const TChannel& Channel : getWorldChannels())
    {
        if (Channel.id == ChannelId)
        {
            Name = Channel.name;
        }
    }
    if (Name.isEmpty())
    {
        // Nobody may join a channel the world does not have.
        return;
    }
    if (!isMember(Session, ChannelId))
    {
        m_Members[ChannelId].push_back(&Session);
    }
    QStringList Participants;
    for (const TLocalWorldSession* pMember : m_Members[ChannelId])
    {
        Participants << pMember->game->getPlayer().name;
    }
    TWireBuilder Open;
    Open.u8(Own ? ServerOpcodeOpenOwnChannel : ServerOpcodeOpenChannel).u16(ChannelId).str16(Name);
    Open.u16(uint32_t(Participants.size()));
    for (const QString& Participant : Participants)
    {
        Open.str16(Participant);
    }
    Open.u16(0);
    Server.sendMessages(Session, {Open.data()});
}

void TLocalWorldChat::talk(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint8_t Mode = Cursor.u8();
    uint16_t ChannelId = 0;
    QString Recipient;
    if (Mode == ModeChannel || Mode == ModeGamemasterChannel)
    {
        ChannelId = Cursor.u16();
    }
    if (Mode == ModePrivateTo || Mode == ModeGamemasterPrivateTo)
    {
        Recipient = Cursor.str16();
    }
    const QString Text = Cursor.str16();
    noMoreBytes(Cursor, "the talk text");
    if (!Session.game)
    {
        return;
    }
    const TLocalWorldCreature& Speaker = Session.game->getPlayer();
    const uint16_t Level = Session.game->getMap().playerLevel;
    // Statement id, speaker, traded flag (present with a statement id) and level.
    const auto header = [&](uint8_t OutMode)
    {
        TWireBuilder Builder;
        Builder.u8(ServerOpcodeTalk).u32(m_NextStatementId++).str16(Speaker.name).boolean(false).u16(Level).u8(OutMode);
        return Builder;
    };

    if (Mode == ModeSay || Mode == ModeWhisper || Mode == ModeYell)
    {
        const QByteArray Said =
            header(Mode).coordinate(Speaker.position.x, Speaker.position.y, Speaker.position.z).str16(Text).data();
        // The speaker first, then everyone else in the world.
        Server.sendMessages(Session, {Said});
        for (const auto& pOther : Server.getSessions())
        {
            if (pOther.get() != &Session && pOther->enteredWorld && pOther->connection != nullptr &&
                pOther->connection->isConnected())
            {
                Server.sendMessages(*pOther, {Said});
            }
        }
        return;
    }
    if (Mode == ModeChannel)
    {
        const QByteArray Line = header(Mode).u16(ChannelId).str16(Text).data();
        for (const auto& pOther : Server.getSessions())
        {
            if (isMember(*pOther, ChannelId) && pOther->connection != nullptr && pOther->connection->isConnected())
            {
                Server.sendMessages(*pOther, {Line});
            }
        }
        return;
    }
    if (Mode == ModePrivateTo)
    {
        TLocalWorldSession* pRecipient = findCharacter(Server, Recipient);
        if (pRecipient == nullptr)
        {
            Server.sendMessages(Session,
                                {TWireBuilder().u8(ServerOpcodeMessage).u8(ModeFailure).str16(notOnlineText()).data()});
            return;
        }
        Server.sendMessages(*pRecipient, {header(ModePrivateFrom).str16(Text).data()});
    }
}

void TLocalWorldChat::leave(const TLocalWorldSession& Session, uint16_t ChannelId)
{
    auto& Members = m_Members[ChannelId];
    Members.erase(std::remove(Members.begin(), Members.end(), &Session), Members.end());
}

bool TLocalWorldChat::isMember(const TLocalWorldSession& Session, uint16_t ChannelId) const
{
    const auto Members = m_Members.find(ChannelId);
    return Members != m_Members.end() &&
           std::find(Members->second.begin(), Members->second.end(), &Session) != Members->second.end();
}

void TLocalWorldChat::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    (void)Server;
    for (auto& [ChannelId, Members] : m_Members)
    {
        (void)ChannelId;
        Members.erase(std::remove(Members.begin(), Members.end(), &Session), Members.end());
    }
}

} // namespace norva::test
