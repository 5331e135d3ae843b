#pragma once

#include "../../appearances/instances/instancestestsupport.h"
#include "contracts/storages/iitemtrackingstorage.h"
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
struct TListTypeFields
{
    explicit TListTypeFields(std::uint16_t TypeId, QString TypeName = QString(), int Market = 0)
        : Id(TypeId)
        , Name(std::move(TypeName))
        , MarketCategory(Market)
    {
    }

    // For categories the market data cannot carry (29), set after conversion.
    TListTypeFields& category(int Category)
    {
        ObjectCategory = Category;
        return *this;
    }
    TListTypeFields& showAs(std::uint16_t Id)
    {
        ShowAs = Id;
        return *this;
    }
    TListTypeFields& minimumLevel(std::uint16_t Level)
    {
        MinimumLevel = Level;
        return *this;
    }
    TListTypeFields& classification(std::uint8_t Value)
    {
        Classification = Value;
        return *this;
    }
    TListTypeFields& cumulative()
    {
        Cumulative = true;
        return *this;
    }
    TListTypeFields& hang()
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
inline appearances::TAppearanceType makeListType(const TListTypeFields& Fields)
{
    pb::Appearance Appearance;
    Appearance.set_id(Fields.Id);
    if (!Fields.Name.isEmpty())
    {
        Appearance.set_name(Fields.Name.toStdString());
    }
    pb::FrameGroup* pGroup = Appearance.add_frame_group();
    pGroup->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    *pGroup->mutable_sprite_info() = makeGroupSpriteInfo(TGroupLayout());
    pb::AppearanceFlags& Flags = *Appearance.mutable_flags();
    if (Fields.MarketCategory != 0)
    {
        pb::AppearanceFlagMarket* pMarket = Flags.mutable_market();
        pMarket->set_category(static_cast<protobuf::shared::ITEM_CATEGORY>(Fields.MarketCategory));
        pMarket->set_trade_as_object_id(Fields.Id);
        pMarket->set_show_as_object_id(Fields.ShowAs);
        pMarket->set_minimum_level(Fields.MinimumLevel);
    }
    if (Fields.Cumulative)
    {
        Flags.set_cumulative(true);
    }
    if (Fields.Hang)
    {
        Flags.set_hang(true);
    }
    appearances::TAppearanceType Type = appearances::TAppearanceType::fromProtobuf(0, Appearance, makeMetadata());
    if (Fields.ObjectCategory)
    {
        Type.setObjectCategory(*Fields.ObjectCategory);
    }
    if (Fields.Classification)
    {
        Type.setUpgradeClassification(*Fields.Classification);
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

class TSetItemTrackingStorage : public contracts::IItemTrackingStorage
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
