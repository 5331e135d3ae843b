#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/effectinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/missileeffectinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/showoffsocketappearanceinstance.h"
#include "appearances/tutorialfieldeffectinstance.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "trackingtestsupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

namespace
{

using namespace norva::appearances;
using namespace norva::test;
namespace protocol = norva::protobuf::protocol;
using norva::worldmap::TWorldMapCoordinate;

const TAppearanceInstanceCreation Now{1000, 0};

// A type whose frame groups have the given pattern size; sprite ids count up from First.
pb::Appearance& addType(google::protobuf::RepeatedPtrField<pb::Appearance>* pList, std::uint32_t Id,
                        std::uint32_t First, std::uint32_t Width, std::uint32_t Height, std::uint32_t Depth,
                        std::uint32_t Layers, std::initializer_list<pb::FIXED_FRAME_GROUP> Groups)
{
    pb::Appearance* pAppearance = pList->Add();
    pAppearance->set_id(Id);
    for (const pb::FIXED_FRAME_GROUP Group : Groups)
    {
        pb::FrameGroup* pGroup = pAppearance->add_frame_group();
        pGroup->set_fixed_frame_group(Group);
        pb::SpriteInfo* pInfo = pGroup->mutable_sprite_info();
        *pInfo = makeSpriteInfo({}, Width, Height, Depth, Layers);
        for (std::uint32_t Sprite = 0; Sprite < Width * Height * Depth * Layers; ++Sprite)
        {
            pInfo->add_sprite_id(First++);
        }
    }
    return *pAppearance;
}

std::uint32_t sheetSpriteIdOf(const TAppearanceInstanceSpriteInfoPointer& pInfo)
{
    const auto* pSheetInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
    return pSheetInfo == nullptr ? 0 : pSheetInfo->getSpriteId();
}

std::uint32_t sheetSpriteIdOf(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    return sheetSpriteIdOf(pInstance->getCurrentSpriteInfo());
}

// Objects: 300 a 4 x 2 pattern (sprite 1 + x + 4y), 301 one pattern, 302 hangs with a 3-wide
// pattern (11 + hook), 303 a 2 x 2 pattern (20 + x + 2y), 304 a show-off socket. Outfits: 400
// customizable (two layers), 401 plain with 4 directions and a mount row, 402 a plain mount.
// Effects 56 and 57 are the tutorial markers, missile 5 a missile.
class AppearanceInstanceFactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* pObjects = m_Appearances.Message.mutable_object();
        const auto Object = pb::FIXED_FRAME_GROUP_OBJECT_INITIAL;
        addType(pObjects, 300, 1, 4, 2, 1, 1, {Object});
        addType(pObjects, 301, 10, 1, 1, 1, 1, {Object});
        addType(pObjects, 302, 11, 3, 1, 1, 1, {Object}).mutable_flags()->set_hang(true);
        addType(pObjects, 303, 20, 2, 2, 1, 1, {Object});
        addType(pObjects, 304, 30, 1, 1, 1, 1, {Object});
        auto* pOutfits = m_Appearances.Message.mutable_outfit();
        const auto Idle = pb::FIXED_FRAME_GROUP_OUTFIT_IDLE;
        const auto Moving = pb::FIXED_FRAME_GROUP_OUTFIT_MOVING;
        addType(pOutfits, 400, 60, 4, 1, 1, 2, {Idle, Moving});
        addType(pOutfits, 401, 40, 4, 1, 2, 1, {Idle, Moving});
        addType(pOutfits, 402, 80, 4, 1, 1, 1, {Idle, Moving});
        addType(m_Appearances.Message.mutable_effect(), 56, 100, 1, 1, 1, 1, {Object});
        addType(m_Appearances.Message.mutable_effect(), 57, 101, 1, 1, 1, 1, {Object});
        addType(m_Appearances.Message.mutable_missile(), 5, 110, 3, 3, 1, 1, {Object});
        m_pAppearances = m_Appearances.parse();
        m_pFactory = std::make_unique<TAppearanceInstanceFactory>(m_pAppearances);
    }

    int liveCount(int Kind, std::uint16_t Id) const
    {
        return m_pFactory->getTracker()->getInstanceCount(m_pFactory->getAppearanceType(Kind, Id));
    }

    TParsedAppearances m_Appearances;
    std::shared_ptr<TAppearancesManager> m_pAppearances;
    std::unique_ptr<TAppearanceInstanceFactory> m_pFactory;
};

