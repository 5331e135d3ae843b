#pragma once

#include <QKeySequence>
#include <QMetaObject>
#include <QObject>

#include <memory>

namespace norva::input
{

class IKeyboardShortcutFilterOwner;
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter;
class TDiscardUnhandledMouseButtonsEventFilter;
class TKeyEventHandler;
class TRecordKeyboardShortcutHandler;

// Decides which application-wide input filters are installed: the hotkeys, the held-key
// recording for walking, the shortcut recorder, the filter that swallows keys under a context
// menu or the tutorial overlay, and the filter that strips the middle and extra mouse buttons.
// The rest of the client sets the state flags; after each change exactly the filters that the
// flags call for are installed. No filter is installed before the first change. GUI thread only.
class TEventFilterManager : public QObject
{
    Q_OBJECT

public:
    // Any collaborator may be missing; its filter is then never installed.
    TEventFilterManager(const std::shared_ptr<IKeyboardShortcutFilterOwner>& KeyboardShortcutHandler,
                        const std::shared_ptr<TKeyEventHandler>& KeyEventHandler,
                        const std::shared_ptr<TRecordKeyboardShortcutHandler>& RecordKeyboardShortcutHandler);
    ~TEventFilterManager() override;

    void setKeyboardShortcutsEnabled(bool Enabled);
    void setKeyEventHandlingEnabled(bool Enabled);
    void setShortcutRecordingActive(bool Active);
    // Whoever changes this flag emits requestDialogFocus (after true) or releaseDialogFocus
    // (after false) on the manager.
    void setDialogHasFocus(bool HasFocus);
    void setContextMenuOpen(bool Open);
    void setTutorialOverlayActive(bool Active);
    void setGameWindowActive(bool Active);

    void updateEventFilters();

    bool isKeyboardShortcutsEnabled() const { return m_KeyboardShortcutsEnabled; }
    bool isKeyEventHandlingEnabled() const { return m_KeyEventHandlingEnabled; }
    bool isShortcutRecordingActive() const { return m_ShortcutRecordingActive; }
    bool hasDialogFocus() const { return m_DialogHasFocus; }
    bool isContextMenuOpen() const { return m_ContextMenuOpen; }
    bool isTutorialOverlayActive() const { return m_TutorialOverlayActive; }
    bool isGameWindowActive() const { return m_GameWindowActive; }

    bool isKeyboardShortcutFilterInstalled() const { return m_KeyboardShortcutFilterInstalled; }
    bool isKeyEventHandlerInstalled() const { return m_KeyEventHandlerInstalled; }
    bool isShortcutRecorderInstalled() const { return m_ShortcutRecorderInstalled; }
    bool isEscapeFilterInstalled() const { return m_EscapeFilterInstalled; }
    bool isMouseButtonFilterInstalled() const { return m_MouseButtonFilterInstalled; }

    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* getEscapeFilter() const { return m_pEscapeFilter; }
    // The context-menu controller keeps its escape connection here while a menu is open.
    QMetaObject::Connection& getContextMenuEscapeConnection() { return m_ContextMenuEscapeConnection; }

signals:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    void installFilter(QObject* pFilter, bool& Installed);
    void removeFilter(QObject* pFilter, bool& Installed);
    void setFilterInstalled(QObject* pFilter, bool& Installed, bool Wanted);

    bool m_KeyboardShortcutsEnabled = false;
    bool m_KeyEventHandlingEnabled = false;
    bool m_ShortcutRecordingActive = false;
    bool m_DialogHasFocus = false;
    bool m_ContextMenuOpen = false;
    bool m_TutorialOverlayActive = false;
    bool m_GameWindowActive = false;

    QMetaObject::Connection m_ContextMenuEscapeConnection;

    std::shared_ptr<IKeyboardShortcutFilterOwner> m_pKeyboardShortcutHandler;
    bool m_KeyboardShortcutFilterInstalled = false;
    std::shared_ptr<TKeyEventHandler> m_pKeyEventHandler;
    bool m_KeyEventHandlerInstalled = false;
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    bool m_ShortcutRecorderInstalled = false;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* m_pEscapeFilter = nullptr;
    bool m_EscapeFilterInstalled = false;
    TDiscardUnhandledMouseButtonsEventFilter* m_pMouseButtonFilter = nullptr;
    bool m_MouseButtonFilterInstalled = false;
};

} // namespace norva::input
