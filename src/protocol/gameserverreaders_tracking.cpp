// What the analysers and trackers count: impacts, average market prices, objects used up and
// looted, the tracked quest flags and kills with their loot.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EImpactKind : uint8_t
{
    ImpactHealing = 0,
    ImpactDamageDone = 1,
    ImpactDamageTaken = 2,
};

} // namespace

void TProtobufServerMessageTranslator::readImpactTracking(pb::GameserverMessageImpactTracking& Message)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_impact_type(static_cast<pb::ImpactMessageType>(kind));
    Message.set_amount(m_pStreamReader->readUInt32());
    if (kind != ImpactHealing)
    {
        Message.set_damage_type(static_cast<pb::DAMAGE_TYPE>(m_pStreamReader->readUInt8()));
    }
    if (kind == ImpactDamageTaken)
    {
        Message.set_source_name(readString());
    }
}

void TProtobufServerMessageTranslator::readMarketStatistics(pb::GameserverMessageMarketStatistics& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::AverageMarketPrice* pPrice = Message.add_prices();
        const uint16_t typeId = m_pStreamReader->readUInt16();
        pPrice->set_object_type_id(typeId);
        // Only the client's own appearance data says whether a tier byte follows.
        if (m_SpecialAppearances.isUpgradeable(typeId))
        {
            pPrice->set_tier(m_pStreamReader->readUInt8());
        }
        pPrice->set_average_price(m_pStreamReader->readUInt64());
    }
}

void TProtobufServerMessageTranslator::readItemWasted(pb::GameserverMessageItemWasted& Message)
{
    Message.set_object_type_id(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readItemLooted(pb::GameserverMessageItemLooted& Message)
{
    readAppearanceInstance(*Message.mutable_object());
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readTrackQuestflags(pb::GameserverMessageTrackQuestflags& Message)
{
    const bool fullList = m_pStreamReader->readBool();
    // A single update carries exactly one flag and no count.
    unsigned count = 1;
    if (fullList)
    {
        Message.set_full_list(true);
        Message.set_list_value(m_pStreamReader->readUInt8());
        count = m_pStreamReader->readUInt8();
    }
    for (unsigned index = 0; index < count; ++index)
    {
        pb::QuestflagInfo* pFlag = Message.add_questflags();
        pFlag->set_questflag_id(m_pStreamReader->readUInt16());
        if (fullList)
        {
            pFlag->set_quest_line_name(readString());
        }
        pFlag->set_quest_line_part(readString());
        pFlag->set_description(readString());
    }
}

void TProtobufServerMessageTranslator::readKillTracking(pb::GameserverMessageKillTracking& Message)
{
    readNameAndOutfit(*Message.mutable_killed_creature());
    const uint8_t lootCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < lootCount; ++index)
    {
        readAppearanceInstance(*Message.add_loot());
    }
}

} // namespace norva::protocol