TEST_F(AppearanceInstanceFactoryTest, FirstPresentExtensionDecidesTheKind)
{
    struct TCase
    {
        const char* Name;
        std::function<void(protocol::AppearanceInstance&)> Fill;
        std::function<void(const std::shared_ptr<TAppearanceInstance>&)> Check;
    };
    const auto liquid = [](protocol::AppearanceInstance& M)
    { M.MutableExtension(protocol::liquid_object)->set_liquid_type(2); };
    const auto cumulative = [](protocol::AppearanceInstance& M)
    { M.MutableExtension(protocol::cumulative_object)->set_count(3); };
    const auto container = [](protocol::AppearanceInstance& M)
    { M.MutableExtension(protocol::container_object)->set_displayed_count_present(true); };
    const auto socket = [](protocol::AppearanceInstance& M)
    { M.MutableExtension(protocol::show_off_socket_object)->set_show_socket_object(true); };
    const auto upgradeable = [](protocol::AppearanceInstance& M)
    { M.MutableExtension(protocol::upgradeable_object)->set_tier(4); };
    const TCase Cases[] = {
        {"liquid before cumulative",
         [&](auto& M)
         {
             cumulative(M);
             liquid(M);
         },
         [](const auto& p)
         {
             ASSERT_NE(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(p), nullptr);
             EXPECT_EQ(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(p)->getLiquidType(), 2);
         }},
        {"cumulative before container",
         [&](auto& M)
         {
             container(M);
             cumulative(M);
         },
         [](const auto& p)
         {
             ASSERT_NE(std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(p), nullptr);
             EXPECT_EQ(std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(p)->getCount(), 3);
         }},
        {"container before show-off socket",
         [&](auto& M)
         {
             socket(M);
             container(M);
         },
         [](const auto& p) { EXPECT_NE(std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(p), nullptr); }},
        {"show-off socket before upgradeable",
         [&](auto& M)
         {
             upgradeable(M);
             socket(M);
         },
         [](const auto& p)
         {
             ASSERT_NE(std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(p), nullptr);
             EXPECT_TRUE(std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(p)->isShowSocket());
         }},
        {"upgradeable", upgradeable,
         [](const auto& p)
         {
             ASSERT_NE(std::dynamic_pointer_cast<TUpgradeableObjectAppearanceInstance>(p), nullptr);
             EXPECT_EQ(std::dynamic_pointer_cast<TUpgradeableObjectAppearanceInstance>(p)->getTier(), 4);
         }},
        {"creature data alone is not an object kind",
         [](auto& M) { M.MutableExtension(protocol::creature_data)->set_creature_id(7); },
         [](const auto& p) { EXPECT_NE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(p), nullptr); }},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        protocol::AppearanceInstance Message;
        // The low 16 bits name the type.
        Message.set_appearance_type_id(0x10000 + 300);
        Case.Fill(Message);
        const auto pInstance = m_pFactory->createFromMessage(Message, TWorldMapCoordinate(1, 1, 7), Now);
        ASSERT_NE(pInstance, nullptr);
        EXPECT_EQ(pInstance->getAppearanceType().getId(), 300);
        Case.Check(pInstance);
    }
}

TEST_F(AppearanceInstanceFactoryTest, MessageWithoutExtensionMakesAnObjectOnTheField)
{
    protocol::AppearanceInstance Message;
    Message.set_appearance_type_id(303);
    // A 2 x 2 pattern on field (32001, 31000, 7) shows pattern (1, 0, 0).
    EXPECT_EQ(sheetSpriteIdOf(m_pFactory->createFromMessage(Message, TWorldMapCoordinate(32001, 31000, 7), Now)), 21u);
    EXPECT_EQ(sheetSpriteIdOf(m_pFactory->createObject(303, TWorldMapCoordinate(32001, 31001, 7), Now)), 23u);

    // A hanging type becomes a hangable with hook NONE, whatever the field.
    Message.set_appearance_type_id(302);
    const auto pHangable = std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(
        m_pFactory->createFromMessage(Message, TWorldMapCoordinate(2, 0, 7), Now));
    ASSERT_NE(pHangable, nullptr);
    EXPECT_EQ(pHangable->getHookDirection(), 0);
    EXPECT_EQ(sheetSpriteIdOf(pHangable), 11u);
}

