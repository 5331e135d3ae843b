// The cyclopedia map's dynamic state, the quest log and quest lines, object names, the inventory
// summary, and the small notices of the monster cyclopedia, hirelings and tutorial hints.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EMapDataKind : uint8_t
{
    MapDataStaticMarker = 0,
    MapDataAreaUnlock = 1,
    MapDataRaid = 2,
    MapDataImminentRaidInArea = 3,
    MapDataImminentRaidInSubArea = 4,
    MapDataViewpoints = 5,
    MapDataPassage = 6,
    MapDataSubAreaMonsters = 7,
    MapDataMonsterKnowledge = 8,
    MapDataAreaDonations = 9,
    MapDataPlayerArea = 10,
};

} // namespace

void TProtobufServerMessageTranslator::readMonsterCyclopediaNewDetails(
    pb::GameserverMessageMonsterCyclopediaNewDetails& Message)
{
    Message.set_race_id(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readHirelingNameChange(pb::GameserverMessageHirelingNameChange& Message)
{
    Message.set_creature_id(m_pStreamReader->readUInt32());
    Message.set_object_id(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readTutorialHint(pb::GameserverMessageTutorialHint& Message)
{
    Message.set_hint_id(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCyclopediaMapData(pb::GameserverMessageCyclopediaMapData& Message)
{
    // The kind only decides which field gets the data; it is not kept.
    const uint8_t kind = m_pStreamReader->readUInt8();
    switch (kind)
    {
    case MapDataStaticMarker:
    {
        pb::CyclopediaMapDataStaticMarker* pMarker = Message.mutable_static_marker();
        setCoordinate(*pMarker->mutable_position(), readCoordinate());
        pMarker->set_marker_icon(m_pStreamReader->readUInt8());
        pMarker->set_description(readString());
        break;
    }
    case MapDataAreaUnlock:
    {
        pb::CyclopediaMapDataAreaUnlock* pUnlock = Message.mutable_area_unlock();
        const uint16_t areaCount = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < areaCount; ++index)
        {
            pb::CyclopediaMapUnlockedArea* pArea = pUnlock->add_unlocked_areas();
            pArea->set_area_id(m_pStreamReader->readUInt16());
            pArea->set_explore_grade(static_cast<pb::EXPLORE_GRADE>(m_pStreamReader->readUInt8()));
            pArea->set_explored_fraction(static_cast<float>(m_pStreamReader->readUInt8() / 100.0));
        }
        const uint16_t exploredCount = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < exploredCount; ++index)
        {
            pUnlock->add_explored_subarea_ids(m_pStreamReader->readUInt16());
        }
        const uint16_t unlockableCount = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < unlockableCount; ++index)
        {
            pUnlock->add_unlockable_subarea_ids(m_pStreamReader->readUInt16());
        }
        break;
    }
    case MapDataRaid:
    {
        pb::CyclopediaMapDataRaid* pRaid = Message.mutable_raid();
        setCoordinate(*pRaid->mutable_position(), readCoordinate());
        pRaid->set_raid_change(static_cast<pb::RAID_CHANGE>(m_pStreamReader->readUInt8()));
        break;
    }
    case MapDataImminentRaidInArea:
    {
        pb::CyclopediaMapDataImminentRaid* pRaid = Message.mutable_imminent_raid();
        pRaid->set_area_id(m_pStreamReader->readUInt16());
        pRaid->set_imminent_raid_count(m_pStreamReader->readUInt8());
        break;
    }
    case MapDataImminentRaidInSubArea:
    {
        pb::CyclopediaMapDataImminentRaid* pRaid = Message.mutable_imminent_raid();
        pRaid->set_subarea_id(m_pStreamReader->readUInt16());
        pRaid->set_imminent_raid_count(m_pStreamReader->readUInt8());
        break;
    }
    case MapDataViewpoints:
    {
        pb::CyclopediaMapDataViewpoints* pViewpoints = Message.mutable_viewpoints();
        pViewpoints->set_subarea_id(m_pStreamReader->readUInt16());
        pViewpoints->set_viewpoint_count(m_pStreamReader->readUInt8());
        const uint8_t foundCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < foundCount; ++index)
        {
            pb::CyclopediaMapDataViewpointFound* pFound = pViewpoints->add_viewpoints();
            setCoordinate(*pFound->mutable_position(), readCoordinate());
            pFound->set_viewpoint_type(static_cast<pb::VIEWPOINT_TYPE>(m_pStreamReader->readUInt8()));
        }
        break;
    }
    case MapDataPassage:
    {
        pb::CyclopediaMapDataPassage* pPassage = Message.add_passages();
        setCoordinate(*pPassage->mutable_position(), readCoordinate());
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pPassage->add_reachable_subarea_ids(m_pStreamReader->readUInt16());
        }
        break;
    }
    case MapDataSubAreaMonsters:
    {
        const uint8_t subAreaCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < subAreaCount; ++index)
        {
            pb::CyclopediaMapDataSubAreaMonsters* pSubArea = Message.add_subarea_monsters();
            pSubArea->set_subarea_id(m_pStreamReader->readUInt16());
            const uint8_t raceCount = m_pStreamReader->readUInt8();
            for (uint8_t race = 0; race < raceCount; ++race)
            {
                pb::CyclopediaMapMonsterRace* pRace = pSubArea->add_monster_races();
                pRace->set_race_id(m_pStreamReader->readUInt16());
                pRace->set_is_known(m_pStreamReader->readBool());
                pRace->set_occurrence(static_cast<pb::MONSTER_OCCURRENCES_IN_VICINITY>(m_pStreamReader->readUInt8()));
            }
        }
        break;
    }
    case MapDataMonsterKnowledge:
    {
        pb::CyclopediaMonsterKnowledge* pKnowledge = Message.mutable_monster_knowledge();
        pKnowledge->set_race_id(m_pStreamReader->readUInt16());
        pKnowledge->set_is_known(m_pStreamReader->readBool());
        break;
    }
    case MapDataAreaDonations:
    {
        pb::CyclopediaMapDataAreaDonations* pDonations = Message.mutable_area_donations();
        pDonations->set_donation_threshold(m_pStreamReader->readUInt64());
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pb::CyclopediaMapAreaDonation* pArea = pDonations->add_area_donations();
            pArea->set_area_id(m_pStreamReader->readUInt16());
            pArea->set_is_improved_respawn_active(m_pStreamReader->readBool());
            pArea->set_donated_amount(m_pStreamReader->readUInt64());
        }
        break;
    }
    case MapDataPlayerArea:
        Message.mutable_player_area()->set_area_id(m_pStreamReader->readUInt16());
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readQuestLog(pb::GameserverMessageQuestLog& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::QuestLine* pLine = Message.add_quest_lines();
        pLine->set_quest_line_id(m_pStreamReader->readUInt16());
        pLine->set_name(readString());
        pLine->set_is_completed(m_pStreamReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readQuestLine(pb::GameserverMessageQuestLine& Message)
{
    Message.set_quest_line_id(m_pStreamReader->readUInt16());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::QuestFlag* pFlag = Message.add_quest_flags();
        pFlag->set_quest_flag_id(m_pStreamReader->readUInt16());
        pFlag->set_name(readString());
        pFlag->set_description(readString());
    }
}

void TProtobufServerMessageTranslator::readObjectInfo(pb::GameserverMessageObjectInfo& Message)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::ObjectInfo* pObject = Message.add_objects();
        readObjectIdentifier(*pObject->mutable_object());
        pObject->set_name(readString());
    }
}

void TProtobufServerMessageTranslator::readPlayerInventory(pb::GameserverMessagePlayerInventory& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::InventoryItemInfo* pItem = Message.add_items();
        readObjectIdentifier(*pItem->mutable_object());
        pItem->set_amount(m_pStreamReader->readUInt16());
    }
}

} // namespace norva::protocol
