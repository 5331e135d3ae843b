#pragma once

#include "contracts/sidebar/sidebartypes.h"

namespace norva::contracts
{

class TSidebarWidgetControllerBase;

// The sidebar columns beside the map as a feature places its windows in them (the container
// windows): the game window's sidebar manager.
class ISidebarManager
{
public:
    virtual ~ISidebarManager() = default;

    virtual bool isValidSidebarId(TSidebarID SidebarId) const = 0;
    // Puts the widget into the column, or into the first column with room when the id is 255 or
    // names no column.
    virtual void addWidget(TSidebarID SidebarId, TSidebarWidgetControllerBase& Widget) = 0;
    virtual void addWidgetToSidebarWithFreeSpace(TSidebarWidgetControllerBase& Widget) = 0;
    // Takes the widget out of the column of that id; nothing for an id that names no column.
    virtual void removeWidget(TSidebarID SidebarId, TSidebarWidgetControllerBase& Widget) = 0;
};

} // namespace norva::contracts
