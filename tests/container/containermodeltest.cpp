// The changes of open containers at indexes over the whole container, the inventory's counts and
// worn objects, and the stores of object counts and object information.
#include "containertestobjects.h"

#include "appearances/appearancesmanager.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva;
using namespace norva::container;
namespace objects = norva::test::containers;
using TObject = std::shared_ptr<appearances::TAppearanceInstance>;

class ContainerModelTest : public ::testing::Test
{
protected:
    TObject plain() { return Factory.createObject(objects::Plain, {}, {}); }

    // A paginated container of 8 slots showing indexes 8 to 15 of 20, one fresh object per slot.
    std::shared_ptr<TContainer> secondPage(TContainerID Id)
    {
        TContainer::TDescription Description;
        Description.containerId = Id;
        Description.numberOfSlots = 8;
        Description.isPaginated = true;
        Description.totalNumberOfObjects = 20;
        Description.indexOfFirstObject = 8;
        for (int Slot = 0; Slot < 8; ++Slot)
        {
            Description.objects.push_back(plain());
        }
        return std::make_shared<TContainer>(Description);
    }

    appearances::TAppearanceInstanceFactory Factory{objects::makeManager()};
    TContainerStorage Storage;
};

TEST_F(ContainerModelTest, ChangesInsertionsAndDeletionsLandOnThePageShown)
{
    Storage.addContainer(secondPage(2));
    const auto pContainer = Storage.getContainer(2);
    const auto Before = pContainer->getObjects();
    QSignalSpy Updated(&Storage, &TContainerStorage::containerUpdated);

    // Another page: objects untouched, the total drops.
    Storage.deleteObjectInContainer(2, 20, nullptr);
    EXPECT_EQ(pContainer->getObjects(), Before);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 19u);

    // Index 10 is position 2: the objects behind it move back, the last one falls off the page.
    const TObject pNew = plain();
    Storage.createObjectInContainer(2, 10, pNew);
    auto After = pContainer->getObjects();
    ASSERT_EQ(After.size(), 8u);
    EXPECT_EQ(After[1], Before[1]);
    EXPECT_EQ(After[2], pNew);
    EXPECT_EQ(After[3], Before[2]);
    EXPECT_EQ(After[7], Before[6]);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 20u);

    // A deletion on the page closes the gap and takes the object that moves up from the next page.
    const TObject pMovedUp = plain();
    Storage.deleteObjectInContainer(2, 9, pMovedUp);
    After = pContainer->getObjects();
    ASSERT_EQ(After.size(), 8u);
    EXPECT_EQ(After[1], pNew);
    EXPECT_EQ(After[7], pMovedUp);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 19u);

    // A creation on another page only counts; a change replaces at the position in the page.
    Storage.createObjectInContainer(2, 30, nullptr);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 20u);
    EXPECT_EQ(pContainer->getObjects().size(), 8u);
    const TObject pChanged = plain();
    Storage.changeObjectInContainer(2, 13, pChanged);
    EXPECT_EQ(pContainer->getObject(5), pChanged);

    ASSERT_EQ(Updated.count(), 5);
    for (const auto& Arguments : Updated)
    {
        EXPECT_EQ(Arguments.at(0).value<TContainerID>(), 2);
        EXPECT_FALSE(Arguments.at(1).toBool());
    }

    // An id that is not open changes nothing and announces nothing.
    Storage.changeObjectInContainer(7, 0, plain());
    Storage.deleteObjectInContainer(7, 0, plain());
    Storage.createObjectInContainer(7, 0, plain());
    Storage.setContainerSlotTutorialMarker(3, 7, 0);
    EXPECT_EQ(Updated.count(), 5);
    EXPECT_EQ(Storage.getIndexOfFirstObjectOfNextPage(7), 0u);
    EXPECT_EQ(Storage.getIndexOfFirstObjectOfNextPage(2), 16u);
    EXPECT_EQ(Storage.getPositionInPage(2, 13), 5u);
}

TEST_F(ContainerModelTest, TutorialMarkersOfTheWholeContainerSitAtIndexZeroAndAreClearedEverywhere)
{
    Storage.addContainer(secondPage(1));
    Storage.addContainer(secondPage(4));
    QSignalSpy Updated(&Storage, &TContainerStorage::containerUpdated);
    QSignalSpy Inventory(Storage.getInventoryContainer().get(), &TInventoryContainer::inventoryChanged);
    Storage.setContainerSlotTutorialMarker(7, 1, 255);
    Storage.setContainerSlotTutorialMarker(9, 4, 12);
    Storage.setInventorySlotTutorialMarker(5, 6);
    EXPECT_EQ(Storage.getContainer(1)->getTutorialMarker(0), 7);
    EXPECT_EQ(Storage.getContainer(1)->getTutorialMarker(255), 0);
    EXPECT_EQ(Storage.getContainer(4)->getTutorialMarker(12), 9);
    EXPECT_EQ(Storage.getInventoryContainer()->getTutorialMarker(6), 5);

    Updated.clear();
    Storage.removeAllTutorialMarkers();
    EXPECT_EQ(Storage.getContainer(4)->getTutorialMarker(12), 0);
    EXPECT_EQ(Storage.getInventoryContainer()->getTutorialMarker(6), 0);
    ASSERT_EQ(Updated.count(), 2);
    EXPECT_EQ(Updated.at(0).at(0).value<TContainerID>(), 1);
    EXPECT_EQ(Updated.at(1).at(0).value<TContainerID>(), 4);
    EXPECT_EQ(Inventory.count(), 2);
}

