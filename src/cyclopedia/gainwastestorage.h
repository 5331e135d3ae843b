#pragma once

#include "appearances/types/objectappearanceinstancetypeid.h"
#include "config/icharacterconfigurationbase.h"
#include "cyclopedia/analyserrecords.h"
#include "shared/clockservice.h"

#include <QVariantList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::container
{
class TObjectAppearanceInstanceInfoStorage;
}

namespace norva::cyclopedia
{

class TItemPriceStorage;

// What the player loots and uses up during a hunt, per object type with a count for each of the
// last minutes, and the values derived from it: the total value, a weighted value per hour and
// its graph, for loot and for waste apart. Also the options of the loot and waste widgets, the
// per-character block "gainandwaste". Times come from the session clock through the per-frame
// update. GUI thread only.
class TGainWasteStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // One object type of a list as the widgets and exports show it.
    struct TObjectRecord
    {
        std::uint16_t objectType = 0;
        QString name;
        std::uint64_t count = 0;
        std::int64_t unitValue = 0;
        std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance;
    };

    struct TMetrics
    {
        std::uint64_t totalValue = 0;
        double valuePerHour = 0.0;
    };

    // Points of a graph, one per minute.
    static constexpr int GraphPointCount = 60;
    static constexpr ::shared::TMilliseconds MinuteLength = 60000;

    // The object information storage may be empty: wasted objects then keep an empty name.
    TGainWasteStorage(std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
                      std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage);
    ~TGainWasteStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // Starts a new minute when its boundary has come and publishes changed figures.
    virtual void updateForNextFrame(const ::shared::TMilliseconds& Now);

    void addLootedItem(TGainWasteItemRecord Entry);
    void addWastedItem(TGainWasteItemRecord Entry);
    void resetLootedItems();
    void resetWastedItems();

    // The looted types with a total count, ascending by type, count = the total count.
    std::vector<TObjectRecord> getLootedItemsWithTotalCounts() const;
    // The same for the wasted types.
    std::vector<TObjectRecord> getWastedItemsWithTotalCounts() const;
    // The types of the list counted in the last hour, ascending by type, count = that count.
    std::vector<TObjectRecord> getItemsWithRecentCounts(bool Looted) const;
    // 60 points of the value per hour, oldest first (X: minutes before now); raises AxisMaximum
    // to fit them.
    QVariantList computeGraphValues(bool Looted, double& AxisMaximum) const;

    const TMetrics& getLootedMetrics() const { return m_LootedMetrics; }
    const TMetrics& getWastedMetrics() const { return m_WastedMetrics; }

    double getGainGaugeTarget() const { return m_GainGaugeTarget; }
    void setGainGaugeTarget(double Target);
    double getWasteGaugeTarget() const { return m_WasteGaugeTarget; }
    void setWasteGaugeTarget(double Target);
    bool isGainGaugeVisible() const { return m_GainGaugeVisible; }
    void setGainGaugeVisible(bool Visible);
    bool isGainGraphVisible() const { return m_GainGraphVisible; }
    void setGainGraphVisible(bool Visible);
    bool isWasteGaugeVisible() const { return m_WasteGaugeVisible; }
    void setWasteGaugeVisible(bool Visible);
    bool isWasteGraphVisible() const { return m_WasteGraphVisible; }
    void setWasteGraphVisible(bool Visible);

    // The largest gauge target a block may hold.
    static constexpr double MaximumGaugeTarget = 2147483647.0;

signals:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
    void requestGetObjectInfo(norva::appearances::TObjectAppearanceInstanceTypeID ObjectInstanceType);

private slots:
    void onItemPriceConfigurationChanged();
    void onObjectInfosChanged();

private:
    using TEntries = std::map<std::uint16_t, TGainWasteItemRecord>;

    TMetrics computeMetrics(const TEntries& Entries) const;
    void setOption(double& Member, double Value);
    void setOption(bool& Member, bool Value);
    // Fills empty names from the object information storage; whether one was filled.
    bool fillNames(TEntries& Entries);

    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::vector<double> m_Weights;
    TEntries m_LootedItems;
    TEntries m_WastedItems;
    TMetrics m_LootedMetrics;
    TMetrics m_WastedMetrics;
    ::shared::TMilliseconds m_NextMinuteBoundary = 0;
    double m_GainGaugeTarget = 0.0;
    double m_WasteGaugeTarget = 0.0;
    bool m_GainGaugeVisible = true;
    bool m_GainGraphVisible = true;
    bool m_WasteGaugeVisible = true;
    bool m_WasteGraphVisible = true;
    bool m_Dirty = false;
};

} // namespace norva::cyclopedia
