// The map messages: the visible block, its edges after a step, the floors after a change of
// floor, and single fields and things.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"
#include "worldmap/worldmapareas.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapextent.h"

#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// In place of a position's x: the thing is named by a creature id.
constexpr uint16_t CreatureIdFollows = 0xFFFF;

} // namespace

void TProtobufServerMessageTranslator::readFullMap(pb::GameserverMessageFullMap& Message)
{
    m_CurrentPosition = readCoordinate();
    setCoordinate(*Message.mutable_position(), m_CurrentPosition);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getFullMapArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readTopRow(pb::GameserverMessageTopRow& Message)
{
    m_CurrentPosition = m_CurrentPosition + norva::worldmap::TWorldMapExtent(0, -1, 0);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getTopRowArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readRightColumn(pb::GameserverMessageRightColumn& Message)
{
    m_CurrentPosition = m_CurrentPosition + norva::worldmap::TWorldMapExtent(1, 0, 0);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getRightColumnArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readBottomRow(pb::GameserverMessageBottomRow& Message)
{
    m_CurrentPosition = m_CurrentPosition + norva::worldmap::TWorldMapExtent(0, 1, 0);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getBottomRowArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readLeftColumn(pb::GameserverMessageLeftColumn& Message)
{
    m_CurrentPosition = m_CurrentPosition + norva::worldmap::TWorldMapExtent(-1, 0, 0);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getLeftColumnArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readTopFloor(pb::GameserverMessageTopFloor& Message)
{
    m_CurrentPosition = m_CurrentPosition + norva::worldmap::TWorldMapExtent(1, 1, -1);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getTopFloorArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readBottomFloor(pb::GameserverMessageBottomFloor& Message)
{
    m_CurrentPosition = m_CurrentPosition + norva::worldmap::TWorldMapExtent(-1, -1, 1);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::getBottomFloorArea(m_CurrentPosition));
}

void TProtobufServerMessageTranslator::readFieldData(pb::GameserverMessageFieldData& Message)
{
    const norva::worldmap::TWorldMapCoordinate coordinate = readCoordinate();
    setCoordinate(*Message.mutable_coordinate(), coordinate);
    readMapArea(*Message.mutable_map_area(), norva::worldmap::TWorldMapCuboid(coordinate));
}

void TProtobufServerMessageTranslator::readCreateOnMap(pb::GameserverMessageCreateOnMap& Message)
{
    setCoordinate(*Message.mutable_coordinate(), readCoordinate());
    Message.set_stack_position(m_pStreamReader->readUInt8());
    readAppearanceInstance(*Message.mutable_appearance_instance());
}

void TProtobufServerMessageTranslator::readChangeOnMap(pb::GameserverMessageChangeOnMap& Message)
{
    const uint16_t first = m_pStreamReader->readUInt16();
    if (first == CreatureIdFollows)
    {
        const uint32_t creatureId = m_pStreamReader->readUInt32();
        readAppearanceInstance(*Message.mutable_appearance_instance());
        Message.mutable_appearance_instance()->MutableExtension(pb::creature_data)->set_creature_id(creatureId);
        return;
    }
    setCoordinate(*Message.mutable_coordinate(), readCoordinate(first));
    Message.set_stack_position(m_pStreamReader->readUInt8());
    readAppearanceInstance(*Message.mutable_appearance_instance());
}

void TProtobufServerMessageTranslator::readDeleteOnMap(pb::GameserverMessageDeleteOnMap& Message)
{
    const uint16_t first = m_pStreamReader->readUInt16();
    if (first == CreatureIdFollows)
    {
        Message.set_creature_id(m_pStreamReader->readUInt32());
        return;
    }
    pb::WorldmapObjectPosition* pPosition = Message.mutable_position();
    setCoordinate(*pPosition->mutable_coordinate(), readCoordinate(first));
    pPosition->set_stack_position(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readMoveCreature(pb::GameserverMessageMoveCreature& Message)
{
    const uint16_t first = m_pStreamReader->readUInt16();
    if (first == CreatureIdFollows)
    {
        Message.set_creature_id(m_pStreamReader->readUInt32());
    }
    else
    {
        setCoordinate(*Message.mutable_from_coordinate(), readCoordinate(first));
        Message.set_from_stack_position(m_pStreamReader->readUInt8());
    }
    setCoordinate(*Message.mutable_to_coordinate(), readCoordinate());
}

} // namespace norva::protocol
