#pragma once

#include "shared/replytimelimits.h"

#include <QNetworkRequest>
#include <QObject>

#include <memory>

class QAbstractNetworkCache;
class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

namespace norva::shared
{
class ITimerService;
} // namespace norva::shared

namespace shared
{

class QNetworkReplyWrapper;

// A thin seam over the network access manager, so the download pool reaches the network through
// operations of its own.
class QNetworkAccessManagerWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> pManager);
    ~QNetworkAccessManagerWrapper() override;

    // A GET of the request under the time limits; the wrapper is a child of the manager's reply
    // and ends with it.
    virtual QNetworkReplyWrapper* get(const QNetworkRequest& Request);
    // For the requests sent from now on; the deadline runs on the program's QTimers unless
    // another timer service is given.
    void setTimeLimits(const TReplyTimeLimits& Limits) { m_TimeLimits = Limits; }
    void setTimerService(std::shared_ptr<norva::shared::ITimerService> pTimers) { m_pTimers = std::move(pTimers); }
    virtual void setCache(QAbstractNetworkCache* pCache);
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy Policy);

signals:
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    std::shared_ptr<QNetworkAccessManager> m_pManager;
    TReplyTimeLimits m_TimeLimits;
    std::shared_ptr<norva::shared::ITimerService> m_pTimers;
};

} // namespace shared
