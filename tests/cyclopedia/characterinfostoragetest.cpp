#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/accountinfosstorage.h"
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfomessageconversion.h"
#include "cyclopedia/charactertitlesinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/outfitsmountssummonskinsstorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/storepurchasesstorage.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

namespace pbci = norva::protobuf::protocol;
using norva::cyclopedia::ECharacterInfoDataType;
using norva::cyclopedia::ECharacterInfoErrorType;
using norva::cyclopedia::TCharacterInfoStorage;

constexpr ECharacterInfoDataType AllCharacterInfoCategories[] = {
    ECharacterInfoDataType::BaseInformation, ECharacterInfoDataType::GeneralStats,
    ECharacterInfoDataType::CombatStats,     ECharacterInfoDataType::RecentDeaths,
    ECharacterInfoDataType::RecentPvpKills,  ECharacterInfoDataType::Achievements,
    ECharacterInfoDataType::ItemSummary,     ECharacterInfoDataType::OutfitsMountsSummonSkins,
    ECharacterInfoDataType::StorePurchases,  ECharacterInfoDataType::Inspection,
    ECharacterInfoDataType::AccountInfos,    ECharacterInfoDataType::Titles,
};

// A storage with the signals it emits recorded.
struct TCharacterInfoFixture
{
    void apply(const pbci::GameserverMessageCyclopediaCharacterInfo& Message)
    {
        norva::cyclopedia::applyCyclopediaCharacterInfoMessage(Message, Storage, {});
    }

    // The categories of the infoUpdated signals since the last call.
    std::vector<ECharacterInfoDataType> takeUpdates()
    {
        std::vector<ECharacterInfoDataType> Updates;
        for (const QList<QVariant>& Arguments : Updated)
        {
            Updates.push_back(Arguments.at(0).value<ECharacterInfoDataType>());
        }
        Updated.clear();
        return Updates;
    }

    TCharacterInfoStorage Storage;
    QSignalSpy Updated{&Storage, &TCharacterInfoStorage::infoUpdated};
    QSignalSpy Errors{&Storage, &TCharacterInfoStorage::errorReceived};
};

pbci::GameserverMessageCyclopediaCharacterInfo characterInfoAnswer(ECharacterInfoDataType DataType)
{
    pbci::GameserverMessageCyclopediaCharacterInfo Message;
    Message.set_data_type(static_cast<pbci::CHARACTERINFO_DATA>(DataType));
    return Message;
}

pbci::CharacterInfoItemDetail* addItemDetail(google::protobuf::RepeatedPtrField<pbci::CharacterInfoItemDetail>* pList,
                                             uint32_t TypeId, int Tier, uint32_t Count)
{
    pbci::CharacterInfoItemDetail* pDetail = pList->Add();
    pDetail->set_type_id(TypeId);
    if (Tier >= 0)
    {
        pDetail->set_tier(static_cast<uint32_t>(Tier));
    }
    pDetail->set_count(Count);
    return pDetail;
}

TEST(CharacterInfoStorage, ANewStorageHoldsNothingAndResetKeepsOnlyTheAccount)
{
    TCharacterInfoFixture Fixture;
    TCharacterInfoStorage& Storage = Fixture.Storage;
    for (const ECharacterInfoDataType DataType : AllCharacterInfoCategories)
    {
        EXPECT_FALSE(Storage.hasDataForCategory(DataType)) << static_cast<int>(DataType);
    }

    // Every category but the account information arrives, the account information too.
    for (const ECharacterInfoDataType DataType : AllCharacterInfoCategories)
    {
        auto Message = characterInfoAnswer(DataType);
        Message.set_current_page(3);
        Message.set_number_of_pages(7);
        Message.mutable_account_infos()->set_loyalty_title("Warden");
        Fixture.apply(Message);
    }
    for (const ECharacterInfoDataType DataType : AllCharacterInfoCategories)
    {
        // Empty answers still count as received; the account information never reports data.
        EXPECT_EQ(Storage.hasDataForCategory(DataType), DataType != ECharacterInfoDataType::AccountInfos)
            << static_cast<int>(DataType);
    }
    EXPECT_EQ(Storage.getDeathsCurrentPage(), 3);
    EXPECT_EQ(Storage.getKillsPageCount(), 7);
    ASSERT_TRUE(Storage.getAccountInfos());

    // Clearing one category leaves the page values; titles are never cleared one by one.
    Storage.clearCategory(ECharacterInfoDataType::RecentDeaths);
    Storage.clearCategory(ECharacterInfoDataType::Titles);
    Storage.clearCategory(ECharacterInfoDataType::Achievements);
    EXPECT_FALSE(Storage.hasDataForCategory(ECharacterInfoDataType::RecentDeaths));
    EXPECT_FALSE(Storage.hasDataForCategory(ECharacterInfoDataType::Achievements));
    EXPECT_TRUE(Storage.hasDataForCategory(ECharacterInfoDataType::Titles));
    EXPECT_EQ(Storage.getDeathsCurrentPage(), 3);

    Storage.reset();
    for (const ECharacterInfoDataType DataType : AllCharacterInfoCategories)
    {
        EXPECT_FALSE(Storage.hasDataForCategory(DataType)) << static_cast<int>(DataType);
    }
    EXPECT_EQ(Storage.getDeathsCurrentPage(), 1);
    EXPECT_EQ(Storage.getDeathsPageCount(), 1);
    EXPECT_EQ(Storage.getKillsCurrentPage(), 1);
    EXPECT_EQ(Storage.getKillsPageCount(), 1);
    // The previous character's account information stays until a new one arrives.
    ASSERT_TRUE(Storage.getAccountInfos());
    EXPECT_EQ(Storage.getAccountInfos()->loyaltyTitle, "Warden");
}

