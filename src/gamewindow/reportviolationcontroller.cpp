#include "gamewindow/reportviolationcontroller.h"

#include "chat/chatmessagemodecolor.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactiongettextforreport.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/clockservice.h"

#include <QUrl>

#include <QtGlobal>

#include <stdexcept>

namespace norva::gamewindow
{

TReportViolationController::TReportViolationController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                       TReasonTable ReasonTable, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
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
    const QDateTime Now = currentDateTime();
    if (m_LastReportTime.isValid() && m_LastReportTime.secsTo(Now) < MinimumSecondsBetweenReports)
    {
        const QString Text = qtTrId("new_report_too_soon_error");
        const QColor Color = chat::getColorForChatMessageMode(chat::EChatmessageMode::Status);
        emit publishGameAction(
            std::make_shared<input::TGameActionAddTextMessage>(input::GameActionType::AddTextMessageToConsole, Text, Color));
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            input::GameActionType::AddTextMessageToMapWindow, Text, Color));
        return;
    }
    close();
    m_ReportKind = ReportKind;
    m_ReportedCharacterName = std::move(CharacterName);
    m_ReportedStatement = std::move(Statement);
    m_StatementId = StatementId;
    m_HirelingId = HirelingId;
    m_TextId = TextId;
    m_SelectedReason = TReportViolationReason();
    emit selectedReportReasonChanged();
    createQml();
    show();
}

void TReportViolationController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    close();
    QObject::disconnect(m_ConfirmationConnection);
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler())
    {
        m_ConfirmationConnection =
            connect(pHandler.get(), &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed, this,
                    &TReportViolationController::onRuleViolationReportConfirmedByServer);
    }
}

QDateTime TReportViolationController::currentDateTime() const
{
    if (m_pGameSession)
    {
        if (const auto pClock = m_pGameSession->getClockService())
        {
            return pClock->currentDateTime();
        }
    }
    return QDateTime::currentDateTimeUtc();
}

void TReportViolationController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case input::GameActionType::ReportName:
        if (const auto* pAction = dynamic_cast<const input::TGameActionReportCharacter*>(pGameAction.get()))
        {
            openDialog(KindName, pAction->getName(), QString(), 0, 0, 0);
        }
        break;
    case input::GameActionType::ReportStatement:
        if (const auto* pAction = dynamic_cast<const input::TGameActionReportStatement*>(pGameAction.get()))
        {
            openDialog(KindStatement, pAction->getName(), pAction->getText(), pAction->getStatementID(), 0, 0);
        }
        break;
    case input::GameActionType::ReportBot:
        if (const auto* pAction = dynamic_cast<const input::TGameActionReportCharacter*>(pGameAction.get()))
        {
            openDialog(KindBot, pAction->getName(), QString(), 0, 0, 0);
        }
        break;
    case input::GameActionType::ReportHireling:
        if (const auto* pAction = dynamic_cast<const input::TGameActionReportHireling*>(pGameAction.get()))
        {
            openDialog(KindHireling, pAction->getName(), QString(), 0, pAction->getHirelingID(), 0);
        }
        break;
    case input::GameActionType::ReportText:
        if (const auto* pAction = dynamic_cast<const input::TGameActionReportText*>(pGameAction.get()))
        {
            openDialog(KindText, pAction->getName(), pAction->getText(), 0, 0, pAction->getTextID());
        }
        break;
    case input::GameActionType::GetTextForReport:
        if (const auto* pAction = dynamic_cast<const input::TGameActionGetTextForReport*>(pGameAction.get()))
        {
            const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
            if (pHandler)
            {
                pHandler->sendGetTextForReport(*pAction);
            }
        }
        break;
    default:
        break;
    }
}

void TReportViolationController::submitReport(QString Comment, QString Translation)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
    if (pHandler)
    {
        try
        {
            pHandler->sendRuleViolationReport(
                m_ReportKind, m_SelectedReason.reason, m_ReportedCharacterName, Comment,
                m_ReportKind == KindBot ? QString() : Translation, m_ReportKind == KindStatement ? m_StatementId : 0,
                m_ReportKind == KindHireling ? m_HirelingId : 0, m_ReportKind == KindText ? m_TextId : 0);
        }
        catch (const std::exception& Error)
        {
            // Called from the view: the refused report stays open for the player to complete.
            qWarning("Rule violation report refused: %s", Error.what());
            return;
        }
        m_LastReportTime = currentDateTime();
    }
    close();
}

void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    m_LastReportTime = QDateTime();
}

void TReportViolationController::cancelReport()
{
    close();
}

void TReportViolationController::selectReportReason(int ModelIndex)
{
    const std::vector<TReportViolationReason> Reasons =
        m_ReasonTable ? m_ReasonTable(m_ReportKind) : std::vector<TReportViolationReason>();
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
        for (const TReportViolationReason& Reason : m_ReasonTable(m_ReportKind))
        {
            Names.append(Reason.caption);
        }
    }
    return Names;
}

} // namespace norva::gamewindow

#include "moc_reportviolationcontroller.cpp"
