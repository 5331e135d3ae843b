// The outfit dialog and the tracer options.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <google/protobuf/repeated_field.h>

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EOutfitDialogMode : uint8_t
{
    RegularSelection = 0,
    HirelingSelectOutfit = 3,
    HirelingTryOutfit = 4,
    ConfigureShowOffSocket = 5,
};

} // namespace

void TProtobufServerMessageTranslator::readOutfitDialog(pb::GameserverMessageOutfit& Message)
{
    readOutfit(*Message.mutable_current_outfit(), true, true, false);
    // The mount here always carries its colours, whatever its look type.
    pb::Outfit* pMount = Message.mutable_current_mount();
    pMount->set_outfit_type_id(m_pStreamReader->readUInt16());
    readOutfitColor(*pMount->mutable_colors());
    Message.set_current_summon(m_pStreamReader->readUInt16());
    const uint16_t outfitCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < outfitCount; ++index)
    {
        readAvailableOutfitData(*Message.add_available_outfits(), true);
    }
    const uint16_t mountCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < mountCount; ++index)
    {
        readAvailableOutfitData(*Message.add_available_mounts(), false);
    }
    const uint16_t summonCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < summonCount; ++index)
    {
        readAvailableOutfitData(*Message.add_available_summons(), false);
    }
    const uint8_t mode = m_pStreamReader->readUInt8();
    Message.set_dialog_mode(static_cast<pb::OutfitDialogMode>(mode));
    Message.set_general_flag(m_pStreamReader->readBool());
    switch (mode)
    {
    case RegularSelection:
        Message.set_regular_selection_flag(m_pStreamReader->readBool());
        break;
    case HirelingSelectOutfit:
        Message.set_hireling_id(m_pStreamReader->readUInt32());
        break;
    case HirelingTryOutfit:
    case ConfigureShowOffSocket:
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            pb::OutfitForBothGenders* pOutfits = Message.add_both_gender_outfits();
            pOutfits->set_male_outfit_id(m_pStreamReader->readUInt16());
            pOutfits->set_female_outfit_id(m_pStreamReader->readUInt16());
        }
        if (mode == ConfigureShowOffSocket)
        {
            pb::ShowOffSocketConfiguration* pSocket = Message.mutable_show_off_socket();
            pb::ShowOffSocketTarget* pTarget = pSocket->mutable_target();
            const norva::worldmap::TWorldMapCoordinate coordinate = readCoordinate();
            pTarget->mutable_coordinate()->set_x(static_cast<uint32_t>(coordinate.getX()));
            pTarget->mutable_coordinate()->set_y(static_cast<uint32_t>(coordinate.getY()));
            pTarget->mutable_coordinate()->set_z(static_cast<uint32_t>(coordinate.getZ()));
            pTarget->set_type_id(m_pStreamReader->readUInt16());
            pTarget->set_stack_position(m_pStreamReader->readUInt8());
            pSocket->set_show_socket(m_pStreamReader->readBool());
            pSocket->set_show_outfit(m_pStreamReader->readBool());
            pSocket->set_direction(static_cast<pb::CREATURE_DIRECTION>(m_pStreamReader->readUInt8()));
        }
        break;
    }
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readUpdateTracerOptions(pb::GameserverMessageUpdateTracerOptions& Message)
{
    pb::TracerOptionsUpdate* pOptions = Message.mutable_options();
    pOptions->set_allow_everyone(m_pStreamReader->readBool());
    pOptions->set_allow_guild(m_pStreamReader->readBool());
    pOptions->set_allow_party(m_pStreamReader->readBool());
    pOptions->set_allow_vips(m_pStreamReader->readBool());
    pOptions->set_allow_character_whitelist(m_pStreamReader->readBool());
    pOptions->set_allow_guild_whitelist(m_pStreamReader->readBool());
    for (google::protobuf::RepeatedPtrField<std::string>* pList :
         {pOptions->mutable_added_whitelist_characters(), pOptions->mutable_removed_whitelist_characters(),
          pOptions->mutable_added_whitelist_guilds(), pOptions->mutable_removed_whitelist_guilds()})
    {
        const uint16_t count = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < count; ++index)
        {
            *pList->Add() = readString();
        }
    }
}

} // namespace norva::protocol
