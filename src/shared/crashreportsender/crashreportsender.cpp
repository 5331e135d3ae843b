#include "shared/crashreportsender/crashreportsender.h"

#include "shared/crashdumpfile.h"
#include "shared/replytimelimits.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace shared
{

namespace
{

QByteArray readFileIfExists(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
    {
        return QByteArray();
    }
    return File.readAll();
}

QHttpPart filePart(const QString& Name, const QString& Path, const QByteArray& Content)
{
    QHttpPart Part;
    Part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    Part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                       .arg(Name, QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(Path).fileName()))));
    Part.setBody(Content);
    return Part;
}

} // namespace

TCrashReportSender::TCrashReportSender(const QString& MinidumpFilePath, const QString& SessionFilePath,
                                       std::shared_ptr<TCrashReportData> pCrashReportData)
    : m_MinidumpFilePath(MinidumpFilePath)
    , m_SessionFilePath(SessionFilePath)
    , m_pCrashReportData(std::move(pCrashReportData))
{
    connect(&m_NetworkAccessManager, &QNetworkAccessManager::finished, this,
            &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender()
{
    delete m_pMultiPart;
}

QHttpMultiPart* TCrashReportSender::buildMultiPart(const QByteArray& Minidump, const QByteArray& Session,
                                                   bool FullReport)
{
    delete m_pMultiPart;
    m_pMultiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    if (FullReport)
    {
        m_pMultiPart->append(filePart(QStringLiteral("minidump"), m_MinidumpFilePath, Minidump));
        if (!Session.isEmpty())
        {
            m_pMultiPart->append(filePart(QStringLiteral("sessiondump"), m_SessionFilePath, Session));
        }
    }
    if (m_pCrashReportData)
    {
        for (auto It = m_pCrashReportData->constBegin(); It != m_pCrashReportData->constEnd(); ++It)
        {
            QHttpPart Part;
            Part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
            Part.setHeader(
                QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"%1\"").arg(QString::fromLatin1(QUrl::toPercentEncoding(It.key()))));
            Part.setBody(It.value().toUtf8());
            m_pMultiPart->append(Part);
        }
    }
    return m_pMultiPart;
}

void TCrashReportSender::sendCrashReport(const QUrl& Url, bool FullReport)
{
    QByteArray Minidump;
    QByteArray Session;
    if (FullReport)
    {
        // The raw stack stays on the player's machine.
        Minidump = TCrashDumpFile::withoutStack(readFileIfExists(m_MinidumpFilePath));
        Session = readFileIfExists(m_SessionFilePath);
    }
    QHttpMultiPart* pMultiPart = buildMultiPart(Minidump, Session, FullReport);
    // A report service that stops answering, or takes too long, fails the upload like any other.
    const TReplyTimeLimits Limits;
    QNetworkRequest Request(Url);
    Limits.applyTo(Request);
    Limits.arm(m_NetworkAccessManager.post(Request, pMultiPart), nullptr);
    m_RemoveFilesAfterSuccessfulUpload = FullReport;
    if (!FullReport)
    {
        // The player declined to send the dump: it is not offered again.
        removeReportedFiles();
    }
}

void TCrashReportSender::onCrashReportSendingFinished(const QNetworkReply* pServerReply)
{
    // The reply goes first: it may still refer to the body it sent.
    const_cast<QNetworkReply*>(pServerReply)->deleteLater();
    if (m_pMultiPart != nullptr)
    {
        m_pMultiPart->deleteLater();
        m_pMultiPart = nullptr;
    }
    const bool Successful = pServerReply->error() == QNetworkReply::NoError;
    if (!Successful)
    {
        qCritical() << "Uploading crash report failed:"
                    << (TReplyTimeLimits::ranOutOfTime(pServerReply) ? TReplyTimeLimits::outOfTimeText(pServerReply)
                                                                     : pServerReply->errorString());
    }
    else if (m_RemoveFilesAfterSuccessfulUpload)
    {
        removeReportedFiles();
    }
    m_RemoveFilesAfterSuccessfulUpload = false;
    emit crashReportSent(Successful);
}

void TCrashReportSender::removeReportedFiles() const
{
    for (const QString& Path : {m_MinidumpFilePath, m_MinidumpFilePath + QStringLiteral(".json"), m_SessionFilePath})
    {
        if (!Path.isEmpty())
        {
            QFile::remove(Path);
        }
    }
}

} // namespace shared

#include "moc_crashreportsender.cpp"
