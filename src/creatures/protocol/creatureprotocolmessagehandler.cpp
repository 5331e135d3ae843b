#include "creatures/protocol/creatureprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"
#include "shared/colorpalette.h"
#include "worldmap/model/minimapfieldupdates.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"

#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <QDebug>
#include <QString>

#include <stdexcept>

namespace pb = norva::protobuf::protocol;

namespace norva::creatures
{

namespace
{

constexpr std::uint32_t ClearMarkIndex = 255;
constexpr std::uint32_t FlashMarkKind = 1;
constexpr std::uint32_t LastingMarkKind = 2;

QColor colourOfIndex(std::uint32_t Index)
{
    return ::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(Index));
}

worldmap::TWorldMapCoordinate coordinateOf(const pb::Coordinate& Coordinate)
{
    return worldmap::TWorldMapCoordinate(static_cast<std::int32_t>(Coordinate.x()),
                                         static_cast<std::int32_t>(Coordinate.y()),
                                         static_cast<std::int32_t>(Coordinate.z()));
}

// Takes the placeholder off the field that holds it: the field at Origin when it is there, else
// whichever stored field holds it. Returns whether a field held it, and that field's coordinate
// in FieldCoordinate.
bool takePlaceholderOffItsField(worldmap::TWorldMapStorage& Storage, const worldmap::TWorldMapCoordinate& Origin,
                                const worldmap::TWorldMapField::TInstance& pPlaceholder,
                                worldmap::TWorldMapCoordinate& FieldCoordinate)
{
    const auto takeFrom = [&pPlaceholder](worldmap::TWorldMapField& Field)
    {
        const std::uint8_t StackPosition = Field.getStackPosition(pPlaceholder);
        if (StackPosition == worldmap::TWorldMapField::NoStackPosition)
        {
            return false;
        }
        Field.takeCreaturePlaceholder(StackPosition);
        return true;
    };
    if (const auto pField = Storage.getField(Origin); pField && takeFrom(*pField))
    {
        FieldCoordinate = Origin;
        return true;
    }
    for (const auto& [Coordinate, pField] : Storage.getFieldsInCuboid(Storage.getStoredVolume()))
    {
        if (takeFrom(*pField))
        {
            FieldCoordinate = Coordinate;
            return true;
        }
    }
    return false;
}

} // namespace

TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

void TCreatureProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

void TCreatureProtocolMessageHandler::notifyFieldChanged(const worldmap::TWorldMapCoordinate& Coordinate) const
{
    if (m_pMinimapTileStorage)
    {
        worldmap::updateMinimapField(*m_pMinimapTileStorage, *m_pWorldMapStorage, Coordinate);
    }
}

void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(const TCreatureData& Data)
{
    std::shared_ptr<TCreature> pCreature;
    bool IsNew = false;
    if (Data.creature_id() == Data.replaced_creature_id())
    {
        pCreature = m_pCreatureStorage->getCreature(Data.creature_id());
        if (!pCreature)
        {
            qWarning().noquote() << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found")
                                        .arg(Data.creature_id());
            return;
        }
    }
    else
    {
        m_pCreatureStorage->removeCreature(Data.replaced_creature_id());
        pCreature = m_pCreatureStorage->createCreature(Data.creature_id());
        IsNew = true;
    }

    applyCreatureData(Data, pCreature);

    if (IsNew)
    {
        pCreature->renewSequenceNumber();
        if (pCreature->isLocalPlayer())
        {
            m_pCreatureStorage->announcePlayer(pCreature);
        }
    }
}

