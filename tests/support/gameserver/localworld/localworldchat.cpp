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

QStringList TLocalWorldChat::sendToOthersWhoSee(TLocalWorldServer& Server, const TLocalWorldSession& Session,
                                                const TLocalWorldPosition& Field, const QByteArray& Message)
{
    QStringList Names;
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther.get() != &Session && pOther->isInWorld() && pOther->game && pOther->game->isOnScreen(Field) &&
            pOther->connection != nullptr && pOther->connection->isConnected())
        {
            Server.sendMessages(*pOther, {Message});
            Names << pOther->character->creature.name;
        }
    }
    return Names;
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
    try
    {
        if (Opcode == clientopcodes::PrivateChannel)
        {
            log(Server).write(QStringLiteral("client opens a private conversation with %1").arg(Cursor.str16()));
            return true;
        }
        if (Opcode == clientopcodes::InviteToChannel || Opcode == clientopcodes::ExcludeFromChannel)
        {
            const QString Name = Cursor.str16();
            const QString Line = Opcode == clientopcodes::InviteToChannel
                                     ? QStringLiteral("client invites %1 into channel %2")
                                     : QStringLiteral("client excludes %1 from channel %2");
            log(Server).write(Line.arg(Name).arg(Cursor.u16()));
            return true;
        }
    }
    catch (const std::runtime_error&)
    {
        // A request cut short is named by its opcode, and its reading fails where it is answered.
    }
    return false;
}

TLocalWorldSession* TLocalWorldChat::findCharacter(TLocalWorldServer& Server, const QString& Name) const
{
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->isInWorld() && pSession->character->creature.name.compare(Name, Qt::CaseInsensitive) == 0)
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
        // The world's channels, then the private channels the character is invited to.
        std::vector<TChannel> Offered = getWorldChannels();
        for (const TPrivateChannel& Channel : m_PrivateChannels)
        {
            if (Session.character && Channel.invited.contains(Session.character->creature.name, Qt::CaseInsensitive))
            {
                Offered.push_back({Channel.id, channelName(Channel)});
            }
        }
        TWireBuilder List;
        List.u8(serveropcodes::Channels).u8(uint32_t(Offered.size() + 1));
        QStringList Names;
        for (const TChannel& Channel : Offered)
        {
            List.u16(Channel.id).str16(Channel.name);
            Names << QStringLiteral("%1 %2").arg(Channel.id).arg(Channel.name);
        }
        List.u16(OwnChannelOffer).str16(QStringLiteral("Private Chat Channel"));
        Server.sendMessages(Session, {List.data()});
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
        leave(Server, Session, ChannelId);
        return true;
    }
    case clientopcodes::OpenOwnChannel:
        noMoreBytes(Cursor, "the own channel request");
        if (Session.character)
        {
            join(Server, Session, ownChannel(Session).id);
        }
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
        moderate(Server, Session, Opcode, Name, ChannelId);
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

namespace
{

QByteArray channelManagementMessage(uint16_t ChannelId, const QString& Text)
{
    return TWireBuilder().u8(serveropcodes::Message).u8(ModeChannelManagement).u16(ChannelId).str16(Text).data();
}

QByteArray closeChannelMessage(uint16_t ChannelId)
{
    return TWireBuilder().u8(serveropcodes::CloseChannel).u16(ChannelId).data();
}

} // namespace

QString TLocalWorldChat::channelName(const TPrivateChannel& Channel)
{
    return Channel.owner + QStringLiteral("'s Channel");
}

TLocalWorldChat::TPrivateChannel* TLocalWorldChat::findPrivateChannel(uint16_t ChannelId)
{
    const auto Found = std::find_if(m_PrivateChannels.begin(), m_PrivateChannels.end(),
                                    [ChannelId](const TPrivateChannel& Channel) { return Channel.id == ChannelId; });
    return Found != m_PrivateChannels.end() ? &*Found : nullptr;
}

TLocalWorldChat::TPrivateChannel& TLocalWorldChat::ownChannel(const TLocalWorldSession& Session)
{
    const QString& Owner = Session.character->creature.name;
    for (TPrivateChannel& Channel : m_PrivateChannels)
    {
        if (Channel.owner == Owner)
        {
            return Channel;
        }
    }
    m_PrivateChannels.push_back({uint16_t(FirstOwnChannelId + m_PrivateChannels.size()), Owner, {}});
    return m_PrivateChannels.back();
}

