#pragma once

#include "cyclopedia/ui/houses/housesmodel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

namespace norva::cyclopedia
{

// The houses list that QML binds to: the houses model filtered by town (or the character's own
// houses, bids and offered transfers), house type and state, and sorted by name, size, rent,
// highest bid or auction end. Every sort falls back to the name, compared with digit runs by
// value and without regard to case. The setters skip unchanged values.
class THousesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int houseIdEnumValue READ getHouseIdEnumValue CONSTANT)

public:
    explicit THousesSortProxyModel(QObject* pParent = nullptr);
    ~THousesSortProxyModel() override;

    THousesModel& getModel() { return m_Model; }
    const THousesModel& getModel() const { return m_Model; }

    const QString& getTownFilter() const { return m_TownFilter; }
    int getStateFilter() const { return m_StateFilter; }
    int getHouseTypeFilter() const { return m_HouseTypeFilter; }
    int getSortOrder() const { return m_SortOrder; }

    void setTownFilter(const QString& TownFilter);
    void setStateFilter(int StateFilter);
    void setHouseTypeFilter(int HouseTypeFilter);
    void setSortOrder(int SortOrder);

    // Filters that change without a signal; the caller invalidates.
    void resetTownTypeAndSort();
    // Re-applies the filters and the sort order, for instance after the records changed.
    void refilterAndResort();

    int getHouseIdEnumValue() const { return THousesModel::HouseIdRole; }

signals:
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    THousesModel m_Model;
    QCollator m_Collator;
    QString m_TownFilter;
    int m_StateFilter = 5;
    int m_HouseTypeFilter = 0;
    int m_SortOrder = 0;
};

} // namespace norva::cyclopedia