TEST_F(AppearanceInstanceFactoryTest, CountsLiquidsAndHooksChooseTheirPatterns)
{
    struct TCountCase
    {
        std::uint16_t Type;
        std::uint8_t Count;
        std::uint32_t Sprite; // 1 + x + 4y on type 300
    };
    const TCountCase Counts[] = {
        {300, 0, 1},  {300, 1, 1},  {300, 2, 2},  {300, 4, 4},   {300, 9, 5},
        {300, 24, 6}, {300, 25, 7}, {300, 50, 8}, {300, 255, 8}, {301, 50, 10},
    };
    for (const auto& Case : Counts)
    {
        SCOPED_TRACE(testing::Message() << "type " << Case.Type << " count " << int(Case.Count));
        EXPECT_EQ(sheetSpriteIdOf(m_pFactory->createCumulativeObject(Case.Type, Case.Count, Now)), Case.Sprite);
    }

    // A count of 256 arrives as its low byte, 0.
    protocol::AppearanceInstance Message;
    Message.set_appearance_type_id(300);
    Message.MutableExtension(protocol::cumulative_object)->set_count(256);
    const auto pPile = m_pFactory->createFromMessage(Message, TWorldMapCoordinate(), Now);
    EXPECT_EQ(std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(pPile)->getCount(), 0);
    EXPECT_EQ(sheetSpriteIdOf(pPile), 1u);

    struct TLiquidCase
    {
        std::uint8_t Liquid;
        std::uint32_t Sprite;
    };
    // WINE (3, 1), INK (0, 2) wrapping to row 0 of a 2-row pattern, and an unknown liquid as WATER.
    for (const auto& Case : {TLiquidCase{2, 8}, TLiquidCase{18, 1}, TLiquidCase{19, 2}, TLiquidCase{0, 1}})
    {
        SCOPED_TRACE(testing::Message() << "liquid " << int(Case.Liquid));
        EXPECT_EQ(sheetSpriteIdOf(m_pFactory->createLiquidObject(300, Case.Liquid, Now)), Case.Sprite);
    }
}

TEST_F(AppearanceInstanceFactoryTest, TypeIdsMakeTheirKindAndHooksAreSetAfterConstruction)
{
    TObjectAppearanceInstanceTypeID Hanging;
    Hanging.typeId = 302;
    Hanging.kind = OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE;
    Hanging.hookDirection = 1;
    const auto pHangable =
        std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(m_pFactory->createObjectFromTypeID(Hanging, Now));
    ASSERT_NE(pHangable, nullptr);
    EXPECT_EQ(pHangable->getHookDirection(), 1);
    EXPECT_EQ(sheetSpriteIdOf(pHangable), 12u);

    TObjectAppearanceInstanceTypeID Liquid;
    Liquid.typeId = 300;
    Liquid.kind = OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
    Liquid.liquidType = 2;
    TObjectAppearanceInstanceTypeID Pile = Liquid;
    Pile.kind = OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
    Pile.count = 25;
    TObjectAppearanceInstanceTypeID Tiered = Liquid;
    Tiered.kind = OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
    Tiered.upgradeTier = 3;
    // Each type id comes back from the instance it made.
    for (const auto& TypeID : {Hanging, Liquid, Pile, Tiered})
    {
        SCOPED_TRACE(TypeID.kind);
        const auto pInstance = m_pFactory->createObjectFromTypeID(TypeID, Now);
        TObjectAppearanceInstanceTypeID Expected;
        Expected.typeId = TypeID.typeId;
        Expected.kind = TypeID.kind;
        Expected.liquidType = TypeID.kind == OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID ? TypeID.liquidType : 0;
        Expected.count = TypeID.kind == OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE ? TypeID.count : 0;
        Expected.hookDirection = TypeID.kind == OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE ? TypeID.hookDirection : 0;
        Expected.upgradeTier = TypeID.kind == OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE ? TypeID.upgradeTier : 0;
        EXPECT_TRUE(TObjectAppearanceInstanceTypeID::fromAppearanceInstance(pInstance) == Expected);
    }

    // A plain id is an object at field (0, 0, 0); a hangable id of a type that does not hang
    // has no hook to set.
    TObjectAppearanceInstanceTypeID Plain;
    Plain.typeId = 303;
    EXPECT_EQ(sheetSpriteIdOf(m_pFactory->createObjectFromTypeID(Plain, Now)), 20u);
    Plain.kind = OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE;
    Plain.hookDirection = 2;
    EXPECT_NE(
        std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(m_pFactory->createObjectFromTypeID(Plain, Now)),
        nullptr);
}

