// The character information message: an error ends it after two bytes; otherwise the category
// decides the layout.
#include "serverreaderharness.h"
#include "wirehex.h"

#include "protobuf/protocol/characterinforecords.pb.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;
using namespace norva::test::wire;

namespace
{

constexpr int CharacterInfo = 218;

using TFill = std::function<void(pb::GameserverMessageCyclopediaCharacterInfo&)>;

struct TCategoryCase
{
    const char* name;
    uint8_t category;
    std::string data;
    TFill fill;
};

void expectCategory(const TCategoryCase& Case)
{
    SCOPED_TRACE(Case.name);
    pb::GameserverMessageCyclopediaCharacterInfo info;
    info.set_data_type(static_cast<pb::CHARACTERINFO_DATA>(Case.category));
    info.set_error(pb::CHARACTERINFO_ERROR_NO_ERROR);
    Case.fill(info);
    expectReads(("DA " + u8(Case.category) + "00 " + Case.data).c_str(), CharacterInfo, info);
}

void setColors(pb::OutfitColor& Colors, uint32_t Head, uint32_t Torso, uint32_t Legs, uint32_t Detail)
{
    Colors.set_head(Head);
    Colors.set_torso(Torso);
    Colors.set_legs(Legs);
    Colors.set_detail(Detail);
}

void setSkill(pb::SkillInfo& Skill, uint32_t Value, uint32_t Base, uint32_t Loyalty, float Progress)
{
    Skill.set_value(Value);
    Skill.set_base_value(Base);
    Skill.set_loyalty_value(Loyalty);
    Skill.set_progress_percent(Progress);
}

} // namespace

TEST(CharacterInfoReaders, anErrorEndsEveryCategoryAfterTwoBytes)
{
    for (uint8_t category = 0; category <= 12; ++category)
    {
        for (uint8_t error = 1; error <= 3; ++error)
        {
            SCOPED_TRACE(testing::Message() << "category " << int(category) << " error " << int(error));
            pb::GameserverMessageCyclopediaCharacterInfo info;
            info.set_data_type(static_cast<pb::CHARACTERINFO_DATA>(category));
            info.set_error(static_cast<pb::CHARACTERINFO_ERROR>(error));
            // The next message starts right after the error byte.
            TServerReaderHarness harness(hexBytes(("DA " + u8(category) + u8(error) + "DC 04").c_str()));
            EXPECT_EQ(harness.next()->SerializePartialAsString(), expectedEnvelope(CharacterInfo, info));
            EXPECT_EQ(harness.position(), 3);
            EXPECT_EQ(harness.next()->message_type(), 220);
            EXPECT_TRUE(harness.atEnd());
        }
    }
}

