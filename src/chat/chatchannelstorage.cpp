#include "chat/chatchannelstorage.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"

#include <algorithm>

namespace norva::chat
{

namespace
{

constexpr std::uint16_t FirstPrivateChannelId = 10;
constexpr std::uint16_t LastPrivateChannelId = 9999;

} // namespace

TChatChannelStorage::TChatChannelStorage()
{
    m_pLocalChatChannel = openChannel(std::make_shared<TLocalChatChannelIdentifier>());
    m_pServerLogChannel = openChannel(std::make_shared<TServerLogChannelIdentifier>());
}

TChatChannelStorage::~TChatChannelStorage() = default;

std::shared_ptr<TChatChannel>
TChatChannelStorage::openChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    if (std::shared_ptr<TChatChannel> pChannel = findChannel(*pIdentifier))
    {
        pChannel->setClosed(false);
        emit chatChannelReopend(pIdentifier);
        return pChannel;
    }
    auto pChannel = std::make_shared<TChatChannel>(pIdentifier);
    m_Channels.push_back(pChannel);
    emit newChatChannelOpened(pIdentifier);
    return pChannel;
}

void TChatChannelStorage::removeChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    const EChatChannelIdentifierType Type = pIdentifier->getType();
    if (Type == EChatChannelIdentifierType::LocalChat || Type == EChatChannelIdentifierType::ServerLog)
    {
        return;
    }
    const auto It = std::find_if(m_Channels.begin(), m_Channels.end(), [&](const auto& pChannel) {
        return *pChannel->getIdentifier() == *pIdentifier;
    });
    if (It == m_Channels.end())
    {
        return;
    }
    const std::shared_ptr<TChatChannel> pChannel = *It;
    emit chatChannelRemoved(pChannel->getIdentifier());
    m_Channels.erase(std::find(m_Channels.begin(), m_Channels.end(), pChannel));
}

int TChatChannelStorage::getChannelCount() const
{
    return int(m_Channels.size());
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findChannel(const TChatChannelIdentifierBase& Identifier) const
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        if (*pChannel->getIdentifier() == Identifier)
        {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOpenChannelById(std::uint16_t ChannelId) const
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        const auto pIdentifier = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->getIdentifier());
        if (pIdentifier && !pChannel->isClosed() && pIdentifier->getChannelId() == ChannelId)
        {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLocalChatChannel() const
{
    return m_pLocalChatChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getServerLogChannel() const
{
    return m_pServerLogChannel;
}

std::shared_ptr<TChannelIDChatChannelIdentifier> TChatChannelStorage::getOwnPrivateChannelIdentifier() const
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        const auto pIdentifier = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->getIdentifier());
        if (pIdentifier && pChannel->isOwnChannel() && pIdentifier->getChannelId() >= FirstPrivateChannelId &&
            pIdentifier->getChannelId() <= LastPrivateChannelId)
        {
            return pIdentifier;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<TChatChannelIdentifierBase>> TChatChannelStorage::getChannelIdentifiers() const
{
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> Identifiers;
    Identifiers.reserve(m_Channels.size());
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        Identifiers.push_back(pChannel->getIdentifier());
    }
    return Identifiers;
}

} // namespace norva::chat
