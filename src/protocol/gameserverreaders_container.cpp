// Open containers, the inventory slots, the depot stash, the special containers and the quick-loot
// containers.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

void TProtobufServerMessageTranslator::readStash(pb::GameserverMessageStash& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::AppearanceTypeAndCount* pEntry = Message.add_stowed_objects();
        pEntry->set_type_id(m_pStreamReader->readUInt16());
        pEntry->set_count(m_pStreamReader->readUInt32());
    }
    Message.set_remaining_stash_slots(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readSpecialContainersAvailable(
    pb::GameserverMessageSpecialContainersAvailable& Message)
{
    Message.set_stash_available(m_pStreamReader->readBool());
    Message.set_second_special_container_available(m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readContainer(pb::GameserverMessageContainer& Message)
{
    Message.set_container_id(m_pStreamReader->readUInt8());
    readAppearanceInstance(*Message.mutable_container_object());
    Message.set_name(readString());
    // Stored as sent, also 0: whoever pages through the container must not divide by it blindly.
    Message.set_number_of_slots(m_pStreamReader->readUInt8());
    Message.set_has_parent(m_pStreamReader->readBool());
    Message.set_is_searchable(m_pStreamReader->readBool());
    Message.set_is_updatable(m_pStreamReader->readBool());
    Message.set_is_paginated(m_pStreamReader->readBool());
    Message.set_total_object_count(m_pStreamReader->readUInt16());
    Message.set_first_object_index(m_pStreamReader->readUInt16());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        readAppearanceInstance(*Message.add_objects());
    }
}

void TProtobufServerMessageTranslator::readCloseContainer(pb::GameserverMessageCloseContainer& Message)
{
    Message.set_container_id(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreateInContainer(pb::GameserverMessageCreateInContainer& Message)
{
    Message.set_container_id(m_pStreamReader->readUInt8());
    Message.set_slot(m_pStreamReader->readUInt16());
    const uint16_t typeId = m_pStreamReader->readUInt16();
    if (typeId != 0)
    {
        readAppearanceInstance(*Message.mutable_object(), typeId);
    }
}

void TProtobufServerMessageTranslator::readChangeInContainer(pb::GameserverMessageChangeInContainer& Message)
{
    Message.set_container_id(m_pStreamReader->readUInt8());
    Message.set_slot(m_pStreamReader->readUInt16());
    readAppearanceInstance(*Message.mutable_object());
}

void TProtobufServerMessageTranslator::readDeleteInContainer(pb::GameserverMessageDeleteInContainer& Message)
{
    Message.set_container_id(m_pStreamReader->readUInt8());
    Message.set_slot(m_pStreamReader->readUInt16());
    const uint16_t typeId = m_pStreamReader->readUInt16();
    if (typeId != 0)
    {
        readAppearanceInstance(*Message.mutable_object(), typeId);
    }
}

void TProtobufServerMessageTranslator::readSetInventory(pb::GameserverMessageSetInventory& Message)
{
    Message.set_position(static_cast<pb::INVENTORY_POSITION>(m_pStreamReader->readUInt8()));
    readAppearanceInstance(*Message.mutable_object());
}

void TProtobufServerMessageTranslator::readDeleteInventory(pb::GameserverMessageDeleteInventory& Message)
{
    Message.set_position(static_cast<pb::INVENTORY_POSITION>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readUpdateLootContainers(pb::GameserverMessageUpdateLootContainers& Message)
{
    Message.set_use_main_backpack_as_fallback(m_pStreamReader->readBool());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::LootContainerInfo* pEntry = Message.add_loot_containers();
        // The category comes first on the wire.
        pEntry->set_category(static_cast<pb::CATEGORY>(m_pStreamReader->readUInt8()));
        pEntry->set_container_type_id(m_pStreamReader->readUInt16());
    }
}

} // namespace norva::protocol
