#include "contracts/dialogs/messagedialogbutton.h"

namespace norva::contracts
{

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label,
                                           int KeyFlags)
    : m_Identifier(Identifier)
    , m_Label(Label)
{
    // Signals and QML carry the identifier under its short name.
    qRegisterMetaType<EMessageDialogButtonIdentifier>("EMessageDialogButtonIdentifier");
    if ((KeyFlags & ReturnAndEnterKeys) != 0)
    {
        m_Shortcuts.append(QKeySequence(QStringLiteral("Return")));
        m_Shortcuts.append(QKeySequence(QStringLiteral("Enter")));
    }
    if ((KeyFlags & EscapeKey) != 0)
    {
        m_Shortcuts.append(QKeySequence(QStringLiteral("Esc")));
    }
}

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label,
                                           int KeyFlags, const QKeySequence& Shortcut)
    : TMessageDialogButton(Identifier, Label, KeyFlags)
{
    m_Shortcuts.append(Shortcut);
}

} // namespace norva::contracts
