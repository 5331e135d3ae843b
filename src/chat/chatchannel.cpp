#include "chat/chatchannel.h"

#include "chat/chatchannelidentifier.h"

#include <QMetaType>

#include <stdexcept>

namespace norva::chat
{

namespace
{

// The signal arguments by the names the signals spell, for queued connections and spies.
bool registerChannelSignalTypes()
{
    qRegisterMetaType<TChatEntryID>("norva::chat::TChatEntryID");
    qRegisterMetaType<std::shared_ptr<TChatChannelIdentifierBase>>(
        "std::shared_ptr<norva::chat::TChatChannelIdentifierBase>");
    return true;
}

} // namespace

TChatChannel::TChatChannel(uint32_t MaxEntries, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_MaxEntries(MaxEntries)
    , m_pIdentifier(std::move(pIdentifier))
    , m_ServerLogSubscription(m_pIdentifier->getType() == EChatChannelIdentifierType::ServerLog)
{
    static const bool Registered = registerChannelSignalTypes();
    Q_UNUSED(Registered);
}

TChatChannel::~TChatChannel() = default;

std::shared_ptr<TChatChannelIdentifierBase> TChatChannel::getIdentifier() const
{
    return m_pIdentifier;
}

void TChatChannel::addEntry(const TChatEntry& Entry)
{
    if (!m_Entries.empty() && m_Entries.size() >= m_MaxEntries)
    {
        m_Entries.pop_front();
        ++m_FirstEntryId;
        dropMarkerBeforeFirstEntry();
    }
    m_Entries.push_back(Entry);
    emit idRangeChanged(m_FirstEntryId, getAfterLastEntryId());
    emit chatEntryAdded(m_pIdentifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_Entries.empty())
    {
        return;
    }
    m_Entries.pop_front();
    ++m_FirstEntryId;
    emit idRangeChanged(m_FirstEntryId, getAfterLastEntryId());
    dropMarkerBeforeFirstEntry();
}

void TChatChannel::clearEntries()
{
    const TChatEntryID AfterLast = getAfterLastEntryId();
    m_Entries.clear();
    m_FirstEntryId = AfterLast;
    emit idRangeChanged(m_FirstEntryId, m_FirstEntryId);
    dropMarkerBeforeFirstEntry();
}

TChatEntry TChatChannel::getEntry(TChatEntryID Id) const
{
    if (Id < m_FirstEntryId || Id >= getAfterLastEntryId())
    {
        throw std::out_of_range("The chat entry id is not held by the channel");
    }
    return m_Entries[Id - m_FirstEntryId];
}

uint32_t TChatChannel::getEntryCount() const
{
    return uint32_t(m_Entries.size());
}

TChatEntryID TChatChannel::getFirstEntryId() const
{
    return m_FirstEntryId;
}

TChatEntryID TChatChannel::getAfterLastEntryId() const
{
    return m_FirstEntryId + TChatEntryID(m_Entries.size());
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

bool TChatChannel::setTutorialMarker(int MarkerId, const QString& Keyword)
{
    if (m_Entries.empty())
    {
        return false;
    }
    const QString Pattern = QStringLiteral("{%1}").arg(Keyword);
    for (TChatEntryID Id = m_FirstEntryId; Id < getAfterLastEntryId(); ++Id)
    {
        if (m_Entries[Id - m_FirstEntryId].text.contains(Pattern, Qt::CaseSensitive))
        {
            m_pTutorialMarker =
                std::make_shared<TKeywordGuiTutorialMarkerInfo>(TKeywordGuiTutorialMarkerInfo{MarkerId, Keyword, Id});
        }
    }
    if (!m_pTutorialMarker)
    {
        return false;
    }
    emit tutorialMarkerChanged();
    return true;
}

void TChatChannel::clearTutorialMarker()
{
    m_pTutorialMarker.reset();
    emit tutorialMarkerChanged();
}

std::shared_ptr<TKeywordGuiTutorialMarkerInfo> TChatChannel::getTutorialMarker() const
{
    return m_pTutorialMarker;
}

void TChatChannel::dropMarkerBeforeFirstEntry()
{
    if (m_pTutorialMarker && m_pTutorialMarker->entryId < m_FirstEntryId)
    {
        clearTutorialMarker();
    }
}

} // namespace norva::chat

#include "moc_chatchannel.cpp"
