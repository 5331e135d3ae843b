#include "appearances/appearancesmanager.h"
#include "appearances/appearanceidset.h"
#include "appearances/appearancekind.h"
#include "appearances/framegroup.h"
#include "appearances/objectcategory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "appearancestestsupport.h"
#include "shared/threadpooltask.h"
#include "sprites/appearancetypespritesheetmapping.h"

#include <QThreadPool>

#include <set>
#include <tuple>

#include <gtest/gtest.h>

namespace
{

using namespace norva::appearances;
using namespace norva::test;

// The effect 13 that outfit 0 borrows, animated ping-pong and unsynchronized in the file.
void addEffect13(pb::Appearances& Message)
{
    pb::Appearance& Effect = addAppearance(Message.mutable_effect(), 13, {1000, 1001, 1002});
    auto* pInfo = Effect.mutable_frame_group(0)->mutable_sprite_info();
    *pInfo = makeSpriteInfo({1000, 1001, 1002});
    auto* pAnimation = pInfo->mutable_animation();
    pAnimation->set_loop_type(norva::protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG);
    for (int Phase = 0; Phase < 3; ++Phase)
    {
        pAnimation->add_sprite_phase()->set_duration_min(100);
        pAnimation->mutable_sprite_phase(Phase)->set_duration_max(100);
    }
}

struct TManagerFixture
{
    TManagerFixture() { addEffect13(Message); }

    void parse()
    {
        Manager.parseAppearances(serialize(Message), pMetadata);
        Manager.finalizeAppearances(pMetadata.get());
    }

    pb::Appearances Message;
    std::shared_ptr<norva::sprites::TSpritesheetsMetadataManager> pMetadata = makeMetadata();
    TAppearancesManager Manager;
};

// A parse of a file with enough types that the types it replaces are freed away from the caller.
void parseManyTypes(TManagerFixture& Fixture)
{
    pb::Appearances Many;
    addEffect13(Many);
    for (std::uint32_t Id = 1; Id <= 1500; ++Id)
    {
        addAppearance(Many.mutable_object(), Id, {2});
    }
    Fixture.Manager.parseAppearances(serialize(Many), Fixture.pMetadata);
    Fixture.Manager.finalizeAppearances(Fixture.pMetadata.get());
}

std::string invalidArgumentText(const std::function<void()>& Function)
{
    try
    {
        Function();
    }
    catch (const std::invalid_argument& Error)
    {
        return Error.what();
    }
    return "no exception";
}

TEST(AppearancesManager, EmptyBytesGiveEmptyKindsAndFinalizingNeedsEffect13)
{
    TAppearancesManager Manager;
    auto pMetadata = makeMetadata();
    TSpecialMeaningAppearanceIds::GoldCoinId = 99;
    Manager.parseAppearances(QByteArray(), pMetadata);
    EXPECT_EQ(TSpecialMeaningAppearanceIds::GoldCoinId, 0);
    int Visited = 0;
    Manager.forEachAppearanceType([&Visited](const TAppearanceType&) { return ++Visited, true; });
    EXPECT_EQ(Visited, 0);
    EXPECT_EQ(invalidArgumentText([&] { Manager.finalizeAppearances(pMetadata.get()); }),
              "The TAppearanceType::ID 13 does not exist in EFFECTS!");
    EXPECT_FALSE(Manager.hasAppearanceType(APPEARANCE_KIND_OUTFIT, 0));
    EXPECT_TRUE(Manager.getMarketAppearanceTypes().empty());

    // Garbage is not detected: whatever parsed is used.
    Manager.parseAppearances(QByteArray("\xff\xff\xff", 3), pMetadata);
    EXPECT_FALSE(Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 1));
}

TEST(AppearancesManager, LooksUpTypesByKindAndId)
{
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 100, {1}).set_name("first");
    addAppearance(Fixture.Message.mutable_object(), 100, {2}).set_name("second");
    addAppearance(Fixture.Message.mutable_object(), 0x10000 + 101, {3});
    addAppearance(Fixture.Message.mutable_missile(), 4, {4});
    addAppearance(Fixture.Message.mutable_outfit(), 6, {5, 6}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    Fixture.parse();
    const TAppearancesManager& Manager = Fixture.Manager;

    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 100).getName(), QStringLiteral("second"));
    EXPECT_TRUE(Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 101));
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 101).getId(), 101);
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_MISSILE, 4).getKind(), APPEARANCE_KIND_MISSILE);
    EXPECT_EQ(invalidArgumentText([&] { Manager.getAppearanceType(APPEARANCE_KIND_OUTFIT, 5); }),
              "The TAppearanceType::ID 5 does not exist in OUTFITS!");
    EXPECT_EQ(invalidArgumentText([&] { Manager.getAppearanceType(APPEARANCE_KIND_MISSILE, 65535); }),
              "The TAppearanceType::ID 65535 does not exist in MISSILES!");
    EXPECT_THROW(Manager.getAppearanceType(4, 1), std::out_of_range);
    EXPECT_THROW(Manager.hasAppearanceType(-1, 1), std::out_of_range);

    // Visits objects, outfits, effects, missiles by ascending id, until told to stop.
    std::vector<std::pair<int, int>> Visited;
    Manager.forEachAppearanceType(
        [&Visited](const TAppearanceType& Type)
        {
            Visited.emplace_back(Type.getKind(), Type.getId());
            return true;
        });
    EXPECT_EQ(Visited, (std::vector<std::pair<int, int>>{{0, 100}, {0, 101}, {1, 0}, {1, 6}, {2, 13}, {3, 4}}));
    int Calls = 0;
    Manager.forEachAppearanceType([&Calls](const TAppearanceType& Type) { return ++Calls, Type.getId() == 0xffff; });
    EXPECT_EQ(Calls, 1);
    EXPECT_THROW(Manager.forEachAppearanceType(nullptr), std::bad_function_call);
}

