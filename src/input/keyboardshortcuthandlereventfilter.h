#pragma once

#include <QKeySequence>
#include <QObject>

#include <set>

namespace norva::input
{

class TKeyboardShortcutHandler;

// The application-wide filter of the hotkeys: a key press whose combination is bound in the
// active preset goes to the keyboard shortcut handler, which decides whether it is consumed.
// Every other event passes after one look-up in a small set. Installed and removed by the
// event-filter manager.
class TKeyboardShortcutHandlerEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* pHandler);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    void insertKeySequence(const QKeySequence& KeySequence);
    void clearKeySequences();
    const std::set<QKeySequence>& getKeySequences() const { return m_KeySequences; }

signals:
    // Declared for listeners; the filter calls the handler directly and does not emit it.
    void shortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat);

private:
    TKeyboardShortcutHandler* m_pHandler;
    std::set<QKeySequence> m_KeySequences;
};

} // namespace norva::input
