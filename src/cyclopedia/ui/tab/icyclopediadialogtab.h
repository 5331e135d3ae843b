#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "cyclopedia/ui/tab/cyclopediadialogcontext.h"
#include "input/actions/igameaction.h"

#include <memory>

namespace norva::cyclopedia
{

// A tab of the cyclopedia dialog: a dialog tab page that can capture what it shows, so that the
// dialog can come back to it, and return to such a state.
//
// The dialog forwards each tab's publishGameAction into the client; a tab emits this signal and
// does not declare one of its own.
class ICyclopediaDialogTab : public norva::contracts::IDialogTabPage
{
    Q_OBJECT

public:
    explicit ICyclopediaDialogTab(QObject* pParent = nullptr);
    ~ICyclopediaDialogTab() override;

    virtual TCyclopediaDialogContext captureContext() const = 0;

public slots:
    // Throws std::invalid_argument "Invalid cyclopedia context type." for a context of another tab.
    virtual void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) = 0;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
};

} // namespace norva::cyclopedia
