#include "gamewindow/bugreportdialogcontroller.h"

#include "creatures/creature.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "reporting/bugreportprotocolmessagehandler.h"

#include <QColor>

#include <QUrl>

#include <algorithm>

namespace norva::gamewindow
{

TBugReportDialogController::TBugReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                       QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TBugReportDialogController::~TBugReportDialogController() = default;

void TBugReportDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/BugReportDialog.qml")));
}

void TBugReportDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    resetReport();
}

void TBugReportDialogController::resetReport()
{
    m_Classification = ClassificationOther;
    m_ReportedCoordinate = worldmap::TWorldMapCoordinate(0, 0, 0);
    m_ReportedSpeakerName.clear();
    m_ReportedText.clear();
}

void TBugReportDialogController::requestClose()
{
    close();
}

void TBugReportDialogController::closeDialog()
{
    close();
}

void TBugReportDialogController::showReportOtherDialog()
{
    close();
    createQml();
    show();
}

void TBugReportDialogController::showReportMapBugDialog(worldmap::TWorldMapCoordinate ReportedCoordinate)
{
    close();
    m_Classification = ClassificationMap;
    m_ReportedCoordinate = ReportedCoordinate;
    createQml();
    show();
}

void TBugReportDialogController::showReportTypoDialog(QString SpeakerName, QString Text)
{
    close();
    m_Classification = ClassificationTypo;
    m_ReportedSpeakerName = std::move(SpeakerName);
    m_ReportedText = std::move(Text);
    createQml();
    show();
}

void TBugReportDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    close();
    QObject::disconnect(m_PermissionConnection);
    m_pGameSession = std::move(pGameSession);
    m_CanReportBugs = false;
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
    {
        m_PermissionConnection = connect(pHandler.get(), &game::TGameProtocolMessageHandler::canReportBugsSettingReceived,
                                         this, &TBugReportDialogController::onCanReportBugsSettingReceived);
    }
}

void TBugReportDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    const int32_t Type = pGameAction->getType();
    if (Type != input::GameActionType::Bugreport && Type != input::GameActionType::ReportMapBug &&
        Type != input::GameActionType::ReportTypo)
    {
        return;
    }
    if (!m_CanReportBugs)
    {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(qtTrId("bugreport_not_authorised"),
                                                                                 QColor(240, 240, 240)));
        return;
    }
    if (Type == input::GameActionType::ReportMapBug)
    {
        if (const auto* pMapBug = dynamic_cast<const input::TGameActionReportMapBug*>(pGameAction.get()))
        {
            showReportMapBugDialog(pMapBug->getCoordinate());
        }
    }
    else if (Type == input::GameActionType::ReportTypo)
    {
        if (const auto* pTypo = dynamic_cast<const input::TGameActionReportTypo*>(pGameAction.get()))
        {
            showReportTypoDialog(pTypo->getSpeakerName(), pTypo->getText());
        }
    }
    else
    {
        showReportOtherDialog();
    }
}

void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, QString Comment)
{
    const std::shared_ptr<reporting::TBugReportProtocolMessageHandler> pHandler =
        m_pGameSession ? m_pGameSession->getBugReportProtocolMessageHandler() : nullptr;
    if (pHandler)
    {
        const int32_t Classification = ClassificationIndex >= 0 && ClassificationIndex < int(ClassificationList.size())
                                           ? ClassificationList[static_cast<std::size_t>(ClassificationIndex)]
                                           : ClassificationOther;
        switch (Classification)
        {
        case ClassificationMap: {
            worldmap::TWorldMapCoordinate Position = m_ReportedCoordinate;
            if (Position.getX() == 0 && Position.getY() == 0 && Position.getZ() == 0)
            {
                if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
                {
                    Position = pPlayer->getPosition();
                }
            }
            pHandler->sendMapBugReport(Comment, Position);
            break;
        }
        case ClassificationTypo:
            pHandler->sendTypoReport(Comment, m_ReportedSpeakerName, m_ReportedText);
            break;
        case ClassificationTechnical:
            pHandler->sendTechnicalBugReport(Comment);
            break;
        default:
            pHandler->sendOtherBugReport(Comment);
            break;
        }
    }
    close();
}

void TBugReportDialogController::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    m_CanReportBugs = CanReportBugs;
}

int TBugReportDialogController::getPreselectedClassificationIndex() const
{
    const auto Found = std::find(ClassificationList.begin(), ClassificationList.end(), m_Classification);
    return Found == ClassificationList.end() ? -1 : static_cast<int>(Found - ClassificationList.begin());
}

QString TBugReportDialogController::classificationName(int32_t Classification)
{
    switch (Classification)
    {
    case ClassificationMap:
        return qtTrId("bugreport_type_map");
    case ClassificationTypo:
        return qtTrId("bugreport_type_typo");
    case ClassificationTechnical:
        return qtTrId("bugreport_type_technical");
    case ClassificationOther:
        return qtTrId("bugreport_type_other");
    default:
        return qtTrId("dummy_unknown");
    }
}

QStringList TBugReportDialogController::getClassifications() const
{
    QStringList Names;
    for (const int32_t Classification : ClassificationList)
    {
        Names.append(classificationName(Classification));
    }
    return Names;
}

} // namespace norva::gamewindow

#include "moc_bugreportdialogcontroller.cpp"
