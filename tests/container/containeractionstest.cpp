// The game actions that move, equip, stow and retrieve objects, as the client messages they send.
#include "containertestobjects.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialmeaningappearanceids.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/gameactions/handler/containergameactionhandler.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowconfirmmoveobjecttostashdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactiontrytoequip.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace norva;
using namespace norva::container;
namespace pb = norva::protobuf::protocol;
namespace objects = norva::test::containers;

class ContainerActionsTest : public ::testing::Test
{
protected:
    ContainerActionsTest()
    {
        appearances::TSpecialMeaningAppearanceIds::SupplyStashId = objects::Stash;
        QObject::connect(&Handler, &TContainerGameActionHandler::sendMoveObject,
                         [this](const pb::GameclientMessageMoveObject& Message) { Moves.push_back(Message); });
        QObject::connect(&Handler, &TContainerGameActionHandler::sendEquipObject,
                         [this](const pb::GameclientMessageEquipObject& Message) { Equips.push_back(Message); });
        QObject::connect(&Handler, &TContainerGameActionHandler::sendStashAction,
                         [this](const pb::GameclientMessageStashAction& Message) { Stashes.push_back(Message); });
        QObject::connect(&Handler, &TContainerGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { Published.push_back(pAction); });

        // Container 2 holds the supply stash in slot 1 of its single page.
        TContainer::TDescription Description;
        Description.containerId = 2;
        Description.numberOfSlots = 8;
        Description.totalNumberOfObjects = 2;
        Description.objects = {Factory.createObject(objects::Plain, {}, {}),
                               Factory.createObject(objects::Stash, {}, {})};
        pContainers->addContainer(std::make_shared<TContainer>(Description));
    }

    static std::shared_ptr<input::IGameActionContext> slot(std::uint8_t Container, int Slot)
    {
        return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(Container, Slot);
    }
    static std::shared_ptr<input::IGameActionContext> object(std::uint16_t TypeId)
    {
        return std::make_shared<input::TObjectApperanceTypeGameActionContext>(TypeId);
    }
    static std::shared_ptr<input::TGameActionMoveObject>
    move(std::shared_ptr<input::IGameActionContext> From, std::uint16_t TypeId,
         std::shared_ptr<input::IGameActionContext> To, std::uint8_t Count = 1)
    {
        auto pMove = std::make_shared<input::TGameActionMoveObject>(From, object(TypeId), Count);
        pMove->setDestination(To);
        return pMove;
    }
    static appearances::TObjectAppearanceInstanceTypeID kind(std::uint16_t TypeId)
    {
        appearances::TObjectAppearanceInstanceTypeID Kind;
        Kind.typeId = TypeId;
        return Kind;
    }

    std::shared_ptr<appearances::TAppearancesManager> pManager = objects::makeManager();
    appearances::TAppearanceInstanceFactory Factory{pManager};
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TContainerStorage> pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfos =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    TContainerGameActionHandler Handler{pOptions, pContainers, pInfos,
                                        std::make_shared<protocol::TGameActionContextHelper>(), pManager};
    std::vector<pb::GameclientMessageMoveObject> Moves;
    std::vector<pb::GameclientMessageEquipObject> Equips;
    std::vector<pb::GameclientMessageStashAction> Stashes;
    std::vector<std::shared_ptr<input::IGameAction>> Published;
};

TEST_F(ContainerActionsTest, AContainerDroppedOnTheSupplyStashWaitsForConfirmation)
{
    pOptions->setBoolOption(config::EClientOption::stashAskBeforeStowContainerContent, true);
    const auto pMove = move(std::make_shared<input::TLocationInventoryGameActionContext>(3), objects::Backpack,
                            slot(2, 1));
    Handler.handleGameAction(pMove);
    EXPECT_TRUE(Moves.empty());
    ASSERT_EQ(Published.size(), 1u);
    ASSERT_EQ(Published[0]->getType(), input::GameActionType::ShowConfirmMoveObjectToStashDialog);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionShowConfirmMoveObjectToStashDialog>(Published[0])
                  ->getWaitingAction(),
              pMove);

    // The dialog's confirmation publishes the same move again.
    pMove->setConfirmed(true);
    Handler.handleGameAction(pMove);
    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_EQ(Moves[0].object_identifier().type_id(), objects::Backpack);
    EXPECT_EQ(Published.size(), 1u);

    // Anything but a container goes onto the stash at once, and so does a container when the
    // player does not want to be asked.
    Handler.handleGameAction(move(slot(2, 0), objects::Plain, slot(2, 1)));
    pOptions->setBoolOption(config::EClientOption::stashAskBeforeStowContainerContent, false);
    Handler.handleGameAction(move(slot(2, 0), objects::Backpack, slot(2, 1)));
    EXPECT_EQ(Moves.size(), 3u);
    EXPECT_EQ(Published.size(), 1u);
}

