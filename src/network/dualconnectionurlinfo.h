#pragma once

#include "network/connectiontype.h"

#include <QUrl>

#include <cstdint>
#include <map>

namespace norva::network
{

// A world's addresses with their retry schedule: when each may be tried next, how many attempts
// in a row failed, and whether a connection to it stands. Times are session-clock milliseconds.
class TDualConnectionUrlInfo
{
public:
    // Back-off after n failures in a row: 1000 * 2^min(n, 4) ms.
    static constexpr int64_t BASE_RETRY_DELAY = 1000;
    static constexpr int MAXIMUM_BACKOFF_EXPONENT = 4;

    struct TEntry
    {
        bool isProtected = false;
        int64_t nextAttempt = 0;
        int32_t failures = 0;
        bool connected = false;
    };

    TDualConnectionUrlInfo() = default;
    virtual ~TDualConnectionUrlInfo();

    // Adds or replaces an address; the login flow adds the world's protected and unprotected one.
    void addUrl(const QUrl& Url, bool IsProtected);

    virtual void resetRetryDelay(const QUrl& Url, int64_t Now);
    // The protected address is due now, the unprotected one a millisecond later.
    virtual void scheduleAll(int64_t Now);
    // The first address in URL order that is not connected and due; empty when none is.
    virtual QUrl getNextDueUrl(int64_t Now) const;
    virtual EConnectionsUsed getConnectionsUsed() const;
    virtual int getFailureCount() const;
    virtual bool isProtectedUrl(const QUrl& Url) const;
    virtual void markConnected(const QUrl& Url);
    virtual void markDisconnected(const QUrl& Url, int64_t Now, bool Backoff);

    const std::map<QUrl, TEntry>& getEntries() const { return m_Entries; }

private:
    std::map<QUrl, TEntry> m_Entries;
};

} // namespace norva::network
