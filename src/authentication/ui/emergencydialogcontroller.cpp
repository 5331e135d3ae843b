#include "authentication/ui/emergencydialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/norvaurltools.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QJsonObject>
#include <QUrl>

namespace norva::authentication
{

TEmergencyDialogController::TEmergencyDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                       std::shared_ptr<config::TClientOptions> pClientOptions,
                                                       const QString& FileName)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
    QString Text;
    QFile File(FileName);
    if (File.open(QIODevice::ReadOnly))
    {
        Text = QString::fromUtf8(File.readAll());
    }
    QJsonParseError Error{};
    m_Document = QJsonDocument::fromJson(Text.toUtf8(), &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        m_Document = QJsonDocument();
    }
    m_MessageId = m_Document.object().value(QStringLiteral("id")).toInt(0);
}

TEmergencyDialogController::~TEmergencyDialogController() = default;

void TEmergencyDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/ImportantBalancingMessageDialog.qml")));
}

void TEmergencyDialogController::setShowAgain(bool ShowAgain)
{
    if (ShowAgain == m_ShowAgain)
    {
        return;
    }
    m_ShowAgain = ShowAgain;
    emit showAgainChanged();
}

QVariant TEmergencyDialogController::getDialogData() const
{
    return QVariant(m_Document.object());
}

void TEmergencyDialogController::onOKClicked()
{
    // Stored first, so that whoever the close reaches reads the choice; closing announces it once.
    if (!m_ShowAgain && m_pClientOptions)
    {
        m_pClientOptions->setIntOption(config::EClientOption::emergencyDialogVersion, m_MessageId);
    }
    close();
}

void TEmergencyDialogController::linkClicked(const QString& Link)
{
    const QUrl Url(Link, QUrl::TolerantMode);
    if (!norva::shared::isWebAddress(Url))
    {
        qWarning().noquote() << "Refused to open a link of the message that is neither http nor https:" << Link;
        return;
    }
    QDesktopServices::openUrl(Url);
}

} // namespace norva::authentication

#include "moc_emergencydialogcontroller.cpp"