TEST(CharacterInfoReaders, baseInformationAndStatistics)
{
    const TCategoryCase cases[] = {
        {"base information", 0,
         str16("Name") + str16("Knight") + u16(120) + "8000 01020304 03 " + "01 00 " + str16("Title"),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoBaseInformation* pBase = info.mutable_base_information();
             pBase->set_name("Name");
             pBase->set_vocation("Knight");
             pBase->set_level(120);
             pBase->mutable_outfit()->set_outfit_type_id(128);
             setColors(*pBase->mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
             pBase->mutable_outfit()->set_addons(3);
             pBase->set_is_tournament_character(true);
             pBase->set_is_own_character(false);
             pBase->set_title("Title");
         }},
        {"general statistics: experience before level, speed before capacity", 1,
         u64(123456789012ULL) + u16(300) + u8(45) + u16(100) + "FBFFFFFF " + u16(6) + u16(7) + u16(8) + u16(9) + "01 " +
             u16(11) + u16(12) + u16(13) + u16(14) + u8(17) + u16(18) + u16(19) + u16(20) + u16(210) + u16(200) +
             u32(400000) + u32(390000) + u32(123) + "02 " + "08 " + u16(90) + u16(85) + u16(87) + u16(1234) + "01 " +
             u16(5) + u16(4) + u16(4) + u16(0) + "01 " + "03 FEFF",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoGeneralStatistics* pStats = info.mutable_general_statistics();
             pStats->set_experience(123456789012ULL);
             pStats->set_level(300);
             pStats->set_level_percent(45);
             pStats->set_base_xp_gain_rate(100);
             pStats->set_tournament_xp_factor(-5);
             pStats->set_low_level_xp_bonus(6);
             pStats->set_store_xp_boost(7);
             pStats->set_stamina_xp_multiplier(8);
             pStats->set_store_xp_boost_seconds(9);
             pStats->set_can_buy_xp_boost(true);
             pStats->set_hit_points(11);
             pStats->set_max_hit_points(12);
             pStats->set_mana(13);
             pStats->set_max_mana(14);
             pStats->set_soul_points(17);
             pStats->set_stamina_minutes(18);
             pStats->set_food_seconds(19);
             pStats->set_offline_training_minutes(20);
             // Speed and capacity carry no loyalty value and no progress.
             pStats->mutable_speed()->set_value(210);
             pStats->mutable_speed()->set_base_value(200);
             pStats->mutable_capacity()->set_value(400000);
             pStats->mutable_capacity()->set_base_value(390000);
             pStats->set_free_capacity(123);
             pb::CharacterInfoSkill* pSword = pStats->add_skills();
             pSword->set_skill_type(pb::CHARACTERINFO_SKILLTYPE_SWORD);
             setSkill(*pSword->mutable_skill(), 90, 85, 87, 12.34f);
             pb::CharacterInfoSkill* pMagic = pStats->add_skills();
             pMagic->set_skill_type(pb::CHARACTERINFO_SKILLTYPE_MAGIC);
             setSkill(*pMagic->mutable_skill(), 5, 4, 4, 0.0f);
             pb::CharacterInfoMagicSkillBoost* pBoost = pStats->add_magic_skill_boosts();
             pBoost->set_damage_type(static_cast<pb::DAMAGE_TYPE>(3));
             pBoost->set_boost(-2);
         }},
        {"combat statistics: skill pairs, percent pairs, then the rest", 2,
         u16(10) + u16(12) + u16(1) + u16(2) + u16(3) + u16(4) + u16(5) + u16(6) + u16(7) + u16(8) + u16(9) + u16(10) +
             u16(5000) + u16(250) + u16(0) + u16(0) + u16(100) + u16(1) + u16(20) + u16(21) + u16(22) + u16(23) +
             u16(24) + u16(25) + u16(26) + u16(27) + u16(28) + "07 08 " + u16(50) + "01 0A 02 " + u16(30) + u16(31) +
             "02 00F6 0405 " + "01 " + u16(7440) + u16(600),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoCombatStatistics* pStats = info.mutable_combat_statistics();
             // A pair's second value is both the base and the loyalty value.
             setSkill(*pStats->mutable_critical_hit_chance(), 10, 12, 12, 0.0f);
             setSkill(*pStats->mutable_critical_extra_damage(), 1, 2, 2, 0.0f);
             setSkill(*pStats->mutable_life_leech_chance(), 3, 4, 4, 0.0f);
             setSkill(*pStats->mutable_life_leech_amount(), 5, 6, 6, 0.0f);
             setSkill(*pStats->mutable_mana_leech_chance(), 7, 8, 8, 0.0f);
             setSkill(*pStats->mutable_mana_leech_amount(), 9, 10, 10, 0.0f);
             pStats->mutable_onslaught()->set_value(50.0f);
             pStats->mutable_onslaught()->set_base_value(2.5f);
             pStats->mutable_ruse()->set_value(0.0f);
             pStats->mutable_ruse()->set_base_value(0.0f);
             pStats->mutable_momentum()->set_value(1.0f);
             pStats->mutable_momentum()->set_base_value(0.01f);
             pStats->set_cleave_percent(20);
             pStats->set_magic_shield_capacity_flat(21);
             pStats->set_magic_shield_capacity_percent(22);
             pStats->set_perfect_shot_damage_range_1(23);
             pStats->set_perfect_shot_damage_range_2(24);
             pStats->set_perfect_shot_damage_range_3(25);
             pStats->set_perfect_shot_damage_range_4(26);
             pStats->set_perfect_shot_damage_range_5(27);
             pStats->set_damage_reflection(28);
             pStats->set_blessings(7);
             pStats->set_max_blessings(8);
             pStats->set_attack_value(50);
             pStats->set_attack_damage_type(static_cast<pb::DAMAGE_TYPE>(1));
             pStats->set_conversion_percent(10);
             pStats->set_conversion_damage_type(static_cast<pb::DAMAGE_TYPE>(2));
             pStats->set_armor_value(30);
             pStats->set_defense_value(31);
             pb::EquipmentDamageReduction* pFirst = pStats->add_damage_reductions();
             pFirst->set_damage_type(static_cast<pb::DAMAGE_TYPE>(0));
             pFirst->set_reduction_percent(-10);
             pb::EquipmentDamageReduction* pSecond = pStats->add_damage_reductions();
             pSecond->set_damage_type(static_cast<pb::DAMAGE_TYPE>(4));
             pSecond->set_reduction_percent(5);
             pb::ConcoctionInformation* pConcoction = pStats->add_concoctions();
             pConcoction->set_type_id(7440);
             pConcoction->set_seconds_remaining(600);
         }},
    };
    for (const TCategoryCase& c : cases)
    {
        expectCategory(c);
    }
}