TEST(CharacterInfoStorage, EachAnswerAnnouncesItsCategoryAndTheAccountTheGeneralPage)
{
    TCharacterInfoFixture Fixture;
    for (const ECharacterInfoDataType DataType : AllCharacterInfoCategories)
    {
        Fixture.apply(characterInfoAnswer(DataType));
        const ECharacterInfoDataType Expected =
            DataType == ECharacterInfoDataType::AccountInfos ? ECharacterInfoDataType::GeneralStats : DataType;
        EXPECT_EQ(Fixture.takeUpdates(), std::vector<ECharacterInfoDataType>{Expected}) << static_cast<int>(DataType);
    }
    // A category the storage does not know is ignored.
    Fixture.apply(characterInfoAnswer(static_cast<ECharacterInfoDataType>(12)));
    EXPECT_TRUE(Fixture.takeUpdates().empty());
    EXPECT_EQ(Fixture.Errors.count(), 0);
}

TEST(CharacterInfoStorage, AnErrorAnswerOnlyReportsTheError)
{
    TCharacterInfoFixture Fixture;
    auto Message = characterInfoAnswer(ECharacterInfoDataType::CombatStats);
    Message.set_error(pbci::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_CHARACTERSUMMARY);
    Message.mutable_combat_statistics()->set_cleave_percent(12);
    Fixture.apply(Message);
    EXPECT_TRUE(Fixture.takeUpdates().empty());
    ASSERT_EQ(Fixture.Errors.count(), 1);
    EXPECT_EQ(Fixture.Errors.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::CombatStats);
    EXPECT_EQ(Fixture.Errors.at(0).at(1).value<ECharacterInfoErrorType>(),
              ECharacterInfoErrorType::NoPermissionForCharacter);
    EXPECT_FALSE(Fixture.Storage.hasDataForCategory(ECharacterInfoDataType::CombatStats));
}

