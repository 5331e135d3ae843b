// The server's container, inventory, stash and object-information messages applied to the
// storages, and the container windows' requests.
#include "containertestobjects.h"

#include "appearances/appearanceinstance.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/stashstorage.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace norva;
using namespace norva::container;
namespace pb = norva::protobuf::protocol;
namespace objects = norva::test::containers;

class ContainerProtocolTest : public ::testing::Test
{
protected:
    static pb::AppearanceInstance instance(std::uint32_t TypeId)
    {
        pb::AppearanceInstance Instance;
        Instance.set_appearance_type_id(TypeId);
        return Instance;
    }

    static pb::GameserverMessageContainer backpack(std::uint32_t Id, const std::string& Name, std::uint32_t Total)
    {
        pb::GameserverMessageContainer Message;
        Message.set_container_id(Id);
        *Message.mutable_container_object() = instance(objects::Backpack);
        Message.set_name(Name);
        Message.set_number_of_slots(4);
        Message.set_is_paginated(true);
        Message.set_is_updatable(true);
        Message.set_total_object_count(Total);
        for (int Slot = 0; Slot < 4; ++Slot)
        {
            *Message.add_objects() = instance(objects::Plain);
        }
        return Message;
    }

    std::shared_ptr<TContainerStorage> pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> pStash = std::make_shared<TStashStorage>();
    std::shared_ptr<TObjectCountStorage> pDepotSearch = std::make_shared<TObjectCountStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> pDetails = std::make_shared<TDepotSearchDetailListStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfos =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    TContainerProtocolMessageHandler Handler{
        pContainers, pStash, pDepotSearch, pDetails, pInfos,
        std::make_shared<appearances::TAppearanceInstanceFactory>(objects::makeManager()), nullptr};
};

TEST_F(ContainerProtocolTest, OpensChangesAndClosesContainersFromTheServersMessages)
{
    Handler.handleContainerMessage(backpack(256 + 3, "browse field", 70000));
    auto pContainer = pContainers->getContainer(3);
    ASSERT_TRUE(pContainer);
    EXPECT_TRUE(pContainer->isBrowseField());
    EXPECT_TRUE(pContainer->hasPossiblyMorePages());
    EXPECT_EQ(pContainer->getCaption(), QStringLiteral("Browse Field"));
    ASSERT_TRUE(pContainer->getContainerObject());
    EXPECT_EQ(pContainer->getContainerObject()->getAppearanceType().getId(), objects::Backpack);

    Handler.handleContainerMessage(backpack(3, "browse fields", 65534));
    pContainer = pContainers->getContainer(3);
    EXPECT_FALSE(pContainer->isBrowseField());
    EXPECT_FALSE(pContainer->hasPossiblyMorePages());
    EXPECT_EQ(pContainer->getNumberOfPages(), 16384u);

    const auto Shown = pContainer->getObjects();
    pb::GameserverMessageCreateInContainer Create;
    Create.set_container_id(3);
    Create.set_slot(40);
    Handler.handleCreateInContainerMessage(Create);
    EXPECT_EQ(pContainer->getObjects(), Shown);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 65535u);

    pb::GameserverMessageDeleteInContainer Delete;
    Delete.set_container_id(3);
    Delete.set_slot(1);
    *Delete.mutable_object() = instance(objects::Sword);
    Handler.handleDeleteInContainerMessage(Delete);
    const auto After = pContainer->getObjects();
    ASSERT_EQ(After.size(), 4u);
    EXPECT_EQ(After[1], Shown[2]);
    EXPECT_EQ(After[3]->getAppearanceType().getId(), objects::Sword);

    QSignalSpy Removed(pContainers.get(), &TContainerStorage::containerRemoved);
    pb::GameserverMessageCloseContainer Close;
    Close.set_container_id(3);
    Handler.handleCloseContainerMessage(Close);
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_FALSE(pContainers->getContainer(3));
}

