// The structures that many server messages embed: map areas and fields, appearance instances
// with their extra data, creatures and outfits.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"
#include "worldmap/worldmapcuboid.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <stdexcept>

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

constexpr uint16_t KnownCreatureMarker = 0x62;
constexpr uint16_t CreatureDirectionMarker = 0x63;
constexpr uint16_t EndOfFieldMarker = 0xFF00;
constexpr uint32_t CreatureTypePlayer = 0;

bool isCreatureMarker(uint16_t TypeId)
{
    return TypeId == TProtobufServerMessageTranslator::UnknownCreatureMarker || TypeId == KnownCreatureMarker ||
           TypeId == CreatureDirectionMarker;
}

} // namespace

void TProtobufServerMessageTranslator::readMapArea(pb::MapArea& Area, const norva::worldmap::TWorldMapCuboid& Cuboid)
{
    pb::MapFields* pFields = Area.mutable_field_data()->mutable_fields();
    // A box without fields reads nothing; its scan order must not be computed at all.
    const int64_t count = Cuboid.getFieldCount();
    const bool floorsFalling = m_CurrentPosition.getZ() <= norva::worldmap::TWorldMapCoordinate::GroundFloor;
    for (int64_t index = 0; index < count; ++index)
    {
        pb::MapField* pField = pFields->add_fields();
        const norva::worldmap::TWorldMapCoordinate coordinate = Cuboid.getFieldAtScanIndex(index, floorsFalling);
        pb::Coordinate* pCoordinate = pField->MutableExtension(pb::extra_data)->mutable_coordinate();
        pCoordinate->set_x(static_cast<uint32_t>(coordinate.getX()));
        pCoordinate->set_y(static_cast<uint32_t>(coordinate.getY()));
        pCoordinate->set_z(static_cast<uint32_t>(coordinate.getZ()));
        readMapField(*pField);
        if (pField->has_skip_fields())
        {
            index += pField->skip_fields();
            if (index >= count)
            {
                // The last field may end the box exactly; more empty fields lie outside it.
                if (index > count)
                {
                    throw std::runtime_error("Skip fields exceeds the number of fields to read");
                }
            }
        }
    }
}

void TProtobufServerMessageTranslator::readMapField(pb::MapField& Field)
{
    bool zeroIdSeen = false;
    for (;;)
    {
        const uint16_t value = m_pStreamReader->readUInt16();
        if (value >= EndOfFieldMarker)
        {
            const uint32_t emptyFields = value - EndOfFieldMarker;
            if (emptyFields != 0)
            {
                Field.set_skip_fields(emptyFields);
            }
            return;
        }
        if (value == 0)
        {
            if (zeroIdSeen)
            {
                throw std::runtime_error("field has more than one zero id appearance");
            }
            zeroIdSeen = true;
            continue;
        }
        readAppearanceInstance(*Field.add_appearance_instances(), value);
    }
}

void TProtobufServerMessageTranslator::readAppearanceInstance(pb::AppearanceInstance& Instance, uint16_t TypeId)
{
    const uint16_t typeId = TypeId != 0 ? TypeId : m_pStreamReader->readUInt16();
    Instance.set_appearance_type_id(typeId);
    if (isCreatureMarker(typeId))
    {
        readCreature(*Instance.MutableExtension(pb::creature_data), typeId);
    }
    else
    {
        readObjectExtraData(Instance);
    }
}

