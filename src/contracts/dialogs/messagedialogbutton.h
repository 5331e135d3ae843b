#pragma once

#include "contracts/dialogs/messagedialogbuttonidentifier.h"

#include <QKeySequence>
#include <QList>
#include <QString>

namespace norva::contracts
{

// One button of a message dialog: what it means, its translated label and the keys that press
// it. Buttons travel by value; the dialog's button list model shows them to QML.
class TMessageDialogButton
{
public:
    // Key flags: bit 0 adds Return and Enter, bit 1 adds Esc.
    static constexpr int ReturnAndEnterKeys = 1;
    static constexpr int EscapeKey = 2;

    TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label, int KeyFlags);
    // A button pressed by one key of its own besides the flags' keys.
    TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label, int KeyFlags,
                         const QKeySequence& Shortcut);

    EMessageDialogButtonIdentifier getIdentifier() const { return m_Identifier; }
    const QString& getLabel() const { return m_Label; }
    const QList<QKeySequence>& getShortcuts() const { return m_Shortcuts; }

private:
    EMessageDialogButtonIdentifier m_Identifier;
    QString m_Label;
    QList<QKeySequence> m_Shortcuts;
};

} // namespace norva::contracts