TEST(CharacterInfoReaders, listsOfDeathsKillsAchievementsAndItems)
{
    const TCategoryCase cases[] = {
        {"deaths with their page numbers", 3,
         u16(1) + u16(3) + u16(2) + u32(1000) + str16("Slain") + u32(2000) + str16(""),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             info.set_current_page(1);
             info.set_number_of_pages(3);
             pb::CharacterInfoDeath* pFirst = info.add_recent_deaths();
             pFirst->set_timestamp(1000);
             pFirst->set_description("Slain");
             pb::CharacterInfoDeath* pSecond = info.add_recent_deaths();
             pSecond->set_timestamp(2000);
             pSecond->set_description("");
         }},
        {"no deaths", 3, u16(0) + u16(0) + u16(0),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             info.set_current_page(0);
             info.set_number_of_pages(0);
         }},
        {"kills with their status", 4, u16(2) + u16(2) + u16(1) + u32(3000) + str16("Killed") + "02",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             info.set_current_page(2);
             info.set_number_of_pages(2);
             pb::CharacterInfoKill* pKill = info.add_recent_pvp_kills();
             pKill->set_timestamp(3000);
             pKill->set_description("Killed");
             pKill->set_unjustified_status(pb::UNJUSTIFIED_STATUS_GUILDWAR);
         }},
        {"achievements: texts only for secret ones", 5,
         u16(50) + u16(10) + u16(2) + u16(1) + u32(100) + "00 " + u16(2) + u32(200) + "01 " + str16("Secret") +
             str16("Desc") + "03",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoAchievements* pAchievements = info.mutable_achievements();
             pAchievements->set_achievement_points(50);
             pAchievements->set_total_secret_achievements(10);
             pb::AchievementData* pOpen = pAchievements->add_achievements();
             pOpen->set_achievement_id(1);
             pOpen->set_timestamp(100);
             pOpen->set_is_secret(false);
             pb::AchievementData* pSecret = pAchievements->add_achievements();
             pSecret->set_achievement_id(2);
             pSecret->set_timestamp(200);
             pSecret->set_is_secret(true);
             pSecret->set_name("Secret");
             pSecret->set_description("Desc");
             pSecret->set_grade(3);
         }},
        {"items: five places, a tier only after an upgradeable type", 6,
         u16(1) + u16(PlainTypeId) + u32(5) + u16(1) + u16(UpgradeableTypeId) + "01 " + u32(1) + u16(0) + u16(0) +
             u16(1) + u16(PlainTypeId) + u32(70000),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoItemList* pItems = info.mutable_item_list();
             pb::CharacterInfoItemDetail* pCarried = pItems->add_inventory_items();
             pCarried->set_type_id(PlainTypeId);
             pCarried->set_count(5);
             pb::CharacterInfoItemDetail* pInStore = pItems->add_store_inbox_items();
             pInStore->set_type_id(UpgradeableTypeId);
             pInStore->set_tier(1);
             pInStore->set_count(1);
             pb::CharacterInfoItemDetail* pInInbox = pItems->add_inbox_items();
             pInInbox->set_type_id(PlainTypeId);
             pInInbox->set_count(70000);
         }},
    };
    for (const TCategoryCase& c : cases)
    {
        expectCategory(c);
    }
}

