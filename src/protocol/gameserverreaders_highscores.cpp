// The answer to a highscores request: filter choices, one page of entries, paging.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

void TProtobufServerMessageTranslator::readHighscores(pb::GameserverMessageHighscores& Message)
{
    const uint8_t error = m_pStreamReader->readUInt8();
    Message.set_error(static_cast<pb::HighscoresError>(error));
    if (error != 0)
    {
        // A failed request carries nothing else.
        return;
    }

    const uint8_t worldCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < worldCount; ++index)
    {
        Message.add_worlds(readString());
    }
    Message.set_selected_world(readString());
    const uint8_t worldTypeCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < worldTypeCount; ++index)
    {
        Message.add_selected_world_types(static_cast<pb::WORLD_TYPE>(m_pStreamReader->readUInt8()));
    }
    // Signed: -1 selects any protection type.
    Message.set_selected_protection_type(static_cast<pb::WorldProtectionType>(m_pStreamReader->readInt8()));

    const uint8_t vocationCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < vocationCount; ++index)
    {
        pb::HighscoreVocationFilterInfo* pFilter = Message.add_vocation_filters();
        pFilter->set_vocation_filter(static_cast<pb::VOCATION_FILTER>(m_pStreamReader->readInt32()));
        pFilter->set_name(readString());
    }
    Message.set_selected_vocation(static_cast<pb::VOCATION_FILTER>(m_pStreamReader->readInt32()));

    const uint8_t categoryCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < categoryCount; ++index)
    {
        pb::HighscoreCategoryInfo* pCategory = Message.add_categories();
        pCategory->set_category_id(m_pStreamReader->readUInt8());
        pCategory->set_name(readString());
    }
    Message.set_selected_category(m_pStreamReader->readUInt8());

    Message.set_page(m_pStreamReader->readUInt16());
    Message.set_total_pages(m_pStreamReader->readUInt16());
    const uint8_t entryCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < entryCount; ++index)
    {
        pb::HighscoreEntry* pEntry = Message.add_entries();
        pEntry->set_rank(m_pStreamReader->readUInt32());
        pEntry->set_character_name(readString());
        pEntry->set_loyalty_title(readString());
        const uint8_t vocation = m_pStreamReader->readUInt8();
        pEntry->set_vocation(static_cast<pb::VOCATION>(vocation % PromotedVocationOffset));
        pEntry->set_is_promoted(vocation >= PromotedVocationOffset);
        pEntry->set_world_name(readString());
        pEntry->set_level(m_pStreamReader->readUInt16());
        pEntry->set_is_own_character(m_pStreamReader->readBool());
        pEntry->set_value(m_pStreamReader->readUInt64());
    }

    Message.set_selected_index(m_pStreamReader->readInt8());
    Message.set_show_loyalty_title(m_pStreamReader->readBool());
    Message.set_value_type(static_cast<pb::HighscoresValueType>(m_pStreamReader->readUInt8()));
    Message.set_last_update_time(m_pStreamReader->readUInt32());
}

} // namespace norva::protocol