void TCreatureProtocolMessageHandler::applyCreatureData(const TCreatureData& Data, std::shared_ptr<TCreature> pCreature)
{
    if (Data.has_name())
    {
        pCreature->setName(QString::fromStdString(Data.name()));
    }
    if (Data.has_health_percent())
    {
        pCreature->setHealthPercent(static_cast<std::uint8_t>(Data.health_percent()));
    }
    if (Data.has_mana_percent())
    {
        pCreature->setManaPercent(static_cast<std::uint8_t>(Data.mana_percent()));
    }
    if (Data.has_direction())
    {
        pCreature->setDirection(static_cast<std::uint8_t>(Data.direction()));
    }
    if (Data.has_light_brightness())
    {
        TCreatureLight Light;
        Light.intensity = static_cast<std::uint8_t>(Data.light_brightness());
        Light.color = colourOfIndex(Data.light_color());
        pCreature->setLight(Light);
    }
    if (Data.has_speed())
    {
        pCreature->setSpeed(static_cast<std::uint16_t>(Data.speed()));
    }
    if (Data.has_player_killer_flag())
    {
        pCreature->setPlayerKillerFlag(static_cast<std::uint8_t>(Data.player_killer_flag()));
    }
    if (Data.has_party_flag())
    {
        pCreature->setPartyFlag(static_cast<std::uint8_t>(Data.party_flag()));
    }
    if (Data.has_inspection_state())
    {
        pCreature->setInspectionState(static_cast<std::uint8_t>(Data.inspection_state()));
    }
    if (Data.has_guild_flag())
    {
        pCreature->setGuildFlag(static_cast<std::uint8_t>(Data.guild_flag()));
    }
    if (Data.has_creature_type())
    {
        pCreature->setCreatureType(static_cast<std::uint8_t>(Data.creature_type()));
    }
    if (Data.has_summoner_id())
    {
        pCreature->setSummonerId(Data.summoner_id());
    }
    if (Data.has_npc_speech_flag())
    {
        pCreature->setNpcSpeechFlag(static_cast<std::uint8_t>(Data.npc_speech_flag()));
    }
    if (Data.has_is_unpassable())
    {
        pCreature->setUnpassable(Data.is_unpassable());
    }
    if (Data.has_mark_color())
    {
        if (Data.mark_color() == ClearMarkIndex)
        {
            pCreature->clearServerMark();
        }
        else
        {
            pCreature->setServerMark(colourOfIndex(Data.mark_color()));
        }
    }
    if (Data.has_in_shared_experience_distance())
    {
        pCreature->setInSharedXPDistance(Data.in_shared_experience_distance());
    }
    if (Data.has_vocation())
    {
        pCreature->setVocation(static_cast<std::uint8_t>(norva::protocol::convertVocation(Data.vocation())));
    }
    if (Data.has_other_icons())
    {
        pCreature->clearOtherIcons();
        for (const pb::CreatureOtherIcons& Entry : Data.other_icons())
        {
            TCreatureOtherIcon Icon;
            Icon.value = static_cast<std::uint16_t>(Entry.value());
            if (Entry.has_creature_icon() && !pCreature->isPlayer())
            {
                Icon.iconSet = TCreatureOtherIcon::CreatureIcon;
                Icon.icon = static_cast<std::uint8_t>(norva::protocol::convertCreatureIcon(Entry.creature_icon()));
            }
            else if (Entry.has_player_icon())
            {
                Icon.iconSet = TCreatureOtherIcon::PlayerIcon;
                Icon.icon = static_cast<std::uint8_t>(norva::protocol::convertPlayerIcon(Entry.player_icon()));
            }
            else
            {
                continue;
            }
            pCreature->addOtherIcon(Icon);
        }
    }
    applyOutfit(Data, pCreature);
    applyMount(Data, pCreature);
}

void TCreatureProtocolMessageHandler::applyOutfit(const TCreatureData& Data, std::shared_ptr<TCreature> pCreature)
{
    if (Data.has_outfit())
    {
        pCreature->setOutfitInstance(
            m_pAppearanceInstanceFactory->createOutfitFromMessage(Data.outfit(), pCreature->getDirection()));
    }
}

void TCreatureProtocolMessageHandler::applyMount(const TCreatureData& Data, std::shared_ptr<TCreature> pCreature)
{
    if (!Data.has_mount())
    {
        return;
    }
    if (Data.mount().outfit_type_id() != 0)
    {
        pCreature->setMountInstance(
            m_pAppearanceInstanceFactory->createOutfitFromMessage(Data.mount(), pCreature->getDirection()));
        pCreature->setMounted(true);
    }
    else
    {
        pCreature->setMounted(false);
    }
}

