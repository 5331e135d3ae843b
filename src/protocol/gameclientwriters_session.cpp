// Session, movement and combat messages.
#include "protocol/protobufclientmessagetranslator.h"

#include "shared/iodevicewriter.h"

#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

void TProtobufClientMessageTranslator::writeGoPath(const GameclientMessageGoPath& Message)
{
    checkCount(Message.steps_size(), 0xFF, "GameclientMessageGoPath");
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.steps_size()));
    for (int step : Message.steps())
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(step));
    }
}

void TProtobufClientMessageTranslator::writeTeleport(const GameclientMessageTeleport& Message)
{
    writeProtocolCoordinate(Message.destination_coordinate());
}

void TProtobufClientMessageTranslator::writeSetTactics(const GameclientMessageSetTactics& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.attack_mode()));
    m_pDeviceWriter->writeBool(Message.chase_enabled());
    m_pDeviceWriter->writeBool(Message.secure_mode_enabled());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.pvp_mode()));
}

void TProtobufClientMessageTranslator::writeAttack(const GameclientMessageAttack& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
    m_pDeviceWriter->writeUInt32(Message.echo_id());
}

void TProtobufClientMessageTranslator::writeFollow(const GameclientMessageFollow& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
    m_pDeviceWriter->writeUInt32(Message.echo_id());
}

} // namespace norva::protocol
