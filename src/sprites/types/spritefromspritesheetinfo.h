#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

namespace norva::sprites
{

// One sprite's place in its sprite sheet. A plain value shared by pointer between the sprites
// infos of appearance types and the sprite resolver; never changed after construction.
class TSpriteFromSpritesheetInfo
{
public:
    TSpriteFromSpritesheetInfo(std::uint32_t SpriteID, const QString& SpritesheetFileName, const QRect& Rectangle,
                               bool Opaque)
        : m_SpriteID(SpriteID)
        , m_SpritesheetFileName(SpritesheetFileName)
        , m_Rectangle(Rectangle)
        , m_Width(Rectangle.right() - Rectangle.left() + 1)
        , m_Height(Rectangle.bottom() - Rectangle.top() + 1)
        , m_Opaque(Opaque)
    {
    }

    std::uint32_t getSpriteID() const { return m_SpriteID; }
    const QString& getSpritesheetFileName() const { return m_SpritesheetFileName; }
    const QRect& getRectangle() const { return m_Rectangle; }
    int getWidth() const { return m_Width; }
    int getHeight() const { return m_Height; }
    bool isOpaque() const { return m_Opaque; }

private:
    std::uint32_t m_SpriteID;
    QString m_SpritesheetFileName;
    QRect m_Rectangle;
    int m_Width;
    int m_Height;
    bool m_Opaque;
};

} // namespace norva::sprites
