#pragma once

#include "contracts/sidebar/sidebarwidgetstorage.h"

#include <QObject>

#include <vector>

namespace norva::contracts
{

// The container windows as the widgets manager sees them. They open and close with the session's
// containers, outside the manager, yet belong to the character's sidebar layout: the manager lists
// them in the saved layout, takes them out of their columns while it restores one, and saves the
// layout when a window goes with its container.
class ISidebarContainerWindows : public QObject
{
    Q_OBJECT

public:
    ~ISidebarContainerWindows() override = default;

    // Every open window with its container id, placed in a column or not.
    virtual std::vector<ISidebarWidgetStorage::TOpenWidget> getOpenContainerWidgets() const = 0;
    // New windows stay out of the sidebars and every placed window leaves its column; the windows
    // stay open.
    virtual void disallowDisplayAndTakeContainersOutOfSidebars() = 0;
    // New windows go into the sidebars again, and every window outside a column is queued for the
    // first column with room, in ascending container id.
    virtual void allowDisplayAndEnqueueUnplacedContainers() = 0;

signals:
    // A window went because the server closed its container.
    void containerRemovedFromStorage();
};

} // namespace norva::contracts
