#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <new>
#include <utility>

namespace norva::sprites
{

// One sprite's place in its sprite sheet. A plain value shared by pointer between the sprites
// infos of appearance types and the sprite resolver; never changed after construction.
class TSpriteFromSpritesheetInfo
{
public:
    TSpriteFromSpritesheetInfo(std::uint32_t SpriteID, const QString& SpritesheetFileName, const QRect& Rectangle,
                               bool Opaque)
        : m_Rectangle(Rectangle)
        , m_SpriteID(SpriteID)
        , m_Opaque(Opaque)
        , m_OwnsName(true)
    {
        new (&m_Name.Own) QString(SpritesheetFileName);
    }
    // The same with the sheet's name kept by whoever keeps the record: the sprites of one parse
    // of the appearances lie in a block with the names of their sheets, one string per sheet,
    // instead of a counted copy of the name in every record. Such a record owns nothing, so a
    // block of them may go without their destructors. The name must not be null.
    TSpriteFromSpritesheetInfo(std::uint32_t SpriteID, const QString* pSpritesheetFileName, const QRect& Rectangle,
                               bool Opaque)
        : m_Rectangle(Rectangle)
        , m_SpriteID(SpriteID)
        , m_Opaque(Opaque)
        , m_OwnsName(false)
    {
        m_Name.pShared = pSpritesheetFileName;
    }
    // A copy holds the name itself: it may outlive the block of the record it copies.
    TSpriteFromSpritesheetInfo(const TSpriteFromSpritesheetInfo& Other)
        : TSpriteFromSpritesheetInfo(Other.m_SpriteID, Other.getSpritesheetFileName(), Other.m_Rectangle,
                                     Other.m_Opaque)
    {
    }
    TSpriteFromSpritesheetInfo& operator=(const TSpriteFromSpritesheetInfo& Other)
    {
        if (this != &Other)
        {
            QString Name = Other.getSpritesheetFileName();
            if (m_OwnsName)
            {
                m_Name.Own = std::move(Name);
            }
            else
            {
                new (&m_Name.Own) QString(std::move(Name));
                m_OwnsName = true;
            }
            m_SpriteID = Other.m_SpriteID;
            m_Rectangle = Other.m_Rectangle;
            m_Opaque = Other.m_Opaque;
        }
        return *this;
    }
    ~TSpriteFromSpritesheetInfo()
    {
        if (m_OwnsName)
        {
            m_Name.Own.~QString();
        }
    }

    std::uint32_t getSpriteID() const { return m_SpriteID; }
    const QString& getSpritesheetFileName() const { return m_OwnsName ? m_Name.Own : *m_Name.pShared; }
    const QRect& getRectangle() const { return m_Rectangle; }
    int getWidth() const { return m_Rectangle.width(); }
    int getHeight() const { return m_Rectangle.height(); }
    bool isOpaque() const { return m_Opaque; }

private:
    // The name itself, or the string that names the sheet: a parse makes many records, and the
    // fewer bytes each takes, the fewer it writes.
    union TName
    {
        TName() {}
        ~TName() {}
        const QString* pShared;
        QString Own;
    };

    QRect m_Rectangle;
    TName m_Name;
    std::uint32_t m_SpriteID;
    bool m_Opaque;
    bool m_OwnsName;
};

} // namespace norva::sprites