TEST(CharacterInfoStorage, BadEnumerationValuesLeaveTheCategoryAndEmitNothing)
{
    TCharacterInfoFixture Fixture;
    TCharacterInfoStorage& Storage = Fixture.Storage;
    auto Kills = characterInfoAnswer(ECharacterInfoDataType::RecentPvpKills);
    Kills.add_recent_pvp_kills()->set_unjustified_status(pbci::UNJUSTIFIED_STATUS_ARENA);
    Fixture.apply(Kills);
    Fixture.takeUpdates();

    struct TCase
    {
        const char* Name;
        pbci::GameserverMessageCyclopediaCharacterInfo Message;
        bool InvalidArgument;
    };
    std::vector<TCase> Cases;
    {
        auto Message = characterInfoAnswer(ECharacterInfoDataType::RecentPvpKills);
        Message.add_recent_pvp_kills()->set_description("first");
        Message.add_recent_pvp_kills()->set_unjustified_status(static_cast<pbci::UNJUSTIFIED_STATUS>(5));
        Cases.push_back({"kill code 5", Message, true});
    }
    {
        auto Message = characterInfoAnswer(ECharacterInfoDataType::RecentPvpKills);
        Message.set_error(static_cast<pbci::CHARACTERINFO_ERROR>(4));
        Cases.push_back({"error 4", Message, false});
    }
    {
        auto Message = characterInfoAnswer(static_cast<ECharacterInfoDataType>(12));
        Message.set_error(pbci::CHARACTERINFO_ERROR_NO_DATA);
        Cases.push_back({"error for category 12", Message, false});
    }
    {
        auto Message = characterInfoAnswer(ECharacterInfoDataType::Inspection);
        Message.add_inspection_objects()->set_inventory_position(static_cast<pbci::INVENTORY_POSITION>(14));
        Cases.push_back({"inspected slot 14", Message, false});
    }
    for (const TCase& Case : Cases)
    {
        if (Case.InvalidArgument)
        {
            EXPECT_THROW(Fixture.apply(Case.Message), std::invalid_argument) << Case.Name;
        }
        else
        {
            try
            {
                Fixture.apply(Case.Message);
                ADD_FAILURE() << Case.Name << " did not throw";
            }
            catch (const std::runtime_error& Error)
            {
                EXPECT_STREQ(Error.what(), "unhandled enum value") << Case.Name;
            }
        }
        EXPECT_TRUE(Fixture.takeUpdates().empty()) << Case.Name;
        EXPECT_EQ(Fixture.Errors.count(), 0) << Case.Name;
    }
    ASSERT_TRUE(Storage.getRecentPvpKills());
    ASSERT_EQ(Storage.getRecentPvpKills()->size(), 1u);
    EXPECT_EQ(Storage.getRecentPvpKills()->front().killKind, 4);
    EXPECT_FALSE(Storage.hasDataForCategory(ECharacterInfoDataType::Inspection));
}

TEST(CharacterInfoStorage, ItemSummaryMergesPlacesPerTypeAndTier)
{
    TCharacterInfoFixture Fixture;
    auto Message = characterInfoAnswer(ECharacterInfoDataType::ItemSummary);
    pbci::CharacterInfoItemList* pList = Message.mutable_item_list();
    addItemDetail(pList->mutable_inventory_items(), 300, -1, 2);
    addItemDetail(pList->mutable_inventory_items(), 100, 0, 1);
    addItemDetail(pList->mutable_inventory_items(), 100, -1, 4);
    addItemDetail(pList->mutable_store_inbox_items(), 100, 2, 8);
    addItemDetail(pList->mutable_stash_items(), 300, -1, 16);
    addItemDetail(pList->mutable_depot_items(), 300, -1, 32);
    addItemDetail(pList->mutable_inbox_items(), 100, 0, 64);
    addItemDetail(pList->mutable_inbox_items(), 100, 0, 128);
    Fixture.apply(Message);

    ASSERT_TRUE(Fixture.Storage.getItemSummary());
    const std::vector<norva::cyclopedia::TItemInformation>& Items = *Fixture.Storage.getItemSummary();
    struct TRow
    {
        uint16_t TypeId;
        bool HasTier;
        uint8_t Tier;
        int32_t Inventory, StoreInbox, Stash, Depot, Inbox;
    };
    // No tier and tier 0 are neighbours but different entries; equal keys add up per place.
    const TRow Expected[] = {
        {100, false, 0, 4, 0, 0, 0, 0},
        {100, true, 0, 1, 0, 0, 0, 192},
        {100, true, 2, 0, 8, 0, 0, 0},
        {300, false, 0, 2, 0, 16, 32, 0},
    };
    ASSERT_EQ(Items.size(), std::size(Expected));
    for (std::size_t Index = 0; Index < Items.size(); ++Index)
    {
        const TRow& Row = Expected[Index];
        const norva::cyclopedia::TItemInformation& Item = Items[Index];
        EXPECT_EQ(Item.appearanceTypeId, Row.TypeId) << Index;
        EXPECT_EQ(Item.hasUpgradeTier, Row.HasTier) << Index;
        EXPECT_EQ(Item.upgradeTier, Row.Tier) << Index;
        EXPECT_EQ(Item.inventoryAmount, Row.Inventory) << Index;
        EXPECT_EQ(Item.storeInboxAmount, Row.StoreInbox) << Index;
        EXPECT_EQ(Item.stashAmount, Row.Stash) << Index;
        EXPECT_EQ(Item.depotAmount, Row.Depot) << Index;
        EXPECT_EQ(Item.inboxAmount, Row.Inbox) << Index;
    }
}

