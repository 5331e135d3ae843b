#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"
#include "worldmap/worldmapcoordinate.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <memory>

namespace norva::renderer
{

// One sprite of a thing on the map, as the map and appearance renderers collect it before they
// sort their sprites by sortKey.
class TAppearanceInstanceDrawItem
{
public:
    // Coordinate is the field; Offset the sprite's pixel displacement on it. DrawOrderClass is
    // the appearance's drawing priority (0 to 9; larger values count as a plain thing).
    TAppearanceInstanceDrawItem(std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
                                const worldmap::TWorldMapCoordinate& Coordinate, const QPoint& Offset,
                                int StackPosition, unsigned int DrawOrderClass, std::uint8_t SpriteLayer);

    // The drawing order, 50 bits: from the top, the floor (higher floors later), the layer, the
    // diagonal and the column of the field, the order, the stack position, the secondary
    // position and the sprite layer.
    std::uint64_t sortKey() const;

    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> SpriteInfo;
    worldmap::TWorldMapCoordinate Coordinate;
    std::int32_t StackPosition;
    std::int32_t SecondaryPosition = 0;
    std::int32_t Layer;
    std::uint8_t Order;
    std::uint8_t SpriteLayer;
    std::int32_t ScreenX;
    std::int32_t ScreenY;
};

// The compact form of a draw item, from which the world-map item makes its sprite commands.
class TAppearanceInstanceSpriteDrawCommandInfoCompact
{
public:
    explicit TAppearanceInstanceSpriteDrawCommandInfoCompact(const TAppearanceInstanceDrawItem& Item);

    // The sprite's bounding box moved by the screen position.
    QRect getScreenRect() const;

    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> SpriteInfo;
    std::uint64_t SortKey;
    std::int32_t ScreenX;
    std::int32_t ScreenY;
    std::int32_t Floor;
    bool Flag = false;
    std::int32_t HighlightKind = 0;
};

} // namespace norva::renderer