TEST_F(AppearanceInstanceFactoryTest, ContainerMessagesKeepOnlyWhatTheirFlagsAnnounce)
{
    struct TCase
    {
        const char* Name;
        bool CategoriesPresent;
        std::uint32_t Mask;
        bool CountPresent;
        std::uint32_t Count;
        std::set<int> Categories;
        std::uint32_t ExpectedCount;
    };
    const TCase Cases[] = {
        {"flag clear ignores the mask", false, 0xFFFFFFFFu, false, 9, {}, 0},
        {"bit 0 names no category", true, 1, true, 9, {}, 9},
        {"bits 1, 5 and 31", true, (1u << 1) | (1u << 5) | (1u << 31), true, 0, {1, 5, 31}, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        protocol::AppearanceInstance Message;
        Message.set_appearance_type_id(301);
        auto* pContainer = Message.MutableExtension(protocol::container_object);
        pContainer->set_loot_categories_present(Case.CategoriesPresent);
        pContainer->set_loot_categories(Case.Mask);
        pContainer->set_displayed_count_present(Case.CountPresent);
        pContainer->set_displayed_count(Case.Count);
        const auto pInstance = std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(
            m_pFactory->createFromMessage(Message, TWorldMapCoordinate(), Now));
        ASSERT_NE(pInstance, nullptr);
        EXPECT_EQ(pInstance->hasCategories(), Case.CategoriesPresent);
        EXPECT_EQ(pInstance->getCategories(), Case.Categories);
        EXPECT_EQ(pInstance->hasCount(), Case.CountPresent);
        EXPECT_EQ(pInstance->getObjectCount(), Case.ExpectedCount);
    }
}

TEST_F(AppearanceInstanceFactoryTest, OutfitMessagesChooseCustomizablePlainOrObjectOutfits)
{
    protocol::Outfit Customizable;
    Customizable.set_outfit_type_id(400);
    Customizable.mutable_colors()->set_head(200); // outside the palette
    Customizable.mutable_colors()->set_torso(256 + 5); // the low byte counts
    Customizable.mutable_colors()->set_legs(133);
    Customizable.mutable_colors()->set_detail(134);
    Customizable.set_addons(2);
    const auto pCustomizable = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_pFactory->createOutfitFromMessage(Customizable, 3));
    ASSERT_NE(pCustomizable, nullptr);
    const TOutfitConfiguration Configuration = pCustomizable->getOutfitConfiguration();
    EXPECT_EQ(Configuration, (TOutfitConfiguration{0, 5, 133, 0, false, true}));
    EXPECT_EQ(pCustomizable->getIdleDirection(), 3);

    // One layer and one pattern row: a plain outfit, colours ignored.
    protocol::Outfit Plain = Customizable;
    Plain.set_outfit_type_id(401);
    const auto pPlain = m_pFactory->createOutfitFromMessage(Plain, 1);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(pPlain), nullptr);
    EXPECT_EQ(pPlain->getIdleDirection(), 1);
    EXPECT_EQ(sheetSpriteIdOf(pPlain->getIdleSpriteInfo()), 41u);

    // The outfit id wins over the object id; the object id alone makes an object outfit.
    protocol::Outfit Object;
    Object.set_object_type_id(301);
    const auto pObject = m_pFactory->createOutfitFromMessage(Object, 0);
    ASSERT_NE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(pObject), nullptr);
    EXPECT_EQ(pObject->getAppearanceType().getId(), 301);
    Object.set_outfit_type_id(401);
    EXPECT_EQ(
        std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(m_pFactory->createOutfitFromMessage(Object, 0)),
        nullptr);

    EXPECT_EQ(m_pFactory->createOutfitFromMessage(protocol::Outfit(), 0), nullptr);
}

