// Light, graphical effects and missiles, and changes of single properties of known creatures.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"
#include "worldmap/worldmapextent.h"

#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// The effect list counts fields row by row across a block this wide.
constexpr int EffectBlockWidth = 18;

enum EEffectCode : uint8_t
{
    EffectCodeEnd = 0,
    EffectCodeAdvance = 1,
    EffectCodeDelay = 2,
    EffectCodeEffect = 3,
    EffectCodeMissileFrom = 4,
    EffectCodeMissileTo = 5,
};

enum ECreatureUpdateKind : uint8_t
{
    CreatureUpdateDescription = 0,
    CreatureUpdateAttribute = 11,
    CreatureUpdateAttributeFlag = 12,
    CreatureUpdateVocation = 13,
    CreatureUpdateIcons = 14,
};

} // namespace

pb::CreatureData& TProtobufServerMessageTranslator::readCreatureId(pb::CreatureData& Creature)
{
    const uint32_t creatureId = m_pStreamReader->readUInt32();
    Creature.set_replaced_creature_id(creatureId);
    Creature.set_creature_id(creatureId);
    return Creature;
}

void TProtobufServerMessageTranslator::readAmbientLight(pb::GameserverMessageAmbientLight& Message)
{
    Message.set_intensity(m_pStreamReader->readUInt8());
    Message.set_color(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readGraphicalEffects(pb::GameserverMessageGraphicalEffects& Message)
{
    const norva::worldmap::TWorldMapCoordinate origin = readCoordinate();
    norva::worldmap::TWorldMapCoordinate position = origin;
    int offset = 0;
    uint32_t pendingDelay = 0;
    for (;;)
    {
        const uint8_t code = m_pStreamReader->readUInt8();
        switch (code)
        {
        case EffectCodeEnd:
            return;
        case EffectCodeAdvance:
            offset += m_pStreamReader->readUInt8();
            position =
                origin + norva::worldmap::TWorldMapExtent(offset % EffectBlockWidth, offset / EffectBlockWidth, 0);
            break;
        case EffectCodeDelay:
            pendingDelay = m_pStreamReader->readUInt16();
            break;
        case EffectCodeEffect:
        {
            pb::AppearanceInstance* pEffect = Message.add_effects();
            pEffect->set_appearance_type_id(m_pStreamReader->readUInt8());
            pb::GraphicalEffectAppearanceInstance* pGraphical = pEffect->MutableExtension(pb::graphical_effect);
            setCoordinate(*pGraphical->mutable_coordinate(), position);
            pGraphical->set_delay(pendingDelay);
            pendingDelay = 0;
            break;
        }
        case EffectCodeMissileFrom:
        case EffectCodeMissileTo:
        {
            pb::AppearanceInstance* pMissile = Message.add_effects();
            pMissile->set_appearance_type_id(m_pStreamReader->readUInt8());
            const int dx = m_pStreamReader->readInt8();
            const int dy = m_pStreamReader->readInt8();
            const norva::worldmap::TWorldMapCoordinate other = position + norva::worldmap::TWorldMapExtent(dx, dy, 0);
            pb::MissileEffectAppearanceInstance* pFlight = pMissile->MutableExtension(pb::missile_effect);
            const bool fromPosition = code == EffectCodeMissileFrom;
            setCoordinate(*pFlight->mutable_source_coordinate(), fromPosition ? position : other);
            setCoordinate(*pFlight->mutable_target_coordinate(), fromPosition ? other : position);
            pendingDelay = 0;
            break;
        }
        default:
            // Codes this client does not know carry nothing after them.
            break;
        }
    }
}

void TProtobufServerMessageTranslator::readRemoveGraphicalEffect(pb::GameserverMessageRemoveGraphicalEffect& Message)
{
    pb::AppearanceInstance* pEffect = Message.mutable_effect();
    setCoordinate(*pEffect->MutableExtension(pb::graphical_effect)->mutable_coordinate(), readCoordinate());
    pEffect->set_appearance_type_id(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureUpdate(pb::GameserverMessageCreatureUpdate& Message)
{
    pb::CreatureData& creature = readCreatureId(*Message.mutable_creature());
    switch (m_pStreamReader->readUInt8())
    {
    case CreatureUpdateDescription:
    {
        creature.clear_replaced_creature_id();
        const uint16_t marker = m_pStreamReader->readUInt16();
        if (marker == 0x61 || marker == 0x62 || marker == 0x63)
        {
            readCreature(creature, marker);
        }
        break;
    }
    case CreatureUpdateAttribute:
        creature.set_mana_percent(m_pStreamReader->readUInt8());
        break;
    case CreatureUpdateAttributeFlag:
        creature.set_in_shared_experience_distance(m_pStreamReader->readBool());
        break;
    case CreatureUpdateVocation:
        creature.set_vocation(static_cast<pb::VOCATION>(m_pStreamReader->readUInt8() % 10));
        break;
    case CreatureUpdateIcons:
        creature.set_has_other_icons(true);
        readCreatureIcons(creature);
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readCreatureHealth(pb::GameserverMessageCreatureHealth& Message)
{
    readCreatureId(*Message.mutable_creature()).set_health_percent(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureLight(pb::GameserverMessageCreatureLight& Message)
{
    pb::CreatureData& creature = readCreatureId(*Message.mutable_creature());
    creature.set_light_brightness(m_pStreamReader->readUInt8());
    creature.set_light_color(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureOutfit(pb::GameserverMessageCreatureOutfit& Message)
{
    pb::CreatureData& creature = readCreatureId(*Message.mutable_creature());
    readOutfit(*creature.mutable_outfit(), true, true, true);
    readOutfit(*creature.mutable_mount(), true, false, false);
}

void TProtobufServerMessageTranslator::readCreatureSpeed(pb::GameserverMessageCreatureSpeed& Message)
{
    pb::CreatureData& creature = readCreatureId(*Message.mutable_creature());
    Message.set_first_speed(m_pStreamReader->readUInt16());
    creature.set_speed(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readCreatureSkull(pb::GameserverMessageCreatureSkull& Message)
{
    readCreatureId(*Message.mutable_creature())
        .set_player_killer_flag(static_cast<pb::PLAYER_KILLER_FLAG>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readCreatureParty(pb::GameserverMessageCreatureParty& Message)
{
    readCreatureId(*Message.mutable_creature())
        .set_party_flag(static_cast<pb::PARTY_FLAG>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readCreatureUnpass(pb::GameserverMessageCreatureUnpass& Message)
{
    readCreatureId(*Message.mutable_creature()).set_is_unpassable(m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readCreatureMarks(pb::GameserverMessageCreatureMarks& Message)
{
    Message.set_creature_id(m_pStreamReader->readUInt32());
    Message.set_mark_kind(m_pStreamReader->readUInt8());
    Message.set_mark_color(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readCreatureType(pb::GameserverMessageCreatureType& Message)
{
    Message.set_creature_id(m_pStreamReader->readUInt32());
    const uint8_t type = m_pStreamReader->readUInt8();
    Message.set_creature_type(static_cast<pb::CREATURE_TYPE>(type));
    if (type == CreatureTypePlayerSummon)
    {
        Message.set_master_id(m_pStreamReader->readUInt32());
    }
}

} // namespace norva::protocol