void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(const pb::GameserverMessageMoveCreature& Message)
{
    const worldmap::TWorldMapCoordinate Destination = coordinateOf(Message.to_coordinate());
    if (!Message.has_creature_id())
    {
        const worldmap::TWorldMapCoordinate Origin = coordinateOf(Message.from_coordinate());
        m_pWorldMapStorage->moveCreature(Origin, static_cast<std::uint8_t>(Message.from_stack_position()), Destination);
        notifyFieldChanged(Origin);
        notifyFieldChanged(Destination);
        return;
    }

    const auto pCreature = m_pCreatureStorage->getCreature(Message.creature_id());
    if (!pCreature)
    {
        throw std::runtime_error(
            QStringLiteral("no creature with id %1 found").arg(Message.creature_id()).toStdString());
    }
    const auto pPlaceholder = pCreature->getPlaceholderInstance();
    if (!pPlaceholder)
    {
        throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
    }
    const worldmap::TWorldMapCoordinate Origin = pCreature->getPosition();
    const std::uint8_t OriginElevation = m_pWorldMapStorage->getElevation(Origin);
    const std::uint8_t DestinationElevation = m_pWorldMapStorage->getElevation(Destination);

    // The creature leaves the field it stood on, so that it never stands on two fields.
    worldmap::TWorldMapCoordinate LeftField;
    const bool Left = takePlaceholderOffItsField(*m_pWorldMapStorage, Origin, pPlaceholder, LeftField);

    m_pWorldMapStorage->placeCreature(pPlaceholder, Destination);
    m_pWorldMapStorage->startCreatureStep(pCreature, Origin, Destination, OriginElevation, DestinationElevation);

    if (Left)
    {
        notifyFieldChanged(LeftField);
    }
    notifyFieldChanged(Destination);
}

void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(const pb::GameserverMessageLoginSuccess& Message)
{
    m_pCreatureStorage->setPlayerId(Message.player_id());
}

void TCreatureProtocolMessageHandler::handleSessionDumpStartMessage(
    const pb::GameserverMessageSessionDumpStart& Message)
{
    m_pCreatureStorage->setPlayerId(Message.start_value());
}

void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(const pb::GameserverMessageCreatureUpdate& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(const pb::GameserverMessageCreatureOutfit& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(const pb::GameserverMessageCreatureHealth& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(const pb::GameserverMessageCreatureSpeed& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(const pb::GameserverMessageCreatureSkull& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(const pb::GameserverMessageCreatureParty& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(const pb::GameserverMessageInspectionState& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(const pb::GameserverMessageCreatureUnpass& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(const pb::GameserverMessageCreatureData& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(const pb::GameserverMessageCreatureLight& Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(const pb::GameserverMessageCreatureMarks& Message)
{
    const auto pCreature = m_pCreatureStorage->getCreature(Message.creature_id());
    if (!pCreature)
    {
        qWarning().noquote()
            << QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found").arg(Message.creature_id());
        return;
    }
    if (Message.mark_kind() == LastingMarkKind)
    {
        if (Message.mark_color() == ClearMarkIndex)
        {
            pCreature->clearServerMark();
        }
        else
        {
            pCreature->setServerMark(colourOfIndex(Message.mark_color()));
        }
    }
    else if (Message.mark_kind() == FlashMarkKind)
    {
        pCreature->flashMark(colourOfIndex(Message.mark_color()), m_pClock->elapsedMilliseconds());
    }
}

void TCreatureProtocolMessageHandler::handleClearTargetMessage(const pb::GameserverMessageClearTarget& Message)
{
    if (m_pCreatureStorage->getAttackTargetId() == Message.creature_id())
    {
        m_pCreatureStorage->setAttackTarget(0);
    }
    else if (m_pCreatureStorage->getFollowTargetId() == Message.creature_id())
    {
        m_pCreatureStorage->setFollowTarget(0);
    }
}

} // namespace norva::creatures

#include "moc_creatureprotocolmessagehandler.cpp"
