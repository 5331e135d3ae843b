#include "config/sidebarwidgetsmanageroptions.h"

#include "config/battlelistid.h"

namespace norva::config
{
namespace
{
constexpr qint32 BattleListWidgetType = 1;
}

TSidebarWidgetsManagerOptions::TSidebarWidgetsManagerOptions()
    : openWidgetsOrderPerSidebar{{TWidgetEntry(BattleListWidgetType, PrimaryBattleListId)}}
{
}

void TSidebarWidgetsManagerOptions::addWidgetToFirstSidebar(qint32 Type, qint32 Instance)
{
    if (openWidgetsOrderPerSidebar.empty())
    {
        openWidgetsOrderPerSidebar.emplace_back();
    }
    openWidgetsOrderPerSidebar.front().emplace_back(Type, Instance);
}

} // namespace norva::config
