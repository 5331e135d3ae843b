#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace norva::test
{

// The local world's chat: what a character says, whispers or yells aloud reaches it and every other
// character whose screen shows the speaker's field (TLocalWorldGame::isOnScreen); the channel list
// offers a few channels of the world's own, the private channels the character is invited to and
// the character's own private channel; joining one opens it with the characters in it; a line in a
// channel reaches everyone in it, and only a member writes there; a private message reaches the
// named character (any letter case) or is answered with the server's message that nobody of that
// name is online. Each character's own private channel has an id of its own; its owner invites
// characters online, who are told so and may then join it, and excludes them again, which closes
// the channel for them; the owner leaving it closes it for all and ends the invitations. The guild
// message is refused (the world has no guilds) and thanks for a statement are taken without an
// answer. Written from the wire layouts.
struct TLocalWorldPosition;

class TLocalWorldChat : public TLocalWorldFeature
{
public:
    struct TChannel
    {
        uint16_t id = 0;
        QString name;
    };

    // The id the list offers the own private channel under, and the id the first character's own
    // channel opens with; each further character's gets the next one.
    static constexpr uint16_t OwnChannelOffer = 0xFFFF;
    static constexpr uint16_t FirstOwnChannelId = 100;

    // The world's channels, in the order the list offers them.
    static const std::vector<TChannel>& getWorldChannels();
    // The server's answer to a private message for nobody online.
    static QString notOnlineText();
    // The server's answer to a request to join a channel it does not have.
    static QString noSuchChannelText();
    // Sends Message to every other character in the world whose screen shows Field; their names.
    static QStringList sendToOthersWhoSee(TLocalWorldServer& Server, const TLocalWorldSession& Session,
                                          const TLocalWorldPosition& Field, const QByteArray& Message);

    // Talk's last turn: after the hunting reports, the spells and the trader, which pass other talk on.
    static constexpr int TalkTurn = 4;

    QString getName() const override { return QStringLiteral("chat"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    // Names the channel list request, the join, the leave and the own channel's opening.
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    // A character whose link ends leaves its channels: the others in them are told.
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    // A character's own private channel: its id, its owner and whom the owner invited, as their
    // characters are spelt.
    struct TPrivateChannel
    {
        uint16_t id = 0;
        QString owner;
        QStringList invited;
    };

    void talk(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message);
    void join(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId);
    void leave(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId);
    void moderate(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode, const QString& Name,
                  uint16_t ChannelId);
    // The private channel of the id, null for any other id.
    TPrivateChannel* findPrivateChannel(uint16_t ChannelId);
    // The character's own private channel, made with the next free id at its first opening.
    TPrivateChannel& ownChannel(const TLocalWorldSession& Session);
    static QString channelName(const TPrivateChannel& Channel);
    static bool isMember(const TLocalWorldSession& Session, uint16_t ChannelId);
    // Tells every other member of the channel that the session's character joined or left it.
    void tellMembers(TLocalWorldServer& Server, const TLocalWorldSession& Session, uint16_t ChannelId, bool Joined);
    // The sessions in the world whose character has the name, in any letter case.
    TLocalWorldSession* findCharacter(TLocalWorldServer& Server, const QString& Name) const;

    std::vector<TPrivateChannel> m_PrivateChannels;
    uint32_t m_NextStatementId = 1;
    // Counts the joins, so that a channel lists its members in the order they joined.
    uint64_t m_NextJoin = 1;
};

} // namespace norva::test
