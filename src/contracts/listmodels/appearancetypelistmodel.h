#pragma once

#include "appearances/upgradeableappearancetype.h"
#include "shared/partialupdatevectorabstractlistmodel.h"
#include "shared/qtconnectionmanager.h"

#include <cstdint>
#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::contracts
{

class IItemPriceStorage;
class IItemTrackingStorage;
class IObjectCountStorage;

// The key that orders the entries of an object list: the type's list identifier, then the tier
// (0 for an entry without one).
std::uint32_t getAppearanceTypeListIdentifier(const appearances::TAppearanceType& Type);

// The id of the type's display record (the object the market shows in its place), 0 for none.
std::uint16_t getDisplayRecordId(const appearances::TAppearanceType& Type);

struct TAppearanceTypeListModelIdentifierLess
{
    bool operator()(const appearances::TUpgradeableAppearanceType& First,
                    const appearances::TUpgradeableAppearanceType& Second) const;
};

// Whether a row equal under the order can stay as it is: same type id and same tier presence.
struct TAppearanceTypeListModelIdentifierEqual
{
    bool operator()(const appearances::TUpgradeableAppearanceType& First,
                    const appearances::TUpgradeableAppearanceType& Second) const;
};

// The object types of the depot search, the item information, the loot container management and
// the market, one row per type (and tier), with what the player owns of each.
class TAppearanceTypeListModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<appearances::TUpgradeableAppearanceType,
                                                             TAppearanceTypeListModelIdentifierLess,
                                                             TAppearanceTypeListModelIdentifierEqual>
{
    Q_OBJECT

public:
    enum ERole
    {
        TypeIDRole = Qt::UserRole + 1,
        DisplayTypeIDRole,
        CumulativeCountRole,
        TypeCountRole,
        CountStringRole,
        CountAndNameTooltipRole,
        TypeNameRole,
        LootValueImageSourceUnderItemRole,
        LootValueImageSourceOverItemRole,
        HighlightTextRole,
        ClassificationRole,
        TierRole,
        MarketCategoryRole,
    };

    // CompactCount: short count texts ("12k", "65k+"). HighlightTrackedItems: "highlightText" tells
    // whether the type is tracked. CountByOwnTypeId: counts and display ids by the type's own id
    // rather than the id it trades as.
    TAppearanceTypeListModel(bool CompactCount, bool HighlightTrackedItems, bool CountByOwnTypeId,
                             std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TAppearanceTypeListModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Any storage may be null; the roles that depend on them refresh on their signals.
    void setStorages(std::shared_ptr<IItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<IItemTrackingStorage> pItemTrackingStorage,
                     std::shared_ptr<IObjectCountStorage> pObjectCountStorage);
    void resetStorages();

    // What the player owns of an entry's type and tier; 0 without an object count storage.
    std::uint32_t getOwnedCount(const appearances::TUpgradeableAppearanceType& Entry) const;
    std::uint16_t getDisplayTypeId(const appearances::TUpgradeableAppearanceType& Entry) const;

public slots:
    void onItemPriceVisualizationChanged();
    void onItemTrackingChanged();
    void onObjectCountsChanged();

private:
    ::shared::TQtConnectionManager m_OptionsConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    bool m_CompactCount;
    bool m_HighlightTrackedItems;
    bool m_CountByOwnTypeId;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<IItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<IObjectCountStorage> m_pObjectCountStorage;
};

} // namespace norva::contracts
