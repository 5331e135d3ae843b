#include "support/gameserver/localworld/localworldchat.h"

#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace norva::test
{

namespace
{

// The channels a session joined, each with its join's number.
struct TChatState
{
    std::map<uint16_t, uint64_t> joined;
};

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldChat::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::Talk, TalkTurn},     {op::GetChannels},     {op::JoinChannel},      {op::LeaveChannel},
            {op::PrivateChannel},     {op::CloseNpcChannel}, {op::OpenOwnChannel},   {op::InviteToChannel},
            {op::ExcludeFromChannel}, {op::GuildMessage},    {op::EditGuildMessage}, {op::ThankYou}};
}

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

QString TLocalWorldChat::noSuchChannelText()
{
    return QStringLiteral("This channel does not exist.");
}

bool TLocalWorldChat::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    if (Opcode == clientopcodes::GetChannels)
    {
        log(Server).write(QStringLiteral("client asks for the channel list"));
        return true;
    }
    if ((Opcode == clientopcodes::JoinChannel || Opcode == clientopcodes::LeaveChannel) && Message.size() >= 3)
    {
        const QString Line = Opcode == clientopcodes::JoinChannel ? QStringLiteral("client joins channel %1")
                                                                  : QStringLiteral("client leaves channel %1");
        log(Server).write(Line.arg(Cursor.u16()));
        return true;
    }
    if (Opcode == clientopcodes::OpenOwnChannel)
    {
        log(Server).write(QStringLiteral("client opens its own channel"));
        return true;
    }
    return false;
}

