#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <set>

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::gamewindow
{

// The small modal dialog in which the player presses the keys for a hotkey or an action button.
// While it is shown the application's event filters record shortcuts, so key presses reach this
// dialog instead of the game. Each recorded sequence is cleaned and shown together with whether it
// is taken already or reserved by the client; OK hands the shown sequence to the owner whatever
// those say, and the owner decides.
class TRecordKeyboardShortcutDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ getKeySequenceText NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ isKeySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(QString keySequenceOccupant READ getKeySequenceOccupant NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ isKeySequenceHardcoded NOTIFY keySequenceChanged)
    Q_PROPERTY(QString actionDescription READ getActionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ isChatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ isOnlySingleKey CONSTANT)

public:
    // Showing and closing switch the manager's recording state; without a manager nothing records.
    TRecordKeyboardShortcutDialogController(std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                                            QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TRecordKeyboardShortcutDialogController() override;

    void createQml() override;

    // The current sequence as native text, with Qt's "Backtab" read as "Tab".
    QString getKeySequenceText() const;
    QKeySequence getKeySequence() const { return m_KeySequence; }
    // The sequence the dialog was last opened with: the slot the owner replaces.
    QKeySequence getStartKeySequence() const { return m_StartKeySequence; }
    bool isKeySequenceOccupied() const;
    // What holds the current sequence, as the player reads it; empty when it is free or held
    // without a name of its own (a walking key with a rotation modifier).
    QString getKeySequenceOccupant() const;
    // The names of what holds the taken sequences, for the next showDialog: the owner sets them
    // before showing, since the sequences alone cannot name their actions.
    void setOccupants(std::map<QKeySequence, QString> Occupants) { m_Occupants = std::move(Occupants); }
    bool isKeySequenceHardcoded() const;
    QString getActionDescription() const { return m_ActionDescription; }
    bool isChatModeOn() const { return m_ChatModeOn; }
    bool isOnlySingleKey() const { return m_OnlySingleKey; }

    Q_INVOKABLE void requestClose();

signals:
    void keySequenceChanged(QKeySequence NewKeySequence);
    void keySequenceSelected(QKeySequence NewKeySequence);

public slots:
    // Remembers what the dialog shows, creates and shows it and switches the event filters to
    // recording. Emits no change signal: the new QML reads the properties.
    void showDialog(bool ChatModeOn, bool OnlySingleKey, QKeySequence CurrentKeySequence, QString ActionDescription,
                    std::set<QKeySequence> OccupiedKeys);
    // A recorded sequence: with onlySingleKey only its last key without Shift, Ctrl, Alt and Meta;
    // modifiers pressed alone give an empty sequence.
    void onKeySequenceEntered(QKeySequence NewKeySequence);
    void onOkButtonClicked();
    void onClearButtonClicked();
    void onCancelButtonClicked();

private:
    void stopRecordingAndClose();

    QList<QKeySequence> m_ReservedKeys;
    QList<QKeySequence> m_ModifierOnlyKeys;
    bool m_ChatModeOn = false;
    bool m_OnlySingleKey = false;
    QKeySequence m_KeySequence;
    QKeySequence m_StartKeySequence;
    QString m_ActionDescription;
    std::set<QKeySequence> m_OccupiedKeys;
    std::map<QKeySequence, QString> m_Occupants;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace norva::gamewindow