// Ids out of order are looked up, visited and mapped to their sheets in ascending order all
// the same, and of two appearances of one id, apart or next to each other, the later one is
// kept; a second parse replaces the sheets of the types it has again.
TEST(AppearancesManager, IdsOutOfOrderAreSortedAndTheLaterOfTwoWins)
{
    TManagerFixture Fixture;
    const struct
    {
        std::uint32_t Id;
        const char* Name;
        std::uint32_t Sprite;
    } Objects[] = {{300, "first 300", 1},     {100, "first 100", 2000}, {200, "200", 1000}, {100, "second 100", 1},
                   {300, "second 300", 1000}, {300, "third 300", 2000}, {50, "50", 1}};
    for (const auto& Object : Objects)
    {
        addAppearance(Fixture.Message.mutable_object(), Object.Id, {Object.Sprite}).set_name(Object.Name);
    }
    Fixture.parse();

    const auto visitedObjects = [](const TAppearancesManager& Manager)
    {
        std::vector<std::pair<int, QString>> Visited;
        Manager.forEachAppearanceType(
            [&Visited](const TAppearanceType& Type)
            {
                if (Type.getKind() == APPEARANCE_KIND_OBJECT)
                {
                    Visited.emplace_back(Type.getId(), Type.getName());
                }
                return true;
            });
        return Visited;
    };
    const std::vector<std::pair<int, QString>> Kept{
        {50, "50"}, {100, "second 100"}, {200, "200"}, {300, "third 300"}};
    EXPECT_EQ(visitedObjects(Fixture.Manager), Kept);

    // The same objects with each id after the entry's other fields, where a reader of the first
    // field finds no id.
    QByteArray IdsLast;
    for (const pb::Appearance& Object : Fixture.Message.object())
    {
        pb::Appearance WithoutId = Object;
        WithoutId.clear_id();
        pb::Appearance OnlyId;
        OnlyId.set_id(Object.id());
        const QByteArray Entry = serialize(WithoutId) + serialize(OnlyId);
        ASSERT_LT(Entry.size(), 128);
        IdsLast += QByteArray(1, '\x0a') + QByteArray(1, char(Entry.size())) + Entry;
    }
    TAppearancesManager IdsLastManager;
    IdsLastManager.parseAppearances(IdsLast, Fixture.pMetadata);
    EXPECT_EQ(visitedObjects(IdsLastManager), Kept);
    EXPECT_EQ(Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 100).getName(), QStringLiteral("second 100"));
    EXPECT_EQ(Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 50).getName(), QStringLiteral("50"));
    EXPECT_FALSE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 150));

    using TNames = std::set<QString>;
    const auto pMapping = Fixture.Manager.getAppearanceTypeSpritesheetMapping();
    const std::pair<std::uint16_t, TNames> Expected[] = {
        {50, {"small.lzma"}}, {100, {"small.lzma"}}, {200, {"large.lzma"}}, {300, {"tall.lzma"}}, {150, {}}};
    for (const auto& [Id, Names] : Expected)
    {
        EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT, Id), Names) << Id;
    }

    Fixture.Message.clear_object();
    addAppearance(Fixture.Message.mutable_object(), 100, {1000});
    addAppearance(Fixture.Message.mutable_object(), 300, {1, 2000});
    Fixture.parse();
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT, 100), TNames{"large.lzma"});
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT, 300),
              (TNames{"small.lzma", "tall.lzma"}));
}

TEST(AppearancesManager, FinalizingAddsOutfitZeroFromEffect13)
{
    TManagerFixture Fixture;
    Fixture.Manager.parseAppearances(serialize(Fixture.Message), Fixture.pMetadata);
    EXPECT_FALSE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OUTFIT, 0));
    Fixture.Manager.finalizeAppearances(Fixture.pMetadata.get());

    const TAppearanceType& Outfit = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OUTFIT, 0);
    EXPECT_EQ(Outfit.getKind(), APPEARANCE_KIND_OUTFIT);
    EXPECT_EQ(Outfit.getShiftX(), 8);
    EXPECT_EQ(Outfit.getShiftY(), 8);
    const TAppearanceType& Effect = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_EFFECT, 13);
    EXPECT_EQ(Effect.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getAnimation().getLoopType(),
              TSpriteAnimation::LOOP_TYPE_PINGPONG);
    for (const int Group : {FRAME_GROUP_OUTFIT_IDLE, FRAME_GROUP_OUTFIT_MOVING})
    {
        const auto Info = Outfit.getSpritesInfo(Group);
        EXPECT_EQ(Info.getAnimation().getLoopType(), TSpriteAnimation::LOOP_TYPE_INFINITE);
        EXPECT_TRUE(Info.getAnimation().isSynchronized());
        EXPECT_EQ(Info.getSpriteReferences(), Effect.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getSpriteReferences());
        EXPECT_EQ(Info.getAnimation().getPhases().size(), 3u);
    }

    // An outfit 0 from the file is replaced as well.
    TManagerFixture WithOwnOutfit;
    addAppearance(WithOwnOutfit.Message.mutable_outfit(), 0, {7}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    WithOwnOutfit.parse();
    EXPECT_EQ(WithOwnOutfit.Manager.getAppearanceType(APPEARANCE_KIND_OUTFIT, 0)
                  .getSpritesInfo(FRAME_GROUP_OUTFIT_IDLE)
                  .getSpriteReferences()[0]
                  ->getSpriteID(),
              1000u);
}

