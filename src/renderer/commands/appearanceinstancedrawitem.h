#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>
#include <utility>

namespace norva::renderer
{

// One sprite of a thing on the map, placed on screen and ranked for drawing. The map and
// appearance renderers make one per sprite and sort them by their keys before they draw.
class TAppearanceInstanceDrawItem
{
public:
    // The field and the pixel offset (dx, dy) at which the sprite is drawn.
    using TDrawPosition = std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent>;

    // DrawOrderClass is the drawing priority 0 to 9 of the appearance; it sets the layer and the
    // order. The sprite's lower right corner lands on the lower right corner of the field, each
    // floor shifting the picture by 32 pixels right and down.
    TAppearanceInstanceDrawItem(std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
                                const TDrawPosition& DrawPosition, int StackPosition, unsigned int DrawOrderClass,
                                std::uint8_t SpriteLayer);

    // The drawing order, packed from the most significant bit down: inverted floor (4 bits),
    // layer (3), diagonal x + y (13), x (12), order (4), stack position (8, inverted for layer 4),
    // secondary position (4), sprite layer (2). Smaller keys are drawn first.
    std::uint64_t sortKey() const;

    const std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>& getSpriteInfo() const { return m_pSpriteInfo; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_Coordinate; }
    void setCoordinate(const worldmap::TWorldMapCoordinate& Coordinate) { m_Coordinate = Coordinate; }
    std::int32_t getStackPosition() const { return m_StackPosition; }
    void setStackPosition(std::int32_t StackPosition) { m_StackPosition = StackPosition; }
    std::int32_t getSecondaryPosition() const { return m_SecondaryPosition; }
    void setSecondaryPosition(std::int32_t SecondaryPosition) { m_SecondaryPosition = SecondaryPosition; }
    std::int32_t getLayer() const { return m_Layer; }
    std::uint8_t getOrder() const { return m_Order; }
    std::uint8_t getSpriteLayer() const { return m_SpriteLayer; }
    std::int32_t getScreenX() const { return m_ScreenX; }
    std::int32_t getScreenY() const { return m_ScreenY; }

    // The left and top in map pixels of a sprite of the size drawn at the draw position.
    static QPoint screenPositionOf(const TDrawPosition& DrawPosition, const QSize& Size);

    // Layer and order of a drawing priority class: {layer, order}.
    static std::pair<std::int32_t, std::uint8_t> layerAndOrderOfClass(unsigned int DrawOrderClass);

private:
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    worldmap::TWorldMapCoordinate m_Coordinate;
    std::int32_t m_StackPosition;
    std::int32_t m_SecondaryPosition = 0;
    std::int32_t m_Layer;
    std::uint8_t m_Order;
    std::uint8_t m_SpriteLayer;
    std::int32_t m_ScreenX;
    std::int32_t m_ScreenY;
};

} // namespace norva::renderer
