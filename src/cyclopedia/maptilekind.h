#pragma once

namespace norva::cyclopedia
{

// The image layers of the cyclopedia map: the asset's satellite and minimap images and the
// client's own minimap tiles.
enum class EMapTileKind : int
{
    SatelliteImage = 0,
    MinimapImage = 1,
    ClientMinimapTile = 2,
};

} // namespace norva::cyclopedia
