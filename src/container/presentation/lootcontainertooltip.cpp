#include "container/presentation/lootcontainertooltip.h"

#include "gamewindow/formatting/amountformatters.h"

namespace norva::container
{

QString createLootContainerTooltip(const std::set<int>& Categories)
{
    return gamewindow::lootCategoriesTooltip(Categories);
}

} // namespace norva::container
