#pragma once

#include "../../appearances/instances/instancestestsupport.h"
#include "cyclopedia/iitemtrackingstorage.h"
#include "cyclopedia/itempricestorage.h"

#include <QJsonObject>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace norva::test
{

// What an object type of a list needs: its id, name, market data and category.
struct TListTypeSpec
{
    explicit TListTypeSpec(std::uint16_t TypeId, QString TypeName = QString(), int Market = 0)
        : Id(TypeId)
        , Name(std::move(TypeName))
        , MarketCategory(Market)
    {
    }

    // For categories the market data cannot carry (29), set after conversion.
    TListTypeSpec& category(int Category)
    {
        ObjectCategory = Category;
        return *this;
    }
    TListTypeSpec& showAs(std::uint16_t Id)
    {
        ShowAs = Id;
        return *this;
    }
    TListTypeSpec& minimumLevel(std::uint16_t Level)
    {
        MinimumLevel = Level;
        return *this;
    }
    TListTypeSpec& classification(std::uint8_t Value)
    {
        Classification = Value;
        return *this;
    }
    TListTypeSpec& cumulative()
    {
        Cumulative = true;
        return *this;
    }
    TListTypeSpec& hang()
    {
        Hang = true;
        return *this;
    }

    std::uint16_t Id;
    QString Name;
    // 1 to 25 gives the type market data trading as itself; 0 none.
    int MarketCategory;
    std::optional<int> ObjectCategory;
    std::uint16_t ShowAs = 0;
    std::uint16_t MinimumLevel = 0;
    std::optional<std::uint8_t> Classification;
    bool Cumulative = false;
    bool Hang = false;
};

// Converted from an asset record, as the appearance data makes its types.
inline appearances::TAppearanceType makeListType(const TListTypeSpec& Spec)
{
    pb::Appearance Appearance;
    Appearance.set_id(Spec.Id);
    if (!Spec.Name.isEmpty())
    {
        Appearance.set_name(Spec.Name.toStdString());
    }
    pb::FrameGroup* pGroup = Appearance.add_frame_group();
    pGroup->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    *pGroup->mutable_sprite_info() = makeGroupSpriteInfo(TGroupLayout());
    pb::AppearanceFlags& Flags = *Appearance.mutable_flags();
    if (Spec.MarketCategory != 0)
    {
        pb::AppearanceFlagMarket* pMarket = Flags.mutable_market();
        pMarket->set_category(static_cast<protobuf::shared::ITEM_CATEGORY>(Spec.MarketCategory));
        pMarket->set_trade_as_object_id(Spec.Id);
        pMarket->set_show_as_object_id(Spec.ShowAs);
        pMarket->set_minimum_level(Spec.MinimumLevel);
    }
    if (Spec.Cumulative)
    {
        Flags.set_cumulative(true);
    }
    if (Spec.Hang)
    {
        Flags.set_hang(true);
    }
    appearances::TAppearanceType Type = appearances::TAppearanceType::fromProtobuf(0, Appearance, makeMetadata());
    if (Spec.ObjectCategory)
    {
        Type.setObjectCategory(*Spec.ObjectCategory);
    }
    if (Spec.Classification)
    {
        Type.setUpgradeClassification(*Spec.Classification);
    }
    return Type;
}

// A price storage with fixed loot-value tiers by type id.
class TFixedTierItemPriceStorage : public cyclopedia::TItemPriceStorage
{
public:
    TFixedTierItemPriceStorage()
        : TItemPriceStorage(nullptr, nullptr)
    {
    }

    int getLootValueTier(std::uint16_t ObjectType) override
    {
        const auto Found = Tiers.find(ObjectType);
        return Found == Tiers.end() ? 0 : Found->second;
    }

    std::map<std::uint16_t, int> Tiers;
};

class TSetItemTrackingStorage : public cyclopedia::IItemTrackingStorage
{
public:
    QString getJsonKey() const override { return QStringLiteral("tracking"); }
    QJsonObject toJson() const override { return QJsonObject(); }
    void fromJson(const QJsonObject&) override {}
    bool isItemTypeTracked(std::uint16_t ObjectType) const override { return Tracked.count(ObjectType) != 0; }

    void track(std::uint16_t ObjectType)
    {
        Tracked.insert(ObjectType);
        emit configurationChangedFromUserInput();
    }

    std::set<std::uint16_t> Tracked;
};

} // namespace norva::test
