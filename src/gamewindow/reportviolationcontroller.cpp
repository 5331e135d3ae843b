#include "gamewindow/reportviolationcontroller.h"

#include "input/actions/igameaction.h"

#include <QUrl>

#include <stdexcept>

namespace norva::gamewindow
{

TReportViolationController::TReportViolationController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                       TReasonTable ReasonTable, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_ReasonTable(std::move(ReasonTable))
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TReportViolationController::~TReportViolationController() = default;

void TReportViolationController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/ReportViolationDialog.qml")));
}

void TReportViolationController::openDialog(int32_t ReportKind, QString CharacterName, QString Statement,
                                            uint32_t StatementId, uint32_t HirelingId, uint32_t TextId)
{
    close();
    m_ReportKind = ReportKind;
    m_ReportedCharacterName = std::move(CharacterName);
    m_ReportedStatement = std::move(Statement);
    m_StatementId = StatementId;
    m_HirelingId = HirelingId;
    m_TextId = TextId;
    m_SelectedReason = TRuleViolationReason();
    emit selectedReportReasonChanged();
    createQml();
    show();
}

void TReportViolationController::cancelReport()
{
    close();
}

void TReportViolationController::selectReportReason(int ModelIndex)
{
    const std::vector<TRuleViolationReason> Reasons = m_ReasonTable ? m_ReasonTable(m_ReportKind)
                                                                    : std::vector<TRuleViolationReason>();
    if (ModelIndex < 0 || ModelIndex >= static_cast<int>(Reasons.size()))
    {
        return;
    }
    m_SelectedReason = Reasons[static_cast<std::size_t>(ModelIndex)];
    emit selectedReportReasonChanged();
}

QString TReportViolationController::dialogTypeOfKind(int32_t ReportKind)
{
    switch (ReportKind)
    {
    case KindName:
        return QStringLiteral("name");
    case KindStatement:
        return QStringLiteral("statement");
    case KindBot:
        return QStringLiteral("bot");
    case KindHireling:
        return QStringLiteral("hireling");
    case KindText:
        return QStringLiteral("text");
    default:
        throw std::invalid_argument("Invalid enumeration value");
    }
}

QStringList TReportViolationController::getRuleViolationReasons() const
{
    QStringList Names;
    if (m_ReasonTable)
    {
        for (const TRuleViolationReason& Reason : m_ReasonTable(m_ReportKind))
        {
            Names.append(Reason.name);
        }
    }
    return Names;
}

} // namespace norva::gamewindow
