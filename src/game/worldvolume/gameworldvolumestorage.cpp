#include "game/worldvolume/gameworldvolumestorage.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "renderer/worldmapcameraviewport.h"
#include "shared/clockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace norva::game
{

namespace
{

constexpr std::int32_t ViewSize = 3200;
constexpr std::int32_t FieldSize = 32;

} // namespace

TGameWorldVolumeStorage::TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                                                 std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 std::shared_ptr<::shared::IClockService> pClock)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pFactory(std::move(pFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
    , m_pViewport(std::make_shared<worldmap::TWorldMapViewport>())
    , m_pCameraViewport(std::make_shared<renderer::TWorldMapCameraViewport>())
{
    m_pViewport->setHorizontalMargins(1, 2);
    m_pViewport->setVerticalMargins(1, 2);
    m_pViewport->setViewSize(ViewSize, ViewSize);

    m_pWorldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);

    m_pRenderVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(m_pViewport, m_pWorldMapStorage);

    auto pTracker = m_pFactory->getTracker();
    auto pEffects = std::make_shared<effects::TEffectStorage>(0);
    auto pAmbientLight = std::make_shared<worldmap::TAmbientLightStorage>(0);
    auto pCreatures = std::make_shared<creatures::TCreatureStorage>();
    m_pRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        m_pRenderVolumeProvider, m_pWorldMapStorage, pCreatures, pAmbientLight, pEffects, m_pClientOptions, pTracker);
}

TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

std::shared_ptr<worldmap::TWorldMapRenderProvider> TGameWorldVolumeStorage::getRenderProvider() const
{
    return m_pRenderProvider;
}

std::shared_ptr<renderer::TWorldMapCameraViewport> TGameWorldVolumeStorage::getCameraViewport() const
{
    return m_pCameraViewport;
}

void TGameWorldVolumeStorage::loadArea(const worldmap::TWorldMapCuboid& Area,
                                       const protobuf::protocol::MapFields& Fields)
{
    m_pWorldMapStorage->setStoredVolume(worldmap::TWorldMapCuboid());
    if (!Area.isValid())
    {
        return;
    }

    // Floors are sheared: the stored box reaches as many fields further out on each side as the
    // area has floors, so every floor of the area lies inside it.
    const worldmap::TWorldMapCoordinate& First = Area.getHighestTopLeftCoordinate();
    const worldmap::TWorldMapCoordinate& End = Area.getLowestBottomRightCoordinate();
    const std::int32_t Depth = End.getZ() - First.getZ();
    const worldmap::TWorldMapCoordinate StoredFirst(First.getX() - Depth, First.getY() - Depth, First.getZ());
    const worldmap::TWorldMapCoordinate StoredEnd(End.getX() + Depth, End.getY() + Depth, End.getZ());
    const worldmap::TWorldMapCuboid Stored(StoredFirst,
                                           worldmap::TWorldMapExtent(StoredEnd.getX() - StoredFirst.getX(),
                                                                     StoredEnd.getY() - StoredFirst.getY(),
                                                                     StoredEnd.getZ() - StoredFirst.getZ()));
    m_pWorldMapStorage->setStoredVolume(Stored);
    m_pViewport->setViewSize(static_cast<std::uint32_t>(Stored.getExtent().getX() * FieldSize),
                             static_cast<std::uint32_t>(Stored.getExtent().getY() * FieldSize));
    m_pViewport->setCenterField(StoredFirst);

    const worldmap::TWorldMapExtent& Extent = Area.getExtent();
    const std::int64_t Width = Extent.getX();
    const std::int64_t Height = Extent.getY();
    const std::int64_t Floors = Extent.getZ();
    const std::int64_t Expected = Area.getFieldCount();
    std::int64_t Number = 0;
    for (const protobuf::protocol::MapField& Entry : Fields.fields())
    {
        if (Width > 0 && Height > 0 && Floors > 0)
        {
            const worldmap::TWorldMapCoordinate At(First.getX() + static_cast<std::int32_t>((Number / Height) % Width),
                                                   First.getY() + static_cast<std::int32_t>(Number % Height),
                                                   First.getZ() +
                                                       static_cast<std::int32_t>((Number / (Width * Height)) % Floors));
            if (const auto pField = m_pWorldMapStorage->getOrCreateField(At))
            {
                std::vector<std::shared_ptr<appearances::TAppearanceInstance>> Instances;
                for (const protobuf::protocol::AppearanceInstance& Record : Entry.appearance_instances())
                {
                    if (Record.HasExtension(protobuf::protocol::creature_data))
                    {
                        continue;
                    }
                    appearances::TAppearanceInstanceCreation Creation;
                    Creation.startTime = m_pClock->elapsedMilliseconds();
                    if (auto pInstance = m_pFactory->createFromMessage(Record, At, Creation))
                    {
                        Instances.push_back(std::move(pInstance));
                    }
                }
                pField->setAppearanceInstances(Instances);
            }
        }
        Number += 1 + static_cast<std::int64_t>(Entry.skip_fields());
    }
    if (Number != Expected)
    {
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(Number)
                .arg(Expected)
                .toStdString());
    }
}

void TGameWorldVolumeStorage::updateStoredVolume()
{
    renderer::TWorldMapCameraViewport Viewport;
    Viewport.setSize(m_pCameraViewport->getWidth(), m_pCameraViewport->getHeight());
    if (m_pCameraViewport->getScaleFactor() != 1.0f)
    {
        Viewport.setScaleFactor(m_pCameraViewport->getScaleFactor());
    }
    Viewport.setLayerRange(m_pCameraViewport->getCenter().getZ(), m_pCameraViewport->getBottomFloor());
    Viewport.setAdditionalColumns(1, 2);
    Viewport.setAdditionalRows(1, 2);
    Viewport.setCenter(m_pCameraViewport->getCenter());
    m_pRenderVolumeProvider->setVolume(Viewport.getVolume());
    m_pRenderProvider->update();
}

} // namespace norva::game
