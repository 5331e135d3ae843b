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
        : TSpriteFromSpritesheetInfo(SpriteID, nullptr, Rectangle, Opaque)
    {
        m_SpritesheetFileName = SpritesheetFileName;
    }
    // The same with the sheet's name kept by whoever keeps the record: the sprites of one parse
    // of the appearances lie in a block with the names of their sheets, one string per sheet,
    // instead of a counted copy of the name in every record.
    TSpriteFromSpritesheetInfo(std::uint32_t SpriteID, const QString* pSpritesheetFileName, const QRect& Rectangle,
                               bool Opaque)
        : m_SpriteID(SpriteID)
        , m_pSpritesheetFileName(pSpritesheetFileName)
        , m_Rectangle(Rectangle)
        , m_Width(Rectangle.right() - Rectangle.left() + 1)
        , m_Height(Rectangle.bottom() - Rectangle.top() + 1)
        , m_Opaque(Opaque)
    {
    }
    // A copy holds the name itself: it may outlive the block of the record it copies.
    TSpriteFromSpritesheetInfo(const TSpriteFromSpritesheetInfo& Other)
        : m_SpriteID(Other.m_SpriteID)
        , m_SpritesheetFileName(Other.getSpritesheetFileName())
        , m_Rectangle(Other.m_Rectangle)
        , m_Width(Other.m_Width)
        , m_Height(Other.m_Height)
        , m_Opaque(Other.m_Opaque)
    {
    }
    TSpriteFromSpritesheetInfo& operator=(const TSpriteFromSpritesheetInfo& Other)
    {
        if (this != &Other)
        {
            m_SpriteID = Other.m_SpriteID;
            m_SpritesheetFileName = Other.getSpritesheetFileName();
            m_pSpritesheetFileName = nullptr;
            m_Rectangle = Other.m_Rectangle;
            m_Width = Other.m_Width;
            m_Height = Other.m_Height;
            m_Opaque = Other.m_Opaque;
        }
        return *this;
    }

    std::uint32_t getSpriteID() const { return m_SpriteID; }
    const QString& getSpritesheetFileName() const
    {
        return m_pSpritesheetFileName ? *m_pSpritesheetFileName : m_SpritesheetFileName;
    }
    const QRect& getRectangle() const { return m_Rectangle; }
    int getWidth() const { return m_Width; }
    int getHeight() const { return m_Height; }
    bool isOpaque() const { return m_Opaque; }

private:
    std::uint32_t m_SpriteID;
    // The name itself, unless m_pSpritesheetFileName points to the string that names the sheet.
    QString m_SpritesheetFileName;
    const QString* m_pSpritesheetFileName = nullptr;
    QRect m_Rectangle;
    int m_Width;
    int m_Height;
    bool m_Opaque;
};

} // namespace norva::sprites
