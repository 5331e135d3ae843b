// The container render provider's records of the inventory slots and the open containers.
#include "container/render/containerrenderprovider.h"
#include "appearances/appearanceinstancefactory.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "support/englishtexts.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva;
using container::TContainer;
using container::TContainerRenderProvider;

// The factory's fallback types stand in for any object id.
class ContainerRenderProviderTest : public ::testing::Test
{
protected:
    std::shared_ptr<appearances::TAppearanceInstance> cumulative(std::uint8_t Count)
    {
        return Factory.createCumulativeObject(3031, Count, {});
    }
    std::shared_ptr<appearances::TAppearanceInstance> lootContainer(bool HasCategories, std::set<int> Categories,
                                                                    bool HasCount, std::uint32_t Count)
    {
        return Factory.createContainerObject(2854, HasCategories, Categories, HasCount, Count, {});
    }

    appearances::TAppearanceInstanceFactory Factory{nullptr};
    std::shared_ptr<container::TContainerStorage> pStorage = std::make_shared<container::TContainerStorage>();
    TContainerRenderProvider Provider{pStorage, nullptr};
};

TEST_F(ContainerRenderProviderTest, EveryInventorySlotHasARecordWithItsObjectCountAndMarker)
{
    const auto pInventory = pStorage->getInventoryContainer();
    const auto pSingle = cumulative(1);
    const auto pStack = cumulative(37);
    const auto pPlain = Factory.createObject(3000, {}, {});
    pInventory->setObject(1, pPlain);
    pInventory->setObject(5, pSingle);
    pInventory->setObject(6, pStack);
    pInventory->setObject(3, lootContainer(false, {}, true, 12345));
    pInventory->setObject(11, lootContainer(false, {}, true, 70000));
    pInventory->setObject(10, lootContainer(false, {}, false, 500));
    pInventory->setTutorialMarker(42, 6);

    const auto Infos = Provider.getInventorySlotRenderInfos();
    ASSERT_EQ(Infos.size(), 11u);
    EXPECT_EQ(Infos.begin()->first, 1);
    EXPECT_EQ(Infos.rbegin()->first, 11);
    for (const auto& [Slot, Info] : Infos)
    {
        SCOPED_TRACE(Slot);
        EXPECT_EQ(Info.slotId, Slot);
        EXPECT_EQ(Info.object, pInventory->getObject(Slot));
        EXPECT_EQ(Info.hasObject, Info.object != nullptr);
        EXPECT_TRUE(Info.acceptsDrop);
        EXPECT_TRUE(Info.isUpdatable);
        EXPECT_EQ(Info.tutorialMarkerId, Slot == 6 ? 42 : 0);
        EXPECT_TRUE(Info.lootContainerTooltip.isEmpty());
    }
    const std::vector<std::pair<int, QString>> Texts = {
        {1, QString()},   {2, QString()},         {5, QString()},
        {6, "37"},        {3, "12k"},             {11, "65k+"},
        {10, QString()},
    };
    for (const auto& [Slot, Text] : Texts)
    {
        EXPECT_EQ(Infos.at(Slot).text, Text) << "slot " << Slot;
    }
    EXPECT_FALSE(Infos.at(2).hasObject);
}

// The tooltip names the categories as the player reads them, sorted by name, not by number.
TEST_F(ContainerRenderProviderTest, ALootContainerListsItsCategoriesSortedByName)
{
    const test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    pStorage->getInventoryContainer()->setObject(3, lootContainer(true, {15, 12, 2, 4}, false, 0));
    pStorage->getInventoryContainer()->setObject(4, lootContainer(false, {15}, false, 0));

    const auto Infos = Provider.getInventorySlotRenderInfos();
    EXPECT_EQ(Infos.at(3).lootContainerTooltip.toStdString(),
              "Quick loot categories:<br>Amulets<br>Containers<br>Runes<br>Valuables");
    EXPECT_TRUE(Infos.at(4).lootContainerTooltip.isEmpty()) << "categories without their flag are not shown";
}

TEST_F(ContainerRenderProviderTest, AnOpenContainerGivesItsPageFlagsObjectsAndMarkers)
{
    TContainer::TDescription Description;
    Description.containerId = 3;
    Description.containerObject = lootContainer(false, {}, false, 0);
    Description.name = "brown backpack";
    Description.numberOfSlots = 4;
    Description.hasParentContainer = true;
    Description.hasDepotSearch = false;
    Description.isUpdatable = true;
    Description.isPaginated = true;
    Description.totalNumberOfObjects = 9;
    Description.indexOfFirstObject = 4;
    Description.objects = {cumulative(3), cumulative(5), cumulative(7), cumulative(9)};
    auto pContainer = std::make_shared<TContainer>(Description);
    pStorage->addContainer(pContainer);

    auto Info = Provider.getContainerRenderInfo(3, true);
    EXPECT_EQ(Info.caption, pContainer->getCaption());
    EXPECT_EQ(Info.numberOfContainerSlots, 4);
    EXPECT_EQ(Info.numberOfFilledContainerSlots, 4);
    EXPECT_EQ(Info.indexOfFirstVisibleObject, 4);
    EXPECT_EQ(Info.numberOfPages, 3);
    EXPECT_EQ(Info.currentPage, static_cast<int>(pContainer->getCurrentPage()));
    EXPECT_TRUE(Info.levelUpButtonVisible);
    EXPECT_FALSE(Info.searchButtonVisible);
    EXPECT_TRUE(Info.isUpdatable);
    EXPECT_TRUE(Info.callerFlag);
    EXPECT_FALSE(Info.hasPossiblyMorePages);
    EXPECT_EQ(Info.containerObject, Description.containerObject);
    EXPECT_EQ(Info.objects, Description.objects);
    EXPECT_TRUE(Info.slotRecords.empty());
    EXPECT_TRUE(Info.tutorialMarkerIds.isEmpty()) << "no marker gives an empty list, not zeros";

    // Markers count over the whole container: those of the page shown, one per slot.
    pContainer->setTutorialMarker(99, 1);
    EXPECT_TRUE(Provider.getContainerRenderInfo(3, false).tutorialMarkerIds.isEmpty()) << "slot 1 is on another page";
    pContainer->setTutorialMarker(7, 6);
    Info = Provider.getContainerRenderInfo(3, false);
    EXPECT_EQ(Info.tutorialMarkerIds, QList<int>({0, 0, 7, 0}));
    EXPECT_FALSE(Info.callerFlag);
}

TEST_F(ContainerRenderProviderTest, AnUnknownContainerGivesTheNotFoundRecord)
{
    const auto Info = Provider.getContainerRenderInfo(17, true);
    EXPECT_EQ(Info.caption, qtTrId("container_not_found"));
    EXPECT_FALSE(Info.caption.isEmpty());
    EXPECT_EQ(Info.numberOfPages, 0);
    EXPECT_EQ(Info.numberOfContainerSlots, 0);
    EXPECT_FALSE(Info.callerFlag);
    EXPECT_FALSE(Info.isUpdatable);
    EXPECT_EQ(Info.containerObject, nullptr);
    EXPECT_TRUE(Info.objects.empty());
    EXPECT_TRUE(Info.tutorialMarkerIds.isEmpty());
}

} // namespace
