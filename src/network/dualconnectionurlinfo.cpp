#include "network/dualconnectionurlinfo.h"

#include <algorithm>

namespace norva::network
{

TDualConnectionUrlInfo::~TDualConnectionUrlInfo() = default;

void TDualConnectionUrlInfo::addUrl(const QUrl& Url, bool IsProtected)
{
    TEntry entry;
    entry.isProtected = IsProtected;
    m_Entries[Url] = entry;
}

void TDualConnectionUrlInfo::resetRetryDelay(const QUrl& Url, int64_t Now)
{
    const auto it = m_Entries.find(Url);
    if (it == m_Entries.end())
    {
        return;
    }
    it->second.failures = 0;
    it->second.nextAttempt = Now;
}

void TDualConnectionUrlInfo::scheduleAll(int64_t Now)
{
    for (auto& [url, entry] : m_Entries)
    {
        entry.nextAttempt = entry.isProtected ? Now : Now + 1;
    }
}

QUrl TDualConnectionUrlInfo::getNextDueUrl(int64_t Now) const
{
    for (const auto& [url, entry] : m_Entries)
    {
        if (!entry.connected && entry.nextAttempt <= Now)
        {
            return url;
        }
    }
    return QUrl();
}

EConnectionsUsed TDualConnectionUrlInfo::getConnectionsUsed() const
{
    bool protectedConnected = false;
    bool unprotectedConnected = false;
    for (const auto& [url, entry] : m_Entries)
    {
        if (entry.connected)
        {
            (entry.isProtected ? protectedConnected : unprotectedConnected) = true;
        }
    }
    if (protectedConnected && unprotectedConnected)
    {
        return ConnectionsUsedBoth;
    }
    if (protectedConnected)
    {
        return ConnectionsUsedProtected;
    }
    return unprotectedConnected ? ConnectionsUsedUnprotected : ConnectionsUsedNone;
}

int TDualConnectionUrlInfo::getFailureCount() const
{
    int count = 0;
    for (const auto& [url, entry] : m_Entries)
    {
        count += entry.failures;
    }
    return count;
}

bool TDualConnectionUrlInfo::isProtectedUrl(const QUrl& Url) const
{
    const auto it = m_Entries.find(Url);
    return it != m_Entries.end() && it->second.isProtected;
}

void TDualConnectionUrlInfo::markConnected(const QUrl& Url)
{
    const auto it = m_Entries.find(Url);
    if (it != m_Entries.end())
    {
        it->second.connected = true;
    }
}

void TDualConnectionUrlInfo::markDisconnected(const QUrl& Url, int64_t Now, bool Backoff)
{
    const auto it = m_Entries.find(Url);
    if (it == m_Entries.end())
    {
        return;
    }
    TEntry& entry = it->second;
    const int32_t earlierFailures = entry.failures;
    entry.failures = earlierFailures + 1;
    const int exponent = std::clamp(earlierFailures, 0, MAXIMUM_BACKOFF_EXPONENT);
    const int64_t delay = Backoff ? BASE_RETRY_DELAY << exponent : 0;
    entry.nextAttempt = Now + delay;
    entry.connected = false;
}

} // namespace norva::network
