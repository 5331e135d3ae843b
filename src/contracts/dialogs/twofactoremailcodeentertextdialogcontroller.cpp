#include "contracts/dialogs/twofactoremailcodeentertextdialogcontroller.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::contracts
{

TTwoFactorEMailCodeEnterTextDialogController::TTwoFactorEMailCodeEnterTextDialogController(
    QString Caption, QString Description, QString ButtonDescription, int32_t MaxInputLength, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Caption(std::move(Caption))
    , m_Description(std::move(Description))
    , m_ButtonDescription(std::move(ButtonDescription))
    , m_MaxInputLength(MaxInputLength)
{
}

TTwoFactorEMailCodeEnterTextDialogController::~TTwoFactorEMailCodeEnterTextDialogController() = default;

void TTwoFactorEMailCodeEnterTextDialogController::createQml()
{
    if (getDialogItem() != nullptr)
    {
        return;
    }
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/TwoFactorEMailTextEnterDialog.qml")));
    QQuickItem* pItem = getDialogItem();
    pItem->setProperty("caption", m_Caption);
    pItem->setProperty("description", m_Description);
    pItem->setProperty("buttonDescription", m_ButtonDescription);
    pItem->setProperty("maxInputLength", QVariant::fromValue<uint>(static_cast<uint>(m_MaxInputLength)));
    pItem->setProperty("enteredText", m_EnteredText);
    pItem->setProperty("intOnly", m_IntOnly);
    pItem->setProperty("buttonVisible", m_ButtonVisible);
    pItem->setProperty("additionalInfo", m_AdditionalInfo);
    pItem->setProperty("additionalInfoTextVisible", m_AdditionalInfoVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::showDialog(QString EnteredText)
{
    m_EnteredText = std::move(EnteredText);
    createQml();
    show();
}

void TTwoFactorEMailCodeEnterTextDialogController::setButtonVisible(bool Visible)
{
    m_ButtonVisible = Visible;
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty("buttonVisible", Visible);
    }
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfo(const QString& Text, bool Visible)
{
    m_AdditionalInfo = Text;
    m_AdditionalInfoVisible = Visible;
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty("additionalInfo", Text);
        pItem->setProperty("additionalInfoTextVisible", Visible);
    }
}

void TTwoFactorEMailCodeEnterTextDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TTwoFactorEMailCodeEnterTextDialogController::onOkClicked(QString EnteredText)
{
    close();
    if (!EnteredText.isEmpty())
    {
        m_EnteredText = EnteredText;
        emit textEntered(EnteredText);
    }
    else
    {
        m_EnteredText.clear();
        emit abort();
    }
}

void TTwoFactorEMailCodeEnterTextDialogController::onButtonClicked()
{
    emit buttonClicked();
}

void TTwoFactorEMailCodeEnterTextDialogController::onControllerFinished()
{
    destroyQml();
}

} // namespace norva::contracts

#include "moc_twofactoremailcodeentertextdialogcontroller.cpp"
