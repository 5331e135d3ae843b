// The character information of the cyclopedia: one category of data about a character per
// message, or an error in its place.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterinforecords.pb.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum ECharacterInfoCategory : uint8_t
{
    CategoryBaseInformation = 0,
    CategoryGeneralStatistics = 1,
    CategoryCombatStatistics = 2,
    CategoryDeaths = 3,
    CategoryKills = 4,
    CategoryAchievements = 5,
    CategoryItems = 6,
    CategoryOutfitsMountsSummons = 7,
    CategoryStorePurchases = 8,
    CategoryInspection = 9,
    CategoryAccountInfos = 10,
    CategoryTitles = 11,
};

constexpr uint8_t NoError = 0;

} // namespace

void TProtobufServerMessageTranslator::readCyclopediaCharacterInfo(
    pb::GameserverMessageCyclopediaCharacterInfo& Message)
{
    const uint8_t category = m_pStreamReader->readUInt8();
    Message.set_data_type(static_cast<pb::CHARACTERINFO_DATA>(category));
    const uint8_t error = m_pStreamReader->readUInt8();
    Message.set_error(static_cast<pb::CHARACTERINFO_ERROR>(error));
    if (error != NoError)
    {
        // A refused request carries no data, whatever its category.
        return;
    }
    switch (category)
    {
    case CategoryBaseInformation:
        readCharacterInfoBaseInformation(*Message.mutable_base_information());
        break;
    case CategoryGeneralStatistics:
        readCharacterInfoGeneralStatistics(*Message.mutable_general_statistics());
        break;
    case CategoryCombatStatistics:
        readCharacterInfoCombatStatistics(*Message.mutable_combat_statistics());
        break;
    case CategoryDeaths:
    {
        Message.set_current_page(m_pStreamReader->readUInt16());
        Message.set_number_of_pages(m_pStreamReader->readUInt16());
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::CharacterInfoDeath* pDeath = Message.add_recent_deaths();
            pDeath->set_timestamp(m_pStreamReader->readUInt32());
            pDeath->set_description(readString());
        }
        break;
    }
    case CategoryKills:
    {
        Message.set_current_page(m_pStreamReader->readUInt16());
        Message.set_number_of_pages(m_pStreamReader->readUInt16());
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::CharacterInfoKill* pKill = Message.add_recent_pvp_kills();
            pKill->set_timestamp(m_pStreamReader->readUInt32());
            pKill->set_description(readString());
            pKill->set_unjustified_status(static_cast<pb::UNJUSTIFIED_STATUS>(m_pStreamReader->readUInt8()));
        }
        break;
    }
    case CategoryAchievements:
        readCharacterInfoAchievements(*Message.mutable_achievements());
        break;
    case CategoryItems:
    {
        pb::CharacterInfoItemList* pItems = Message.mutable_item_list();
        using TItemList =
            google::protobuf::RepeatedPtrField<pb::CharacterInfoItemDetail>* (pb::CharacterInfoItemList::*)();
        // The five places in wire order.
        const TItemList places[] = {
            &pb::CharacterInfoItemList::mutable_inventory_items, &pb::CharacterInfoItemList::mutable_store_inbox_items,
            &pb::CharacterInfoItemList::mutable_stash_items,     &pb::CharacterInfoItemList::mutable_depot_items,
            &pb::CharacterInfoItemList::mutable_inbox_items,
        };
        for (const TItemList place : places)
        {
            google::protobuf::RepeatedPtrField<pb::CharacterInfoItemDetail>* pList = (pItems->*place)();
            const uint16_t count = m_pStreamReader->readUInt16();
            for (uint16_t index = 0; index < count; ++index)
            {
                readCharacterInfoItemDetail(*pList->Add());
            }
        }
        break;
    }
    case CategoryOutfitsMountsSummons:
        readCharacterInfoOutfitsMountsSummonSkins(*Message.mutable_outfits_mounts_summon_skins());
        break;
    case CategoryStorePurchases:
        readCharacterInfoStorePurchases(*Message.mutable_store_purchases());
        break;
    case CategoryInspection:
    {
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pb::InspectObjectInformation* pObject = Message.add_inspection_objects();
            pObject->set_inventory_position(static_cast<pb::INVENTORY_POSITION>(m_pStreamReader->readUInt8()));
            pObject->set_name(readString());
            readAppearanceInstance(*pObject->mutable_appearance());
            const uint8_t iconCount = m_pStreamReader->readUInt8();
            for (uint8_t icon = 0; icon < iconCount; ++icon)
            {
                pObject->add_imbuement_icon_ids(m_pStreamReader->readUInt16());
            }
            readInspectionDetails(*pObject);
        }
        // The character itself always closes the list, also after no objects.
        pb::InspectObjectInformation* pCharacter = Message.add_inspection_objects();
        pCharacter->set_name(readString());
        readOutfit(*pCharacter->mutable_outfit(), true, true, true);
        readInspectionDetails(*pCharacter);
        break;
    }
    case CategoryAccountInfos:
        readCharacterInfoAccountInfos(*Message.mutable_account_infos());
        break;
    case CategoryTitles:
        readCharacterInfoTitles(*Message.mutable_titles());
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoBaseInformation(pb::CharacterInfoBaseInformation& Info)
{
    Info.set_name(readString());
    Info.set_vocation(readString());
    Info.set_level(m_pStreamReader->readUInt16());
    readOutfit(*Info.mutable_outfit(), true, true, true);
    Info.set_is_tournament_character(m_pStreamReader->readBool());
    Info.set_is_own_character(m_pStreamReader->readBool());
    Info.set_title(readString());
}

