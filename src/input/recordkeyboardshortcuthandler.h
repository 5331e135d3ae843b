#pragma once

#include <QKeySequence>
#include <QObject>

namespace norva::input
{

// While the player assigns a hotkey: turns every key press into the key sequence it stands for
// and swallows it. A press of a modifier alone records the modifiers alone.
class TRecordKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    TRecordKeyboardShortcutHandler() = default;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void shortcutPressed(QKeySequence KeySequence);
};

} // namespace norva::input
