#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::chat
{

// The kinds of chat channel.
enum class EChatChannelIdentifierType : std::int32_t
{
    LocalChat = 0,
    ServerLog = 1,
    Npc = 2,
    ChannelId = 3,
    MessageTo = 4,
    OwnPrivateChannelToOpen = 5,
    Loot = 6,
    CharacterTracking = 7,
};

// Names one chat channel: its kind and how its tab shows it. Held by shared pointer and compared
// with operator==: kinds with one channel each are always equal to themselves, the others compare
// their display names and, for numbered channels, their ids too (exactly, case-sensitive).
class TChatChannelIdentifierBase
{
public:
    virtual ~TChatChannelIdentifierBase();
    virtual QString getDisplayName() const;
    virtual EChatChannelIdentifierType getType() const = 0;

    bool operator==(const TChatChannelIdentifierBase& Other) const;
    bool operator!=(const TChatChannelIdentifierBase& Other) const { return !(*this == Other); }

protected:
    explicit TChatChannelIdentifierBase(QString Name = QString());

    QString m_Name;
};

class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    EChatChannelIdentifierType getType() const override;
};

class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    EChatChannelIdentifierType getType() const override;
};

class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    EChatChannelIdentifierType getType() const override;
};

// A server channel with a number: ids 5 and 6 advertising, 7 help, 10 to 9999 private channels,
// 20000 to 29999 team-finder channels.
class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    TChannelIDChatChannelIdentifier(std::uint16_t ChannelId, QString Name);
    EChatChannelIdentifierType getType() const override;
    virtual std::uint16_t getChannelId() const;

private:
    std::uint16_t m_ChannelId;
};

class THelpChannelIdentifier : public TChannelIDChatChannelIdentifier
{
public:
    static constexpr std::uint16_t HelpChannelId = 7;

    THelpChannelIdentifier();
    QString getDisplayName() const override;
};

// A private conversation with the named character.
class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TMessageToChatChannelIdentifier(QString Name);
    EChatChannelIdentifierType getType() const override;
};

// The player's own private channel as the server offers to open it.
class TOwnPrivateChannelToOpenIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TOwnPrivateChannelToOpenIdentifier(QString Name);
    EChatChannelIdentifierType getType() const override;
};

class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    EChatChannelIdentifierType getType() const override;
};

class TCharacterTrackingChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    EChatChannelIdentifierType getType() const override;
};

// Channels as the server offers them to be opened, in the order offered.
using TChatChannelIdentifierList = std::vector<std::shared_ptr<TChatChannelIdentifierBase>>;

} // namespace norva::chat

Q_DECLARE_METATYPE(std::shared_ptr<norva::chat::TChatChannelIdentifierBase>)
Q_DECLARE_METATYPE(norva::chat::TChatChannelIdentifierList)
