#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/dialogs/messagedialogbutton.h"

#include <QKeySequence>
#include <QString>
#include <QVariant>

#include <vector>

namespace norva::contracts
{

// The one controller behind every message box: a caption, a message and a row of buttons, and
// which button the player chose. Owners set the three flags before showing.
class TMessageDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TMessageDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TMessageDialogController() override;

    void showDialog(const QString& Caption, const QString& Message, const std::vector<TMessageDialogButton>& Buttons);
    // Replaces the shown buttons with copies of the given ones; without a QML item none is kept.
    void setButtons(const std::vector<TMessageDialogButton>& Buttons);
    void createQml() override;

    bool isCloseOnButtonClick() const { return m_CloseOnButtonClick; }
    void setCloseOnButtonClick(bool Close) { m_CloseOnButtonClick = Close; }
    bool isTextCentered() const { return m_TextCentered; }
    void setTextCentered(bool Centered) { m_TextCentered = Centered; }
    bool isUsingStyledText() const { return m_UseStyledText; }
    void setUseStyledText(bool Styled) { m_UseStyledText = Styled; }

    const std::vector<TMessageDialogButton*>& getButtons() const { return m_Buttons; }

    Q_INVOKABLE void onDialogButtonClicked(QVariant Identifier);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);

signals:
    void buttonClicked(EMessageDialogButtonIdentifier ButtonIdentifier);
    void acceptClicked();
    void discardClicked();

private:
    void deleteButtons();
    void pressButtonsWithShortcut(const QKeySequence& Sequence);

    std::vector<TMessageDialogButton*> m_Buttons;
    bool m_CloseOnButtonClick = false;
    bool m_TextCentered = false;
    bool m_UseStyledText = false;
};

} // namespace norva::contracts
