#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QImage>

#include <cstdint>
#include <optional>

namespace norva::sprites
{

// Where the sprite resolver finds the pictures of minimap tiles (the minimap's tile manager).
class IMinimapTileImageSource
{
public:
    // Width and height of a minimap tile's pictures.
    static constexpr int TileImageSize = 256;

    virtual ~IMinimapTileImageSource() = default;

    // The picture of the tile whose origin is given, of the image kind of
    // TMinimapTileSpritesheetIdentifier (colour image or unexplored mask; a null image for any
    // other kind), or nothing while that tile is not available.
    virtual std::optional<QImage> getMinimapTileImage(const worldmap::TWorldMapCoordinate& TileOrigin,
                                                      std::int32_t ImageKind) = 0;
};

} // namespace norva::sprites
