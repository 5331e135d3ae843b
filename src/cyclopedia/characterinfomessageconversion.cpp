#include "cyclopedia/characterinfomessageconversion.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/itempricestorage.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"
#include "shared/colorpalette.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

namespace protocolpb = norva::protobuf::protocol;

namespace norva::cyclopedia
{

namespace
{

ECharacterInfoErrorType convertCharacterInfoError(int Value)
{
    if (Value < 0 || Value > 3)
    {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<ECharacterInfoErrorType>(Value);
}

// Each index through its palette colour back to its palette index: one past the palette is 0.
std::array<uint8_t, 4> outfitColorsFromOutfitColorMessage(const protocolpb::OutfitColor& Colors)
{
    const auto paletteIndex = [](uint32_t Index) -> uint8_t
    {
        if (Index >= uint32_t(::shared::OUTFIT_PALETTE_SIZE))
        {
            return 0;
        }
        return ::shared::outfitColorIndexFromColor(::shared::outfitColorFromIndex(static_cast<int>(Index)));
    };
    return {paletteIndex(Colors.head()), paletteIndex(Colors.torso()), paletteIndex(Colors.legs()),
            paletteIndex(Colors.detail())};
}

TCharacterBaseInformation baseInformation(const protocolpb::CharacterInfoBaseInformation& Message)
{
    TCharacterBaseInformation Information;
    Information.name = QString::fromStdString(Message.name());
    Information.title = QString::fromStdString(Message.title());
    Information.vocation = QString::fromStdString(Message.vocation());
    Information.level = static_cast<uint16_t>(Message.level());
    const protocolpb::Outfit& Outfit = Message.outfit();
    Information.outfitId = static_cast<uint16_t>(Outfit.outfit_type_id());
    const std::array<uint8_t, 4> Colors = outfitColorsFromOutfitColorMessage(Outfit.colors());
    Information.headColor = Colors[0];
    Information.torsoColor = Colors[1];
    Information.legsColor = Colors[2];
    Information.detailColor = Colors[3];
    Information.firstAddon = (Outfit.addons() & 1u) != 0;
    Information.secondAddon = (Outfit.addons() & 2u) != 0;
    Information.isTournamentCharacter = Message.is_tournament_character();
    Information.isOwnCharacter = Message.is_own_character();
    return Information;
}

int32_t checkedKillKind(int Value)
{
    if (Value < 0 || Value > 4)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

void addAchievements(const protocolpb::CharacterInfoAchievements& Message, TAchievementStorage& Achievements)
{
    // The answer is the whole list: a repeated answer must not list every achievement twice.
    Achievements.clear();
    Achievements.setAchievementPoints(static_cast<uint16_t>(Message.achievement_points()));
    Achievements.setSecretAchievementTotal(static_cast<uint16_t>(Message.total_secret_achievements()));
    for (const protocolpb::AchievementData& Data : Message.achievements())
    {
        TAchievementEntry Entry;
        Entry.id = static_cast<uint16_t>(Data.achievement_id());
        Entry.unlockTime = Data.timestamp();
        Entry.secret = Data.is_secret();
        if (Entry.secret)
        {
            Entry.name = QString::fromStdString(Data.name());
            Entry.description = QString::fromStdString(Data.description());
            Entry.grade = static_cast<uint8_t>(Data.grade());
        }
        Achievements.addAchievement(std::move(Entry));
    }
    Achievements.setReceived(true);
}

// The places of the item summary in the order of the message's lists.
enum class EItemPlace
{
    Inventory,
    StoreInbox,
    Stash,
    Depot,
    Inbox,
};

int32_t& placeAmount(TItemInformation& Item, EItemPlace Place)
{
    switch (Place)
    {
    case EItemPlace::Inventory:
        return Item.inventoryAmount;
    case EItemPlace::StoreInbox:
        return Item.storeInboxAmount;
    case EItemPlace::Stash:
        return Item.stashAmount;
    case EItemPlace::Depot:
        return Item.depotAmount;
    case EItemPlace::Inbox:
    default:
        return Item.inboxAmount;
    }
}

std::vector<TItemInformation> itemSummary(const protocolpb::CharacterInfoItemList& Message,
                                          const TCharacterInfoConversionServices& Services)
{
    using TDetails = google::protobuf::RepeatedPtrField<protocolpb::CharacterInfoItemDetail>;
    const std::array<std::pair<const TDetails*, EItemPlace>, 5> Lists = {{
        {&Message.inventory_items(), EItemPlace::Inventory},
        {&Message.store_inbox_items(), EItemPlace::StoreInbox},
        {&Message.stash_items(), EItemPlace::Stash},
        {&Message.depot_items(), EItemPlace::Depot},
        {&Message.inbox_items(), EItemPlace::Inbox},
    }};
    // Ordered by type id, then tier; an absent tier sorts as 0 but is another entry than tier 0.
    const auto key = [](uint16_t TypeId, bool HasTier, uint8_t Tier)
    { return std::make_tuple(TypeId, HasTier ? Tier : uint8_t(0), HasTier); };
    std::vector<TItemInformation> Items;
    for (const auto& [pDetails, Place] : Lists)
    {
        Items.reserve(Items.size() + static_cast<std::size_t>(pDetails->size()));
        for (const protocolpb::CharacterInfoItemDetail& Detail : *pDetails)
        {
            const auto TypeId = static_cast<uint16_t>(Detail.type_id());
            const bool HasTier = Detail.has_tier();
            const auto Tier = static_cast<uint8_t>(Detail.tier());
            const auto Key = key(TypeId, HasTier, Tier);
            auto Position =
                std::lower_bound(Items.begin(), Items.end(), Key,
                                 [&key](const TItemInformation& Item, const auto& Wanted) {
                                     return key(Item.appearanceTypeId, Item.hasUpgradeTier, Item.upgradeTier) < Wanted;
                                 });
            if (Position == Items.end() ||
                key(Position->appearanceTypeId, Position->hasUpgradeTier, Position->upgradeTier) != Key)
            {
                TItemInformation Item;
                Item.appearanceTypeId = TypeId;
                Item.hasUpgradeTier = HasTier;
                Item.upgradeTier = HasTier ? Tier : uint8_t(0);
                if (Services.pAppearanceInstanceFactory)
                {
                    Item.name = Services.pAppearanceInstanceFactory
                                    ->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId)
                                    .getName();
                }
                if (Services.pItemPriceStorage)
                {
                    Item.lootValueClass = Services.pItemPriceStorage->getLootValueTier(TypeId);
                }
                Position = Items.insert(Position, std::move(Item));
            }
            placeAmount(*Position, Place) += static_cast<int32_t>(Detail.count());
        }
    }
    return Items;
}

std::vector<norva::contracts::TInspectObjectData>
inspectedObjects(const google::protobuf::RepeatedPtrField<protocolpb::InspectObjectInformation>& Entries,
                 const TCharacterInfoConversionServices& Services)
{
    std::vector<norva::contracts::TInspectObjectData> Objects;
    Objects.reserve(static_cast<std::size_t>(Entries.size()));
    for (const protocolpb::InspectObjectInformation& Entry : Entries)
    {
        norva::contracts::TInspectObjectData Data;
        Data.inventorySlot = Entry.has_inventory_position()
                                 ? norva::protocol::convertInventorySlot(Entry.inventory_position())
                                 : norva::contracts::TInspectObjectData::NoInventorySlot;
        if (Services.pAppearanceInstanceFactory)
        {
            if (Entry.has_appearance() && Entry.appearance().appearance_type_id() != 0)
            {
                norva::appearances::TAppearanceInstanceCreation Creation;
                Creation.startTime = Services.pClock ? Services.pClock->elapsedMilliseconds() : 0;
                Data.pImage = Services.pAppearanceInstanceFactory->createFromMessage(
                    Entry.appearance(), norva::worldmap::TWorldMapCoordinate(0, 0, 0), Creation);
            }
            else if (Entry.has_outfit())
            {
                constexpr uint8_t FacingSouth = 2;
                Data.pImage = Services.pAppearanceInstanceFactory->createOutfitFromMessage(Entry.outfit(), FacingSouth);
            }
        }
        if (const auto* pCumulative =
                dynamic_cast<const norva::appearances::TCumulativeObjectAppearanceInstance*>(Data.pImage.get());
            pCumulative != nullptr && pCumulative->getCount() > 1)
        {
            Data.countText = QString::number(pCumulative->getCount());
        }
        Data.extraValues.assign(Entry.imbuement_icon_ids().begin(), Entry.imbuement_icon_ids().end());
        for (const protocolpb::KeyValuePair& Detail : Entry.details())
        {
            Data.details.emplace_back(QString::fromStdString(Detail.key()), QString::fromStdString(Detail.value()));
        }
        Data.name = QString::fromStdString(Entry.name());
        Objects.push_back(std::move(Data));
    }
    return Objects;
}

} // namespace

void applyCyclopediaCharacterInfoMessage(const protocolpb::GameserverMessageCyclopediaCharacterInfo& Message,
                                         TCharacterInfoStorage& Storage,
                                         const TCharacterInfoConversionServices& Services)
{
    if (Message.error() != 0)
    {
        const ECharacterInfoErrorType Error = convertCharacterInfoError(Message.error());
        const auto DataType =
            static_cast<ECharacterInfoDataType>(norva::protocol::convertCharacterInfoDataType(Message.data_type()));
        emit Storage.errorReceived(DataType, Error);
        return;
    }

    const auto DataType = static_cast<ECharacterInfoDataType>(Message.data_type());
    switch (DataType)
    {
    case ECharacterInfoDataType::BaseInformation:
        Storage.setBaseInformation(baseInformation(Message.base_information()));
        break;
    case ECharacterInfoDataType::GeneralStats:
        Storage.setGeneralStatistics(Message.general_statistics());
        break;
    case ECharacterInfoDataType::CombatStats:
        Storage.setCombatStatistics(Message.combat_statistics());
        break;
    case ECharacterInfoDataType::RecentDeaths:
    {
        std::vector<TCharacterDeath> Deaths;
        Deaths.reserve(static_cast<std::size_t>(Message.recent_deaths_size()));
        for (const protocolpb::CharacterInfoDeath& Death : Message.recent_deaths())
        {
            Deaths.push_back({Death.timestamp(), QString::fromStdString(Death.description())});
        }
        Storage.setRecentDeaths(std::move(Deaths), static_cast<int32_t>(Message.current_page()),
                                static_cast<int32_t>(Message.number_of_pages()));
        break;
    }
    case ECharacterInfoDataType::RecentPvpKills:
    {
        std::vector<TCharacterKill> Kills;
        Kills.reserve(static_cast<std::size_t>(Message.recent_pvp_kills_size()));
        for (const protocolpb::CharacterInfoKill& Kill : Message.recent_pvp_kills())
        {
            Kills.push_back({Kill.timestamp(), QString::fromStdString(Kill.description()),
                             checkedKillKind(Kill.unjustified_status())});
        }
        Storage.setRecentPvpKills(std::move(Kills), static_cast<int32_t>(Message.current_page()),
                                  static_cast<int32_t>(Message.number_of_pages()));
        break;
    }
    case ECharacterInfoDataType::Achievements:
        addAchievements(Message.achievements(), *Storage.achievements());
        break;
    case ECharacterInfoDataType::ItemSummary:
        Storage.setItemSummary(itemSummary(Message.item_list(), Services));
        break;
    case ECharacterInfoDataType::OutfitsMountsSummonSkins:
        Storage.setOutfitsMountsSummonSkins(Message.outfits_mounts_summon_skins());
        break;
    case ECharacterInfoDataType::StorePurchases:
        Storage.setStorePurchases(Message.store_purchases());
        break;
    case ECharacterInfoDataType::Inspection:
        Storage.setInspection(inspectedObjects(Message.inspection_objects(), Services));
        break;
    case ECharacterInfoDataType::AccountInfos:
        // The storage announces the account information with the general statistics itself.
        Storage.setAccountInfos(Message.account_infos());
        return;
    case ECharacterInfoDataType::Titles:
        Storage.setTitles(Message.titles());
        break;
    default:
        return;
    }
    emit Storage.infoUpdated(DataType);
}

} // namespace norva::cyclopedia
