#include "chat/chatchannel.h"

#include "chat/chatchannelidentifier.h"

namespace norva::chat
{

TChatChannel::TChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
    , m_ServerLogSubscription(m_pIdentifier->getType() == EChatChannelIdentifierType::ServerLog)
{
}

TChatChannel::~TChatChannel() = default;

std::shared_ptr<TChatChannelIdentifierBase> TChatChannel::getIdentifier() const
{
    return m_pIdentifier;
}

bool TChatChannel::isClosed() const
{
    return m_Closed;
}

void TChatChannel::setClosed(bool Closed)
{
    if (m_Closed == Closed)
    {
        return;
    }
    m_Closed = Closed;
    emit isClosedChanged();
}

bool TChatChannel::receivesServerLog() const
{
    return m_ServerLogSubscription || m_pIdentifier->getType() == EChatChannelIdentifierType::ServerLog;
}

void TChatChannel::setServerLogSubscription(bool Subscribed)
{
    if (m_ServerLogSubscription == Subscribed)
    {
        return;
    }
    m_ServerLogSubscription = Subscribed;
    emit serverLogSubscriptionChanged();
}

bool TChatChannel::isOwnChannel() const
{
    return m_OwnChannel;
}

void TChatChannel::setOwnChannel(bool OwnChannel)
{
    m_OwnChannel = OwnChannel;
}

bool TChatChannel::isShownAsSecondary() const
{
    return m_ShownAsSecondary;
}

void TChatChannel::setShownAsSecondary(bool ShownAsSecondary)
{
    m_ShownAsSecondary = ShownAsSecondary;
}

} // namespace norva::chat
