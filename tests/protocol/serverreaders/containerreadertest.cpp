// Containers, inventory, stash and quick-loot containers.
#include "serverreaderharness.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

TEST(ContainerReaders, containerPages)
{
    pb::GameserverMessageContainer page;
    page.set_container_id(3);
    page.mutable_container_object()->set_appearance_type_id(ContainerTypeId);
    page.set_name("Bag");
    page.set_number_of_slots(20);
    page.set_has_parent(true);
    page.set_is_searchable(false);
    page.set_is_updatable(true);
    page.set_is_paginated(true);
    page.set_total_object_count(65535);
    page.set_first_object_index(40);
    page.add_objects()->set_appearance_type_id(1000);
    page.add_objects()->set_appearance_type_id(CumulativeTypeId);
    page.mutable_objects(1)->MutableExtension(pb::cumulative_object)->set_count(100);
    expectReads("6E 03 260B 00 00 0300 426167 14 01 00 01 01 FFFF 2800 02 E803 D70B 64", 110, page);

    // An empty page with a page size of 0 is stored as sent.
    pb::GameserverMessageContainer empty;
    empty.set_container_id(0);
    empty.mutable_container_object()->set_appearance_type_id(1000);
    empty.set_name("");
    empty.set_number_of_slots(0);
    empty.set_has_parent(false);
    empty.set_is_searchable(false);
    empty.set_is_updatable(false);
    empty.set_is_paginated(true);
    empty.set_total_object_count(0);
    empty.set_first_object_index(0);
    expectReads("6E 00 E803 0000 00 00 00 00 01 0000 0000 00", 110, empty);
}

TEST(ContainerReaders, objectsEnteringAndLeavingContainers)
{
    pb::GameserverMessageCreateInContainer created;
    created.set_container_id(1);
    created.set_slot(4);
    created.mutable_object()->set_appearance_type_id(CumulativeTypeId);
    created.mutable_object()->MutableExtension(pb::cumulative_object)->set_count(2);
    expectReads("70 01 0400 D70B 02", 112, created);

    pb::GameserverMessageDeleteInContainer deleted;
    deleted.set_container_id(1);
    deleted.set_slot(4);
    expectReads("72 01 0400 0000", 114, deleted);
    deleted.mutable_object()->set_appearance_type_id(1000);
    expectReads("72 01 0400 E803", 114, deleted);

    pb::GameserverMessageChangeInContainer changed;
    changed.set_container_id(2);
    changed.set_slot(0);
    changed.mutable_object()->set_appearance_type_id(LiquidTypeId);
    changed.mutable_object()->MutableExtension(pb::liquid_object)->set_liquid_type(5);
    expectReads("71 02 0000 3A0B 05", 113, changed);

    pb::GameserverMessageCloseContainer closed;
    closed.set_container_id(9);
    expectReads("6F 09", 111, closed);
}

TEST(ContainerReaders, inventoryStashAndLootContainers)
{
    pb::GameserverMessageSetInventory set;
    set.set_position(static_cast<pb::INVENTORY_POSITION>(20));
    set.mutable_object()->set_appearance_type_id(UpgradeableTypeId);
    set.mutable_object()->MutableExtension(pb::upgradeable_object)->set_tier(0);
    expectReads("78 14 070C 00", 120, set);
    pb::GameserverMessageDeleteInventory deleted;
    deleted.set_position(static_cast<pb::INVENTORY_POSITION>(1));
    expectReads("79 01", 121, deleted);

    pb::GameserverMessageStash stash;
    stash.add_stowed_objects()->set_type_id(1000);
    stash.mutable_stowed_objects(0)->set_count(70000);
    stash.set_remaining_stash_slots(9);
    expectReads("29 0100 E803 70110100 0900", 41, stash);
    pb::GameserverMessageStash emptyStash;
    emptyStash.set_remaining_stash_slots(0);
    expectReads("29 0000 0000", 41, emptyStash);

    pb::GameserverMessageSpecialContainersAvailable available;
    available.set_stash_available(false);
    available.set_second_special_container_available(true);
    expectReads("2A 00 01", 42, available);

    pb::GameserverMessageUpdateLootContainers loot;
    loot.set_use_main_backpack_as_fallback(true);
    loot.add_loot_containers()->set_category(static_cast<pb::CATEGORY>(5));
    loot.mutable_loot_containers(0)->set_container_type_id(2854);
    expectReads("C0 01 01 05 260B", 192, loot);
}

} // namespace
