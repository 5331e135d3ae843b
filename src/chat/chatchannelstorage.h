#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::chat
{

class TChannelIDChatChannelIdentifier;
class TChatChannel;
class TChatChannelIdentifierBase;

// The chat channels of one game session in the order they were opened: local chat and the server
// log always first and never removed, then the channels the player or the server opened.
// Channels are found by identifier equality. GUI thread only.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    // Opens the local chat and the server log.
    TChatChannelStorage();
    ~TChatChannelStorage() override;

    // Re-opens a channel found by identifier, else opens a new one; never empty.
    virtual std::shared_ptr<TChatChannel> openChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier);
    // Ignores the local chat and the server log, and identifiers without a channel.
    virtual void removeChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier);
    virtual int getChannelCount() const;
    virtual std::shared_ptr<TChatChannel> findChannel(const TChatChannelIdentifierBase& Identifier) const;
    // The first numbered channel with that id that is not closed.
    virtual std::shared_ptr<TChatChannel> findOpenChannelById(std::uint16_t ChannelId) const;
    virtual std::shared_ptr<TChatChannel> getLocalChatChannel() const;
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const;
    // The first numbered channel that is the player's own with an id in 10 to 9999, closed or
    // not; empty when there is none.
    virtual std::shared_ptr<TChannelIDChatChannelIdentifier> getOwnPrivateChannelIdentifier() const;
    virtual std::vector<std::shared_ptr<TChatChannelIdentifierBase>> getChannelIdentifiers() const;

signals:
    void newChatChannelOpened(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
};

} // namespace norva::chat
