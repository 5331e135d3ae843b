#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <memory>

namespace norva::worldmap
{
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace norva::worldmap

namespace norva::renderer
{

// The box of fields the map renderers draw in a frame: the part of the viewport's volume on and
// below the first floor that is visible above the player, so that roofs and upper floors vanish
// while the player stands under them. Recomputed once per frame. GUI thread only.
class TRenderVolumeProvider
{
public:
    TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                          std::shared_ptr<worldmap::TWorldMapStorage> pStorage);
    virtual ~TRenderVolumeProvider();

    virtual void update();
    virtual worldmap::TWorldMapCuboid getVolume() const;
    virtual void setVolume(const worldmap::TWorldMapCuboid& Volume);
    // The viewport's visible area around the player on the player's floor.
    virtual worldmap::TWorldMapCuboid getVisibleArea() const;
    virtual int getVisibleFloor() const;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getViewport() const;
    virtual int getFirstVisibleFloorAt(const worldmap::TWorldMapStorage& Storage,
                                       const worldmap::TWorldMapCoordinate& Position) const;

private:
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage;
    worldmap::TWorldMapCuboid m_Volume;
};

} // namespace norva::renderer