TEST(AppearancesManager, BuildsDisjointProtocolSetsFromTheObjects)
{
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 1).mutable_flags()->set_cumulative(true);
    auto& Liquid = addAppearance(Fixture.Message.mutable_object(), 2);
    Liquid.mutable_flags()->set_liquidpool(true);
    Liquid.mutable_flags()->set_liquidcontainer(true);
    Liquid.mutable_flags()->set_multiuse(true);
    addAppearance(Fixture.Message.mutable_object(), 3).mutable_flags()->set_container(true);
    addAppearance(Fixture.Message.mutable_object(), 4).mutable_flags()->set_show_off_socket(true);
    addAppearance(Fixture.Message.mutable_object(), 5).mutable_flags()->mutable_upgradeclassification();
    addAppearance(Fixture.Message.mutable_object(), 6).mutable_flags()->set_liquidcontainer(true);
    // Outfits take no part.
    addAppearance(Fixture.Message.mutable_outfit(), 3, {1}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE)
        .mutable_flags()
        ->set_cumulative(true);
    const auto pUseable = Fixture.Manager.getUseableAppearances();
    EXPECT_FALSE(Fixture.Manager.getSpecialAppearancesForProtocolParsing().isContainer(3));
    Fixture.parse();

    const auto& Sets = Fixture.Manager.getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(Sets.isCumulative(1));
    EXPECT_FALSE(Sets.isCumulative(3));
    EXPECT_TRUE(Sets.isLiquid(2));
    EXPECT_TRUE(Sets.isLiquid(6));
    EXPECT_TRUE(Sets.isContainer(3));
    EXPECT_TRUE(Sets.isShowOffSocket(4));
    EXPECT_TRUE(Sets.isUpgradeable(5));
    EXPECT_FALSE(Sets.isUpgradeable(1));
    // The useable set keeps its identity and takes the new ids.
    EXPECT_EQ(Fixture.Manager.getUseableAppearances(), pUseable);
    EXPECT_TRUE(pUseable->contains(2));
    EXPECT_EQ(pUseable->size(), 1u);

    // A later file's sets hold its own objects only: the cumulative object 1 is a container now,
    // which would overlap if anything of the first file stayed.
    pb::Appearances Later;
    addEffect13(Later);
    addAppearance(Later.mutable_object(), 1).mutable_flags()->set_container(true);
    addAppearance(Later.mutable_object(), 7).mutable_flags()->set_cumulative(true);
    Fixture.Manager.parseAppearances(serialize(Later), Fixture.pMetadata);
    Fixture.Manager.finalizeAppearances(Fixture.pMetadata.get());
    const auto& LaterSets = Fixture.Manager.getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(LaterSets.isContainer(1));
    EXPECT_FALSE(LaterSets.isCumulative(1));
    EXPECT_TRUE(LaterSets.isCumulative(7));
    EXPECT_FALSE(LaterSets.isLiquid(2));
    EXPECT_FALSE(LaterSets.isContainer(3));
    EXPECT_FALSE(pUseable->contains(2));
    EXPECT_FALSE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 2));
}

TEST(AppearancesManager, OverlappingProtocolSetsFailTheParse)
{
    struct TCase
    {
        void (*Flag)(pb::AppearanceFlags&);
        void (*Other)(pb::AppearanceFlags&);
        const char* Text;
    };
    const TCase Cases[] = {
        {[](pb::AppearanceFlags& F) { F.set_cumulative(true); }, [](pb::AppearanceFlags& F) { F.set_container(true); },
         "A container appearances can't be at the same time a cumulative appearance and vice versa"},
        {[](pb::AppearanceFlags& F) { F.set_liquidpool(true); },
         [](pb::AppearanceFlags& F) { F.set_show_off_socket(true); },
         "A liquid appearance can't be at the same time a showoffplattform appearances and vice versa"},
        {[](pb::AppearanceFlags& F) { F.mutable_upgradeclassification(); },
         [](pb::AppearanceFlags& F) { F.set_cumulative(true); },
         "A cumulative appearance can't be at the same time a upgradeable appearances and vice versa"},
    };
    for (const TCase& Case : Cases)
    {
        TManagerFixture Fixture;
        auto& Object = addAppearance(Fixture.Message.mutable_object(), 9);
        Case.Flag(*Object.mutable_flags());
        Case.Other(*Object.mutable_flags());
        Object.mutable_flags()->set_multiuse(true);
        EXPECT_EQ(invalidArgumentText(
                      [&] { Fixture.Manager.parseAppearances(serialize(Fixture.Message), Fixture.pMetadata); }),
                  Case.Text);
        // The types are in, the sets are not.
        EXPECT_TRUE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 9));
        EXPECT_FALSE(Fixture.Manager.getUseableAppearances()->contains(9));
    }
}

TEST(AppearancesManager, UnconvertibleAppearancesLeaveTheLaterKindsUntouched)
{
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 1);
    addAppearance(Fixture.Message.mutable_outfit(), 2, {1}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    addAppearance(Fixture.Message.mutable_missile(), 3);
    Fixture.parse();

    pb::Appearances Broken;
    addEffect13(Broken);
    addAppearance(Broken.mutable_effect(), 14);
    auto& Bad = addAppearance(Broken.mutable_object(), 7);
    Bad.mutable_flags()->mutable_market()->set_trade_as_object_id(7);
    Bad.mutable_flags()->mutable_market()->add_restrict_to_vocation(norva::protobuf::shared::VOCATION_PROMOTED);
    addAppearance(Broken.mutable_outfit(), 8, {1}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    EXPECT_THROW(Fixture.Manager.parseAppearances(serialize(Broken), Fixture.pMetadata), std::runtime_error);
    EXPECT_TRUE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_EFFECT, 14));  // converted before
    EXPECT_FALSE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_MISSILE, 3)); // replaced by an empty list
    EXPECT_TRUE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 1));   // kept
    EXPECT_TRUE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OUTFIT, 2));   // kept
    EXPECT_FALSE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OUTFIT, 8));
}

TEST(AppearancesManager, ListsMarketNpcTradeAndCyclopediaTypes)
{
    TManagerFixture Fixture;
    Fixture.Message.mutable_special_meaning_appearance_ids()->set_gold_coin_id(0x10000 + 30);
    Fixture.Message.mutable_special_meaning_appearance_ids()->set_platinum_coin_id(31);
    Fixture.Message.mutable_special_meaning_appearance_ids()->set_crystal_coin_id(32);
    Fixture.Message.mutable_special_meaning_appearance_ids()->set_supply_stash_id(33);
    for (const std::uint32_t Id : {30, 31})
    {
        addAppearance(Fixture.Message.mutable_object(), Id).mutable_flags()->set_cumulative(true);
    }
    auto& Market = addAppearance(Fixture.Message.mutable_object(), 50);
    Market.mutable_flags()->mutable_market()->set_trade_as_object_id(50);
    Market.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(50);
    auto& Traded = addAppearance(Fixture.Message.mutable_object(), 40);
    Traded.mutable_flags()->add_npcsaledata()->set_name("Ada");
    Traded.mutable_flags()->mutable_market()->set_trade_as_object_id(40);
    addAppearance(Fixture.Message.mutable_object(), 60)
        .mutable_flags()
        ->mutable_cyclopediaitem()
        ->set_cyclopedia_type(50);
    Fixture.parse();
    const auto& Manager = Fixture.Manager;

    EXPECT_EQ(TSpecialMeaningAppearanceIds::GoldCoinId, 30);
    EXPECT_EQ(TSpecialMeaningAppearanceIds::SupplyStashId, 33);
    std::vector<int> MarketIds;
    for (const auto& Type : Manager.getMarketAppearanceTypes())
    {
        MarketIds.push_back(Type.getId());
    }
    EXPECT_EQ(MarketIds, (std::vector<int>{40, 50}));
    ASSERT_EQ(Manager.getNpcTradeAppearanceTypes().size(), 1u);
    EXPECT_EQ(Manager.getNpcTradeAppearanceTypes()[0].getId(), 40);
    ASSERT_EQ(Manager.getCyclopediaAppearanceTypes().size(), 1u);
    EXPECT_EQ(Manager.getCyclopediaAppearanceTypes()[0].getId(), 50);

    // The coins go to the gold category; a coin the file does not define is not made up.
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 30).getObjectCategory(), OBJECT_CATEGORY_GOLD);
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 31).getObjectCategory(), OBJECT_CATEGORY_GOLD);
    EXPECT_FALSE(Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 32));
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 60).getObjectCategory(), OBJECT_CATEGORY_UNSORTED);
}

