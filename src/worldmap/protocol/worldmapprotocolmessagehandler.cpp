#include "worldmap/protocol/worldmapprotocolmessagehandler.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "creatures/protocol/creatureprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "minimap/minimaptilestorage.h"
#include "shared/clockservice.h"
#include "shared/colorpalette.h"
#include "shared/crashhandler.h"
#include "shared/sharedtextconstants.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/minimapfieldupdates.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapareas.h"
#include "worldmap/worldmapviewport.h"

#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <QString>

#include <stdexcept>

namespace pb = norva::protobuf::protocol;

namespace norva::worldmap
{

namespace
{

constexpr std::uint8_t ByStackingOrder = TWorldMapField::NoStackPosition;

TWorldMapCoordinate coordinateOf(const pb::Coordinate& Coordinate)
{
    return TWorldMapCoordinate(static_cast<int32_t>(Coordinate.x()), static_cast<int32_t>(Coordinate.y()),
                               static_cast<int32_t>(Coordinate.z()));
}

} // namespace

TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
    , m_pViewport(std::move(pViewport))
    , m_pCreatureProtocolMessageHandler(std::move(pCreatureProtocolMessageHandler))
{
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler() = default;

void TWorldmapProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
    if (m_pMinimapTileStorage)
    {
        // The minimap prunes its blocked fields to the window this session's world map holds.
        m_pMinimapTileStorage->setMapWindowSource(
            [pWorldMap = std::weak_ptr<TWorldMapStorage>(m_pWorldMapStorage)]()
            {
                const auto pStorage = pWorldMap.lock();
                return pStorage ? pStorage->getStoredVolume() : TWorldMapCuboid();
            });
    }
}

void TWorldmapProtocolMessageHandler::notifyFieldChanged(const TWorldMapCoordinate& Field) const
{
    if (m_pMinimapTileStorage)
    {
        updateMinimapField(*m_pMinimapTileStorage, *m_pWorldMapStorage, Field);
    }
}

void TWorldmapProtocolMessageHandler::applyMapPosition()
{
    const TWorldMapCuboid Area = getFullMapArea(m_MapPosition);
    m_pWorldMapStorage->setStoredVolume(Area);
    m_pEffectStorage->removeEffectsOutside(Area);
    if (m_pMinimapTileStorage)
    {
        updateMinimapFloor(*m_pMinimapTileStorage, *m_pWorldMapStorage, m_MapPosition.getZ());
    }
    ::shared::TCrashHandler::getInstance().setCrashInformation(
        ::shared::CRASH_INFORMATION_POSITION_KEY,
        QStringLiteral("[%1,%2,%3]").arg(m_MapPosition.getX()).arg(m_MapPosition.getY()).arg(m_MapPosition.getZ()));
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(const pb::GameserverMessageFullMap& Message)
{
    m_MapPosition = coordinateOf(Message.position());
    m_pViewport->setCenterField(m_MapPosition);
    applyMapPosition();
    m_pCreatureStorage->clearAllOnMap();
    readMapArea(Message.map_area(), getFullMapArea(m_MapPosition),
                m_MapPosition.getZ() > TWorldMapCoordinate::GroundFloor);
}

void TWorldmapProtocolMessageHandler::moveAndReadMapArea(const pb::MapArea& Area, const TWorldMapExtent& Move,
                                                         TWorldMapCuboid (*AreaOf)(const TWorldMapCoordinate&))
{
    m_MapPosition = m_MapPosition + Move;
    applyMapPosition();
    readMapArea(Area, AreaOf(m_MapPosition), m_MapPosition.getZ() > TWorldMapCoordinate::GroundFloor);
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(const pb::GameserverMessageLeftColumn& Message)
{
    moveAndReadMapArea(Message.map_area(), TWorldMapExtent(-1, 0, 0), &getLeftColumnArea);
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(const pb::GameserverMessageRightColumn& Message)
{
    moveAndReadMapArea(Message.map_area(), TWorldMapExtent(1, 0, 0), &getRightColumnArea);
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(const pb::GameserverMessageTopRow& Message)
{
    moveAndReadMapArea(Message.map_area(), TWorldMapExtent(0, -1, 0), &getTopRowArea);
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(const pb::GameserverMessageBottomRow& Message)
{
    moveAndReadMapArea(Message.map_area(), TWorldMapExtent(0, 1, 0), &getBottomRowArea);
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(const pb::GameserverMessageTopFloor& Message)
{
    moveAndReadMapArea(Message.map_area(), TWorldMapExtent(1, 1, -1), &getTopFloorArea);
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(const pb::GameserverMessageBottomFloor& Message)
{
    moveAndReadMapArea(Message.map_area(), TWorldMapExtent(-1, -1, 1), &getBottomFloorArea);
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(const pb::GameserverMessageFieldData& Message)
{
    readMapArea(Message.map_area(), TWorldMapCuboid(coordinateOf(Message.coordinate())),
                m_MapPosition.getZ() > TWorldMapCoordinate::GroundFloor);
}

void TWorldmapProtocolMessageHandler::readMapArea(const pb::MapArea& Area, const TWorldMapCuboid& Cuboid,
                                                  bool Underground)
{
    const pb::MapFieldData& FieldData = Area.field_data();
    const pb::MapFields& Fields =
        FieldData.content_case() == pb::MapFieldData::kFields ? FieldData.fields() : pb::MapFields::default_instance();

    const TWorldMapCoordinate& First = Cuboid.getHighestTopLeftCoordinate();
    const int64_t Width = Cuboid.getExtent().getX();
    const int64_t Height = Cuboid.getExtent().getY();
    const int64_t Depth = Cuboid.getExtent().getZ();
    const int64_t Expected = Width < 1 || Height < 1 || Depth < 1 ? 0 : Width * Height * Depth;

    int64_t Count = 0;
    for (const pb::MapField& Entry : Fields.fields())
    {
        if (Expected > 0)
        {
            const int64_t RowOffset = Count % Height;
            const int64_t ColumnOffset = (Count / Height) % Width;
            const int64_t FloorStep = (Count / (Width * Height)) % Depth;
            const int64_t FloorOffset = Underground ? FloorStep : Depth - FloorStep - 1;
            const int32_t Floor = First.getZ() + static_cast<int32_t>(FloorOffset);
            const int32_t Shear = First.getZ() - Floor;
            const TWorldMapCoordinate Coordinate(First.getX() + static_cast<int32_t>(ColumnOffset) + Shear,
                                                 First.getY() + static_cast<int32_t>(RowOffset) + Shear, Floor);

            if (const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate))
            {
                TWorldMapField::TInstances Instances;
                for (const pb::AppearanceInstance& Record : Entry.appearance_instances())
                {
                    if (auto pInstance = createAppearanceInstance(Record, Coordinate))
                    {
                        Instances.push_back(std::move(pInstance));
                    }
                }
                if (Instances.empty())
                {
                    m_pWorldMapStorage->setField(Coordinate, nullptr);
                }
                else
                {
                    pField->setAppearanceInstances(Instances);
                }
                notifyFieldChanged(Coordinate);
            }
        }
        Count += 1 + static_cast<int64_t>(Entry.skip_fields());
    }

    if (Count != Expected)
    {
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(Count)
                .arg(Expected)
                .toStdString());
    }
}

std::shared_ptr<appearances::TAppearanceInstance>
TWorldmapProtocolMessageHandler::createAppearanceInstance(const pb::AppearanceInstance& Record,
                                                          const TWorldMapCoordinate& Field)
{
    if (!Record.HasExtension(pb::creature_data))
    {
        appearances::TAppearanceInstanceCreation Creation;
        Creation.startTime = m_pClock->elapsedMilliseconds();
        return m_pAppearanceInstanceFactory->createFromMessage(Record, Field, Creation);
    }
    const pb::CreatureData Data = Record.GetExtension(pb::creature_data);
    m_pCreatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(Data);
    const auto pCreature = m_pCreatureStorage->getCreature(Data.creature_id());
    if (!pCreature)
    {
        return nullptr;
    }
    pCreature->setPosition(Field);
    return pCreature->getPlaceholderInstance();
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(const pb::GameserverMessageCreateOnMap& Message)
{
    const TWorldMapCoordinate Coordinate = coordinateOf(Message.coordinate());
    const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate);
    if (!pField)
    {
        // Outside the stored volume: the client keeps nothing there.
        return;
    }
    auto pInstance = createAppearanceInstance(Message.appearance_instance(), Coordinate);
    if (!pInstance)
    {
        return;
    }
    const auto StackPosition = static_cast<std::uint8_t>(Message.stack_position() & 0xFF);
    if (StackPosition == ByStackingOrder)
    {
        pField->addAppearanceInstance(std::move(pInstance));
    }
    else
    {
        pField->insertAppearanceInstance(std::move(pInstance), StackPosition);
    }
    notifyFieldChanged(Coordinate);
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(const pb::GameserverMessageChangeOnMap& Message)
{
    if (!Message.has_coordinate())
    {
        const pb::AppearanceInstance& Record = Message.appearance_instance();
        m_pCreatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(
            Record.HasExtension(pb::creature_data) ? Record.GetExtension(pb::creature_data)
                                                   : pb::CreatureData::default_instance());
        return;
    }
    const TWorldMapCoordinate Coordinate = coordinateOf(Message.coordinate());
    const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate);
    if (!pField)
    {
        return;
    }
    auto pInstance = createAppearanceInstance(Message.appearance_instance(), Coordinate);
    if (!pInstance)
    {
        return;
    }
    pField->replaceAppearanceInstance(static_cast<std::uint8_t>(Message.stack_position() & 0xFF), std::move(pInstance));
    notifyFieldChanged(Coordinate);
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(const pb::GameserverMessageDeleteOnMap& Message)
{
    if (Message.target_case() == pb::GameserverMessageDeleteOnMap::kPosition)
    {
        const TWorldMapCoordinate Coordinate = coordinateOf(Message.position().coordinate());
        const auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate);
        if (!pField)
        {
            return;
        }
        pField->removeAppearanceInstance(static_cast<std::uint8_t>(Message.position().stack_position() & 0xFF));
        notifyFieldChanged(Coordinate);
        return;
    }
    m_pCreatureStorage->clearCreatureOnMap(Message.creature_id());
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(const pb::GameserverMessageAmbientLight& Message)
{
    TAmbientLightStorage::TLight Light;
    Light.intensity = static_cast<std::uint8_t>(Message.intensity() & 0xFF);
    Light.color = ::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(Message.color() & 0xFF));
    m_pAmbientLightStorage->setAmbientLight(Light);
}

void TWorldmapProtocolMessageHandler::handleNorvaTimeMessage(const pb::GameserverMessageNorvaTime& Message)
{
    const float TimeOfDay = static_cast<float>(Message.hour()) / 24.0f + static_cast<float>(Message.minute()) / 1440.0f;
    m_pAmbientLightStorage->setNormalizedTimeOfDay(TimeOfDay);
}

} // namespace norva::worldmap

#include "moc_worldmapprotocolmessagehandler.cpp"
