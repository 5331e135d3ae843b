#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

namespace norva::test
{

// The VIP list in the local world. The server keeps each character's VIPs and groups for as long
// as it runs (by character name, across its sessions): three fixed groups ("Enemies" 1,
// "Friends" 2, "Trading Partners" 3, not editable) and up to five of the player's own (ids from
// 10). A character's list starts with the VIPs of its definition (the world description's
// characters), each in "Friends". On entering the world a character gets its groups, then each
// VIP with its state (online while a session plays that character). An added VIP gets an id of
// the world's own for its name and is told about logins ("notify on login" set); an edit is
// stored and echoed; a removal is silent; a group change answers with the whole group list. When
// a character enters the world or its connection ends, every other session in the world that has
// it as a VIP gets its new state. Every message received and sent is written into the world's
// output with its fields ("vip: received ...", "vip: sent ...").
class TLocalWorldVip : public TLocalWorldFeature
{
public:
    static constexpr int MaximumUserGroups = 5;
    static constexpr uint8_t FirstUserGroupId = 10;

    TLocalWorldVip();
    ~TLocalWorldVip() override;

    // The line written for a client VIP message, or an empty text for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("vip"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

private:
    struct TData;
    std::unique_ptr<TData> m_pData;
};

} // namespace norva::test
