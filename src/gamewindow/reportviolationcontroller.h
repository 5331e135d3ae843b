#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "gamewindow/reportviolationreasons.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

// The report of a rule violation by a character: for its name, a statement, as a bot, for a
// hireling's name or for a text. The player picks one of the reasons offered for that kind.
class TReportViolationController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogType READ getDialogType CONSTANT)
    Q_PROPERTY(QStringList ruleViolationReasons READ getRuleViolationReasons CONSTANT)
    Q_PROPERTY(QString selectedReportReasonDescription READ getSelectedReportReasonDescription NOTIFY
                   selectedReportReasonChanged)
    Q_PROPERTY(QString selectedReportReasonName READ getSelectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ getReportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ getReportedStatement CONSTANT)

public:
    static constexpr int32_t KindName = 0;
    static constexpr int32_t KindStatement = 1;
    static constexpr int32_t KindBot = 2;
    static constexpr int32_t KindHireling = 3;
    static constexpr int32_t KindText = 4;
    // A new report waits this long for the server to confirm the previous one.
    static constexpr int64_t MinimumSecondsBetweenReports = 600;

    // The reasons offered for a report kind, in the order the dialog lists them: the game window
    // gives reportViolationReasons.
    using TReasonTable = std::function<std::vector<TReportViolationReason>(int32_t ReportKind)>;

    TReportViolationController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, TReasonTable ReasonTable,
                               QObject* pParent = nullptr);
    ~TReportViolationController() override;

    void createQml() override;

    // Closes the dialog and follows the new session, or none: its clock dates the reports and its
    // rule-violation handler sends them and tells when the server confirmed one.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    // Opens the report of a kind about a character, with the statement or text and the id of the
    // statement, hireling or text where the kind has one. No reason is selected. Within ten minutes
    // of an unconfirmed report it only tells the player, in the console and on the map.
    void openDialog(int32_t ReportKind, QString CharacterName, QString Statement, uint32_t StatementId,
                    uint32_t HirelingId, uint32_t TextId);

    // Sends the report with the selected reason through the session's handler and closes. A bot
    // report goes without translation. When the handler refuses the values (no reason selected),
    // nothing is sent and the dialog stays open.
    Q_INVOKABLE void submitReport(QString Comment, QString Translation);
    Q_INVOKABLE void cancelReport();
    // Selects the reason at that position of the list; a position outside it changes nothing.
    Q_INVOKABLE void selectReportReason(int ModelIndex);

    // "name", "statement", "bot", "hireling" or "text" for the open report's kind.
    QString getDialogType() const { return dialogTypeOfKind(m_ReportKind); }
    // Throws std::invalid_argument for a kind outside 0 to 4.
    static QString dialogTypeOfKind(int32_t ReportKind);
    QStringList getRuleViolationReasons() const;
    QString getSelectedReportReasonDescription() const { return m_SelectedReason.example; }
    QString getSelectedReportReasonName() const { return m_SelectedReason.caption; }
    int32_t getSelectedReportReasonCode() const { return m_SelectedReason.reason; }
    QString getReportedCharacterName() const { return m_ReportedCharacterName; }
    QString getReportedStatement() const { return m_ReportedStatement; }
    int32_t getReportKind() const { return m_ReportKind; }
    uint32_t getStatementId() const { return m_StatementId; }
    uint32_t getHirelingId() const { return m_HirelingId; }
    uint32_t getTextId() const { return m_TextId; }
    // Invalid when no report waits for the server's confirmation.
    QDateTime getLastReportTime() const { return m_LastReportTime; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void selectedReportReasonChanged();

public slots:
    // 146 to 150 open the report of their kind; 151 asks the server for the text to report.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onRuleViolationReportConfirmedByServer();

private:
    QDateTime currentDateTime() const;

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    QMetaObject::Connection m_ConfirmationConnection;
    QDateTime m_LastReportTime;
    TReasonTable m_ReasonTable;
    int32_t m_ReportKind = KindName;
    QString m_ReportedCharacterName;
    QString m_ReportedStatement;
    uint32_t m_StatementId = 0;
    uint32_t m_HirelingId = 0;
    uint32_t m_TextId = 0;
    TReportViolationReason m_SelectedReason;
};

} // namespace norva::gamewindow
