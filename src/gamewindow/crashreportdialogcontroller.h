#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace shared
{
class TCrashReportData;
}

namespace norva::gamewindow
{

// The dialog offered at the start after a crash: shows the crash information that would be sent
// and the recent log messages, takes the player's comment and the choice between the full report
// and the minimal one (the cancel action).
class TCrashReportDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString submittedInformation READ getSubmittedInformation CONSTANT)
    Q_PROPERTY(QString logMessages READ getLogMessages CONSTANT)

public:
    TCrashReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TCrashReportDialogController() override;

    void createQml() override;

    // Sets "Comment" and "ReportType" ("Full", or "Minimal" without "LogMessages"), closes the
    // dialog and asks for the report to be sent.
    Q_INVOKABLE void sendReport(QString PlayerComment, bool FullReport);

    // "key: value" lines of every entry but "LogMessages", in key order.
    QString getSubmittedInformation() const;
    // One "yyyy-MM-dd, HH:mm:ss: message" line per recent log message.
    QString getLogMessages() const;

    std::shared_ptr<::shared::TCrashReportData> getCrashReportData() const { return m_pCrashReportData; }

signals:
    void requestSendCrashReport(bool SendFullReport);

public slots:
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData);

private:
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
};

} // namespace norva::gamewindow
