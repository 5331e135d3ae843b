#include "renderer/commands/appearanceinstancedrawitem.h"

#include <array>

namespace norva::renderer
{

namespace
{

constexpr std::int32_t FieldSize = 32;

} // namespace

std::pair<std::int32_t, std::uint8_t> TAppearanceInstanceDrawItem::layerAndOrderOfClass(unsigned int DrawOrderClass)
{
    static constexpr std::array<std::pair<std::int32_t, std::uint8_t>, 10> Table = {{
        {5, 8}, // missiles
        {4, 0}, // top effects
        {3, 7}, // effects
        {2, 6}, // tops
        {2, 5}, // creatures
        {2, 3}, // lying objects
        {2, 3}, // ordinary objects
        {2, 2}, // bottoms
        {1, 1}, // clips
        {1, 0}, // ground
    }};
    if (DrawOrderClass >= Table.size())
    {
        return {2, 0};
    }
    return Table[DrawOrderClass];
}

TAppearanceInstanceDrawItem::TAppearanceInstanceDrawItem(
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo, const TDrawPosition& DrawPosition,
    int StackPosition, unsigned int DrawOrderClass, std::uint8_t SpriteLayer)
    : m_pSpriteInfo(std::move(pSpriteInfo))
    , m_Coordinate(DrawPosition.first)
    , m_StackPosition(StackPosition)
    , m_SpriteLayer(SpriteLayer)
{
    const auto [Layer, Order] = layerAndOrderOfClass(DrawOrderClass);
    m_Layer = Layer;
    m_Order = Order;
    const QPoint Screen = screenPositionOf(DrawPosition, m_pSpriteInfo ? m_pSpriteInfo->getSize() : QSize(0, 0));
    m_ScreenX = Screen.x();
    m_ScreenY = Screen.y();
}

QPoint TAppearanceInstanceDrawItem::screenPositionOf(const TDrawPosition& DrawPosition, const QSize& Size)
{
    const worldmap::TWorldMapCoordinate& Field = DrawPosition.first;
    const std::int32_t Floor = Field.getZ();
    return QPoint((Field.getX() + Floor + 1) * FieldSize + DrawPosition.second.getX() - Size.width(),
                  (Field.getY() + Floor + 1) * FieldSize + DrawPosition.second.getY() - Size.height());
}

std::uint64_t TAppearanceInstanceDrawItem::sortKey() const
{
    const auto x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_Coordinate.getX() + 896) & 0xFFFu);
    const auto y = static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_Coordinate.getY() + 1792) & 0xFFFu);
    const auto z = static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_Coordinate.getZ()) & 15u);

    std::uint64_t Layer = static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_Layer) & 7u);
    if (m_Layer == 1 && m_pSpriteInfo)
    {
        // A ground or clip sprite that reaches beyond its own field is drawn after the plain ones
        // of its row, so that it is not covered by its neighbours' ground.
        const QSize Size = m_pSpriteInfo->getSize();
        const QRect Box = m_pSpriteInfo->getBoundingBox();
        if (Size.width() - Box.left() > FieldSize || Size.height() - Box.top() > FieldSize)
        {
            Layer += 1;
        }
    }

    std::uint32_t Stack = static_cast<std::uint32_t>(m_StackPosition);
    if (m_Layer == 4)
    {
        Stack = ~Stack;
    }

    return ((15u - z) << 46) | ((Layer & 7u) << 43) | (((x + y) & 0x1FFFu) << 30) | (x << 18) |
           (static_cast<std::uint64_t>(m_Order & 15u) << 14) | (static_cast<std::uint64_t>(Stack & 0xFFu) << 6) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_SecondaryPosition) & 15u) << 2) |
           static_cast<std::uint64_t>(m_SpriteLayer & 3u);
}

} // namespace norva::renderer
