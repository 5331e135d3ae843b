#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace shared
{

// A thin seam over one network reply: relays its signals and answers for it. A child of the reply;
// deleting the wrapper on its own deletes the reply as well, so finished downloads leave nothing
// behind in the manager.
class QNetworkReplyWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QNetworkReplyWrapper(QNetworkReply* pReply);
    ~QNetworkReplyWrapper() override;

    // A reply that ran out of its time limits reports QNetworkReply::TimeoutError with the
    // player's text for the limit.
    virtual QNetworkReply::NetworkError networkError() const;
    virtual QString errorString() const;
    virtual QByteArray readAll();
    // The URL that was asked for, also after a redirect.
    virtual QUrl url() const;
    // Ends the transfer; error and finished follow.
    virtual void abort();

signals:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qlonglong BytesReceivedFromRequest);
    // The length the reply's header announces, when it announces one.
    void lengthAnnounced(qlonglong Bytes);

private:
    QPointer<QNetworkReply> m_pReply;
};

} // namespace shared
