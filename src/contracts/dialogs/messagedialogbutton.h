#pragma once

#include "contracts/dialogs/messagedialogbuttonidentifier.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

namespace norva::contracts
{

// One button of a message dialog: what it means, its translated label and the keys that press
// it. Buttons travel by value; a copy is a new QObject under the same parent.
class TMessageDialogButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ getLabel CONSTANT)
    Q_PROPERTY(EMessageDialogButtonIdentifier identifier READ getIdentifier CONSTANT)

public:
    // Key flags: bit 0 adds Return and Enter, bit 1 adds Esc.
    static constexpr int ReturnAndEnterKeys = 1;
    static constexpr int EscapeKey = 2;

    TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label, int KeyFlags);
    // A button pressed by one key of its own besides the flags' keys.
    TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label, int KeyFlags,
                         const QKeySequence& Shortcut);
    TMessageDialogButton(const TMessageDialogButton& Other);
    TMessageDialogButton& operator=(const TMessageDialogButton& Other);
    ~TMessageDialogButton() override = default;

    EMessageDialogButtonIdentifier getIdentifier() const { return m_Identifier; }
    const QString& getLabel() const { return m_Label; }
    const QList<QKeySequence>& getShortcuts() const { return m_Shortcuts; }

private:
    EMessageDialogButtonIdentifier m_Identifier;
    QString m_Label;
    QList<QKeySequence> m_Shortcuts;
};

} // namespace norva::contracts
