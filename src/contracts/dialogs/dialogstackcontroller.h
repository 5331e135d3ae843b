#pragma once

#include <QList>
#include <QObject>

#include <memory>

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::contracts
{

class TDialogControllerBase;

// The one stack of open dialogs: only the most recently shown dialog and its shield are visible,
// the ones below wait invisible with their state, and while any dialog is open the keyboard
// belongs to dialogs (the event-filter manager drops walking and restricts hotkeys). The dialogs
// put themselves on and take themselves off; the stack does not own them. GUI thread only.
class TDialogStackController : public QObject
{
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                                    QObject* pParent = nullptr);
    ~TDialogStackController() override;

    // The stack every dialog uses, set once by the game client; before that (and in tools that
    // have no client) it is null and dialogs show and hide without stacking.
    static std::shared_ptr<TDialogStackController> getSharedInstance();
    static void setSharedInstance(std::shared_ptr<TDialogStackController> pStack);

    // Puts the dialog on top, taking it out of any lower place first.
    void pushDialog(TDialogControllerBase* pDialog);
    void removeDialog(const TDialogControllerBase* pDialog);
    bool contains(const TDialogControllerBase* pDialog) const;
    // Oldest first; the last entry is the visible one.
    const QList<TDialogControllerBase*>& getDialogs() const { return m_Dialogs; }

    // Shows the top dialog, hides the others and hands the keyboard to dialogs while any is open.
    void updateStack();

signals:
    void dialogVisible(bool Visible);

private:
    QList<TDialogControllerBase*> m_Dialogs;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace norva::contracts