void TLocalWorldChat::moderate(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                               const QString& Name, uint16_t ChannelId)
{
    const bool Invite = Opcode == clientopcodes::InviteToChannel;
    TPrivateChannel* pChannel = findPrivateChannel(ChannelId);
    TLocalWorldSession* pOther = findCharacter(Server, Name);
    // Whom the owner excludes need not be online.
    const auto Invited =
        pChannel ? std::find_if(pChannel->invited.begin(), pChannel->invited.end(),
                                [&Name](const QString& Guest) { return Guest.compare(Name, Qt::CaseInsensitive) == 0; })
                 : QStringList::iterator();
    if (pOther == nullptr && (Invite || !pChannel || Invited == pChannel->invited.end()))
    {
        Server.sendMessages(Session, {textMessage(ModeFailure, notOnlineText())});
        return;
    }
    // Only the owner of a private channel, in it, invites and excludes, and not the owner.
    if (!pChannel || !Session.character || pChannel->owner != Session.character->creature.name ||
        !isMember(Session, ChannelId) || pOther == &Session)
    {
        Server.sendMessages(Session, {notPossibleMessage()});
        return;
    }
    const QString Guest = pOther ? pOther->character->creature.name : *Invited;
    if (Invite)
    {
        if (Invited == pChannel->invited.end())
        {
            pChannel->invited << Guest;
        }
        Server.sendMessages(Session,
                            {channelManagementMessage(ChannelId, QStringLiteral("%1 has been invited.").arg(Guest))});
        Server.sendMessages(
            *pOther,
            {channelManagementMessage(
                ChannelId, QStringLiteral("%1 invites you to %2.").arg(pChannel->owner, channelName(*pChannel)))});
        log(Server).write(QStringLiteral("%1 invited %2 into channel %3").arg(pChannel->owner, Guest).arg(ChannelId));
        return;
    }
    if (Invited != pChannel->invited.end())
    {
        pChannel->invited.erase(Invited);
    }
    Server.sendMessages(Session,
                        {channelManagementMessage(ChannelId, QStringLiteral("%1 has been excluded.").arg(Guest))});
    if (pOther && isMember(*pOther, ChannelId))
    {
        pOther->state<TChatState>().joined.erase(ChannelId);
        Server.sendMessages(*pOther, {closeChannelMessage(ChannelId)});
        tellMembers(Server, *pOther, ChannelId, false);
    }
    log(Server).write(QStringLiteral("%1 excluded %2 from channel %3").arg(pChannel->owner, Guest).arg(ChannelId));
}

void TLocalWorldChat::join(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId)
{
    QString Name;
    bool Own = false;
    const TPrivateChannel* pPrivate = findPrivateChannel(ChannelId);
    if (pPrivate && Session.character)
    {
        // The owner and those invited.
        const QString& Joiner = Session.character->creature.name;
        Own = pPrivate->owner == Joiner;
        if (Own || pPrivate->invited.contains(Joiner, Qt::CaseInsensitive))
        {
            Name = channelName(*pPrivate);
        }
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
        tellMembers(Server, Session, ChannelId, true);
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
    const QStringList Invitees = pPrivate ? pPrivate->invited : QStringList();
    Open.u16(uint32_t(Invitees.size()));
    for (const QString& Invitee : Invitees)
    {
        Open.str16(Invitee);
    }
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
        // The speaker first, then every other character whose screen shows the speaker's field:
        // its client puts the words in a bubble there.
        Server.sendMessages(Session, {Said});
        const QStringList Hearers = sendToOthersWhoSee(Server, Session, Speaker.position, Said);
        log(Server).write(
            QStringLiteral("%1 says \"%2\", heard by %3")
                .arg(Speaker.name, Text, Hearers.isEmpty() ? QStringLiteral("no one") : Hearers.join(", ")));
        return;
    }
    if (Mode == ModeChannel)
    {
        // Only a member writes in a channel.
        if (!isMember(Session, ChannelId))
        {
            return;
        }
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

void TLocalWorldChat::leave(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId)
{
    if (Session.state<TChatState>().joined.erase(ChannelId) != 0)
    {
        tellMembers(Server, Session, ChannelId, false);
    }
    TPrivateChannel* pChannel = findPrivateChannel(ChannelId);
    if (!pChannel || !Session.character || pChannel->owner != Session.character->creature.name)
    {
        return;
    }
    // The owner leaving closes the channel for everyone in it and ends its invitations.
    for (const auto& pOther : Server.getSessions())
    {
        if (isMember(*pOther, ChannelId))
        {
            pOther->state<TChatState>().joined.erase(ChannelId);
            Server.sendMessages(*pOther, {closeChannelMessage(ChannelId)});
        }
    }
    pChannel->invited.clear();
    log(Server).write(QStringLiteral("closed channel %1 as its owner %2 left it").arg(ChannelId).arg(pChannel->owner));
}

void TLocalWorldChat::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const TChatState* pState = Session.states.find<TChatState>();
    if (pState == nullptr)
    {
        return;
    }
    std::vector<uint16_t> Channels;
    for (const auto& Joined : pState->joined)
    {
        Channels.push_back(Joined.first);
    }
    for (const uint16_t ChannelId : Channels)
    {
        leave(Server, Session, ChannelId);
    }
}

void TLocalWorldChat::tellMembers(TLocalWorldServer& Server, const TLocalWorldSession& Session, uint16_t ChannelId,
                                  bool Joined)
{
    if (!Session.character)
    {
        return;
    }
    constexpr uint8_t EventJoin = 0;
    constexpr uint8_t EventLeave = 1;
    const QString& Name = Session.character->creature.name;
    const QByteArray Event = TWireBuilder()
                                 .u8(serveropcodes::ChannelEvent)
                                 .u16(ChannelId)
                                 .str16(Name)
                                 .u8(Joined ? EventJoin : EventLeave)
                                 .data();
    QStringList Told;
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther.get() != &Session && isMember(*pOther, ChannelId) && pOther->closeReason.isEmpty() &&
            pOther->connection != nullptr && pOther->connection->isConnected())
        {
            Server.sendMessages(*pOther, {Event});
            Told << pOther->character->creature.name;
        }
    }
    if (!Told.isEmpty())
    {
        log(Server).write(QStringLiteral("told %1 that %2 %3 channel %4")
                              .arg(Told.join(", "), Name, Joined ? QStringLiteral("joined") : QStringLiteral("left"))
                              .arg(ChannelId));
    }
}

bool TLocalWorldChat::isMember(const TLocalWorldSession& Session, uint16_t ChannelId)
{
    const TChatState* pState = Session.states.find<TChatState>();
    return pState != nullptr && pState->joined.count(ChannelId) != 0;
}

} // namespace norva::test
