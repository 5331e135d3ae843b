#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <map>
#include <vector>

namespace norva::test
{

// The local world's chat: what a character says aloud reaches it and every other character in the
// world; the channel list offers a few channels of the world's own and the character's own private
// channel; joining one opens it with the characters in it; a line in a channel reaches everyone in
// it; a private message reaches the named character (any letter case) or is answered with the
// server's message that nobody of that name is online. Written from the wire layouts.
class TLocalWorldChat : public TLocalWorldFeature
{
public:
    struct TChannel
    {
        uint16_t id = 0;
        QString name;
    };

    static constexpr uint8_t ClientOpcodeTalk = 150;
    static constexpr uint8_t ClientOpcodeGetChannels = 151;
    static constexpr uint8_t ClientOpcodeJoinChannel = 152;
    static constexpr uint8_t ClientOpcodeLeaveChannel = 153;
    static constexpr uint8_t ClientOpcodePrivateChannel = 154;
    static constexpr uint8_t ClientOpcodeCloseNpcChannel = 158;
    static constexpr uint8_t ClientOpcodeOpenOwnChannel = 170;

    static constexpr uint8_t ServerOpcodeTalk = 170;
    static constexpr uint8_t ServerOpcodeChannels = 171;
    static constexpr uint8_t ServerOpcodeOpenChannel = 172;
    static constexpr uint8_t ServerOpcodePrivateChannel = 173;
    static constexpr uint8_t ServerOpcodeOpenOwnChannel = 178;
    static constexpr uint8_t ServerOpcodeMessage = 180;

    // The id the list offers the own private channel under, and the one it opens with.
    static constexpr uint16_t OwnChannelOffer = 0xFFFF;
    static constexpr uint16_t OwnChannelId = 100;

    // The world's channels, in the order the list offers them.
    static const std::vector<TChannel>& getWorldChannels();
    // The server's answer to a private message for nobody online.
    static QString notOnlineText();

    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    void talk(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message);
    void join(TLocalWorldServer& Server, TLocalWorldSession& Session, uint16_t ChannelId);
    void leave(const TLocalWorldSession& Session, uint16_t ChannelId);
    bool isMember(const TLocalWorldSession& Session, uint16_t ChannelId) const;
    // The sessions in the world whose character has the name, in any letter case.
    TLocalWorldSession* findCharacter(TLocalWorldServer& Server, const QString& Name) const;

    uint32_t m_NextStatementId = 1;
    // The members of each channel in the order they joined.
    std::map<uint16_t, std::vector<const TLocalWorldSession*>> m_Members;
};

} // namespace norva::test
