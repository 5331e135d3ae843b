#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <vector>

namespace norva::test
{

// The local world's chat: what a character says aloud reaches it and every other character in the
// world; the channel list offers a few channels of the world's own and the character's own private
// channel; joining one opens it with the characters in it; a line in a channel reaches everyone in
// it; a private message reaches the named character (any letter case) or is answered with the
// server's message that nobody of that name is online. The owner of the private channel invites
// and excludes characters online; the guild message is refused (the world has no guilds) and
// thanks for a statement are taken without an answer. Written from the wire layouts.
class TLocalWorldChat : public TLocalWorldFeature
{
public:
    struct TChannel
    {
        uint16_t id = 0;
        QString name;
    };

    // The id the list offers the own private channel under, and the one it opens with.
    static constexpr uint16_t OwnChannelOffer = 0xFFFF;
    static constexpr uint16_t OwnChannelId = 100;

    // The world's channels, in the order the list offers them.
    static const std::vector<TChannel>& getWorldChannels();
    // The server's answer to a private message for nobody online.
    static QString notOnlineText();
    // The server's answer to a request to join a channel it does not have.
    static QString noSuchChannelText();

    // Talk's last turn: after the hunting reports, the spells and the trader, which pass other talk on.
    static constexpr int TalkTurn = 4;

    QString getName() const override { return QStringLiteral("chat"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    // Names the channel list request, the join, the leave and the own channel's opening.
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

private:
    void talk(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message);
    void join(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId);
    static void leave(TLocalWorldSession& Session, uint16_t ChannelId);
    static bool isMember(const TLocalWorldSession& Session, uint16_t ChannelId);
    // The sessions in the world whose character has the name, in any letter case.
    TLocalWorldSession* findCharacter(TLocalWorldServer& Server, const QString& Name) const;

    uint32_t m_NextStatementId = 1;
    // Counts the joins, so that a channel lists its members in the order they joined.
    uint64_t m_NextJoin = 1;
};

} // namespace norva::test
