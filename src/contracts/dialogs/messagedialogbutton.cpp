#include "contracts/dialogs/messagedialogbutton.h"

namespace norva::contracts
{

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label,
                                           int KeyFlags)
    : QObject(nullptr)
    , m_Identifier(Identifier)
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

TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton& Other)
    : QObject(Other.parent())
    , m_Identifier(Other.m_Identifier)
    , m_Label(Other.m_Label)
    , m_Shortcuts(Other.m_Shortcuts)
{
}

TMessageDialogButton& TMessageDialogButton::operator=(const TMessageDialogButton& Other)
{
    m_Identifier = Other.m_Identifier;
    m_Label = Other.m_Label;
    m_Shortcuts = Other.m_Shortcuts;
    return *this;
}

} // namespace norva::contracts

#include "moc_messagedialogbutton.cpp"
