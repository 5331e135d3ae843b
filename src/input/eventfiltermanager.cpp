#include "input/eventfiltermanager.h"

#include "input/discardallkeyboardinputandsignalescapepressedeventfilter.h"
#include "input/discardunhandledmousebuttonseventfilter.h"
#include "input/ikeyboardshortcutfilterowner.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/recordkeyboardshortcuthandler.h"

#include <QCoreApplication>

namespace norva::input
{

TEventFilterManager::TEventFilterManager(
    const std::shared_ptr<IKeyboardShortcutFilterOwner>& KeyboardShortcutHandler,
    const std::shared_ptr<TKeyEventHandler>& KeyEventHandler,
    const std::shared_ptr<TRecordKeyboardShortcutHandler>& RecordKeyboardShortcutHandler)
    : m_pKeyboardShortcutHandler(KeyboardShortcutHandler)
    , m_pKeyEventHandler(KeyEventHandler)
    , m_pRecordKeyboardShortcutHandler(RecordKeyboardShortcutHandler)
    , m_pEscapeFilter(new TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter(this))
    , m_pMouseButtonFilter(new TDiscardUnhandledMouseButtonsEventFilter(this))
{
    if (m_pRecordKeyboardShortcutHandler)
    {
        connect(m_pRecordKeyboardShortcutHandler.get(), &TRecordKeyboardShortcutHandler::shortcutPressed, this,
                &TEventFilterManager::keyboardShortcutRecorded);
    }
}

TEventFilterManager::~TEventFilterManager()
{
    // The shared filters may outlive the manager; none of them may stay installed without it.
    removeFilter(m_pKeyboardShortcutHandler ? m_pKeyboardShortcutHandler->getEventFilter() : nullptr,
                 m_KeyboardShortcutFilterInstalled);
    removeFilter(m_pKeyEventHandler.get(), m_KeyEventHandlerInstalled);
    removeFilter(m_pRecordKeyboardShortcutHandler.get(), m_ShortcutRecorderInstalled);
    removeFilter(m_pEscapeFilter, m_EscapeFilterInstalled);
    removeFilter(m_pMouseButtonFilter, m_MouseButtonFilterInstalled);
    delete m_pEscapeFilter;
    delete m_pMouseButtonFilter;
}

void TEventFilterManager::setKeyboardShortcutsEnabled(bool Enabled)
{
    m_KeyboardShortcutsEnabled = Enabled;
    updateEventFilters();
}

void TEventFilterManager::setKeyEventHandlingEnabled(bool Enabled)
{
    m_KeyEventHandlingEnabled = Enabled;
    updateEventFilters();
}

void TEventFilterManager::setShortcutRecordingActive(bool Active)
{
    m_ShortcutRecordingActive = Active;
    updateEventFilters();
}

void TEventFilterManager::setDialogHasFocus(bool HasFocus)
{
    m_DialogHasFocus = HasFocus;
    updateEventFilters();
}

void TEventFilterManager::setContextMenuOpen(bool Open)
{
    m_ContextMenuOpen = Open;
    updateEventFilters();
}

void TEventFilterManager::setTutorialOverlayActive(bool Active)
{
    m_TutorialOverlayActive = Active;
    updateEventFilters();
}

void TEventFilterManager::setGameWindowActive(bool Active)
{
    m_GameWindowActive = Active;
    updateEventFilters();
}

void TEventFilterManager::updateEventFilters()
{
    const bool keyboardCovered = m_ContextMenuOpen || m_TutorialOverlayActive;

    if (m_pKeyboardShortcutHandler)
    {
        setFilterInstalled(m_pKeyboardShortcutHandler->getEventFilter(), m_KeyboardShortcutFilterInstalled,
                           m_KeyboardShortcutsEnabled && !keyboardCovered && !m_ShortcutRecordingActive);
        m_pKeyboardShortcutHandler->setDialogHasFocus(m_DialogHasFocus);
    }

    if (m_pKeyEventHandler)
    {
        const bool wasInstalled = m_KeyEventHandlerInstalled;
        setFilterInstalled(m_pKeyEventHandler.get(), m_KeyEventHandlerInstalled,
                           m_KeyEventHandlingEnabled && !m_DialogHasFocus && !keyboardCovered &&
                               !m_ShortcutRecordingActive);
        // Releases are no longer seen: nothing may stay recorded as held.
        if (wasInstalled && !m_KeyEventHandlerInstalled && m_pKeyEventHandler->getKeyboardStatusStorage())
        {
            m_pKeyEventHandler->getKeyboardStatusStorage()->releaseKeys(false);
        }
    }

    if (m_pRecordKeyboardShortcutHandler)
    {
        setFilterInstalled(m_pRecordKeyboardShortcutHandler.get(), m_ShortcutRecorderInstalled,
                           m_ShortcutRecordingActive && !keyboardCovered);
    }

    setFilterInstalled(m_pEscapeFilter, m_EscapeFilterInstalled, keyboardCovered && !m_ShortcutRecordingActive);
    setFilterInstalled(m_pMouseButtonFilter, m_MouseButtonFilterInstalled, m_GameWindowActive);
}

void TEventFilterManager::installFilter(QObject* pFilter, bool& Installed)
{
    if (Installed || !pFilter)
    {
        return;
    }
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->installEventFilter(pFilter);
    }
    Installed = true;
}

void TEventFilterManager::removeFilter(QObject* pFilter, bool& Installed)
{
    if (!Installed || !pFilter)
    {
        return;
    }
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->removeEventFilter(pFilter);
    }
    Installed = false;
}

void TEventFilterManager::setFilterInstalled(QObject* pFilter, bool& Installed, bool Wanted)
{
    if (Wanted)
    {
        installFilter(pFilter, Installed);
    }
    else
    {
        removeFilter(pFilter, Installed);
    }
}

} // namespace norva::input

#include "moc_eventfiltermanager.cpp"
