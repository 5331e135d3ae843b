#include "providerstestsupport.h"

#include "appearances/specialmeaningappearanceids.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace genericobjectprovidertest
{
namespace
{

using namespace norva::test;
namespace pb = norva::protobuf::appearances;
using norva::input::IGameActionContext;

constexpr std::uint32_t SupplyStashId = 4000;

enum class EWhere
{
    MapField,
    Inventory,
    ContainerSlot,
    CorpseWindow,
    BrowseFieldWindow,
};

std::shared_ptr<IGameActionContext> locationOf(EWhere Where)
{
    switch (Where)
    {
    case EWhere::MapField:
        return std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            norva::worldmap::TWorldMapCoordinate(100, 200, 7), 1);
    case EWhere::Inventory:
        return std::make_shared<norva::input::TLocationInventoryGameActionContext>(5);
    case EWhere::ContainerSlot:
        return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(2, 3);
    case EWhere::CorpseWindow:
        return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(2, 3, true, false);
    case EWhere::BrowseFieldWindow:
        return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(2, 3, false, true);
    }
    return nullptr;
}

void corpseContainer(pb::AppearanceFlags& F)
{
    F.set_container(true);
    F.set_corpse(true);
}

struct ObjectCase
{
    const char* Name;
    TFlags Flags;
    EWhere Where;
    std::vector<int> Expected;
    int SmartClick;
    std::uint8_t Count = 0; // cumulative instance when not 0
    bool Stash = false;
    bool Market = false;
    bool Premium = false;
    std::uint32_t Id = 100;
};

// The ordered list of each object, and the action its smart click performs.
TEST(GenericObjectGameActionProvider, ListsEachObjectsActionsInOrderWithItsSmartClickDefault)
{
    norva::appearances::TSpecialMeaningAppearanceIds::SupplyStashId = SupplyStashId;
    const std::vector<ObjectCase> Cases = {
        {"a plain item that can be picked up", take, EWhere::MapField, {9, 11, 3, 142, 257, 39, 76, 196}, 9},
        {"the same item, usable",
         [](pb::AppearanceFlags& F) {
             F.set_take(true);
             F.set_usable(true);
         },
         EWhere::MapField, {9, 11, 3, 142, 257, 39, 76, 196}, 3},
        {"an item with a lens-help id on a map field",
         [](pb::AppearanceFlags& F) {
             F.set_take(true);
             F.mutable_lenshelp()->set_id(1100);
         },
         EWhere::MapField, {9, 11, 3, 142, 257, 39, 76, 193, 196}, 9},
        {"a multi-use item that uses by default",
         [](pb::AppearanceFlags& F) {
             F.set_multiuse(true);
             F.mutable_default_action()->set_action(norva::protobuf::shared::PLAYER_ACTION_USE);
         },
         EWhere::Inventory, {9, 4, 39, 76, 196}, 4},
        {"a container on the map opens in a new window",
         [](pb::AppearanceFlags& F) {
             F.set_container(true);
             F.set_usable(true);
         },
         EWhere::MapField,
         {9, 26, 27, 251, 39, 76, 193, 196}, 27},
        {"a container inside a container opens in place",
         [](pb::AppearanceFlags& F) {
             F.set_container(true);
             F.set_usable(true);
         },
         EWhere::ContainerSlot, {9, 26, 27, 251, 39, 76, 196}, 26},
        {"the supply stash",
         [](pb::AppearanceFlags& F) {
             F.set_container(true);
             F.set_usable(true);
         },
         EWhere::MapField, {9, 26, 251, 39, 76, 193, 196}, 26, 0, true, false, false, SupplyStashId},
        {"walking to a field by default",
         [](pb::AppearanceFlags& F) {
             F.mutable_default_action()->set_action(norva::protobuf::shared::PLAYER_ACTION_AUTOWALK_HIGHLIGHT);
         },
         EWhere::MapField, {9, 3, 39, 76, 196}, 41},
        {"walking by default means look in the inventory",
         [](pb::AppearanceFlags& F) {
             F.mutable_default_action()->set_action(norva::protobuf::shared::PLAYER_ACTION_AUTOWALK_HIGHLIGHT);
         },
         EWhere::Inventory, {9, 3, 39, 76, 196}, 9},
        {"a non-player corpse on the map", corpseContainer, EWhere::MapField,
         {9, 26, 27, 251, 39, 76, 193, 12, 196}, 9},
        {"an item in a corpse window, not premium", take, EWhere::CorpseWindow, {9, 11, 3, 142, 257, 39, 76, 196}, 9},
        {"an item in a corpse window, premium", take, EWhere::CorpseWindow,
         {9, 11, 3, 142, 257, 39, 76, 12, 196}, 9, 0, false, false, true},
        {"a corpse in the browse-field window", corpseContainer, EWhere::BrowseFieldWindow,
         {9, 26, 27, 251, 39, 76, 12, 196}, 9},
        {"a player's corpse is no quick loot",
         [](pb::AppearanceFlags& F) {
             corpseContainer(F);
             F.set_player_corpse(true);
         },
         EWhere::MapField, {9, 26, 27, 251, 39, 76, 193, 196}, 9},
        {"an unmovable item is not traded nor listed",
         [](pb::AppearanceFlags& F) {
             F.set_take(true);
             F.set_unmove(true);
         },
         EWhere::MapField, {9, 11, 3, 39, 76, 196}, 9},
        {"a corpse that can be picked up is not listed",
         [](pb::AppearanceFlags& F) {
             F.set_take(true);
             F.set_corpse(true);
         },
         EWhere::Inventory, {9, 11, 3, 142, 39, 76, 196}, 9},
        {"a show-off socket rotates as well",
         [](pb::AppearanceFlags& F) { F.set_show_off_socket(true); }, EWhere::Inventory, {9, 3, 23, 22, 39, 76, 196},
         9},
        {"wrap wins over unwrap; report; cyclopedia; ignore-look takes no inspection",
         [](pb::AppearanceFlags& F) {
             F.set_take(true);
             F.set_ignore_look(true);
             F.set_wrap(true);
             F.set_unwrap(true);
             F.set_rotate(true);
             F.set_reportable(true);
             F.mutable_cyclopediaitem()->set_cyclopedia_type(321);
         },
         EWhere::Inventory, {9, 3, 20, 22, 151, 142, 257, 244, 39, 76, 196}, 9},
        {"unwrap alone", [](pb::AppearanceFlags& F) { F.set_unwrap(true); }, EWhere::Inventory,
         {9, 3, 21, 39, 76, 196}, 9},
        {"a stack of 37 with the stash and the market",
         [](pb::AppearanceFlags& F) {
             F.set_take(true);
             F.set_cumulative(true);
             F.mutable_market()->set_trade_as_object_id(100);
             F.mutable_market()->set_category(norva::protobuf::shared::ITEM_CATEGORY_OTHERS);
         },
         EWhere::ContainerSlot, {9, 11, 3, 142, 257, 39, 76, 196, 266, 269, 273}, 9, 37, true, true},
        {"market data of another type is none",
         [](pb::AppearanceFlags& F) {
             F.set_cumulative(true);
             F.mutable_market()->set_trade_as_object_id(101);
             F.mutable_market()->set_category(norva::protobuf::shared::ITEM_CATEGORY_OTHERS);
         },
         EWhere::ContainerSlot, {9, 3, 39, 76, 196}, 9, 5, true, true},
        {"a container's content can be stowed",
         [](pb::AppearanceFlags& F) { F.set_container(true); }, EWhere::Inventory,
         {9, 26, 27, 251, 39, 76, 196, 267}, 9, 0, true},
    };

    for (const ObjectCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ProviderSession Session;
        Session.setPremium(Case.Premium);
        ProviderObjects Objects;
        const auto pObject =
            Case.Count != 0 ? Objects.cumulative(Case.Flags, Case.Count, Case.Id) : Objects.object(Case.Flags, Case.Id);
        TActions Actions;
        Session.objectProvider->getGameActionsForObject(Actions, pObject, locationOf(Case.Where), Case.Stash,
                                                        Case.Market);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
        EXPECT_EQ(smartClickTarget(Actions), Case.SmartClick);
        if (const auto pMove = firstOf<norva::input::TGameActionMoveObject>(Actions))
        {
            EXPECT_EQ(pMove->getCount(), Case.Count != 0 ? Case.Count : 1);
        }
    }
    norva::appearances::TSpecialMeaningAppearanceIds::SupplyStashId = 0;
}

TEST(GenericObjectGameActionProvider, OffersRemovalFromTheLootListForAListedTypeAndNoEntryWithoutTheStorage)
{
    ProviderSession Session;
    ProviderObjects Objects;
    Session.lootList->addObject(100);
    TActions Listed;
    Session.objectProvider->getGameActionsForObject(Listed, Objects.object(take), locationOf(EWhere::Inventory), false,
                                                    false);
    EXPECT_NE(firstOfType(Listed, 258), nullptr);
    EXPECT_EQ(firstOfType(Listed, 257), nullptr);

    norva::input::TGenericObjectGameActionProvider WithoutList(Session.creatures, Session.chatProvider,
                                                               Session.partyProvider, Session.inspectProvider, nullptr);
    TActions Unlisted;
    WithoutList.getGameActionsForObject(Unlisted, Objects.object(take), locationOf(EWhere::Inventory), false, false);
    EXPECT_EQ(typesOf(Unlisted), (std::vector<int>{9, 11, 3, 142, 39, 76, 196}));
}

TEST(GenericObjectGameActionProvider, ContextsCarryTheLiquidTypeOrTheTierAndTheWalkTargetIsTheField)
{
    ProviderSession Session;
    ProviderObjects Objects;
    const auto pLiquid = Session.objectProvider->createObjectTypeContext(
        Objects.liquid([](pb::AppearanceFlags& F) { F.set_liquidcontainer(true); }, 5, 120));
    ASSERT_NE(std::dynamic_pointer_cast<norva::input::TLiquidObjectApperanceTypeGameActionContext>(pLiquid), nullptr);
    EXPECT_EQ(pLiquid->getAppearanceTypeID(), 120);
    EXPECT_EQ(pLiquid->getAppearanceVariant(), 1);

    const auto pTiered = Session.objectProvider->createObjectTypeContext(Objects.upgradeable(
        [](pb::AppearanceFlags& F) { F.mutable_upgradeclassification()->set_upgrade_classification(2); }, 3));
    const auto pUpgradeable =
        std::dynamic_pointer_cast<norva::input::TUpgradeableObjectApperanceTypeGameActionContext>(pTiered);
    ASSERT_NE(pUpgradeable, nullptr);
    EXPECT_EQ(pUpgradeable->getVariantValue(), 3);

    // A liquid container whose instance is not a liquid one gives a plain context.
    const auto pPlain = Session.objectProvider->createObjectTypeContext(
        Objects.object([](pb::AppearanceFlags& F) { F.set_liquidcontainer(true); }));
    EXPECT_EQ(pPlain->getAppearanceVariant(), 0);
}

TEST(GenericObjectGameActionProvider, ADefaultActionOutsideTheKnownValuesThrowsAfterWhatWasAppended)
{
    ProviderSession Session;
    ProviderObjects Objects;
    const auto pObject = Objects.object([](pb::AppearanceFlags& F) {
        F.mutable_default_action()->set_action(static_cast<norva::protobuf::shared::PLAYER_ACTION>(7));
    });
    TActions Actions;
    try
    {
        Session.objectProvider->getGameActionsForObject(Actions, pObject, locationOf(EWhere::MapField), false, false);
        FAIL() << "no logic error";
    }
    catch (const std::logic_error& Error)
    {
        EXPECT_STREQ(Error.what(), "missing case statement (AppearanceType.defaultAction())");
    }
    EXPECT_EQ(typesOf(Actions), (std::vector<int>{9, 3, 39, 76}));
}

} // namespace
} // namespace genericobjectprovidertest
