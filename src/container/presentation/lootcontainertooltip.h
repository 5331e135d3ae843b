#pragma once

#include <QString>

#include <set>

namespace norva::container
{

// The tooltip of a loot container: empty without categories, otherwise a caption followed by
// the categories' names, sorted and one per line.
QString createLootContainerTooltip(const std::set<int>& Categories);

} // namespace norva::container
