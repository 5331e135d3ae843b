// Inspections, report texts, screenshot events and the depot search.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// Only a player's inspection carries inventory positions and a closing entry for the player.
constexpr uint32_t PlayerInspection = 1;

} // namespace

void TProtobufServerMessageTranslator::readInspectionDetails(pb::InspectObjectInformation& Entry)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::KeyValuePair* pDetail = Entry.add_details();
        pDetail->set_key(readString());
        pDetail->set_value(readString());
    }
}

void TProtobufServerMessageTranslator::readScreenshotEvent(pb::GameserverMessageScreenshotEvent& Message)
{
    Message.set_event(static_cast<pb::ScreenshotEventType>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readInspectionList(pb::GameserverMessageInspectionList& Message)
{
    Message.set_kind(static_cast<pb::InspectionKind>(m_pStreamReader->readUInt8()));
    Message.set_window(static_cast<pb::InspectionWindow>(m_pStreamReader->readUInt8()));
    const bool player = static_cast<uint32_t>(Message.kind()) == PlayerInspection;
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::InspectObjectInformation* pEntry = Message.add_entries();
        if (player)
        {
            pEntry->set_inventory_position(static_cast<pb::INVENTORY_POSITION>(m_pStreamReader->readUInt8()));
        }
        pEntry->set_name(readString());
        readAppearanceInstance(*pEntry->mutable_appearance());
        const uint8_t iconCount = m_pStreamReader->readUInt8();
        for (uint8_t icon = 0; icon < iconCount; ++icon)
        {
            pEntry->add_imbuement_icon_ids(m_pStreamReader->readUInt16());
        }
        readInspectionDetails(*pEntry);
    }
    if (player)
    {
        pb::InspectObjectInformation* pPlayer = Message.add_entries();
        pPlayer->set_name(readString());
        readOutfit(*pPlayer->mutable_outfit(), true, true, true);
        readInspectionDetails(*pPlayer);
    }
}

void TProtobufServerMessageTranslator::readInspectionState(pb::GameserverMessageInspectionState& Message)
{
    readCreatureId(*Message.mutable_creature()).set_inspection_state(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readTextForReport(pb::GameserverMessageTextForReport& Message)
{
    Message.set_text_id(m_pStreamReader->readUInt32());
    Message.set_text(readString());
    Message.set_character_name(readString());
}

void TProtobufServerMessageTranslator::readDepotSearchResult(pb::GameserverMessageDepotSearchResult& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::UpgradeableAppearanceTypeAndCount* pFound = Message.add_found_objects();
        readAppearanceTypeUpgradeable(*pFound->mutable_object());
        pFound->set_count(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readDepotSearchDetailList(pb::GameserverMessageDepotSearchDetailList& Message)
{
    readAppearanceTypeUpgradeable(*Message.mutable_object_type());
    Message.set_depot_total_count(m_pStreamReader->readUInt32());
    const uint8_t depotCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < depotCount; ++index)
    {
        readAppearanceInstance(*Message.add_depot_objects());
    }
    Message.set_inbox_total_count(m_pStreamReader->readUInt32());
    const uint8_t inboxCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < inboxCount; ++index)
    {
        readAppearanceInstance(*Message.add_inbox_objects());
    }
    const uint8_t stashCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < stashCount; ++index)
    {
        pb::AppearanceTypeAndCount* pCount = Message.add_stash_counts();
        pCount->set_type_id(m_pStreamReader->readUInt16());
        pCount->set_count(m_pStreamReader->readUInt32());
    }
}

} // namespace norva::protocol
