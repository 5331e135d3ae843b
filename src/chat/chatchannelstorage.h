#pragma once

#include "chat/chatentry.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::chat
{

class TChannelIDChatChannelIdentifier;
class TChatChannel;
class TChatChannelIdentifierBase;
class TClientChatEntryFactory;

// The chat channels of one game session in the order they were opened: local chat and the server
// log always first and never removed, then the channels the player or the server opened, with the
// loot and character-tracking channels also kept at hand while they are open. Every chat line of
// the session is written here: each add operation builds the entry and picks the channels that
// receive it. Channels are found by identifier equality. GUI thread only.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr uint32_t DefaultMaxEntriesPerChannel = 1000;

    // Opens the local chat and the server log. Without a factory the client's lines are stamped
    // with a clock of the storage's own.
    explicit TChatChannelStorage(uint32_t MaxEntriesPerChannel = DefaultMaxEntriesPerChannel,
                                 std::shared_ptr<TClientChatEntryFactory> pEntryFactory = nullptr);
    ~TChatChannelStorage() override;

    // Every channel that receives the server log, the server log itself included.
    virtual void addTextToServerLogChannels(const QDateTime& Time, const QColor& Colour, const QString& Text);
    // The loot channel when open, else the server-log channels.
    virtual void addLootText(const QDateTime& Time, const QColor& Colour, const QString& Text);
    // The character-tracking channel when open, else none.
    virtual void addCharacterTrackingText(const QDateTime& Time, const QColor& Colour, const QString& Text);
    // A talk line with a level, else a speaker's line, in the local chat.
    virtual void addLocalChatTalk(const QDateTime& Time, const QColor& Colour, const QString& Text,
                                  const QString& Speaker, uint16_t Level, bool Traded, uint32_t StatementId);
    // Opens (or re-opens) the NPC channel first.
    virtual void addNpcText(const QDateTime& Time, const QColor& Colour, const QString& Text, const QString& Speaker);
    virtual void addNpcTalk(const QDateTime& Time, const QColor& Colour, const QString& Text, const QString& Speaker,
                            uint16_t Level);
    // The open channel with that id, else none.
    virtual void addChannelTalk(const QDateTime& Time, const QColor& Colour, uint16_t ChannelId, const QString& Text,
                                const QString& Speaker, uint16_t Level, bool Traded, uint32_t StatementId);
    // The open channel with that id, else the server-log channels.
    virtual void addChannelText(const QDateTime& Time, const QColor& Colour, uint16_t ChannelId, const QString& Text);
    // The open channel with that id, else none.
    virtual void addTextToOpenChannel(const QDateTime& Time, const QColor& Colour, uint16_t ChannelId,
                                      const QString& Text);
    // The private conversation with the partner when there is one, else the local chat.
    virtual void addPrivateTalk(const QDateTime& Time, const QColor& Colour, const QString& PartnerName,
                                const QString& Text, const QString& Speaker, uint16_t Level, bool Traded,
                                uint32_t StatementId);
    virtual void addTalkToServerLogChannels(const QDateTime& Time, const QColor& Colour, const QString& Text,
                                            const QString& Speaker, uint16_t Level, bool Traded, uint32_t StatementId);

    // Re-opens a channel found by identifier, else opens a new one; never empty. A new help or
    // advertising channel starts with its introduction line.
    virtual std::shared_ptr<TChatChannel> openChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier);
    // Opens the numbered channel, marks it the player's own or not, and lists its participants
    // when there are any. The invited names are not shown.
    virtual std::shared_ptr<TChatChannel> openServerChannel(uint16_t ChannelId, const QString& Name, bool Own,
                                                            const QStringList& Participants,
                                                            const QStringList& Invitees, const QDateTime& Time);
    virtual std::shared_ptr<TChatChannel> openPrivateConversation(const QString& Name);
    // Writes the closing line into the open channel with that id and marks it closed.
    virtual void closeChannelById(uint16_t ChannelId);
    virtual void clearAllChannels();
    // Ignores the local chat and the server log, and identifiers without a channel.
    virtual void removeChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier);
    virtual int getChannelCount() const;
    virtual std::shared_ptr<TChatChannel> findChannel(const TChatChannelIdentifierBase& Identifier) const;
    // The first numbered channel with that id that is not closed.
    virtual std::shared_ptr<TChatChannel> findOpenChannelById(std::uint16_t ChannelId) const;
    virtual std::shared_ptr<TChatChannel> getLocalChatChannel() const;
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const;
    // Empty while the channel is not open.
    virtual std::shared_ptr<TChatChannel> getLootChannel() const;
    virtual std::shared_ptr<TChatChannel> getCharacterTrackingChannel() const;
    // The first numbered channel that is the player's own with an id in 10 to 9999, closed or
    // not; empty when there is none.
    virtual std::shared_ptr<TChannelIDChatChannelIdentifier> getOwnPrivateChannelIdentifier() const;
    virtual std::vector<std::shared_ptr<TChatChannelIdentifierBase>> getChannelIdentifiers() const;
    // Marks the newest line of the NPC channel holding the keyword in braces, when that channel exists.
    virtual void setNpcChannelTutorialMarker(int MarkerId, const QString& Keyword);
    virtual void clearAllTutorialMarkers();

signals:
    void newChatChannelOpened(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void addToServerLogChannels(const TChatEntry& Entry);

    uint32_t m_MaxEntriesPerChannel;
    std::shared_ptr<TClientChatEntryFactory> m_pEntryFactory;
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
    std::shared_ptr<TChatChannel> m_pLootChannel;
    std::shared_ptr<TChatChannel> m_pCharacterTrackingChannel;
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
};

} // namespace norva::chat