TEST_F(ContainerProtocolTest, SetsAndClearsInventorySlotsAndRejectsUnknownPositions)
{
    pb::GameserverMessageSetInventory Set;
    Set.set_position(pb::INVENTORY_POSITION_LEFT_HAND);
    *Set.mutable_object() = instance(objects::Sword);
    Handler.handleSetInventoryMessage(Set);
    const auto pInventory = pContainers->getInventoryContainer();
    ASSERT_TRUE(pInventory->getObject(6));

    pb::GameserverMessageDeleteInventory Delete;
    Delete.set_position(pb::INVENTORY_POSITION_LEFT_HAND);
    Handler.handleDeleteInventoryMessage(Delete);
    EXPECT_FALSE(pInventory->getObject(6));

    Set.set_position(pb::INVENTORY_POSITION_ANY);
    EXPECT_THROW(Handler.handleSetInventoryMessage(Set), std::runtime_error);
}

TEST_F(ContainerProtocolTest, StashAndSpecialContainerMessagesFillTheCountsAndAskForTheDialog)
{
    QSignalSpy Counts(pStash.get(), &TObjectCountStorage::objectCountsChanged);
    QSignalSpy Show(&Handler, &TContainerProtocolMessageHandler::requestShowOrRefreshStashDialog);
    QSignalSpy Close(&Handler, &TContainerProtocolMessageHandler::requestCloseStashDialog);
    pb::GameserverMessageStash Stash;
    auto* pEntry = Stash.add_stowed_objects();
    pEntry->set_type_id(objects::Pile);
    pEntry->set_count(5);
    pEntry = Stash.add_stowed_objects();
    pEntry->set_type_id(objects::Pile);
    pEntry->set_count(9); // a later entry of the same type wins
    Stash.set_remaining_stash_slots(70000);
    Handler.handleStashMessage(Stash);
    Handler.handleStashMessage(Stash);
    EXPECT_EQ(Counts.count(), 1);
    EXPECT_EQ(Show.count(), 2);
    EXPECT_EQ(pStash->getObjectCount(objects::Pile), 9);
    EXPECT_EQ(pStash->getRemainingDepotStashSlots(), std::uint16_t(70000));

    pb::GameserverMessageSpecialContainersAvailable Available;
    Available.set_stash_available(false);
    Available.set_second_special_container_available(true);
    Handler.handleSpecialContainersAvailableMessage(Available);
    EXPECT_TRUE(pStash->getObjectCounts().empty());
    EXPECT_EQ(Close.count(), 1);
    EXPECT_FALSE(pContainers->isStashAvailable());
    EXPECT_TRUE(pContainers->isMarketAvailable());
}

TEST_F(ContainerProtocolTest, DepotSearchResultsKeyByTierAndOpenTheWidget)
{
    QSignalSpy Open(&Handler, &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget);
    pb::GameserverMessageDepotSearchResult Result;
    auto* pFound = Result.add_found_objects();
    pFound->mutable_object()->set_type_id(objects::Sword);
    pFound->mutable_object()->set_tier(2);
    pFound->set_count(3);
    pFound = Result.add_found_objects();
    pFound->mutable_object()->set_type_id(objects::Pile);
    pFound->set_count(40);
    Handler.handleDepotSearchResultMessage(Result);
    EXPECT_EQ(pDepotSearch->getObjectCount(objects::Sword, 2), 3);
    EXPECT_EQ(pDepotSearch->getObjectCount(objects::Sword), 0);
    EXPECT_EQ(pDepotSearch->getObjectCount(objects::Pile), 40);

    pb::GameserverMessageDepotSearchDetailList Details;
    Details.mutable_object_type()->set_type_id(objects::Pile);
    Details.set_depot_total_count(7);
    *Details.add_depot_objects() = instance(objects::Pile);
    auto* pStashCount = Details.add_stash_counts();
    pStashCount->set_type_id(objects::Pile);
    pStashCount->set_count(11);
    Handler.handleDepotSearchDetailListMessage(Details);
    EXPECT_EQ(pDetails->getTypeID(), objects::Pile);
    EXPECT_FALSE(pDetails->getTier());
    EXPECT_EQ(pDetails->getDepotObjects().size(), 1u);
    EXPECT_EQ(pDetails->getDepotObjectCount(), 7u);
    EXPECT_EQ(pDetails->getStashObjectCountStorage()->getObjectCount(objects::Pile), 11);
    EXPECT_EQ(Open.count(), 2);
}