TEST_F(ContainerModelTest, CarriedCountsWrapAndWornObjectsNeedTheirTier)
{
    TInventoryContainer Inventory;
    Inventory.setObject(3, Factory.createCumulativeObject(objects::Pile, 100, {}));
    Inventory.setObject(5, Factory.createCumulativeObject(objects::Pile, 100, {}));
    Inventory.setObject(11, Factory.createCumulativeObject(objects::Pile, 100, {}));
    Inventory.setObject(6, plain());
    EXPECT_EQ(Inventory.countObjectsOfType(objects::Pile), 44); // 300 modulo 256
    EXPECT_EQ(Inventory.countObjectsOfType(objects::Plain), 1);
    EXPECT_EQ(Inventory.countObjectsOfType(objects::Sword), 0);

    Inventory.setObject(6, Factory.createUpgradeableObject(objects::Sword, 2, {}));
    EXPECT_TRUE(Inventory.isObjectEquipped(objects::Sword, 2));
    EXPECT_FALSE(Inventory.isObjectEquipped(objects::Sword, 1));
    EXPECT_FALSE(Inventory.isObjectEquipped(objects::Sword, std::nullopt));

    // A plain type is worn whatever the tier asked; the store inbox is never worn.
    Inventory.setObject(1, plain());
    EXPECT_TRUE(Inventory.isObjectEquipped(objects::Plain, 3));
    Inventory.setObject(1, nullptr);
    Inventory.setObject(11, plain());
    EXPECT_FALSE(Inventory.isObjectEquipped(objects::Plain, std::nullopt));
}

TEST(ObjectCountStorage, AnnouncesOnlyRealChanges)
{
    TObjectCountStorage Storage;
    QSignalSpy Changed(&Storage, &TObjectCountStorage::objectCountsChanged);
    Storage.clearObjectCounts();
    EXPECT_EQ(Changed.count(), 0);
    const TObjectCountStorage::TCounts Counts = {{{100, 0}, 5}, {{100, 2}, 7}, {{200, 0}, 1}};
    Storage.setObjectCounts(Counts);
    Storage.setObjectCounts(Counts);
    EXPECT_EQ(Changed.count(), 1);
    auto Changed7 = Counts;
    Changed7[{100, 2}] = 8;
    Storage.setObjectCounts(Changed7);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.getObjectCount(100), 5);
    EXPECT_EQ(Storage.getObjectCount(100, 2), 8);
    EXPECT_EQ(Storage.getObjectCount(300), 0);
    Storage.clearObjectCounts();
    EXPECT_EQ(Changed.count(), 3);
}

appearances::TObjectAppearanceInstanceTypeID kind(std::uint16_t TypeId, std::int32_t Kind, std::uint8_t Liquid,
                                                  std::uint8_t Count, std::uint8_t Tier)
{
    appearances::TObjectAppearanceInstanceTypeID Id;
    Id.typeId = TypeId;
    Id.kind = Kind;
    Id.liquidType = Liquid;
    Id.count = Count;
    Id.upgradeTier = Tier;
    return Id;
}

TEST(ObjectAppearanceInstanceInfoStorage, CoalescesChangesAndKeysKindsWithoutThePileSize)
{
    TObjectAppearanceInstanceInfoStorage Storage;
    QSignalSpy Changed(&Storage, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    const auto Pile5 = kind(100, appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE, 0, 5, 0);
    const auto Pile9 = kind(100, appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE, 0, 9, 0);
    const auto Water = kind(100, appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID, 1, 0, 0);
    const auto Tier2 = kind(100, appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE, 0, 0, 2);

    Storage.setObjectCount(Pile5, 3);
    Storage.setObjectName(Pile9, QStringLiteral("pile"));
    Storage.setObjectCount(Water, 4);
    EXPECT_EQ(Changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Storage.getObjectCount(Pile9), 3);
    EXPECT_EQ(Storage.getObjectName(Pile5), QStringLiteral("pile"));
    EXPECT_EQ(Storage.getObjectCount(Water), 4);
    EXPECT_EQ(Storage.getObjectCount(Tier2), 0);
    EXPECT_TRUE(Storage.getObjectName(Water).isEmpty());

    // An unchanged value starts nothing; the reset keeps the named entry and announces nothing.
    Storage.setObjectCount(Pile5, 3);
    Storage.resetObjectCounts();
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Storage.getObjectCount(Pile5), 0);
    EXPECT_EQ(Storage.getObjectName(Pile5), QStringLiteral("pile"));
    // The dropped entry comes back only through a setter, which announces it.
    Storage.setObjectCount(Water, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    Storage.setObjectCount(Water, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 2);
}

} // namespace
