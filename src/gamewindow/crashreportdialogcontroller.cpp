#include "gamewindow/crashreportdialogcontroller.h"

#include "shared/crashreportdata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

namespace norva::gamewindow
{

namespace
{

const QString LogMessagesKey = QStringLiteral("LogMessages");

} // namespace

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                           QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

void TCrashReportDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/CrashReportDialog.qml")));
}

void TCrashReportDialogController::showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData)
{
    m_pCrashReportData = std::move(CrashReportData);
    createQml();
    show();
}

void TCrashReportDialogController::sendReport(QString PlayerComment, bool FullReport)
{
    if (m_pCrashReportData)
    {
        m_pCrashReportData->insert(QStringLiteral("Comment"), PlayerComment);
        if (FullReport)
        {
            m_pCrashReportData->insert(QStringLiteral("ReportType"), QStringLiteral("Full"));
        }
        else
        {
            m_pCrashReportData->insert(QStringLiteral("ReportType"), QStringLiteral("Minimal"));
            m_pCrashReportData->remove(LogMessagesKey);
        }
    }
    close();
    emit requestSendCrashReport(FullReport);
}

QString TCrashReportDialogController::getSubmittedInformation() const
{
    QStringList Lines;
    if (m_pCrashReportData)
    {
        for (auto It = m_pCrashReportData->constBegin(); It != m_pCrashReportData->constEnd(); ++It)
        {
            if (It.key() != LogMessagesKey)
            {
                Lines.append(QStringLiteral("%1: %2").arg(It.key(), It.value()));
            }
        }
    }
    return Lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::getLogMessages() const
{
    const QJsonObject Information = m_pCrashReportData ? m_pCrashReportData->toJsonDocument().object() : QJsonObject();
    if (!Information.contains(LogMessagesKey))
    {
        return qtTrId("crashreport_dialog_no_log_messages");
    }
    const QString Wrapped =
        QStringLiteral("{\"%1\": %2}").arg(LogMessagesKey, Information.value(LogMessagesKey).toString());
    const QJsonArray Messages = QJsonDocument::fromJson(Wrapped.toUtf8()).object().value(LogMessagesKey).toArray();
    QStringList Lines;
    for (const QJsonValue& Message : Messages)
    {
        const QJsonObject Entry = Message.toObject();
        const qint64 Seconds = static_cast<qint64>(Entry.value(QStringLiteral("Timestamp")).toDouble());
        const QDateTime Time = QDateTime::fromTime_t(static_cast<uint>(Seconds));
        Lines.append(QStringLiteral("%1: %2").arg(Time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")),
                                                  Entry.value(QStringLiteral("Message")).toString()));
    }
    return Lines.join(QLatin1Char('\n'));
}

} // namespace norva::gamewindow

#include "moc_crashreportdialogcontroller.cpp"