void TProtobufServerMessageTranslator::readCharacterInfoGeneralStatistics(
    pb::CharacterInfoGeneralStatistics& Statistics)
{
    // The experience comes before the level on the wire.
    Statistics.set_experience(m_pStreamReader->readUInt64());
    Statistics.set_level(m_pStreamReader->readUInt16());
    Statistics.set_level_percent(m_pStreamReader->readUInt8());
    Statistics.set_base_xp_gain_rate(m_pStreamReader->readUInt16());
    Statistics.set_tournament_xp_factor(m_pStreamReader->readInt32());
    Statistics.set_low_level_xp_bonus(m_pStreamReader->readUInt16());
    Statistics.set_store_xp_boost(m_pStreamReader->readUInt16());
    Statistics.set_stamina_xp_multiplier(m_pStreamReader->readUInt16());
    Statistics.set_store_xp_boost_seconds(m_pStreamReader->readUInt16());
    Statistics.set_can_buy_xp_boost(m_pStreamReader->readBool());
    Statistics.set_hit_points(m_pStreamReader->readUInt16());
    Statistics.set_max_hit_points(m_pStreamReader->readUInt16());
    Statistics.set_mana(m_pStreamReader->readUInt16());
    Statistics.set_max_mana(m_pStreamReader->readUInt16());
    Statistics.set_soul_points(m_pStreamReader->readUInt8());
    Statistics.set_stamina_minutes(m_pStreamReader->readUInt16());
    Statistics.set_food_seconds(m_pStreamReader->readUInt16());
    Statistics.set_offline_training_minutes(m_pStreamReader->readUInt16());
    pb::SkillInfo* pSpeed = Statistics.mutable_speed();
    pSpeed->set_value(m_pStreamReader->readUInt16());
    pSpeed->set_base_value(m_pStreamReader->readUInt16());
    pb::SkillInfo* pCapacity = Statistics.mutable_capacity();
    pCapacity->set_value(m_pStreamReader->readUInt32());
    pCapacity->set_base_value(m_pStreamReader->readUInt32());
    Statistics.set_free_capacity(m_pStreamReader->readUInt32());
    const uint8_t skillCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < skillCount; ++index)
    {
        pb::CharacterInfoSkill* pSkill = Statistics.add_skills();
        pSkill->set_skill_type(static_cast<pb::CHARACTERINFO_SKILLTYPE>(m_pStreamReader->readUInt8()));
        readSkillValue(*pSkill->mutable_skill());
    }
    const uint8_t boostCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < boostCount; ++index)
    {
        pb::CharacterInfoMagicSkillBoost* pBoost = Statistics.add_magic_skill_boosts();
        pBoost->set_damage_type(static_cast<pb::DAMAGE_TYPE>(m_pStreamReader->readUInt8()));
        pBoost->set_boost(m_pStreamReader->readInt16());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoCombatStatistics(pb::CharacterInfoCombatStatistics& Statistics)
{
    readSkillPair(*Statistics.mutable_critical_hit_chance());
    readSkillPair(*Statistics.mutable_critical_extra_damage());
    readSkillPair(*Statistics.mutable_life_leech_chance());
    readSkillPair(*Statistics.mutable_life_leech_amount());
    readSkillPair(*Statistics.mutable_mana_leech_chance());
    readSkillPair(*Statistics.mutable_mana_leech_amount());
    readPercentPair(*Statistics.mutable_onslaught());
    readPercentPair(*Statistics.mutable_ruse());
    readPercentPair(*Statistics.mutable_momentum());
    Statistics.set_cleave_percent(m_pStreamReader->readUInt16());
    Statistics.set_magic_shield_capacity_flat(m_pStreamReader->readUInt16());
    Statistics.set_magic_shield_capacity_percent(m_pStreamReader->readUInt16());
    Statistics.set_perfect_shot_damage_range_1(m_pStreamReader->readUInt16());
    Statistics.set_perfect_shot_damage_range_2(m_pStreamReader->readUInt16());
    Statistics.set_perfect_shot_damage_range_3(m_pStreamReader->readUInt16());
    Statistics.set_perfect_shot_damage_range_4(m_pStreamReader->readUInt16());
    Statistics.set_perfect_shot_damage_range_5(m_pStreamReader->readUInt16());
    Statistics.set_damage_reflection(m_pStreamReader->readUInt16());
    Statistics.set_blessings(m_pStreamReader->readUInt8());
    Statistics.set_max_blessings(m_pStreamReader->readUInt8());
    Statistics.set_attack_value(m_pStreamReader->readUInt16());
    Statistics.set_attack_damage_type(static_cast<pb::DAMAGE_TYPE>(m_pStreamReader->readUInt8()));
    Statistics.set_conversion_percent(m_pStreamReader->readUInt8());
    Statistics.set_conversion_damage_type(static_cast<pb::DAMAGE_TYPE>(m_pStreamReader->readUInt8()));
    Statistics.set_armor_value(m_pStreamReader->readUInt16());
    Statistics.set_defense_value(m_pStreamReader->readUInt16());
    const uint8_t reductionCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < reductionCount; ++index)
    {
        pb::EquipmentDamageReduction* pReduction = Statistics.add_damage_reductions();
        pReduction->set_damage_type(static_cast<pb::DAMAGE_TYPE>(m_pStreamReader->readUInt8()));
        pReduction->set_reduction_percent(m_pStreamReader->readInt8());
    }
    const uint8_t concoctionCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < concoctionCount; ++index)
    {
        pb::ConcoctionInformation* pConcoction = Statistics.add_concoctions();
        pConcoction->set_type_id(m_pStreamReader->readUInt16());
        pConcoction->set_seconds_remaining(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoAchievements(pb::CharacterInfoAchievements& Achievements)
{
    Achievements.set_achievement_points(m_pStreamReader->readUInt16());
    Achievements.set_total_secret_achievements(m_pStreamReader->readUInt16());
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::AchievementData* pAchievement = Achievements.add_achievements();
        pAchievement->set_achievement_id(m_pStreamReader->readUInt16());
        pAchievement->set_timestamp(m_pStreamReader->readUInt32());
        const bool secret = m_pStreamReader->readBool();
        pAchievement->set_is_secret(secret);
        if (secret)
        {
            // Only a secret achievement brings its texts; the others are known to the client.
            pAchievement->set_name(readString());
            pAchievement->set_description(readString());
            pAchievement->set_grade(m_pStreamReader->readUInt8());
        }
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoItemDetail(pb::CharacterInfoItemDetail& Item)
{
    pb::AppearanceTypeUpgradeable type;
    readAppearanceTypeUpgradeable(type);
    Item.set_type_id(type.type_id());
    if (type.has_tier())
    {
        Item.set_tier(type.tier());
    }
    Item.set_count(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readCharacterInfoOutfitsMountsSummonSkins(
    pb::CharacterInfoOutfitsMountsSummonSkins& Looks)
{
    const uint16_t outfitCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < outfitCount; ++index)
    {
        pb::AvailableOutfitData* pOutfit = Looks.add_outfits();
        pOutfit->set_outfit_id(m_pStreamReader->readUInt16());
        pOutfit->set_name(readString());
        pOutfit->set_addons(m_pStreamReader->readUInt8());
        pOutfit->set_source(static_cast<pb::OUTFIT_SOURCE>(m_pStreamReader->readUInt8()));
        pOutfit->set_offer_id(m_pStreamReader->readUInt32());
    }
    // Colours to draw a list with come only after a list with entries.
    if (outfitCount != 0)
    {
        readOutfitColor(*Looks.mutable_outfit_colors());
    }
    const auto readMountLike = [this](pb::AvailableOutfitData& Look)
    {
        Look.set_outfit_id(m_pStreamReader->readUInt16());
        Look.set_name(readString());
        Look.set_source(static_cast<pb::OUTFIT_SOURCE>(m_pStreamReader->readUInt8()));
        Look.set_offer_id(m_pStreamReader->readUInt32());
    };
    const uint16_t mountCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < mountCount; ++index)
    {
        readMountLike(*Looks.add_mounts());
    }
    if (mountCount != 0)
    {
        readOutfitColor(*Looks.mutable_mount_colors());
    }
    const uint16_t summonCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < summonCount; ++index)
    {
        readMountLike(*Looks.add_summon_skins());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoStorePurchases(pb::CharacterInfoStorePurchases& Purchases)
{
    Purchases.set_store_xp_boost_seconds(m_pStreamReader->readUInt32());
    Purchases.set_daily_reward_xp_boost_seconds(m_pStreamReader->readUInt32());
    const uint8_t blessingCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < blessingCount; ++index)
    {
        pb::CharacterInfoStoreBlessingDetail* pBlessing = Purchases.add_store_blessings();
        pBlessing->set_name(readString());
        pBlessing->set_count(m_pStreamReader->readUInt8());
    }
    Purchases.set_prey_slots(m_pStreamReader->readUInt8());
    Purchases.set_prey_wildcards(m_pStreamReader->readUInt8());
    Purchases.set_collection_tokens(m_pStreamReader->readUInt8());
    Purchases.set_has_charm_expansion(m_pStreamReader->readBool());
    Purchases.set_hirelings(m_pStreamReader->readUInt8());
    const uint8_t jobCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < jobCount; ++index)
    {
        Purchases.add_hireling_jobs(static_cast<pb::HIRELING_JOB>(m_pStreamReader->readUInt8()));
    }
    const uint8_t outfitCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < outfitCount; ++index)
    {
        pb::CharacterInfoHirelingOutfitDetail* pOutfit = Purchases.add_hireling_outfits();
        pOutfit->set_name(readString());
        pOutfit->set_count(m_pStreamReader->readUInt8());
    }
    const uint16_t houseItemCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < houseItemCount; ++index)
    {
        pb::CharacterInfoHouseItemDetail* pItem = Purchases.add_house_items();
        pItem->set_type_id(m_pStreamReader->readUInt16());
        pItem->set_name(readString());
        pItem->set_count(m_pStreamReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoAccountInfos(pb::CharacterInfoAccountInfos& Account)
{
    const bool shown = m_pStreamReader->readBool();
    Account.set_show_account_info(shown);
    if (!shown)
    {
        return;
    }
    Account.set_is_online(m_pStreamReader->readBool());
    Account.set_is_premium(m_pStreamReader->readBool());
    Account.set_loyalty_title(readString());
    const uint8_t badgeCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < badgeCount; ++index)
    {
        pb::FriendAccountSearchBadgeInfo* pBadge = Account.add_badges();
        pBadge->set_badge_id(m_pStreamReader->readUInt32());
        pBadge->set_badge_name(readString());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoTitles(pb::CharacterInfoTitles& Titles)
{
    Titles.set_current_title_id(m_pStreamReader->readUInt8());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::CharacterTitle* pTitle = Titles.add_titles();
        pTitle->set_title_id(m_pStreamReader->readUInt8());
        pTitle->set_name(readString());
        pTitle->set_description(readString());
        pTitle->set_is_permanent(m_pStreamReader->readBool());
        pTitle->set_is_unlocked(m_pStreamReader->readBool());
    }
}

} // namespace norva::protocol