void TProtobufServerMessageTranslator::readObjectIdentifier(pb::ObjectIdentifier& Identifier)
{
    Identifier.set_type_id(m_pStreamReader->readUInt16());
    Identifier.set_data(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readObjectExtraData(pb::AppearanceInstance& Instance)
{
    const auto typeId = static_cast<uint16_t>(Instance.appearance_type_id());
    if (m_SpecialAppearances.isCumulative(typeId))
    {
        Instance.MutableExtension(pb::cumulative_object)->set_count(m_pStreamReader->readUInt8());
    }
    else if (m_SpecialAppearances.isLiquid(typeId))
    {
        Instance.MutableExtension(pb::liquid_object)->set_liquid_type(m_pStreamReader->readUInt8());
    }
    else if (m_SpecialAppearances.isContainer(typeId))
    {
        if (m_pStreamReader->readBool())
        {
            pb::ContainerObject* pContainer = Instance.MutableExtension(pb::container_object);
            pContainer->set_loot_categories_present(true);
            pContainer->set_loot_categories(m_pStreamReader->readUInt32());
        }
        if (m_pStreamReader->readBool())
        {
            pb::ContainerObject* pContainer = Instance.MutableExtension(pb::container_object);
            pContainer->set_displayed_count_present(true);
            pContainer->set_displayed_count(m_pStreamReader->readUInt32());
        }
    }
    else if (m_SpecialAppearances.isShowOffSocket(typeId))
    {
        pb::ShowOffSocketObject* pShowOff = Instance.MutableExtension(pb::show_off_socket_object);
        readOutfit(*pShowOff->mutable_outfit(), true, true, false);
        readOutfit(*pShowOff->mutable_mount(), true, false, false);
        pShowOff->set_direction(static_cast<pb::CREATURE_DIRECTION>(m_pStreamReader->readUInt8()));
        pShowOff->set_show_socket_object(m_pStreamReader->readBool());
    }
    else if (m_SpecialAppearances.isUpgradeable(typeId))
    {
        Instance.MutableExtension(pb::upgradeable_object)->set_tier(m_pStreamReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readCreature(pb::CreatureData& Creature, uint16_t Marker)
{
    const bool unknown = Marker == UnknownCreatureMarker;
    const bool full = Marker != CreatureDirectionMarker;
    if (unknown)
    {
        const uint32_t replacedId = m_pStreamReader->readUInt32();
        if (replacedId != 0)
        {
            Creature.set_replaced_creature_id(replacedId);
        }
    }
    const uint32_t creatureId = m_pStreamReader->readUInt32();
    Creature.set_creature_id(creatureId);
    if (!unknown)
    {
        Creature.set_replaced_creature_id(creatureId);
    }
    if (unknown)
    {
        const uint8_t type = m_pStreamReader->readUInt8();
        Creature.set_creature_type(static_cast<pb::CREATURE_TYPE>(type));
        if (type == CreatureTypePlayerSummon)
        {
            Creature.set_summoner_id(m_pStreamReader->readUInt32());
        }
        Creature.set_name(readString());
    }
    if (full)
    {
        Creature.set_health_percent(m_pStreamReader->readUInt8());
    }
    Creature.set_direction(static_cast<pb::CREATURE_DIRECTION>(m_pStreamReader->readUInt8()));
    if (full)
    {
        readOutfit(*Creature.mutable_outfit(), true, true, true);
        readOutfit(*Creature.mutable_mount(), true, false, false);
        Creature.set_light_brightness(m_pStreamReader->readUInt8());
        Creature.set_light_color(m_pStreamReader->readUInt8());
        Creature.set_speed(m_pStreamReader->readUInt16());
        Creature.set_has_other_icons(true);
        readCreatureIcons(Creature);
        Creature.set_player_killer_flag(static_cast<pb::PLAYER_KILLER_FLAG>(m_pStreamReader->readUInt8()));
        Creature.set_party_flag(static_cast<pb::PARTY_FLAG>(m_pStreamReader->readUInt8()));
        if (unknown)
        {
            Creature.set_guild_flag(static_cast<pb::GUILD_FLAG>(m_pStreamReader->readUInt8()));
        }
        const uint8_t type = m_pStreamReader->readUInt8();
        Creature.set_creature_type(static_cast<pb::CREATURE_TYPE>(type));
        if (type == CreatureTypePlayerSummon)
        {
            Creature.set_summoner_id(m_pStreamReader->readUInt32());
        }
        else if (type == CreatureTypePlayer)
        {
            Creature.set_vocation(static_cast<pb::VOCATION>(m_pStreamReader->readUInt8() % 10));
        }
        Creature.set_npc_speech_flag(static_cast<pb::NPC_SPEECH_FLAG>(m_pStreamReader->readUInt8()));
        Creature.set_mark_color(m_pStreamReader->readUInt8());
        Creature.set_inspection_state(m_pStreamReader->readUInt8());
    }
    Creature.set_is_unpassable(m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readCreatureIcons(pb::CreatureData& Creature)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t entry = 0; entry < count; ++entry)
    {
        pb::CreatureOtherIcons* pIcon = Creature.add_other_icons();
        const uint8_t value = m_pStreamReader->readUInt8();
        const uint8_t kind = m_pStreamReader->readUInt8();
        if (kind == 0)
        {
            pIcon->set_player_icon(static_cast<pb::PLAYERICON>(value));
        }
        else if (kind == 1)
        {
            pIcon->set_creature_icon(static_cast<pb::CREATUREICON>(value));
        }
        pIcon->set_value(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readAvailableOutfitData(pb::AvailableOutfitData& Outfit, bool WithAddons)
{
    Outfit.set_outfit_id(m_pStreamReader->readUInt16());
    Outfit.set_name(readString());
    if (WithAddons)
    {
        Outfit.set_addons(m_pStreamReader->readUInt8());
    }
    const uint8_t availability = m_pStreamReader->readUInt8();
    Outfit.set_outfit_type(static_cast<pb::OUTFIT_TYPE>(availability));
    if (availability == 1)
    {
        Outfit.set_offer_id(m_pStreamReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readOutfit(pb::Outfit& Outfit, bool WithColors, bool WithAddons,
                                                  bool WithObjectLook)
{
    const uint16_t lookType = m_pStreamReader->readUInt16();
    if (lookType != 0)
    {
        Outfit.set_outfit_type_id(lookType);
        if (WithColors && !readOutfitColor(*Outfit.mutable_colors()))
        {
            Outfit.clear_colors();
        }
        if (WithAddons)
        {
            const uint8_t addons = m_pStreamReader->readUInt8();
            if (addons != 0)
            {
                Outfit.set_addons(addons);
            }
        }
    }
    else if (WithObjectLook)
    {
        const uint16_t objectTypeId = m_pStreamReader->readUInt16();
        if (objectTypeId != 0)
        {
            Outfit.set_object_type_id(objectTypeId);
        }
        else
        {
            Outfit.set_outfit_type_id(0);
        }
    }
}

bool TProtobufServerMessageTranslator::readOutfitColor(pb::OutfitColor& Color)
{
    Color.set_head(m_pStreamReader->readUInt8());
    Color.set_torso(m_pStreamReader->readUInt8());
    Color.set_legs(m_pStreamReader->readUInt8());
    Color.set_detail(m_pStreamReader->readUInt8());
    return Color.head() != 0 || Color.torso() != 0 || Color.legs() != 0 || Color.detail() != 0;
}

} // namespace norva::protocol