TEST(CharacterInfoReaders, outfitsMountsAndSummonsWithColoursAfterFilledListsOnly)
{
    const std::string outfit = u16(128) + str16("Citizen") + "03 01 " + u32(0);
    const std::string mount = u16(368) + str16("Horse") + "02 " + u32(77);
    const std::string skin = u16(5) + str16("Skin") + "00 " + u32(0);
    const auto addOutfit = [](pb::CharacterInfoOutfitsMountsSummonSkins& looks)
    {
        pb::AvailableOutfitData* pOutfit = looks.add_outfits();
        pOutfit->set_outfit_id(128);
        pOutfit->set_name("Citizen");
        pOutfit->set_addons(3);
        pOutfit->set_source(static_cast<pb::OUTFIT_SOURCE>(1));
        pOutfit->set_offer_id(0);
    };
    const auto addMount = [](pb::AvailableOutfitData& mount)
    {
        mount.set_outfit_id(368);
        mount.set_name("Horse");
        mount.set_source(static_cast<pb::OUTFIT_SOURCE>(2));
        mount.set_offer_id(77);
    };
    const TCategoryCase cases[] = {
        {"outfits with colours, no mounts, one summon skin", 7, u16(1) + outfit + "01020304 " + u16(0) + u16(1) + skin,
         [&](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoOutfitsMountsSummonSkins* pLooks = info.mutable_outfits_mounts_summon_skins();
             addOutfit(*pLooks);
             setColors(*pLooks->mutable_outfit_colors(), 1, 2, 3, 4);
             pb::AvailableOutfitData* pSkin = pLooks->add_summon_skins();
             pSkin->set_outfit_id(5);
             pSkin->set_name("Skin");
             pSkin->set_source(static_cast<pb::OUTFIT_SOURCE>(0));
             pSkin->set_offer_id(0);
         }},
        {"no outfits: the mount count follows directly; mount colours, even all 0", 7,
         u16(0) + u16(1) + mount + "00000000 " + u16(0),
         [&](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoOutfitsMountsSummonSkins* pLooks = info.mutable_outfits_mounts_summon_skins();
             addMount(*pLooks->add_mounts());
             setColors(*pLooks->mutable_mount_colors(), 0, 0, 0, 0);
         }},
    };
    for (const TCategoryCase& c : cases)
    {
        expectCategory(c);
    }
}

