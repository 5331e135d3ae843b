#pragma once

#include "shared/qtconnectionmanager.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <memory>
#include <vector>

namespace norva::appearances
{
class TObjectAppearanceInstance;
}
namespace norva::config
{
class TClientOptions;
}

namespace norva::contracts
{

class IItemPriceStorage;
class IObjectCountStorage;

// The QML model of a row of object instances, such as the slots of a container window or the
// results of a depot search: one row per instance, padded with empty rows up to a minimum so that
// a grid of slots keeps its size.
class TAppearanceInstanceListModel
    : public ::shared::TSimpleVectorAbstractListModel<std::shared_ptr<appearances::TObjectAppearanceInstance>>
{
    Q_OBJECT

public:
    using TInstances = std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>;

    enum ERole
    {
        TypeIDRole = Qt::UserRole + 1,
        CumulativeCountRole,
        TypeCountRole,
        CountStringRole,
        LiquidTypeRole,
        HookDirectionRole,
        LootValueImageSourceUnderItemRole,
        LootValueImageSourceOverItemRole,
        LootContainerTooltipRole,
        UpgradeTierRole,
    };

    // CompactCount picks the short count text ("12k") over the multi-length one.
    TAppearanceInstanceListModel(std::shared_ptr<config::TClientOptions> pClientOptions, int MinimumRowCount,
                                 bool CompactCount, QObject* pParent = nullptr);
    ~TAppearanceInstanceListModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows that keep their instance pointer stay; the rest are inserted, removed or changed.
    void setValues(TInstances Instances) override;
    void setInstances(const TInstances& Instances) { setValues(Instances); }
    void setMinimumRowCount(int MinimumRowCount);
    int getMinimumRowCount() const { return m_MinimumRowCount; }
    // Either storage may be null. Refreshes the roles that depend on them at once.
    void setStorages(std::shared_ptr<IItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<IObjectCountStorage> pObjectCountStorage);
    void resetStorages();

public slots:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();

private:
    ::shared::TQtConnectionManager m_OptionsConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    int m_MinimumRowCount;
    bool m_CompactCount;
    // Set while setMinimumRowCount has removed every row and not yet inserted them again.
    bool m_RowsHidden = false;
    std::shared_ptr<IItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<IObjectCountStorage> m_pObjectCountStorage;
};

} // namespace norva::contracts
