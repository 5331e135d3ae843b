#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace norva::config
{

// The options of one battle list of the sidebars.
struct TBattleListWidgetOptions
{
    TBattleListWidgetOptions();

    // The sort order list becomes [Order, byAgeAscending]: the chosen order breaks ties by age.
    void setSortOrder(qint32 Order);

    bool operator==(const TBattleListWidgetOptions& Other) const;
    bool operator!=(const TBattleListWidgetOptions& Other) const { return !(*this == Other); }

    qint32 contentHeight = 38;
    bool contentMaximized = true;
    bool showFilters = true;
    bool isPartyView = false;
    bool isPrimary = false;
    QString name;
    std::vector<qint32> sortOrder;
    // norva::gamewindow::TBattleListController::EBattleListWidgetFilterKey values.
    std::vector<qint32> filters;
};

} // namespace norva::config