TEST(AppearancesManager, EachTypeKeepsItsOwnNpcTextsAndTheGoldCoinOfTheFilesEnd)
{
    TManagerFixture Fixture;
    // Serialized after the lists: the NPC currencies still compare with it.
    Fixture.Message.mutable_special_meaning_appearance_ids()->set_gold_coin_id(30);
    const auto addNpc = [](pb::Appearance& Appearance, const char* Name, const char* Location)
    {
        auto* pNpc = Appearance.mutable_flags()->add_npcsaledata();
        pNpc->set_name(Name);
        pNpc->set_location(Location);
        return pNpc;
    };
    addNpc(addAppearance(Fixture.Message.mutable_object(), 1), "Ann", "Harbour")->set_currency_object_type_id(30);
    addNpc(addAppearance(Fixture.Message.mutable_object(), 2), "Bo", "Fort");
    auto& Third = addAppearance(Fixture.Message.mutable_object(), 3);
    addNpc(Third, "Ann", "Market");
    addNpc(Third, "Ann", "Harbour");
    addNpc(addAppearance(Fixture.Message.mutable_object(), 4), "Cyd of the far northern hills",
           "the old lighthouse by the bay");
    // Texts of one length in the same place of their entries, one after another.
    for (std::uint32_t Id = 10; Id < 50; ++Id)
    {
        addNpc(addAppearance(Fixture.Message.mutable_object(), Id), ("Trader " + std::to_string(Id)).c_str(),
               ("Stall " + std::to_string(Id)).c_str());
    }
    Fixture.parse();

    const auto entries = [&Fixture](std::uint16_t Id)
    {
        std::vector<std::pair<QString, std::vector<QString>>> Entries;
        for (const TNpcTradeData& Entry :
             *Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, Id).getNpcTradeData())
        {
            EXPECT_FALSE(Entry.Currency.has_value()) << Id;
            Entries.emplace_back(Entry.NpcName, std::vector<QString>(Entry.Locations.begin(), Entry.Locations.end()));
        }
        return Entries;
    };
    using TEntries = std::vector<std::pair<QString, std::vector<QString>>>;
    EXPECT_EQ(entries(1), (TEntries{{"Ann", {"Harbour"}}}));
    EXPECT_EQ(entries(2), (TEntries{{"Bo", {"Fort"}}}));
    EXPECT_EQ(entries(3), (TEntries{{"Ann", {"Harbour", "Market"}}}));
    EXPECT_EQ(entries(4), (TEntries{{"Cyd of the far northern hills", {"the old lighthouse by the bay"}}}));
    for (std::uint16_t Id = 10; Id < 50; ++Id)
    {
        EXPECT_EQ(entries(Id), (TEntries{{QString("Trader %1").arg(Id), {QString("Stall %1").arg(Id)}}}));
    }

    // What a reader keeps of a type outlives the parse that made it: its entries' locations once
    // a later parse replaced every type (on the pool thread or not), and an entry copied out of
    // them, which grows on its own.
    const TAppearanceType Kept = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 3);
    TNpcTradeData Copied = Kept.getNpcTradeData()->front();
    pb::Appearances Later;
    addEffect13(Later);
    for (std::uint32_t Id = 1; Id <= 1500; ++Id)
    {
        addNpc(addAppearance(Later.mutable_object(), Id), "Dee", "Quay");
    }
    Fixture.Manager.parseAppearances(serialize(Later), Fixture.pMetadata);
    Fixture.Manager.parseAppearances(serialize(Later), Fixture.pMetadata);
    ::shared::waitForThreadPool(*QThreadPool::globalInstance());
    Copied.Locations.push_back("Yard");
    EXPECT_EQ(Kept.getNpcTradeData()->front().Locations, (TNpcTradeLocations{"Harbour", "Market"}));
    EXPECT_EQ(Copied.Locations, (TNpcTradeLocations{"Harbour", "Market", "Yard"}));
    EXPECT_EQ(Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 1500).getNpcTradeData()->front().Locations,
              TNpcTradeLocations{"Quay"});
}

// The kinds and ids a parse of the bytes leaves, as the manager holds them.
std::vector<std::pair<int, std::uint16_t>> heldTypes(const TAppearancesManager& Manager)
{
    std::vector<std::pair<int, std::uint16_t>> Types;
    Manager.forEachAppearanceType(
        [&Types](const TAppearanceType& Type)
        {
            Types.emplace_back(Type.getKind(), Type.getId());
            return true;
        });
    return Types;
}

// The same as protobuf's own parse of the bytes leaves them.
std::vector<std::pair<int, std::uint16_t>> parsedTypes(const QByteArray& Bytes)
{
    pb::Appearances Message;
    (void)Message.ParseFromArray(Bytes.constData(), Bytes.size());
    std::vector<std::pair<int, std::uint16_t>> Types;
    for (const auto& [Kind, pList] :
         {std::pair{APPEARANCE_KIND_OBJECT, &Message.object()}, std::pair{APPEARANCE_KIND_OUTFIT, &Message.outfit()},
          std::pair{APPEARANCE_KIND_EFFECT, &Message.effect()}, std::pair{APPEARANCE_KIND_MISSILE, &Message.missile()}})
    {
        std::set<std::uint16_t> Ids;
        for (const pb::Appearance& Appearance : *pList)
        {
            Ids.insert(std::uint16_t(Appearance.id()));
        }
        for (const std::uint16_t Id : Ids)
        {
            Types.emplace_back(Kind, Id);
        }
    }
    return Types;
}