TEST_F(AppearanceInstanceFactoryTest, ShowOffSocketsRideOnlyWithAMountAndAreNotTracked)
{
    protocol::AppearanceInstance Message;
    Message.set_appearance_type_id(304);
    auto* pSocket = Message.MutableExtension(protocol::show_off_socket_object);
    pSocket->set_direction(protocol::CREATURE_DIRECTION_WEST);
    pSocket->mutable_outfit()->set_outfit_type_id(401);
    pSocket->set_show_socket_object(false);

    // Only a rider: the directions as the message gives them, on foot.
    auto pInstance = std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(
        m_pFactory->createFromMessage(Message, TWorldMapCoordinate(), Now));
    ASSERT_NE(pInstance, nullptr);
    EXPECT_FALSE(pInstance->isShowSocket());
    ASSERT_NE(pInstance->getRider(), nullptr);
    EXPECT_EQ(pInstance->getMount(), nullptr);
    EXPECT_EQ(pInstance->getRider()->getIdleDirection(), 3);
    EXPECT_EQ(pInstance->getRider()->getMountPattern(), 0);
    EXPECT_EQ(sheetSpriteIdOf(pInstance->getRider()->getIdleSpriteInfo()), 43u);

    // With a mount the rider sits on it: mount row 1 of its pattern.
    pSocket->mutable_mount()->set_outfit_type_id(402);
    pInstance = std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(
        m_pFactory->createFromMessage(Message, TWorldMapCoordinate(), Now));
    ASSERT_NE(pInstance->getMount(), nullptr);
    EXPECT_EQ(pInstance->getRider()->getMountPattern(), 1);
    EXPECT_EQ(sheetSpriteIdOf(pInstance->getRider()->getIdleSpriteInfo()), 47u);
    EXPECT_EQ(pInstance->getMount()->getIdleDirection(), 3);

    // The socket itself is not counted; its outfits are.
    EXPECT_EQ(liveCount(0, 304), 0);
    EXPECT_EQ(liveCount(1, 401), 1);
    EXPECT_EQ(liveCount(1, 402), 1);
    pInstance.reset();
    EXPECT_EQ(liveCount(1, 401), 0);
    EXPECT_EQ(liveCount(1, 402), 0);
}