TLocalWorldSession* TLocalWorldChat::findCharacter(TLocalWorldServer& Server, const QString& Name) const
{
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->enteredWorld && pSession->character &&
            pSession->character->creature.name.compare(Name, Qt::CaseInsensitive) == 0)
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
    case clientopcodes::Talk:
        talk(Server, Session, Message);
        return true;
    case clientopcodes::GetChannels:
    {
        noMoreBytes(Cursor, "the channel list request");
        TWireBuilder List;
        List.u8(serveropcodes::Channels).u8(uint32_t(getWorldChannels().size() + 1));
        for (const TChannel& Channel : getWorldChannels())
        {
            List.u16(Channel.id).str16(Channel.name);
        }
        List.u16(OwnChannelOffer).str16(QStringLiteral("Private Chat Channel"));
        Server.sendMessages(Session, {List.data()});
        QStringList Names;
        for (const TChannel& Channel : getWorldChannels())
        {
            Names << QStringLiteral("%1 %2").arg(Channel.id).arg(Channel.name);
        }
        log(Server).write(
            QStringLiteral("sent the channel list: %1 and the own channel's offer").arg(Names.join(", ")));
        return true;
    }
    case clientopcodes::JoinChannel:
    {
        const uint16_t ChannelId = Cursor.u16();
        noMoreBytes(Cursor, "the channel id");
        join(Server, Session, ChannelId);
        return true;
    }
    case clientopcodes::LeaveChannel:
    {
        const uint16_t ChannelId = Cursor.u16();
        noMoreBytes(Cursor, "the channel id");
        leave(Session, ChannelId);
        return true;
    }
    case clientopcodes::OpenOwnChannel:
        noMoreBytes(Cursor, "the own channel request");
        join(Server, Session, OwnChannelId);
        return true;
    case clientopcodes::PrivateChannel:
    {
        const QString Name = Cursor.str16();
        noMoreBytes(Cursor, "the name");
        const TLocalWorldSession* pPartner = findCharacter(Server, Name);
        Server.sendMessages(
            Session,
            {pPartner != nullptr
                 ? TWireBuilder().u8(serveropcodes::PrivateChannel).str16(pPartner->character->creature.name).data()
                 : TWireBuilder().u8(serveropcodes::Message).u8(ModeFailure).str16(notOnlineText()).data()});
        return true;
    }
    case clientopcodes::CloseNpcChannel:
        noMoreBytes(Cursor, "the NPC channel's closing");
        return true;
    case clientopcodes::InviteToChannel:
    case clientopcodes::ExcludeFromChannel:
    {
        const QString Name = Cursor.str16();
        const uint16_t ChannelId = Cursor.u16();
        noMoreBytes(Cursor, "the channel member");
        const TLocalWorldSession* pOther = findCharacter(Server, Name);
        if (pOther == nullptr)
        {
            Server.sendMessages(Session, {textMessage(ModeFailure, notOnlineText())});
        }
        else if (ChannelId != OwnChannelId || !isMember(Session, OwnChannelId))
        {
            // Only the owner of a private channel invites and excludes.
            Server.sendMessages(Session, {notPossibleMessage()});
        }
        else
        {
            const QString Text = Opcode == clientopcodes::InviteToChannel ? QStringLiteral("%1 has been invited.")
                                                                          : QStringLiteral("%1 has been excluded.");
            Server.sendMessages(Session, {TWireBuilder()
                                              .u8(serveropcodes::Message)
                                              .u8(ModeChannelManagement)
                                              .u16(ChannelId)
                                              .str16(Text.arg(pOther->character->creature.name))
                                              .data()});
        }
        return true;
    }
    case clientopcodes::GuildMessage:
    case clientopcodes::EditGuildMessage:
        // Reading the guild message or setting it: the world has no guilds.
        if (Opcode == clientopcodes::EditGuildMessage)
        {
            Cursor.str16();
        }
        noMoreBytes(Cursor, "the guild message");
        Server.sendMessages(Session, {textMessage(ModeFailure, QStringLiteral("You are not a member of a guild."))});
        return true;
    case clientopcodes::ThankYou:
        // Thanks for a statement in the help channel: the server counts them and answers nothing.
        Cursor.u32();
        noMoreBytes(Cursor, "the thanks");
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
        Name = Session.character->creature.name + QStringLiteral("'s Channel");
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
        Server.sendMessages(Session, {textMessage(ModeFailure, noSuchChannelText())});
        log(Server).write(QStringLiteral("refused channel %1, which the world does not have").arg(ChannelId));
        return;
    }
    if (!isMember(Session, ChannelId))
    {
        Session.state<TChatState>().joined[ChannelId] = m_NextJoin++;
    }
    // The members in the order they joined.
    std::map<uint64_t, QString> Members;
    for (const auto& pOther : Server.getSessions())
    {
        if (isMember(*pOther, ChannelId))
        {
            Members[pOther->states.find<TChatState>()->joined.at(ChannelId)] = pOther->character->creature.name;
        }
    }
    QStringList Participants;
    for (const auto& Member : Members)
    {
        Participants << Member.second;
    }
    TWireBuilder Open;
    Open.u8(Own ? serveropcodes::OpenOwnChannel : serveropcodes::OpenChannel).u16(ChannelId).str16(Name);
    Open.u16(uint32_t(Participants.size()));
    for (const QString& Participant : Participants)
    {
        Open.str16(Participant);
    }
    Open.u16(0);
    Server.sendMessages(Session, {Open.data()});
    log(Server).write(
        QStringLiteral("opened channel %1 %2 with its members %3").arg(ChannelId).arg(Name, Participants.join(", ")));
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
    if (!Session.character)
    {
        return;
    }
    const TLocalWorldCreature& Speaker = Session.character->creature;
    const uint16_t Level = Session.character->level;
    // Statement id, speaker, traded flag (present with a statement id) and level.
    const auto header = [&](uint8_t OutMode)
    {
        TWireBuilder Builder;
        Builder.u8(serveropcodes::Talk)
            .u32(m_NextStatementId++)
            .str16(Speaker.name)
            .boolean(false)
            .u16(Level)
            .u8(OutMode);
        return Builder;
    };

    if (Mode == ModeSay || Mode == ModeWhisper || Mode == ModeYell)
    {
        const QByteArray Said =
            header(Mode).coordinate(Speaker.position.x, Speaker.position.y, Speaker.position.z).str16(Text).data();
        // The speaker first, then everyone else in the world.
        Server.sendMessages(Session, {Said});
        QStringList Hearers;
        for (const auto& pOther : Server.getSessions())
        {
            if (pOther.get() != &Session && pOther->enteredWorld && pOther->connection != nullptr &&
                pOther->connection->isConnected())
            {
                Server.sendMessages(*pOther, {Said});
                if (pOther->character)
                {
                    Hearers << pOther->character->creature.name;
                }
            }
        }
        log(Server).write(
            QStringLiteral("%1 says \"%2\", heard by %3")
                .arg(Speaker.name, Text, Hearers.isEmpty() ? QStringLiteral("no one") : Hearers.join(", ")));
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
            Server.sendMessages(
                Session, {TWireBuilder().u8(serveropcodes::Message).u8(ModeFailure).str16(notOnlineText()).data()});
            return;
        }
        Server.sendMessages(*pRecipient, {header(ModePrivateFrom).str16(Text).data()});
    }
}

void TLocalWorldChat::leave(TLocalWorldSession& Session, uint16_t ChannelId)
{
    Session.state<TChatState>().joined.erase(ChannelId);
}

bool TLocalWorldChat::isMember(const TLocalWorldSession& Session, uint16_t ChannelId)
{
    const TChatState* pState = Session.states.find<TChatState>();
    return pState != nullptr && pState->joined.count(ChannelId) != 0;
}

} // namespace norva::test
