#pragma once

#include "shared/crashreportdata.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QHttpMultiPart;
class QNetworkReply;

namespace shared
{

// Posts one crash report as a multipart form: for a full report the dump ("minidump") and the
// session recording ("sessiondump", when there is one), then one text part per entry of the
// crash information. The reported dump's files are removed once that is safe: at once when the
// player refused the full report, after a successful upload otherwise, so a failed upload is
// offered again at the next start. Other dumps in the folder are left for later starts.
class TCrashReportSender : public QObject
{
    Q_OBJECT

public:
    TCrashReportSender(const QString& MinidumpFilePath, const QString& SessionFilePath,
                       std::shared_ptr<TCrashReportData> pCrashReportData);
    ~TCrashReportSender() override;

    // The body of the request; the sender keeps it as the request in flight (deleting the one
    // before) until its reply ends.
    QHttpMultiPart* buildMultiPart(const QByteArray& Minidump, const QByteArray& Session, bool FullReport);

    // The sending step: for a full report reads the dump and the recording (missing files give
    // empty bytes), posts the body to Url, and removes the files as described above.
    void sendCrashReport(const QUrl& Url, bool FullReport);

    QNetworkAccessManager* getNetworkAccessManager() { return &m_NetworkAccessManager; }
    const QString& getMinidumpFilePath() const { return m_MinidumpFilePath; }
    const QString& getSessionFilePath() const { return m_SessionFilePath; }

signals:
    // After the reply of the posted report; Successful when it ended without a network error.
    void crashReportSent(bool Successful);

public slots:
    void onCrashReportSendingFinished(const QNetworkReply* pServerReply);

private:
    void removeReportedFiles() const;

    QNetworkAccessManager m_NetworkAccessManager;
    QString m_MinidumpFilePath;
    QString m_SessionFilePath;
    std::shared_ptr<TCrashReportData> m_pCrashReportData;
    QHttpMultiPart* m_pMultiPart = nullptr;
    bool m_RemoveFilesAfterSuccessfulUpload = false;
};

} // namespace shared