TEST_F(AppearanceInstanceFactoryTest, EveryCreationIsTrackedUntilItsLastOwnerLetsGo)
{
    QSignalSpy Requests(m_pFactory->getTracker().get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    auto pFirst = m_pFactory->createObject(300, TWorldMapCoordinate(), Now);
    auto pSecond = m_pFactory->createCumulativeObject(300, 5, Now);
    EXPECT_EQ(Requests.count(), 1);
    EXPECT_EQ(Requests.at(0).at(0).toString(), QStringLiteral("small.lzma"));
    EXPECT_EQ(liveCount(0, 300), 2);

    auto pShared = pFirst;
    pFirst.reset();
    pSecond.reset();
    EXPECT_EQ(liveCount(0, 300), 1);
    pShared.reset();
    EXPECT_EQ(liveCount(0, 300), 0);
    auto pAgain = m_pFactory->createLiquidObject(300, 1, Now);
    EXPECT_EQ(Requests.count(), 2);

    // Effects, missiles and outfits are counted under their own kinds.
    auto pEffect = m_pFactory->createFieldEffect(56, TWorldMapCoordinate(10, 20, 7), 8, Now);
    auto pMissile = m_pFactory->createMissile(5, TWorldMapCoordinate(0, 0, 7), 0, TWorldMapCoordinate(0, 4, 7), 0, Now);
    auto pOutfit = m_pFactory->createPlainOutfit(401, 2, Now);
    EXPECT_EQ(liveCount(2, 56), 1);
    EXPECT_EQ(liveCount(3, 5), 1);
    EXPECT_EQ(liveCount(1, 401), 1);
    EXPECT_NE(std::dynamic_pointer_cast<TMissileEffectInstance>(pMissile), nullptr);
    EXPECT_FALSE(pMissile->isFinished());

    // An instance that outlives its factory still reports its end.
    const auto pTracker = m_pFactory->getTracker();
    m_pFactory.reset();
    pEffect.reset();
    EXPECT_EQ(pTracker->getInstanceCount(m_pAppearances->getAppearanceType(2, 56)), 0);

    // And one that outlives the appearance types it drew from reports the end of its own type
    // without reading the type.
    m_pAppearances.reset();
    m_Appearances.pManager.reset();
    pOutfit.reset();
    EXPECT_EQ(pTracker->getInstanceCount(TAppearanceKey{1, 401}), 0);
    EXPECT_EQ(pTracker->getInstanceCount(TAppearanceKey{3, 5}), 1);
}

TEST_F(AppearanceInstanceFactoryTest, UnknownIdsMakeBlankInstancesOnTheFallbackTypes)
{
    const auto pObject = m_pFactory->createObject(999, TWorldMapCoordinate(5, 5, 7), Now);
    ASSERT_NE(pObject, nullptr);
    EXPECT_FALSE(m_pFactory->hasAppearanceType(0, 999));
    EXPECT_EQ(&pObject->getAppearanceType(), &m_pFactory->getAppearanceType(0, 999));
    EXPECT_EQ(pObject->getAppearanceType().getId(), 0);
    EXPECT_EQ(pObject->getAppearanceType().getKind(), 0);
    // Nothing to draw, and counted under id 0 of kind 0.
    EXPECT_EQ(sheetSpriteIdOf(pObject), 0u);
    EXPECT_EQ(m_pFactory->getTracker()->getInstanceCount(pObject->getAppearanceType()), 1);

    EXPECT_NE(m_pFactory->createFieldEffect(999, TWorldMapCoordinate(), 0, Now), nullptr);
    EXPECT_NE(m_pFactory->createMissile(999, TWorldMapCoordinate(), 0, TWorldMapCoordinate(1, 1, 7), 0, Now), nullptr);
    EXPECT_NE(m_pFactory->createCumulativeObject(999, 7, Now), nullptr);
    // An unknown outfit is blank too rather than failing on its missing frame groups.
    const auto pOutfit = m_pFactory->createOutfit(999, 2, TOutfitConfiguration(), Now);
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(sheetSpriteIdOf(pOutfit->getIdleSpriteInfo()), 0u);
    EXPECT_NE(m_pFactory->createPlainOutfit(999, 2, Now), nullptr);

    // Known types come from the manager itself.
    EXPECT_EQ(&m_pFactory->getAppearanceType(0, 300), &m_pAppearances->getAppearanceType(0, 300));
    EXPECT_THROW(m_pFactory->getAppearanceType(4, 300), std::out_of_range);
}

TEST_F(AppearanceInstanceFactoryTest, TutorialMarkersAreEffects56And57)
{
    const TWorldMapCoordinate Field(100, 200, 7);
    const auto pFirst = m_pFactory->createTutorialFieldEffect(0, Field);
    const auto pSecond = m_pFactory->createTutorialFieldEffect(1, Field);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->getAppearanceType().getId(), 56);
    EXPECT_EQ(pSecond->getAppearanceType().getId(), 57);
    EXPECT_EQ(pFirst->getPixelPosition(), pSecond->getPixelPosition());
    EXPECT_EQ(liveCount(2, 56), 1);

    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(2, Field), nullptr);
    EXPECT_EQ(m_pFactory->createTutorialFieldEffect(-1, Field), nullptr);
    EXPECT_EQ(liveCount(2, 56), 1);
    EXPECT_EQ(liveCount(2, 57), 1);
}

} // namespace
