#include "contracts/dialogs/messagedialogcontroller.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::contracts
{

TMessageDialogController::TMessageDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pButtonModel(new TMessageDialogButtonListModel(this))
{
}

TMessageDialogController::~TMessageDialogController() = default;

void TMessageDialogController::showDialog(const QString& Caption, const QString& Message,
                                          const std::vector<TMessageDialogButton>& Buttons)
{
    createQml();
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty("textCentered", m_TextCentered);
        pItem->setProperty("useStyledText", m_UseStyledText);
        pItem->setProperty("caption", Caption);
        pItem->setProperty("message", Message);
    }
    setButtons(Buttons);
    show();
}

void TMessageDialogController::setButtons(const std::vector<TMessageDialogButton>& Buttons)
{
    m_pButtonModel->setValues(getDialogItem() != nullptr ? Buttons : std::vector<TMessageDialogButton>());
}

void TMessageDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qmlcomponents/NorvaMessageDialog.qml")));
}

void TMessageDialogController::onDialogButtonClicked(QVariant Identifier)
{
    const int Value = Identifier.toInt();
    emit buttonClicked(static_cast<EMessageDialogButtonIdentifier>(Value));
    if (Value == EMessageDialogButtonIdentifier::Ok || Value == EMessageDialogButtonIdentifier::Yes)
    {
        emit acceptClicked();
    }
    else if (Value == EMessageDialogButtonIdentifier::Cancel || Value == EMessageDialogButtonIdentifier::No)
    {
        emit discardClicked();
    }
    if (m_CloseOnButtonClick)
    {
        close();
    }
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    pressButtonsWithShortcut(QKeySequence(QStringLiteral("Return")));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    pressButtonsWithShortcut(QKeySequence(QStringLiteral("Esc")));
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    // Key and modifiers make a two-key sequence, so only a plain key press can equal a shortcut.
    pressButtonsWithShortcut(QKeySequence(Key, Modifiers));
}

void TMessageDialogController::pressButtonsWithShortcut(const QKeySequence& Sequence)
{
    // A reaction to a press may replace the buttons, so the list is read afresh for every button
    // and the walk never touches a freed button.
    for (std::size_t ButtonIndex = 0; ButtonIndex < getButtons().size(); ++ButtonIndex)
    {
        const QList<QKeySequence> Shortcuts = getButtons()[ButtonIndex].getShortcuts();
        const EMessageDialogButtonIdentifier Identifier = getButtons()[ButtonIndex].getIdentifier();
        for (const QKeySequence& Shortcut : Shortcuts)
        {
            if (Shortcut == Sequence)
            {
                onDialogButtonClicked(static_cast<int>(Identifier));
            }
        }
    }
}

} // namespace norva::contracts

#include "moc_messagedialogcontroller.cpp"