TEST(AppearancesManager, DamagedBytesHoldWhatTheMessagesParseKeeps)
{
    pb::Appearances Message;
    addEffect13(Message);
    addAppearance(Message.mutable_object(), 1);
    addAppearance(Message.mutable_object(), 3);
    addAppearance(Message.mutable_missile(), 5);
    const QByteArray Whole = serialize(Message);
    // An object entry of id 2 whose bytes end in a field of the invalid wire type 7.
    const QByteArray BrokenEntry = QByteArray::fromHex("0a03"
                                                       "0802"
                                                       "07");
    const QByteArray FirstObject = serialize(Message.object(0));
    const int AfterFirstObject = 2 + FirstObject.size();
    // The lists' entries need not lie together: each kind's entries come in several runs.
    const auto alone = [](const auto& add)
    {
        pb::Appearances Part;
        add(Part);
        return serialize(Part);
    };
    const QByteArray Object1 = alone([](pb::Appearances& Part) { addAppearance(Part.mutable_object(), 1); });
    const QByteArray Object3 = alone([](pb::Appearances& Part) { addAppearance(Part.mutable_object(), 3); });
    const QByteArray Missile5 = alone([](pb::Appearances& Part) { addAppearance(Part.mutable_missile(), 5); });
    const QByteArray Effect13 = alone([](pb::Appearances& Part) { addEffect13(Part); });

    const struct
    {
        const char* What;
        QByteArray Bytes;
        std::vector<std::pair<int, std::uint16_t>> Expected;
    } Cases[] = {
        {"whole", Whole, {{0, 1}, {0, 3}, {2, 13}, {3, 5}}},
        {"cut in the last entry", Whole.left(Whole.size() - 3), {{0, 1}, {0, 3}, {2, 13}, {3, 5}}},
        {"cut in the first entry", Whole.left(3), {{0, 0}}},
        {"an unknown field at the end", Whole + QByteArray::fromHex("4801"), {{0, 1}, {0, 3}, {2, 13}, {3, 5}}},
        {"a bad entry after the first object",
         Whole.left(AfterFirstObject) + BrokenEntry + Whole.mid(AfterFirstObject),
         {{0, 1}, {0, 2}}},
        {"a zero tag at the end", Whole + QByteArray(1, '\0'), {{0, 1}, {0, 3}, {2, 13}, {3, 5}}},
        {"the kinds interleaved", Object1 + Missile5 + Object3 + Effect13 + Object1,
         {{0, 1}, {0, 3}, {2, 13}, {3, 5}}},
        {"a bad entry starting a later run", Object1 + Missile5 + BrokenEntry + Object3 + Effect13,
         {{0, 1}, {0, 2}, {3, 5}}},
        {"ids out of order before a bad entry", Object3 + Object1 + BrokenEntry, {{0, 1}, {0, 2}, {0, 3}}},
        // An object of id 5 named "A" whose id follows its name.
        {"an id after another field", Object3 + QByteArray::fromHex("0a05" "220141" "0805") + Object1 + Effect13,
         {{0, 1}, {0, 3}, {0, 5}, {2, 13}}},
        // An object whose id is given twice: the last one holds.
        {"an id given twice", Object3 + QByteArray::fromHex("0a04" "0809" "0804") + Object1 + Effect13,
         {{0, 1}, {0, 3}, {0, 4}, {2, 13}}},
    };
    for (const auto& Case : Cases)
    {
        TAppearancesManager Manager;
        Manager.parseAppearances(Case.Bytes, makeMetadata());
        EXPECT_EQ(heldTypes(Manager), parsedTypes(Case.Bytes)) << Case.What;
        EXPECT_EQ(heldTypes(Manager), Case.Expected) << Case.What;
    }
}

TEST(AppearancesManager, MarketTypesAreTheConvertedTypesAndOutlastAFileThatFailsAfterItsObjects)
{
    TManagerFixture Fixture;
    Fixture.Message.mutable_special_meaning_appearance_ids()->set_gold_coin_id(30);
    auto& Coin = addAppearance(Fixture.Message.mutable_object(), 30);
    Coin.mutable_flags()->mutable_market()->set_trade_as_object_id(30);
    Coin.mutable_flags()->mutable_market()->set_category(norva::protobuf::shared::ITEM_CATEGORY_BOOTS);
    auto& Sword = addAppearance(Fixture.Message.mutable_object(), 40);
    Sword.set_name("sword");
    Sword.mutable_flags()->mutable_market()->set_trade_as_object_id(40);
    Sword.mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(41);
    addAppearance(Fixture.Message.mutable_object(), 41);
    Fixture.parse();

    // The objects themselves: the coin in the gold category, the sword linked with its former type.
    const auto& Manager = Fixture.Manager;
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 30).getObjectCategory(), OBJECT_CATEGORY_GOLD);
    EXPECT_EQ(Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 40).getExpirePartner(),
              std::optional<std::uint16_t>(41));
    // The market types as the conversion made them: the coin in its market category, no partners.
    const auto checkMarketTypes = [&Manager]
    {
        const std::vector<TAppearanceType> Types = Manager.getMarketAppearanceTypes();
        ASSERT_EQ(Types.size(), 2u);
        EXPECT_EQ(Types[0].getId(), 30);
        EXPECT_EQ(Types[0].getObjectCategory(), OBJECT_CATEGORY_BOOTS);
        EXPECT_EQ(Types[1].getId(), 40);
        EXPECT_EQ(Types[1].getName(), "sword");
        EXPECT_EQ(Types[1].getMarketProperties()->name(), "sword");
        EXPECT_EQ(Types[1].getExpirePartner(), std::nullopt);
    };
    checkMarketTypes();

    // A file whose objects convert but whose outfits do not: the objects are replaced, the market
    // keeps the types of the file before.
    pb::Appearances Broken;
    addEffect13(Broken);
    addAppearance(Broken.mutable_object(), 50).mutable_flags()->mutable_market()->set_trade_as_object_id(50);
    auto& Bad = addAppearance(Broken.mutable_outfit(), 8, {1}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    Bad.mutable_flags()->mutable_market()->set_trade_as_object_id(8);
    Bad.mutable_flags()->mutable_market()->add_restrict_to_vocation(norva::protobuf::shared::VOCATION_PROMOTED);
    EXPECT_THROW(Fixture.Manager.parseAppearances(serialize(Broken), Fixture.pMetadata), std::runtime_error);
    EXPECT_TRUE(Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 50));
    EXPECT_FALSE(Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 40));
    checkMarketTypes();
}

