#pragma once

#include "cyclopedia/ui/monsters/bestiarytrackermodel.h"

#include <QSortFilterProxyModel>

namespace norva::cyclopedia
{

// The tracked races in the order the player chose: by name, by completion or by the kills still
// needed, ascending or descending. Equal completions or remaining kills are always ordered by name
// ascending. Owns its source model.
class TBestiaryTrackerSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int SortByName = 0;
    static constexpr int SortByPercentage = 1;
    static constexpr int SortByRemainingKills = 2;
    static constexpr int Ascending = 0;
    static constexpr int Descending = 1;

    explicit TBestiaryTrackerSortProxyModel(QObject* pParent = nullptr);

    TBestiaryTrackerModel& getTrackerModel() { return m_Model; }
    int getSortCriterion() const { return m_SortCriterion; }
    int getSortDirection() const { return m_SortDirection; }
    // Each invalidates the order only when the value changes; returns whether it did.
    bool setSortCriterion(int Criterion);
    bool setSortDirection(int Direction);

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TBestiaryTrackerModel m_Model;
    int m_SortCriterion = SortByName;
    int m_SortDirection = Ascending;
};

} // namespace norva::cyclopedia
