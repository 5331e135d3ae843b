#include "config/battlelistwidgetoptions.h"

namespace norva::config
{
namespace
{
constexpr qint32 ByAgeAscending = 0;
}

TBattleListWidgetOptions::TBattleListWidgetOptions()
    : sortOrder{ByAgeAscending}
{
}

void TBattleListWidgetOptions::setSortOrder(qint32 Order)
{
    sortOrder = {Order, ByAgeAscending};
}

bool TBattleListWidgetOptions::operator==(const TBattleListWidgetOptions& Other) const
{
    return contentHeight == Other.contentHeight && contentMaximized == Other.contentMaximized &&
           showFilters == Other.showFilters && isPartyView == Other.isPartyView && isPrimary == Other.isPrimary &&
           name == Other.name && sortOrder == Other.sortOrder && filters == Other.filters;
}

} // namespace norva::config