TEST_F(ContainerActionsTest, AMoveOntoItsOwnPlaceSendsNothing)
{
    struct Case
    {
        const char* Name;
        std::shared_ptr<input::IGameActionContext> From;
        std::shared_ptr<input::IGameActionContext> To;
        bool Sent;
    };
    const auto Inventory = [](int Slot) { return std::make_shared<input::TLocationInventoryGameActionContext>(Slot); };
    const std::vector<Case> Cases = {
        {"same container slot", slot(2, 3), slot(2, 3), false},
        {"another slot of the container", slot(2, 3), slot(2, 4), true},
        {"into the inventory", slot(2, 3), Inventory(5), true},
        {"same inventory slot", Inventory(5), Inventory(5), false},
        {"from the inventory into a container", Inventory(5), slot(2, 3), true},
        {"onto the map, served elsewhere", slot(2, 3),
         std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate{100, 100, 7}),
         false},
    };
    for (const Case& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Moves.clear();
        Handler.handleGameAction(move(Case.From, objects::Plain, Case.To, 3));
        ASSERT_EQ(Moves.size(), Case.Sent ? 1u : 0u);
        if (Case.Sent)
        {
            EXPECT_EQ(Moves[0].count(), 3u);
            EXPECT_TRUE(Moves[0].has_source_position());
            EXPECT_TRUE(Moves[0].has_destination_position());
        }
    }
}

TEST_F(ContainerActionsTest, SmartEquipPrefersWhatIsWornThenWhatIsCarried)
{
    const auto pInventory = pContainers->getInventoryContainer();
    auto Equip = [this](std::uint16_t TypeId, bool Smart)
    {
        Equips.clear();
        Handler.handleGameAction(std::make_shared<input::TGameActionTryToEquip>(kind(TypeId), Smart));
        return Equips.empty() ? std::uint32_t(0) : Equips[0].object_identifier().type_id();
    };

    // Owning none of the kind sends nothing.
    EXPECT_EQ(Equip(objects::Ring, true), 0u);

    // The alternate is worn, the object itself only carried: the alternate is named.
    pInventory->setObject(9, Factory.createObject(objects::WornRing, {}, {}));
    pInfos->setObjectCount(kind(objects::Ring), 1);
    pInfos->setObjectCount(kind(objects::WornRing), 1);
    EXPECT_EQ(Equip(objects::Ring, true), objects::WornRing);
    // Without smart mode the action's own kind is equipped.
    EXPECT_EQ(Equip(objects::Ring, false), objects::Ring);

    // The object itself worn wins over the alternate.
    pInventory->setObject(2, Factory.createObject(objects::Ring, {}, {}));
    EXPECT_EQ(Equip(objects::Ring, true), objects::Ring);

    // Nothing worn: the carried kind, the action's own first.
    pInventory->setObject(2, nullptr);
    pInventory->setObject(9, nullptr);
    EXPECT_EQ(Equip(objects::Ring, true), objects::Ring);
    pInfos->setObjectCount(kind(objects::Ring), 0);
    EXPECT_EQ(Equip(objects::Ring, true), objects::WornRing);
    EXPECT_EQ(Equips[0].object_identifier().data(), 0u);
}

TEST_F(ContainerActionsTest, StowAndRetrieveSendTheirStashActionsFromStowablePlacesOnly)
{
    Handler.handleGameAction(std::make_shared<input::TGameActionStashStowStack>(slot(2, 0), object(objects::Pile), 37));
    Handler.handleGameAction(std::make_shared<input::TGameActionStashStowStack>(
        std::make_shared<input::TLocationBattleListGameActionContext>(), object(objects::Pile), 37));
    ASSERT_EQ(Stashes.size(), 1u);
    EXPECT_EQ(Stashes[0].action(), pb::STASH_ACTION_STOW);
    EXPECT_EQ(Stashes[0].count(), 37u);

    pOptions->setBoolOption(config::EClientOption::stashAskBeforeStowContainerContent, true);
    const auto pContent =
        std::make_shared<input::TGameActionStashStowContainerContent>(slot(2, 0), object(objects::Backpack), false);
    Handler.handleGameAction(pContent);
    EXPECT_EQ(Stashes.size(), 1u);
    ASSERT_EQ(Published.size(), 1u);
    pContent->setConfirmed(true);
    Handler.handleGameAction(pContent);
    ASSERT_EQ(Stashes.size(), 2u);
    EXPECT_EQ(Stashes[1].action(), pb::STASH_ACTION_STOWCONTAINERCONTENT);

    Handler.handleGameAction(std::make_shared<input::TGameActionStashRetrieve>(objects::Pile, 12, 1));
    ASSERT_EQ(Stashes.size(), 3u);
    EXPECT_EQ(Stashes[2].retrieve_source(), pb::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
    EXPECT_EQ(Stashes[2].object_identifier().type_id(), objects::Pile);
    EXPECT_FALSE(Stashes[2].object_identifier().has_data());
    try
    {
        Handler.handleGameAction(std::make_shared<input::TGameActionStashRetrieve>(objects::Pile, 12, 2));
        FAIL() << "a retrieve from source 2 must not be sent";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "EStashRetrieveSource 2 couldn't be converted");
    }
    EXPECT_EQ(Stashes.size(), 3u);
}

} // namespace