TEST(AppearancesManager, LinksExpiringObjectsWithTheirFormerTypes)
{
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 20);
    addAppearance(Fixture.Message.mutable_object(), 21)
        .mutable_flags()
        ->mutable_changedtoexpire()
        ->set_former_object_typeid(20);
    Fixture.parse();
    EXPECT_EQ(Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 21).getExpirePartner(),
              std::optional<std::uint16_t>(20));
    EXPECT_EQ(Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 20).getExpirePartner(),
              std::optional<std::uint16_t>(21));

    TManagerFixture Missing;
    addAppearance(Missing.Message.mutable_object(), 21)
        .mutable_flags()
        ->mutable_changedtoexpire()
        ->set_former_object_typeid(20);
    addAppearance(Missing.Message.mutable_object(), 22).mutable_flags()->set_container(true);
    EXPECT_THROW(Missing.Manager.parseAppearances(serialize(Missing.Message), Missing.pMetadata), std::out_of_range);
    // The sets were installed before the failure.
    EXPECT_TRUE(Missing.Manager.getSpecialAppearancesForProtocolParsing().isContainer(22));
}

TEST(AppearancesManager, MapsEveryTypeToTheSpriteSheetsItNeeds)
{
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 1, {1, 1000, 2, 5000, 1001});
    auto& TwoGroups = addAppearance(Fixture.Message.mutable_outfit(), 3, {2000}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    auto* pMoving = TwoGroups.add_frame_group();
    pMoving->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OUTFIT_MOVING);
    *pMoving->mutable_sprite_info() = makeSpriteInfo({3});
    addAppearance(Fixture.Message.mutable_object(), 2, {1, 2, 3})
        .mutable_frame_group(0)
        ->mutable_sprite_info()
        ->set_pattern_width(2);
    // An inconsistent group's sheet is needed all the same when a later group uses it.
    auto& Mended = addAppearance(Fixture.Message.mutable_outfit(), 4, {1000, 1001}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    Mended.mutable_frame_group(0)->mutable_sprite_info()->set_pattern_width(3);
    auto* pLater = Mended.add_frame_group();
    pLater->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OUTFIT_MOVING);
    *pLater->mutable_sprite_info() = makeSpriteInfo({1002});
    const auto pMapping = Fixture.Manager.getAppearanceTypeSpritesheetMapping();
    EXPECT_TRUE(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT, 1).empty());
    Fixture.parse();

    using TNames = std::set<QString>;
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT, 1),
              (TNames{"small.lzma", "large.lzma"}));
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OUTFIT, 3),
              (TNames{"tall.lzma", "small.lzma"}));
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OUTFIT, 4), TNames{"large.lzma"});
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OUTFIT, 0), TNames{"large.lzma"});
    EXPECT_EQ(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_EFFECT, 13), TNames{"large.lzma"});
    // An inconsistent info was replaced by the blank default, which needs no sheet.
    EXPECT_TRUE(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT, 2).empty());
    EXPECT_TRUE(pMapping->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_MISSILE, 77).empty());
    try
    {
        pMapping->getSpritesheetsOfAppearanceType(4, 1);
        ADD_FAILURE() << "kind 4 does not exist";
    }
    catch (const std::out_of_range& Error)
    {
        EXPECT_STREQ(Error.what(), "invalid map<K, T> key");
    }
}

} // namespace

TEST(AppearancesManager, SpritesBeyondTheFirstBlockAndFromAnEarlierParseStayIntact)
{
    // Two appearances size the first block of sprite records for a small file's sprites: the
    // outfit's 300 go into a block of their own, and the object's records must not move.
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 7, {5, 1000});
    addAppearance(Fixture.Message.mutable_object(), 8, {1004, 1005, 1006, 1007});
    pb::Appearance& Outfit = addAppearance(Fixture.Message.mutable_outfit(), 9, {}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    auto* pIds = Outfit.mutable_frame_group(0)->mutable_sprite_info();
    for (std::uint32_t Sprite = 0; Sprite < 300; ++Sprite)
    {
        pIds->add_sprite_id(Sprite % 100 + 1);
    }
    Fixture.parse();

    const TAppearanceType Kept = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 7);
    const TSpriteReference pFirst = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 7)
                                        .getSpritesInfo(0)
                                        .getSpriteReference(0, 0, 0, 0, 0);
    const TSpriteReference pLast = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OUTFIT, 9)
                                       .getSpritesInfo(FRAME_GROUP_OUTFIT_MOVING)
                                       .getSpriteReference(0, 0, 0, 0, 99);
    ASSERT_TRUE(pFirst && pLast);
    EXPECT_EQ(pLast->getSpriteID(), 100u);
    EXPECT_EQ(pLast->getRectangle(), QRect(3 * 32, 8 * 32, 32, 32));
    // Each sprite lies in its own cell, whether it follows the one before (into the next row too),
    // starts the list again or comes from a sheet of another layout.
    // A type's sprites info is a copy: it is kept while its sprite list is read.
    const auto OutfitInfo =
        Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OUTFIT, 9).getSpritesInfo(FRAME_GROUP_OUTFIT_MOVING);
    const TSpriteReferences& OutfitSprites = OutfitInfo.getSpriteReferences();
    EXPECT_EQ(OutfitSprites[11]->getRectangle(), QRect(11 * 32, 0, 32, 32));
    EXPECT_EQ(OutfitSprites[12]->getRectangle(), QRect(0, 32, 32, 32));
    EXPECT_EQ(OutfitSprites[100]->getRectangle(), QRect(0, 0, 32, 32));
    EXPECT_EQ(OutfitSprites[113]->getRectangle(), QRect(32, 32, 32, 32));
    const auto ObjectInfo = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 7).getSpritesInfo(0);
    const TSpriteReferences& ObjectSprites = ObjectInfo.getSpriteReferences();
    EXPECT_EQ(ObjectSprites[1]->getRectangle(), QRect(0, 0, 64, 64));
    const auto LargeInfo = Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 8).getSpritesInfo(0);
    const TSpriteReferences& LargeSprites = LargeInfo.getSpriteReferences();
    ASSERT_EQ(LargeSprites.size(), 4u);
    EXPECT_EQ(LargeSprites[1]->getRectangle(), QRect(5 * 64, 0, 64, 64));
    EXPECT_EQ(LargeSprites[2]->getRectangle(), QRect(0, 64, 64, 64));
    EXPECT_EQ(LargeSprites[3]->getRectangle(), QRect(64, 64, 64, 64));

    // A second parse with enough types to free the first one's away from the caller: what was
    // handed out keeps its records.
    parseManyTypes(Fixture);
    Fixture.Manager.parseAppearances(serialize(Fixture.Message), Fixture.pMetadata);
    ::shared::waitForThreadPool(*QThreadPool::globalInstance());

    EXPECT_EQ(pFirst->getSpriteID(), 5u);
    EXPECT_EQ(pFirst->getSpritesheetFileName(), "small.lzma");
    EXPECT_EQ(pLast->getSpriteID(), 100u);
    // The frame group's sprites info comes as a value: its references live as long as it does.
    const TAppearanceTypeSpritesInfo KeptInfo = Kept.getSpritesInfo(0);
    const TSpriteReferences& KeptSprites = KeptInfo.getSpriteReferences();
    ASSERT_EQ(KeptSprites.size(), 2u);
    EXPECT_EQ(KeptSprites[1]->getSpriteID(), 1000u);
    EXPECT_EQ(KeptSprites[1]->getSpritesheetFileName(), "large.lzma");
    EXPECT_EQ(Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 7)
                  .getSpritesInfo(0)
                  .getSpriteReferences()[0]
                  ->getSpriteID(),
              5u);
}