TEST(CharacterInfoReaders, storePurchasesInspectionAccountAndTitles)
{
    const TCategoryCase cases[] = {
        {"store purchases", 8,
         u32(3600) + u32(60) + "01 " + str16("Twist") + "02 " + "01 05 06 01 02 " + "02 00 03 " + "01 " +
             str16("Banker") + "01 " + u16(1) + u16(1234) + str16("Bed") + "02",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoStorePurchases* pStore = info.mutable_store_purchases();
             pStore->set_store_xp_boost_seconds(3600);
             pStore->set_daily_reward_xp_boost_seconds(60);
             pb::CharacterInfoStoreBlessingDetail* pBlessing = pStore->add_store_blessings();
             pBlessing->set_name("Twist");
             pBlessing->set_count(2);
             pStore->set_prey_slots(1);
             pStore->set_prey_wildcards(5);
             pStore->set_collection_tokens(6);
             pStore->set_has_charm_expansion(true);
             pStore->set_hirelings(2);
             pStore->add_hireling_jobs(pb::BANKER);
             pStore->add_hireling_jobs(pb::STEWARD);
             pb::CharacterInfoHirelingOutfitDetail* pOutfit = pStore->add_hireling_outfits();
             pOutfit->set_name("Banker");
             pOutfit->set_count(1);
             pb::CharacterInfoHouseItemDetail* pItem = pStore->add_house_items();
             pItem->set_type_id(1234);
             pItem->set_name("Bed");
             pItem->set_count(2);
         }},
        {"inspection: objects with their extra data, then the character", 9,
         "01 01 " + str16("Coins") + u16(CumulativeTypeId) + "05 " + "01 " + u16(9) + "01 " + str16("Attack") +
             str16("50") + str16("Me") + "0000 0000 " + "00",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::InspectObjectInformation* pObject = info.add_inspection_objects();
             pObject->set_inventory_position(static_cast<pb::INVENTORY_POSITION>(1));
             pObject->set_name("Coins");
             pObject->mutable_appearance()->set_appearance_type_id(CumulativeTypeId);
             pObject->mutable_appearance()->MutableExtension(pb::cumulative_object)->set_count(5);
             pObject->add_imbuement_icon_ids(9);
             pb::KeyValuePair* pDetail = pObject->add_details();
             pDetail->set_key("Attack");
             pDetail->set_value("50");
             pb::InspectObjectInformation* pCharacter = info.add_inspection_objects();
             pCharacter->set_name("Me");
             // Look type 0 and object type 0: an outfit of look type 0.
             pCharacter->mutable_outfit()->set_outfit_type_id(0);
         }},
        {"inspection without objects still has the character", 9,
         "00 " + str16("Me") + "8000 00000000 00 " + "01 " + str16("Level") + str16("8"),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::InspectObjectInformation* pCharacter = info.add_inspection_objects();
             pCharacter->set_name("Me");
             pCharacter->mutable_outfit()->set_outfit_type_id(128);
             pb::KeyValuePair* pDetail = pCharacter->add_details();
             pDetail->set_key("Level");
             pDetail->set_value("8");
         }},
        {"hidden account: one byte", 10, "00",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         { info.mutable_account_infos()->set_show_account_info(false); }},
        {"shown account with badges", 10, "01 01 00 " + str16("Loyal") + "01 " + u32(7) + str16("Badge"),
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoAccountInfos* pAccount = info.mutable_account_infos();
             pAccount->set_show_account_info(true);
             pAccount->set_is_online(true);
             pAccount->set_is_premium(false);
             pAccount->set_loyalty_title("Loyal");
             pb::FriendAccountSearchBadgeInfo* pBadge = pAccount->add_badges();
             pBadge->set_badge_id(7);
             pBadge->set_badge_name("Badge");
         }},
        {"titles", 11, "02 01 02 " + str16("T") + str16("D") + "01 00",
         [](pb::GameserverMessageCyclopediaCharacterInfo& info)
         {
             pb::CharacterInfoTitles* pTitles = info.mutable_titles();
             pTitles->set_current_title_id(2);
             pb::CharacterTitle* pTitle = pTitles->add_titles();
             pTitle->set_title_id(2);
             pTitle->set_name("T");
             pTitle->set_description("D");
             pTitle->set_is_permanent(true);
             pTitle->set_is_unlocked(false);
         }},
        {"an unknown category has no data", 12, "", [](pb::GameserverMessageCyclopediaCharacterInfo&) {}},
    };
    for (const TCategoryCase& c : cases)
    {
        expectCategory(c);
    }
}

TEST(CharacterInfoReaders, aCutCategoryFails)
{
    // Deaths announce two entries but carry one.
    expectReadFails(("DA 03 00 " + u16(1) + u16(1) + u16(2) + u32(1) + str16("A")).c_str(),
                    "not enough bytes (4) available at position 16");
}
