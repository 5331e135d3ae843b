#include "container/containerstorage.h"
#include "container/container.h"
#include "container/inventorycontainer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::container;

struct PageCase
{
    const char* Name;
    std::uint32_t Slots;
    bool Paginated;
    std::uint32_t Total;
    std::uint32_t First;
    std::uint32_t Pages;
    std::uint32_t Current;
    std::uint32_t Next;
    std::uint32_t Previous;
};

TEST(Container, WorksOutItsPagesFromSlotsTotalAndFirstIndex)
{
    const std::vector<PageCase> Cases = {
        {"the second of three pages", 8, true, 20, 8, 3, 2, 16, 0},
        {"the last page", 8, true, 20, 16, 3, 3, 16, 8},
        {"an empty paginated container", 8, true, 0, 0, 1, 1, 0, 0},
        // Not the first page either, so the previous page's start wraps below 0.
        {"a container without pages", 8, false, 20, 0, 0, 0, 0, std::uint32_t(0) - 8},
        // A faulty description must not divide by its slot count.
        {"a paginated container without slots", 0, true, 20, 4, 1, 1, 4, 0},
    };
    for (const PageCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TContainer::TDescription Description;
        Description.numberOfSlots = Case.Slots;
        Description.isPaginated = Case.Paginated;
        Description.totalNumberOfObjects = Case.Total;
        Description.indexOfFirstObject = Case.First;
        const TContainer Container(Description);
        EXPECT_EQ(Container.getNumberOfPages(), Case.Pages);
        EXPECT_EQ(Container.getCurrentPage(), Case.Current);
        EXPECT_EQ(Container.getIndexOfFirstObjectOfNextPage(), Case.Next);
        EXPECT_EQ(Container.getIndexOfFirstObjectOfPreviousPage(), Case.Previous);
    }
}

TEST(Container, MapsChangesOntoThePageShownAndRecognisesTheBrowseField)
{
    TContainer::TDescription Description;
    Description.name = QStringLiteral("browse FIELD");
    Description.numberOfSlots = 3;
    Description.totalNumberOfObjects = 10;
    Description.indexOfFirstObject = 3;
    Description.objects = {nullptr, nullptr, nullptr};
    TContainer Container(Description);
    EXPECT_TRUE(Container.isBrowseField());
    EXPECT_EQ(Container.getCaption(), QStringLiteral("Browse FIELD"));

    Container.deleteObject(9); // another page: only the total drops
    EXPECT_EQ(Container.getNumberOfStoredObjects(), 3u);
    EXPECT_EQ(Container.getTotalNumberOfObjects(), 9u);
    Container.deleteObject(4);
    EXPECT_EQ(Container.getNumberOfStoredObjects(), 2u);
    Container.insertObject(3, nullptr);
    Container.insertObject(3, nullptr);
    EXPECT_EQ(Container.getNumberOfStoredObjects(), 3u);
    EXPECT_EQ(Container.getTotalNumberOfObjects(), 10u);
}

TEST(ContainerStorage, ReplacesContainersOfOneIdAndFindsTheFirstFreeId)
{
    TContainerStorage Storage;
    QSignalSpy Updated(&Storage, &TContainerStorage::containerUpdated);
    QSignalSpy Removed(&Storage, &TContainerStorage::containerRemoved);
    for (TContainerID Id = 0; Id < 5; ++Id)
    {
        TContainer::TDescription Description;
        Description.containerId = Id;
        Storage.addContainer(std::make_shared<TContainer>(Description));
    }
    TContainer::TDescription Again;
    Again.containerId = 3;
    Again.name = QStringLiteral("again");
    Storage.addContainer(std::make_shared<TContainer>(Again));
    EXPECT_EQ(Storage.getContainer(3)->getName(), QStringLiteral("again"));
    EXPECT_EQ(Updated.count(), 6);
    EXPECT_TRUE(Updated.last().at(1).toBool());
    EXPECT_EQ(Removed.count(), 0);

    Storage.removeContainer(2);
    Storage.removeContainer(2);
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_EQ(Storage.getFirstFreeContainerID(), 2);
    Storage.removeAllContainers();
    EXPECT_EQ(Removed.count(), 5);

    for (unsigned Id = 0; Id <= TContainerStorage::HighestContainerID; ++Id)
    {
        TContainer::TDescription Description;
        Description.containerId = TContainerID(Id);
        Storage.addContainer(std::make_shared<TContainer>(Description));
    }
    EXPECT_EQ(Storage.getFirstFreeContainerID(), 31);

    QSignalSpy Inventory(Storage.getInventoryContainer().get(), &TInventoryContainer::inventoryChanged);
    Storage.getInventoryContainer()->setObject(12, nullptr);
    Storage.getInventoryContainer()->setObject(1, nullptr);
    EXPECT_EQ(Inventory.count(), 0);
}

} // namespace
