#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

namespace norva::config
{

// Which widgets are open in which sidebar, in display order.
struct TSidebarWidgetsManagerOptions
{
    // A widget type (the widget type numbers of the sidebar value names) and its instance: the
    // battle-list id or the container id for widgets that can be open more than once, else 0.
    using TWidgetEntry = std::pair<qint32, qint32>;
    using TSidebarWidgets = std::vector<TWidgetEntry>;

    TSidebarWidgetsManagerOptions();

    // Adds an empty first sidebar when there is none, then appends the widget to it.
    void addWidgetToFirstSidebar(qint32 Type, qint32 Instance);

    bool operator==(const TSidebarWidgetsManagerOptions& Other) const
    {
        return openWidgetsOrderPerSidebar == Other.openWidgetsOrderPerSidebar &&
               leftSidebarCount == Other.leftSidebarCount;
    }
    bool operator!=(const TSidebarWidgetsManagerOptions& Other) const { return !(*this == Other); }

    std::vector<TSidebarWidgets> openWidgetsOrderPerSidebar;
    // 0 to 253.
    quint8 leftSidebarCount = 0;
};

} // namespace norva::config
