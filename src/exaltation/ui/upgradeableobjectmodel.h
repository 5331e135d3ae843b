#pragma once

#include <QSortFilterProxyModel>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace norva::appearances
namespace norva::config
{
class TClientOptions;
}
namespace norva::container
{
class TObjectCountStorage;
}
namespace norva::cyclopedia
{
class TItemPriceStorage;
}

namespace norva::contracts
{
class TAppearanceInstanceListModel;
}

namespace norva::exaltation
{

// The objects of a forge page's grid: the owned instance list model, sorted with the highest tier
// first, then the highest upgrade classification, then the lowest type id, and without the rows
// of the excluded types.
class TUpgradeableObjectModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using TInstances = std::vector<std::shared_ptr<norva::appearances::TObjectAppearanceInstance>>;

    explicit TUpgradeableObjectModel(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                     QObject* pParent = nullptr);
    ~TUpgradeableObjectModel() override;

    void attachStorages(std::shared_ptr<norva::cyclopedia::TItemPriceStorage> pItemPriceStorage,
                        std::shared_ptr<norva::container::TObjectCountStorage> pObjectCountStorage,
                        std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearances);
    void detachStorages();
    void setInstances(const TInstances& Instances);
    void setExcludedTypeIds(std::set<std::uint16_t> TypeIds);

    // The upgrade classification of an object type; 0 while detached or when the type has none.
    std::uint8_t getUpgradeClassification(std::uint16_t TypeId) const;
    // A new instance of the type with the tier for the list; null while detached or when the type
    // has no upgrade classification (such objects are counted but never listed).
    std::shared_ptr<norva::appearances::TObjectAppearanceInstance> createListedInstance(std::uint16_t TypeId,
                                                                                        std::uint8_t Tier) const;
    contracts::TAppearanceInstanceListModel* getInstanceModel() const { return m_pSourceModel; }

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    contracts::TAppearanceInstanceListModel* m_pSourceModel;
    std::set<std::uint16_t> m_ExcludedTypeIds;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearances;
};

} // namespace norva::exaltation
