#pragma once

class QObject;

namespace norva::input
{

// What the event-filter manager needs of the keyboard shortcut handler: the filter object to
// install on the application, and the flag that restricts hotkeys while a dialog holds the keyboard.
class IKeyboardShortcutFilterOwner
{
public:
    virtual ~IKeyboardShortcutFilterOwner() = default;

    virtual QObject* getEventFilter() const = 0;
    virtual void setDialogHasFocus(bool DialogHasFocus) = 0;
};

} // namespace norva::input
