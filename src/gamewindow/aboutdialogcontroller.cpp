#include "gamewindow/aboutdialogcontroller.h"

#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "shared/clientid.h"
#include "shared/norvafilesystemhelper.h"

#include <QUrl>

#include <cstring>

namespace norva::gamewindow
{

namespace
{

// The year of the build, from the compiler's "Mmm dd yyyy".
int buildYear()
{
    return QString::fromLatin1(__DATE__).right(4).toInt();
}

} // namespace

TAboutDialogController::TAboutDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                               std::shared_ptr<shared::TNorvaFileSystemHelper> pFileSystemHelper,
                                               QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TAboutDialogController::~TAboutDialogController() = default;

void TAboutDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/AboutDialog.qml")));
}

void TAboutDialogController::showDialog()
{
    close();
    createQml();
    show();
}

void TAboutDialogController::requestClose()
{
    close();
}

void TAboutDialogController::requestOpenWebsite()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionType::OpenNorvaPageUrl));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    if (m_LicenceTextViewer)
    {
        m_LicenceTextViewer(qtTrId("aboutdialog_licenses"), getLicenceText());
    }
}

void TAboutDialogController::setLicenceTextViewer(TReadOnlyTextViewer Viewer)
{
    m_LicenceTextViewer = std::move(Viewer);
}

QString TAboutDialogController::getClientType() const
{
    return qtTrId("aboutdialog_clientype_regular");
}

QString TAboutDialogController::getOperatingSystemName() const
{
    return operatingSystemName(::shared::detectOperatingSystem());
}

QString TAboutDialogController::operatingSystemName(::shared::EOperatingSystemType System)
{
    switch (System)
    {
    case ::shared::EOperatingSystemType::Windows:
        return qtTrId("aboutdialog_windows");
    case ::shared::EOperatingSystemType::MacOS:
        return qtTrId("aboutdialog_macosx");
    case ::shared::EOperatingSystemType::Linux:
        return qtTrId("aboutdialog_linux");
    default:
        return QString();
    }
}

QString TAboutDialogController::getNorvaVersion()
{
    QString Version = QString::fromLatin1(ClientVersion);
    if (std::strlen(BuildNumber) > 0)
    {
        Version += QLatin1Char('.') + QString::fromLatin1(BuildNumber);
    }
    return Version;
}

QString TAboutDialogController::getCopyrightPeriod()
{
    return QStringLiteral("%1-%2").arg(FirstCopyrightYear).arg(buildYear());
}

QString TAboutDialogController::getLicenceText() const
{
    return m_pFileSystemHelper ? m_pFileSystemHelper->readThirdPartyLicences() : QString();
}

} // namespace norva::gamewindow

#include "moc_aboutdialogcontroller.cpp"
