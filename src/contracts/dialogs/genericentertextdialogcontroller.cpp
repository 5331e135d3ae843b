#include "contracts/dialogs/genericentertextdialogcontroller.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::contracts
{

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QString Caption, QString Description,
                                                                     uint32_t MaxInputLength, QQmlEngine* pQmlEngine,
                                                                     QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Caption(std::move(Caption))
    , m_Description(std::move(Description))
    , m_MaxInputLength(MaxInputLength)
{
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TGenericEnterTextDialogController(QString(), QString(), 0, pQmlEngine, pParentItem, nullptr)
{
}

TGenericEnterTextDialogController::~TGenericEnterTextDialogController() = default;

void TGenericEnterTextDialogController::createQml()
{
    if (getDialogItem() != nullptr)
    {
        return;
    }
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml")));
    QQuickItem* pItem = getDialogItem();
    pItem->setProperty("caption", m_Caption);
    pItem->setProperty("description", m_Description);
    pItem->setProperty("maxInputLength", QVariant::fromValue<uint>(m_MaxInputLength));
    pItem->setProperty("enteredText", m_EnteredText);
    pItem->setProperty("intOnly", m_IntOnly);
}

void TGenericEnterTextDialogController::showDialog(QString EnteredText)
{
    m_EnteredText = std::move(EnteredText);
    createQml();
    show();
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TGenericEnterTextDialogController::onOkClicked(QString EnteredText)
{
    close();
    if (!EnteredText.isEmpty() || m_AcceptEmptyText)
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

void TGenericEnterTextDialogController::onControllerFinished()
{
    destroyQml();
}

} // namespace norva::contracts

#include "moc_genericentertextdialogcontroller.cpp"
