#include "gamewindow/bugreportdialogcontroller.h"

#include "input/actions/igameaction.h"

#include <QUrl>

#include <algorithm>

namespace norva::gamewindow
{

TBugReportDialogController::TBugReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                       QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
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
    TDialogControllerBase::close();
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