TEST(CharacterInfoStorage, BaseInformationAchievementsAndTitles)
{
    norva::cyclopedia::TStaticContentInformation Content;
    Content.Achievements = {{7, 3, "Known Deed", "Did it."}, {2, 2, "Early Deed", "First."}};
    norva::cyclopedia::storeStaticContentInformation(Content);

    TCharacterInfoFixture Fixture;
    auto Base = characterInfoAnswer(ECharacterInfoDataType::BaseInformation);
    pbci::CharacterInfoBaseInformation* pBase = Base.mutable_base_information();
    pBase->set_name("Mira");
    pBase->set_level(70000 % 65536);
    pBase->mutable_outfit()->set_outfit_type_id(130);
    pBase->mutable_outfit()->set_addons(2);
    pBase->mutable_outfit()->mutable_colors()->set_head(133);
    pBase->mutable_outfit()->mutable_colors()->set_torso(134);
    pBase->mutable_outfit()->mutable_colors()->set_legs(300);
    pBase->mutable_outfit()->mutable_colors()->set_detail(19);
    Fixture.apply(Base);
    ASSERT_TRUE(Fixture.Storage.getBaseInformation());
    const norva::cyclopedia::TCharacterBaseInformation& Information = *Fixture.Storage.getBaseInformation();
    EXPECT_EQ(Information.name, "Mira");
    EXPECT_EQ(Information.outfitId, 130);
    EXPECT_FALSE(Information.firstAddon);
    EXPECT_TRUE(Information.secondAddon);
    // Indices past the palette are stored as 0.
    EXPECT_EQ(Information.headColor, 133);
    EXPECT_EQ(Information.torsoColor, 0);
    EXPECT_EQ(Information.legsColor, 0);
    EXPECT_EQ(Information.detailColor, 19);

    auto Achievements = characterInfoAnswer(ECharacterInfoDataType::Achievements);
    pbci::CharacterInfoAchievements* pAchievements = Achievements.mutable_achievements();
    pAchievements->set_achievement_points(42);
    pAchievements->set_total_secret_achievements(9);
    pbci::AchievementData* pKnown = pAchievements->add_achievements();
    pKnown->set_achievement_id(7);
    pKnown->set_name("ignored");
    pAchievements->add_achievements()->set_achievement_id(5);
    pbci::AchievementData* pSecret = pAchievements->add_achievements();
    pSecret->set_achievement_id(5);
    pSecret->set_is_secret(true);
    pSecret->set_name("Hidden Deed");
    pSecret->set_description("Secret.");
    pSecret->set_grade(0x104);
    // The same answer twice lists each achievement once.
    Fixture.apply(Achievements);
    Fixture.apply(Achievements);
    const norva::cyclopedia::TAchievementStorage& Storage = *Fixture.Storage.achievements();
    EXPECT_TRUE(Storage.isReceived());
    EXPECT_EQ(Storage.getAchievementPoints(), 42);
    EXPECT_EQ(Storage.getSecretAchievementTotal(), 9);
    ASSERT_EQ(Storage.getAchievements().size(), 3u);
    const auto& Known = Storage.getAchievements()[0];
    EXPECT_EQ(Known.name, "Known Deed");
    EXPECT_EQ(Known.grade, 3);
    const auto& Missing = Storage.getAchievements()[1];
    EXPECT_EQ(Missing.grade, 1);
    EXPECT_EQ(Missing.name, qtTrId("dummy_unknown"));
    EXPECT_EQ(Missing.description, qtTrId("dummy_unknown"));
    const auto& Secret = Storage.getAchievements()[2];
    EXPECT_EQ(Secret.name, "Hidden Deed");
    EXPECT_EQ(Secret.description, "Secret.");
    EXPECT_EQ(Secret.grade, 4);
    EXPECT_TRUE(Storage.containsAchievement(5));
    EXPECT_FALSE(Storage.containsAchievement(2));

    auto Titles = characterInfoAnswer(ECharacterInfoDataType::Titles);
    Titles.mutable_titles()->set_current_title_id(0x103);
    pbci::CharacterTitle* pTitle = Titles.mutable_titles()->add_titles();
    pTitle->set_title_id(3);
    pTitle->set_name("Scout");
    pTitle->set_is_unlocked(true);
    Fixture.apply(Titles);
    ASSERT_TRUE(Fixture.Storage.getTitles());
    EXPECT_EQ(Fixture.Storage.getTitles()->currentTitleId, 3);
    ASSERT_EQ(Fixture.Storage.getTitles()->titles.size(), 1u);
    EXPECT_EQ(Fixture.Storage.getTitles()->titles[0].name, "Scout");
    EXPECT_TRUE(Fixture.Storage.getTitles()->titles[0].isUnlocked);

    norva::cyclopedia::storeStaticContentInformation({});
}

