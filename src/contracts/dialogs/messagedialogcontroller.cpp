#include "contracts/dialogs/messagedialogcontroller.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace norva::contracts
{

TMessageDialogController::TMessageDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TMessageDialogController::~TMessageDialogController()
{
    deleteButtons();
}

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
    QQuickItem* pItem = getDialogItem();
    // Through an empty list first, so the QML rebuilds its row even for an equal list and no
    // delegate is left on a button that is deleted next.
    if (pItem != nullptr)
    {
        pItem->setProperty("buttons", QVariant::fromValue(QList<QObject*>()));
    }
    deleteButtons();
    if (pItem == nullptr)
    {
        return;
    }
    QList<QObject*> ButtonObjects;
    for (const TMessageDialogButton& Button : Buttons)
    {
        auto* pCopy = new TMessageDialogButton(Button);
        // The controller owns the copies; QML must never collect them.
        QQmlEngine::setObjectOwnership(pCopy, QQmlEngine::CppOwnership);
        m_Buttons.push_back(pCopy);
        ButtonObjects.append(pCopy);
    }
    pItem->setProperty("buttons", QVariant::fromValue(ButtonObjects));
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

void TMessageDialogController::deleteButtons()
{
    for (TMessageDialogButton* pButton : m_Buttons)
    {
        delete pButton;
    }
    m_Buttons.clear();
}

void TMessageDialogController::pressButtonsWithShortcut(const QKeySequence& Sequence)
{
    // A reaction to a press may replace the buttons, so the list is read afresh for every button
    // and the walk never touches a freed button.
    for (std::size_t ButtonIndex = 0; ButtonIndex < m_Buttons.size(); ++ButtonIndex)
    {
        const QList<QKeySequence> Shortcuts = m_Buttons[ButtonIndex]->getShortcuts();
        const EMessageDialogButtonIdentifier Identifier = m_Buttons[ButtonIndex]->getIdentifier();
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