TEST(AppearancesManager, ALaterParseHoldsOnlyItsOwnFileWhileEarlierTypesKeepTheirs)
{
    // A file with every kind of per-type data: the texts, the sprites, the NPC entries, the
    // market record and the special-meaning ids.
    TManagerFixture First;
    First.Message.mutable_special_meaning_appearance_ids()->set_gold_coin_id(30);
    First.Message.mutable_special_meaning_appearance_ids()->set_stamped_letter_id(31);
    auto& Coin = addAppearance(First.Message.mutable_object(), 30, {5, 1000});
    Coin.set_name("coin");
    Coin.set_description("shiny");
    Coin.mutable_flags()->set_cumulative(true);
    Coin.mutable_flags()->mutable_market()->set_trade_as_object_id(30);
    Coin.mutable_flags()->mutable_market()->set_category(norva::protobuf::shared::ITEM_CATEGORY_BOOTS);
    auto* pNpc = Coin.mutable_flags()->add_npcsaledata();
    pNpc->set_name("Ada");
    pNpc->set_location("Harbour");
    pNpc->set_sale_price(7);
    addAppearance(First.Message.mutable_object(), 20, {6}).set_name("stone");
    First.parse();
    const TAppearanceType Kept = First.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 30);

    // The same ids in files without any of it, parsed one after the other by the same manager.
    for (const char* Name : {"", "plain"})
    {
        pb::Appearances Plain;
        addEffect13(Plain);
        auto& Bare = addAppearance(Plain.mutable_object(), 30, {2000});
        if (*Name)
        {
            Bare.set_name(Name);
        }
        First.Manager.parseAppearances(serialize(Plain), First.pMetadata);
        First.Manager.finalizeAppearances(First.pMetadata.get());

        const TAppearanceType& Now = First.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 30);
        EXPECT_EQ(Now.getName(), QString::fromLatin1(Name));
        EXPECT_TRUE(Now.getDescription().isEmpty());
        EXPECT_FALSE(Now.isCumulative());
        EXPECT_FALSE(Now.hasMarketProperties());
        EXPECT_FALSE(Now.getNpcTradeData());
        ASSERT_EQ(Now.getSpritesInfo(0).getSpriteReferences().size(), 1u);
        EXPECT_EQ(Now.getSpritesInfo(0).getSpriteReferences()[0]->getSpriteID(), 2000u);
        EXPECT_FALSE(First.Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, 20));
        EXPECT_TRUE(First.Manager.getMarketAppearanceTypes().empty());
        EXPECT_FALSE(First.Manager.getSpecialAppearancesForProtocolParsing().isCumulative(30));
        EXPECT_EQ(TSpecialMeaningAppearanceIds::GoldCoinId, 0);
        EXPECT_EQ(TSpecialMeaningAppearanceIds::StampedLetterId, 0);
    }

    // What was copied out of the first parse still reads the first file.
    EXPECT_EQ(Kept.getName(), "coin");
    EXPECT_EQ(Kept.getDescription(), "shiny");
    ASSERT_TRUE(Kept.getMarketProperties());
    EXPECT_EQ(Kept.getMarketProperties()->name(), "coin");
    ASSERT_TRUE(Kept.getNpcTradeData());
    ASSERT_EQ(Kept.getNpcTradeData()->size(), 1u);
    EXPECT_EQ(Kept.getNpcTradeData()->front().NpcName, "Ada");
    EXPECT_EQ(Kept.getNpcTradeData()->front().Locations.size(), 1u);
    EXPECT_EQ(Kept.getNpcTradeData()->front().Locations.front(), "Harbour");
    EXPECT_EQ(Kept.getNpcTradeData()->front().SalePrice, 7u);
    const auto KeptInfo = Kept.getSpritesInfo(0);
    const TSpriteReferences& KeptSprites = KeptInfo.getSpriteReferences();
    ASSERT_EQ(KeptSprites.size(), 2u);
    EXPECT_EQ(KeptSprites[0]->getSpriteID(), 5u);
    EXPECT_EQ(KeptSprites[1]->getSpriteID(), 1000u);
    EXPECT_EQ(KeptSprites[1]->getSpritesheetFileName(), "large.lzma");
}