TEST_F(ContainerProtocolTest, OwnedCountsAndNamesGoByObjectKind)
{
    pb::GameserverMessagePlayerInventory Inventory;
    auto* pItem = Inventory.add_items();
    pItem->mutable_object()->set_type_id(objects::Sword);
    pItem->mutable_object()->set_data(2);
    pItem->set_amount(1);
    Handler.handlePlayerInventoryMessage(Inventory);
    appearances::TObjectAppearanceInstanceTypeID Tier2;
    Tier2.typeId = objects::Sword;
    Tier2.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
    Tier2.upgradeTier = 2;
    EXPECT_EQ(pInfos->getObjectCount(Tier2), 1);
    auto Tier1 = Tier2;
    Tier1.upgradeTier = 1;
    EXPECT_EQ(pInfos->getObjectCount(Tier1), 0);

    pb::GameserverMessageObjectInfo Info;
    auto* pInfo = Info.add_objects();
    pInfo->mutable_object()->set_type_id(objects::Sword);
    pInfo->mutable_object()->set_data(2);
    pInfo->set_name("sword");
    Handler.handleObjectInfoMessage(Info);
    EXPECT_EQ(pInfos->getObjectName(Tier2), QStringLiteral("sword"));

    // An inventory without entries zeroes the counts but keeps the names.
    Handler.handlePlayerInventoryMessage(pb::GameserverMessagePlayerInventory());
    EXPECT_EQ(pInfos->getObjectCount(Tier2), 0);
    EXPECT_EQ(pInfos->getObjectName(Tier2), QStringLiteral("sword"));
}

TEST_F(ContainerProtocolTest, RequestsNameTheContainerAndThePageStart)
{
    std::vector<pb::GameclientMessageSeekInContainer> Seeks;
    QObject::connect(&Handler, &TContainerProtocolMessageHandler::sendSeekInContainerMessage,
                     [&Seeks](const pb::GameclientMessageSeekInContainer& Message) { Seeks.push_back(Message); });
    auto Message = backpack(5, "bag", 10);
    Message.set_first_object_index(4);
    Handler.handleContainerMessage(Message);
    Handler.requestNextPageForContainer(5);
    Handler.requestPreviousPageForContainer(5);
    Handler.requestNextPageForContainer(9); // not open
    ASSERT_EQ(Seeks.size(), 3u);
    EXPECT_EQ(Seeks[0].container_id(), 5u);
    EXPECT_EQ(Seeks[0].index(), 8u);
    EXPECT_EQ(Seeks[1].index(), 0u);
    EXPECT_EQ(Seeks[2].container_id(), 9u);
    EXPECT_EQ(Seeks[2].index(), 0u);

    std::vector<pb::GameclientMessageGetObjectInfo> Infos;
    QObject::connect(&Handler, &TContainerProtocolMessageHandler::sendGetObjectInfoMessage,
                     [&Infos](const pb::GameclientMessageGetObjectInfo& Info) { Infos.push_back(Info); });
    appearances::TObjectAppearanceInstanceTypeID Liquid;
    Liquid.typeId = 10;
    Liquid.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
    Liquid.liquidType = 3;
    appearances::TObjectAppearanceInstanceTypeID Tiered;
    Tiered.typeId = 20;
    Tiered.kind = appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
    Tiered.upgradeTier = 2;
    appearances::TObjectAppearanceInstanceTypeID Plain;
    Plain.typeId = 30;
    Handler.requestGetObjectsInfo({Plain, Tiered, Liquid});
    ASSERT_EQ(Infos.size(), 1u);
    ASSERT_EQ(Infos[0].objects_size(), 3);
    EXPECT_EQ(Infos[0].objects(0).type_id(), 10u);
    EXPECT_EQ(Infos[0].objects(0).data(), 3u);
    EXPECT_EQ(Infos[0].objects(1).data(), 2u);
    EXPECT_TRUE(Infos[0].objects(2).has_data());
    EXPECT_EQ(Infos[0].objects(2).data(), 0u);
}

} // namespace
