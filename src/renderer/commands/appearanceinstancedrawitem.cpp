#include "renderer/commands/appearanceinstancedrawitem.h"

#include <array>

namespace norva::renderer
{

namespace
{

struct TLayerAndOrder
{
    std::int32_t Layer;
    std::uint8_t Order;
};

// Layer and order of the draw order classes 0 to 9.
constexpr std::array<TLayerAndOrder, 10> LayerAndOrderOfClass{{
    {5, 8},
    {4, 0},
    {3, 7},
    {2, 6},
    {2, 5},
    {2, 3},
    {2, 3},
    {2, 2},
    {1, 1},
    {1, 0},
}};
constexpr TLayerAndOrder LayerAndOrderOfOtherClasses{2, 0};

constexpr int FieldSize = 32;

} // namespace

TAppearanceInstanceDrawItem::TAppearanceInstanceDrawItem(
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
    const worldmap::TWorldMapCoordinate& Coordinate, const QPoint& Offset, int StackPosition,
    unsigned int DrawOrderClass, std::uint8_t SpriteLayer)
    : SpriteInfo(std::move(pSpriteInfo))
    , Coordinate(Coordinate)
    , StackPosition(StackPosition)
    , SpriteLayer(SpriteLayer)
{
    const TLayerAndOrder LayerAndOrder = DrawOrderClass < LayerAndOrderOfClass.size()
                                             ? LayerAndOrderOfClass[DrawOrderClass]
                                             : LayerAndOrderOfOtherClasses;
    Layer = LayerAndOrder.Layer;
    Order = LayerAndOrder.Order;
    // The sprite's lower right corner lies on the field's lower right corner; each floor up
    // moves the field one field to the lower right on screen.
    const QSize Size = SpriteInfo ? SpriteInfo->getSize() : QSize(0, 0);
    const int X = Coordinate.getX();
    const int Y = Coordinate.getY();
    const int Z = Coordinate.getZ();
    ScreenX = (X + Z + 1) * FieldSize + Offset.x() - Size.width();
    ScreenY = (Y + Z + 1) * FieldSize + Offset.y() - Size.height();
}

std::uint64_t TAppearanceInstanceDrawItem::sortKey() const
{
    const std::uint64_t X = std::uint64_t(std::uint32_t(Coordinate.getX() + 896) & 0xFFFu);
    const std::uint64_t Y = std::uint64_t(std::uint32_t(Coordinate.getY() + 1792) & 0xFFFu);
    const std::uint64_t Floor = 15u - (std::uint32_t(Coordinate.getZ()) & 15u);

    std::uint64_t LayerBits = std::uint32_t(Layer) & 7u;
    if (Layer == 1 && SpriteInfo)
    {
        // A ground sprite reaching beyond its own field is drawn after the one-field ones.
        const QSize Size = SpriteInfo->getSize();
        const QRect Box = SpriteInfo->getBoundingBox();
        if (Size.width() - Box.left() > FieldSize || Size.height() - Box.top() > FieldSize)
        {
            LayerBits += 1;
        }
    }
    const std::uint32_t Stack = Layer == 4 ? ~std::uint32_t(StackPosition) : std::uint32_t(StackPosition);

    return (Floor << 46) | ((LayerBits & 7u) << 43) | ((X + Y) << 30) | (X << 18) | (std::uint64_t(Order & 15u) << 14) |
           (std::uint64_t(Stack & 0xFFu) << 6) | (std::uint64_t(std::uint32_t(SecondaryPosition) & 15u) << 2) |
           std::uint64_t(SpriteLayer & 3u);
}

TAppearanceInstanceSpriteDrawCommandInfoCompact::TAppearanceInstanceSpriteDrawCommandInfoCompact(
    const TAppearanceInstanceDrawItem& Item)
    : SpriteInfo(Item.SpriteInfo)
    , SortKey(Item.sortKey())
    , ScreenX(Item.ScreenX)
    , ScreenY(Item.ScreenY)
    , Floor(Item.Coordinate.getZ())
{
}

QRect TAppearanceInstanceSpriteDrawCommandInfoCompact::getScreenRect() const
{
    const QRect Box = SpriteInfo ? SpriteInfo->getBoundingBox() : QRect();
    return QRect(Box.left() + ScreenX, Box.top() + ScreenY, Box.width(), Box.height());
}

} // namespace norva::renderer
