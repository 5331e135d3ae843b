#pragma once

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"

namespace norva::contracts
{

// The sidebar panel with the buttons that open widgets and dialogs, as the features that bring
// a button of their own see it (ISidebarPanels::BUTTONS): it shows their button's controller.
class IButtonBar : public TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    using TSidebarPanelControllerBase::TSidebarPanelControllerBase;
    ~IButtonBar() override = default;

    // The social button's own controller (its light and its click), a child of the bar that the
    // social dialog's module sets once the dialog exists.
    virtual QObject* getSocialButtonController() const = 0;
    virtual void setSocialButtonController(QObject* pController) = 0;
    // The news button's own controller (its ten-minute light and its click), which the news
    // module sets once the button exists; the module hands it every game session and routes what it
    // publishes. Held weakly: the bar never outlives the game window, the button may.
    virtual QObject* getNewsButtonController() const = 0;
    virtual void setNewsButtonController(QObject* pController) = 0;
};

} // namespace norva::contracts