TEST(CharacterInfoStorage, StoreOutfitAndAccountRecords)
{
    TCharacterInfoFixture Fixture;
    TCharacterInfoStorage& Storage = Fixture.Storage;

    auto Store = characterInfoAnswer(ECharacterInfoDataType::StorePurchases);
    pbci::CharacterInfoStorePurchases* pStore = Store.mutable_store_purchases();
    pStore->set_prey_slots(0x102);
    pStore->add_hireling_jobs(pbci::COOK);
    pStore->add_hireling_jobs(static_cast<pbci::HIRELING_JOB>(4));
    pStore->add_hireling_jobs(pbci::BANKER);
    pStore->add_store_blessings()->set_name("Spark");
    Fixture.apply(Store);
    ASSERT_TRUE(Storage.getStorePurchases());
    EXPECT_EQ(Storage.getStorePurchases()->preySlots, 2);
    // An unknown job keeps its place with an empty text.
    EXPECT_EQ(Storage.getStorePurchases()->hirelingJobs,
              (std::vector<QString>{qtTrId("charinfo_hireling_job_cook"), QString(),
                                    qtTrId("charinfo_hireling_job_banker")}));
    ASSERT_EQ(Storage.getStorePurchases()->storeBlessings.size(), 1u);

    auto Outfits = characterInfoAnswer(ECharacterInfoDataType::OutfitsMountsSummonSkins);
    pbci::AvailableOutfitData* pOutfit = Outfits.mutable_outfits_mounts_summon_skins()->add_outfits();
    pOutfit->set_outfit_id(128);
    pOutfit->set_addons(3);
    pOutfit->set_source(pbci::QUEST);
    Outfits.mutable_outfits_mounts_summon_skins()->mutable_mount_colors()->set_legs(0x1FF);
    Fixture.apply(Outfits);
    const auto pOutfits = Storage.getOutfitsMountsSummonSkins();
    ASSERT_TRUE(pOutfits);
    ASSERT_EQ(pOutfits->outfits.size(), 1u);
    EXPECT_EQ(pOutfits->outfits[0].addons, 3);
    EXPECT_EQ(pOutfits->outfits[0].source, norva::cyclopedia::EOutfitMountSummonSkinSource::Quest);
    EXPECT_EQ(pOutfits->mountColors, (std::array<uint8_t, 4>{0, 0, 0xFF, 0}));
    EXPECT_EQ(pOutfits->outfitColors, (std::array<uint8_t, 4>{}));

    // An unknown source abandons the whole conversion; the previous outfits stay.
    Outfits.mutable_outfits_mounts_summon_skins()->add_summon_skins()->set_source(static_cast<pbci::OUTFIT_SOURCE>(3));
    EXPECT_THROW(Fixture.apply(Outfits), std::runtime_error);
    EXPECT_EQ(Storage.getOutfitsMountsSummonSkins(), pOutfits);

    auto Account = characterInfoAnswer(ECharacterInfoDataType::AccountInfos);
    Account.mutable_account_infos()->set_is_premium(true);
    pbci::FriendAccountSearchBadgeInfo* pBadge = Account.mutable_account_infos()->add_badges();
    pBadge->set_badge_id(11);
    pBadge->set_badge_name("Veteran");
    Fixture.apply(Account);
    ASSERT_TRUE(Storage.getAccountInfos());
    EXPECT_TRUE(Storage.getAccountInfos()->isPremium);
    ASSERT_EQ(Storage.getAccountInfos()->badges.size(), 1u);
    const norva::friends::TAccountBadge& Badge = Storage.getAccountInfos()->badges[0];
    EXPECT_EQ(Badge.badgeId, 11u);
    EXPECT_EQ(Badge.name, "Veteran");
    EXPECT_TRUE(Badge.description.isEmpty());
    EXPECT_TRUE(Badge.unlocked);
    EXPECT_TRUE(Badge.visibleToOthers);
}

} // namespace
} // namespace norva::test
