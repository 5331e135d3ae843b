#include "renderer/volume/rendervolumeprovider.h"

#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

namespace norva::renderer
{

namespace
{

constexpr int LowestFloor = 15;

} // namespace

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                                             std::shared_ptr<worldmap::TWorldMapStorage> pStorage)
    : m_pViewport(std::move(pViewport))
    , m_pStorage(std::move(pStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

void TRenderVolumeProvider::update()
{
    const worldmap::TWorldMapCoordinate Player = m_pViewport->getCenterField();
    const int FirstFloor = getFirstVisibleFloorAt(*m_pStorage, Player);
    const worldmap::TWorldMapCuboid Restricted =
        m_pViewport->getWorldMapVolume().restrictedToFloors(FirstFloor, LowestFloor + 1 - FirstFloor);
    // The viewport's window lies on the player's floor; on a floor d levels higher the same
    // window is seen d fields further east and south.
    const worldmap::TWorldMapCoordinate& R = Restricted.getHighestTopLeftCoordinate();
    const int Shift = Player.getZ() - R.getZ();
    m_Volume = worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(R.getX() + Shift, R.getY() + Shift, R.getZ()),
                                         Restricted.getExtent());
}

worldmap::TWorldMapCuboid TRenderVolumeProvider::getVolume() const
{
    return m_Volume;
}

void TRenderVolumeProvider::setVolume(const worldmap::TWorldMapCuboid& Volume)
{
    m_Volume = Volume;
}

worldmap::TWorldMapCuboid TRenderVolumeProvider::getVisibleArea() const
{
    return m_pViewport->getVisibleArea();
}

int TRenderVolumeProvider::getVisibleFloor() const
{
    return getVisibleArea().getHighestTopLeftCoordinate().getZ();
}

std::shared_ptr<worldmap::TWorldMapViewport> TRenderVolumeProvider::getViewport() const
{
    return m_pViewport;
}

int TRenderVolumeProvider::getFirstVisibleFloorAt(const worldmap::TWorldMapStorage& Storage,
                                                  const worldmap::TWorldMapCoordinate& Position) const
{
    return worldmap::getFirstVisibleFloor(Storage, Position);
}

} // namespace norva::renderer
