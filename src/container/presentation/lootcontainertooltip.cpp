#include "container/presentation/lootcontainertooltip.h"

#include "appearances/ui/objectcategories.h"

namespace norva::container
{

QString createLootContainerTooltip(const std::set<int>& Categories)
{
    return appearances::lootCategoriesTooltip(Categories);
}

} // namespace norva::container
