#include "sprites/spriteinspritesheet.h"

#include "shared/imageconversion.h"

namespace norva::sprites
{

TSpriteInSpritesheet::TSpriteInSpritesheet(const TSpritesheetPointer& pSpritesheet, const QRect& SourceRectangle,
                                           bool Opaque, double Scale)
    : TSprite(SourceRectangle.width(), SourceRectangle.height(), Scale)
    , m_pSpritesheet(pSpritesheet)
    , m_SourceRectangle(SourceRectangle)
    , m_LocalRectangle(QPoint(0, 0), SourceRectangle.size())
    , m_Opaque(Opaque)
{
}

QImage TSpriteInSpritesheet::getImage() const
{
    if (!m_pSpritesheet)
    {
        return QImage();
    }
    const QRect Cut(
        QPoint(m_SourceRectangle.x() + m_LocalRectangle.left(), m_SourceRectangle.y() + m_LocalRectangle.top()),
        QPoint(m_SourceRectangle.x() + m_LocalRectangle.right(), m_SourceRectangle.y() + m_LocalRectangle.bottom()));
    const QImage Image = m_pSpritesheet->copy(Cut);
    return m_Opaque ? ::shared::convertImageOnThisThread(Image, QImage::Format_RGB32) : Image;
}

} // namespace norva::sprites