TEST(AppearancesManager, EachParseNamesItsOwnSheetsAndNpcTextsWhateverTheParsesBeforeIt)
{
    TManagerFixture Fixture;
    addAppearance(Fixture.Message.mutable_object(), 1, {1, 1000});
    addAppearance(Fixture.Message.mutable_object(), 2, {2});
    const QByteArray Bytes = serialize(Fixture.Message);
    // The same sprites in sheets of other names.
    auto pRenamed = std::make_shared<norva::sprites::TSpritesheetsMetadataManager>();
    pRenamed->addSpritesheet("first.lzma", 1, 144, 0);
    pRenamed->addSpritesheet("second.lzma", 1000, 1035, 3);
    using TNames = std::set<QString>;
    const auto pMapping = Fixture.Manager.getAppearanceTypeSpritesheetMapping();
    const auto sheetsOf = [&pMapping](int Kind, std::uint16_t Id)
    { return pMapping->getSpritesheetsOfAppearanceType(Kind, Id); };
    for (const auto& [pMetadata, Small, Large] :
         {std::tuple{Fixture.pMetadata, "small.lzma", "large.lzma"}, std::tuple{pRenamed, "first.lzma", "second.lzma"},
          std::tuple{Fixture.pMetadata, "small.lzma", "large.lzma"}})
    {
        Fixture.Manager.parseAppearances(Bytes, pMetadata);
        Fixture.Manager.finalizeAppearances(pMetadata.get());
        EXPECT_EQ(sheetsOf(APPEARANCE_KIND_OBJECT, 1), (TNames{Small, Large}));
        EXPECT_EQ(sheetsOf(APPEARANCE_KIND_OBJECT, 2), TNames{Small});
        EXPECT_EQ(sheetsOf(APPEARANCE_KIND_OUTFIT, 0), TNames{Large});
    }

    // Files of many NPC texts and of few, one after the other: each type holds its own file's.
    const auto withTraders = [](std::uint32_t First, std::uint32_t Last)
    {
        pb::Appearances Message;
        addEffect13(Message);
        for (std::uint32_t Id = First; Id <= Last; ++Id)
        {
            auto* pNpc = addAppearance(Message.mutable_object(), Id).mutable_flags()->add_npcsaledata();
            pNpc->set_name("Trader " + std::to_string(Id));
            pNpc->set_location("Stall " + std::to_string(Id % 7));
        }
        return serialize(Message);
    };
    for (const auto& [First, Last] :
         {std::pair{1u, 200u}, std::pair{5u, 6u}, std::pair{150u, 180u}, std::pair{6u, 40u}})
    {
        Fixture.Manager.parseAppearances(withTraders(First, Last), Fixture.pMetadata);
        for (std::uint32_t Id = First; Id <= Last; ++Id)
        {
            const auto pTraders =
                Fixture.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, std::uint16_t(Id)).getNpcTradeData();
            ASSERT_TRUE(pTraders && pTraders->size() == 1u) << Id;
            EXPECT_EQ(pTraders->front().NpcName, QString("Trader %1").arg(Id));
            EXPECT_EQ(pTraders->front().Locations, TNpcTradeLocations{QString("Stall %1").arg(Id % 7)});
        }
        EXPECT_FALSE(Fixture.Manager.hasAppearanceType(APPEARANCE_KIND_OBJECT, std::uint16_t(Last + 1)));
    }
}

TEST(AppearancesManager, ACopyChangedOnItsOwnKeepsWhatItDidNotChangeAfterALaterParse)
{
    TManagerFixture First;
    auto& Stone = addAppearance(First.Message.mutable_object(), 20, {5, 1000});
    Stone.set_name("stone");
    auto* pNpc = Stone.mutable_flags()->add_npcsaledata();
    pNpc->set_name("Ada");
    pNpc->set_location("Harbour");
    First.parse();
    TAppearanceType Changed = First.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 20);
    Changed.setSpritesInfo(FRAME_GROUP_OUTFIT_MOVING, TAppearanceTypeSpritesInfo());
    Changed.addNpcTradeData(TNpcTradeData{"Bo", {"Market"}, 3, 0, std::nullopt});

    parseManyTypes(First);
    ::shared::waitForThreadPool(*QThreadPool::globalInstance());
    EXPECT_TRUE(First.Manager.getAppearanceType(APPEARANCE_KIND_OBJECT, 20).getName().isEmpty());

    EXPECT_EQ(Changed.getName(), "stone");
    ASSERT_EQ(Changed.getSpritesInfos().size(), 2u);
    const TAppearanceTypeSpritesInfo Initial = Changed.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL);
    ASSERT_EQ(Initial.getSpriteReferences().size(), 2u);
    EXPECT_EQ(Initial.getSpriteReferences()[1]->getSpriteID(), 1000u);
    EXPECT_EQ(Initial.getSpriteReferences()[1]->getSpritesheetFileName(), "large.lzma");
    ASSERT_TRUE(Changed.getNpcTradeData());
    ASSERT_EQ(Changed.getNpcTradeData()->size(), 2u);
    EXPECT_EQ(Changed.getNpcTradeData()->front().NpcName, "Ada");
    EXPECT_EQ(Changed.getNpcTradeData()->front().Locations, TNpcTradeLocations{"Harbour"});
    EXPECT_EQ(Changed.getNpcTradeData()->back().NpcName, "Bo");
}

TEST(AppearanceIdSet, HoldsIdsAcrossWordBoundariesAndTellsOverlaps)
{
    const TAppearanceIdSet Set = {0, 63, 64, 65535, 64};
    EXPECT_EQ(Set.size(), 4u);
    const std::pair<std::uint16_t, bool> Cases[] = {
        {0, true}, {1, false}, {62, false}, {63, true}, {64, true}, {65, false}, {65534, false}, {65535, true},
    };
    for (const auto& [Id, Held] : Cases)
    {
        EXPECT_EQ(Set.count(Id) != 0, Held) << Id;
    }
    EXPECT_EQ(TAppearanceIdSet().count(0), 0u);
    EXPECT_TRUE(TAppearanceIdSet().empty());

    // Sets of different lengths: only a shared id is an overlap.
    EXPECT_FALSE(Set.intersects(TAppearanceIdSet{1, 62, 65}));
    EXPECT_TRUE(Set.intersects(TAppearanceIdSet{65535}));
    EXPECT_TRUE((TAppearanceIdSet{63}).intersects(Set));
    EXPECT_FALSE(Set.intersects(TAppearanceIdSet()));
}
