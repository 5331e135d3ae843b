// Object, container and inspection messages.
#include "protocol/protobufclientmessagetranslator.h"

#include "protocol/protobufobjectpositionhelper.h"
#include "shared/iodevicewriter.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

void TProtobufClientMessageTranslator::writeTurnObject(const GameclientMessageTurnObject& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeConfigureShowOffSocket(
    const GameclientMessageConfigureShowOffSocket& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeToggleWrapState(const GameclientMessageToggleWrapState& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeLook(const GameclientMessageLook& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeGetTextForReport(const GameclientMessageGetTextForReport& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeEquipObject(const GameclientMessageEquipObject& Message)
{
    writeObjectReference(Message.object_identifier());
}

void TProtobufClientMessageTranslator::writeMoveObject(const GameclientMessageMoveObject& Message)
{
    writePositionAndObject(Message.source_position(), Message.object_identifier());
    writePositionCoordinate(Message.destination_position());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.count()));
}

void TProtobufClientMessageTranslator::writeUseObject(const GameclientMessageUseObject& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
    m_pDeviceWriter->writeUInt8(Message.has_container_id() ? static_cast<quint8>(Message.container_id()) : 0);
}

void TProtobufClientMessageTranslator::writeUseTwoObjects(const GameclientMessageUseTwoObjects& Message)
{
    writePositionAndObject(Message.source_position(), Message.source_identifier());
    writePositionAndObject(Message.target_position(), Message.target_identifier());
}

void TProtobufClientMessageTranslator::writeUseOnCreature(const GameclientMessageUseOnCreature& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeCloseContainer(const GameclientMessageCloseContainer& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.container_id()));
}

void TProtobufClientMessageTranslator::writeUpContainer(const GameclientMessageUpContainer& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.container_id()));
}

void TProtobufClientMessageTranslator::writeLookAtCreature(const GameclientMessageLookAtCreature& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeOpenParentContainer(const GameclientMessageOpenParentContainer& Message)
{
    writePositionCoordinate(Message.object_position());
}

void TProtobufClientMessageTranslator::writeBrowseField(const GameclientMessageBrowseField& Message)
{
    writeProtocolCoordinate(Message.field_coordinate());
}

void TProtobufClientMessageTranslator::writeSeekInContainer(const GameclientMessageSeekInContainer& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.container_id()));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.index()));
}

void TProtobufClientMessageTranslator::writeQuickLoot(const GameclientMessageQuickLoot& Message)
{
    writePositionAndObject(Message.object_position(), Message.object_identifier());
    m_pDeviceWriter->writeBool(Message.loot_all_corpses());
}

void TProtobufClientMessageTranslator::writeLootContainer(const GameclientMessageLootContainer& Message)
{
    const int action = Message.action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action != LOOT_CONTAINER_FALLBACK)
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.object_category()));
    }
    if (action == LOOT_CONTAINER_SELECT)
    {
        writePositionAndObject(Message.object_position(), Message.object_identifier());
    }
    if (action == LOOT_CONTAINER_FALLBACK)
    {
        m_pDeviceWriter->writeBool(Message.use_main_backpack_as_fallback());
    }
}

void TProtobufClientMessageTranslator::writeQuickLootBlackWhitelist(
    const GameclientMessageQuickLootBlackWhitelist& Message)
{
    checkCount(Message.object_type_ids_size(), 0xFFFF, "GameclientMessageQuickLootBlackWhitelist");
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.loot_list_type()));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.object_type_ids_size()));
    for (uint32_t typeId : Message.object_type_ids())
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(typeId));
    }
}

void TProtobufClientMessageTranslator::writeDepotSearchType(const GameclientMessageDepotSearchType& Message)
{
    writeUpgradeableType(Message.object_type());
}

void TProtobufClientMessageTranslator::writeDepotSearchRetrieve(const GameclientMessageDepotSearchRetrieve& Message)
{
    writeUpgradeableType(Message.object_type());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.retrieve_source()));
}

void TProtobufClientMessageTranslator::writeStashAction(const GameclientMessageStashAction& Message)
{
    const int action = Message.action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action == STASH_ACTION_STOW || action == STASH_ACTION_STOWCONTAINERCONTENT ||
        action == STASH_ACTION_STOWALLOFTYPE)
    {
        writePositionAndObject(Message.object_position(), Message.object_identifier());
        if (action == STASH_ACTION_STOW)
        {
            m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.count()));
        }
    }
    else if (action == STASH_ACTION_RETRIEVE)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.object_identifier().type_id()));
        m_pDeviceWriter->writeUInt32(Message.count());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.retrieve_source()));
    }
}

void TProtobufClientMessageTranslator::writeInspectObject(const GameclientMessageInspectObject& Message)
{
    const int target = Message.location();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(target));
    switch (target)
    {
    case LOCATION_IDENTIFIER_POSITION:
        writePositionCoordinate(Message.object_position());
        break;
    case LOCATION_IDENTIFIER_NPCTRADE:
    case LOCATION_IDENTIFIER_ITEMINFO:
        writeObjectReference(Message.object_identifier());
        break;
    case LOCATION_IDENTIFIER_SAFE_TRADE:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.trade_side()));
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.index()));
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeInspectPlayer(const GameclientMessageInspectPlayer& Message)
{
    const int command = Message.command();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(command));
    if (command >= INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT && command <= INSPECT_PLAYER_COMMAND_REVOKE_INVITATION)
    {
        m_pDeviceWriter->writeUInt32(Message.creature_id());
    }
}

void TProtobufClientMessageTranslator::writeGetObjectInfo(const GameclientMessageGetObjectInfo& Message)
{
    // The count byte decides how many identifiers follow, so the two always agree.
    const quint8 count = static_cast<quint8>(Message.objects_size());
    m_pDeviceWriter->writeUInt8(count);
    for (int index = 0; index < count; ++index)
    {
        writeObjectReference(Message.objects(index));
    }
}

} // namespace norva::protocol
