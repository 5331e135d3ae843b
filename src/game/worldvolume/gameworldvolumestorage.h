#pragma once

#include "worldmap/worldmapcuboid.h"

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace norva::appearances

namespace norva::config
{
class TClientOptions;
}

namespace norva::protobuf::protocol
{
class MapFields;
}

namespace norva::renderer
{
class TRenderVolumeProvider;
class TWorldMapCameraViewport;
} // namespace norva::renderer

namespace norva::worldmap
{
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace norva::worldmap

namespace norva::game
{

// A small world outside any game session, filled from static map data and drawn with the same
// render provider as the game view: its own viewport, world-map storage, render volume, empty
// effect, ambient light and creature storages, a camera viewport and the render provider.
// GUI thread only.
class TGameWorldVolumeStorage
{
public:
    TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                            std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                            std::shared_ptr<config::TClientOptions> pClientOptions,
                            std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TGameWorldVolumeStorage();

    virtual std::shared_ptr<worldmap::TWorldMapRenderProvider> getRenderProvider() const;
    virtual std::shared_ptr<renderer::TWorldMapCameraViewport> getCameraViewport() const;

    // Drops everything stored, then stores the area's fields (creatures left out), the fields of
    // the area listed in scan order with runs of skipped fields. Throws std::runtime_error when
    // the entries do not cover the area exactly; an invalid area only empties the storage.
    void loadArea(const worldmap::TWorldMapCuboid& Area, const protobuf::protocol::MapFields& Fields);
    // The render volume of the camera viewport's view with a border of one field before and two
    // after, then a new frame of the render provider.
    void updateStoredVolume();

    const std::shared_ptr<worldmap::TWorldMapStorage>& getWorldMapStorage() const { return m_pWorldMapStorage; }
    const std::shared_ptr<renderer::TRenderVolumeProvider>& getRenderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }

private:
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pCameraViewport;
};

} // namespace norva::game
