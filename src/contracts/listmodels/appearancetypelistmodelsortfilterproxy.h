#pragma once

#include "appearances/appearancetype.h"
#include "appearances/upgradeableappearancetype.h"
#include "contracts/listmodels/appearancetypefilteroptions.h"

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class TPlayerData;
}

namespace norva::contracts
{

class IItemPriceStorage;
class IItemTrackingStorage;
class IObjectCountStorage;

class TAppearanceTypeListModel;

// The object list of an item dialog as QML shows it: the owned type list model, filtered by name,
// category, display type and the filter options for the player's level and vocation, and sorted
// by name with numbers compared by value. Nothing is listed before a filter is chosen, unless
// showAllWithoutFilter is set, and nothing at all without a player.
class TAppearanceTypeListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showLockerOnly READ getShowLockerOnly NOTIFY showLockerOnlyChanged)

public:
    // The flags go to the owned model (see TAppearanceTypeListModel).
    TAppearanceTypeListModelSortFilterProxy(bool CompactCount, bool HighlightTrackedItems, bool CountByOwnTypeId,
                                            std::shared_ptr<config::TClientOptions> pClientOptions,
                                            QObject* pParent = nullptr);
    ~TAppearanceTypeListModelSortFilterProxy() override;

    // Each type becomes an entry without tier.
    void setAppearanceTypes(const std::vector<appearances::TAppearanceType>& Types);
    // The entries as given, an upgradeable type once per tier.
    void setUpgradeableAppearanceTypes(const std::vector<appearances::TUpgradeableAppearanceType>& Entries);
    void setStorages(std::shared_ptr<game::TPlayerData> pPlayerData,
                     std::shared_ptr<IItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<IItemTrackingStorage> pItemTrackingStorage,
                     std::shared_ptr<IObjectCountStorage> pObjectCountStorage);
    void resetStorages();

    // Category -1, no name, display type 0, options cleared. The two flags keep their values.
    void resetFilters();
    void setCategoryFilter(int Category, const TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly);
    void setNameFilter(const QString& Text, const TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly);

    Q_INVOKABLE int getDisplayTypeIdOfRow(int Row) const;
    // Whether any type of the category (29 counting 16 to 21), filtered or not, has an upgrade
    // classification; the dialogs offer classification and tier choices only then.
    Q_INVOKABLE bool hasClassifiedTypesInCategory(int Category) const;

    void setDisplayTypeFilter(std::uint16_t DisplayType);
    int getCategoryFilter() const { return m_CategoryFilter; }
    const QString& getNameFilter() const { return m_NameFilter; }
    std::uint16_t getDisplayTypeFilter() const { return m_DisplayTypeFilter; }
    const TAppearanceTypeFilterOptions& getFilterOptions() const { return m_FilterOptions; }
    void setShowAllWithoutFilter(bool ShowAll);
    bool getShowLockerOnly() const { return m_ShowLockerOnly; }
    // Only a change is stored, announced and applied.
    void setShowLockerOnly(bool ShowLockerOnly);
    TAppearanceTypeListModel* getAppearanceTypeListModel() const { return m_pModel.get(); }

signals:
    void showLockerOnlyChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    std::unique_ptr<TAppearanceTypeListModel> m_pModel;
    QCollator m_Collator;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    int m_CategoryFilter = -1;
    QString m_NameFilter;
    std::uint16_t m_DisplayTypeFilter = 0;
    TAppearanceTypeFilterOptions m_FilterOptions;
    bool m_ShowAllWithoutFilter = false;
    bool m_ShowLockerOnly = false;
};

} // namespace norva::contracts
