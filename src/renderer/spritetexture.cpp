#include "renderer/spritetexture.h"

namespace norva::renderer
{

TSpriteTexture::TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, int OriginX, int OriginY, double Scale)
    : m_pTexture(std::move(pTexture))
    , m_OriginX(OriginX)
    , m_OriginY(OriginY)
    , m_Scale(Scale)
{
    const QSize Size = m_pTexture ? m_pTexture->textureSize() : QSize(0, 0);
    m_SpriteRectangle = QRect(OriginX, OriginY, Size.width(), Size.height());
    m_ScaledRectangle = QRect(qRound(OriginX / Scale), qRound(OriginY / Scale), qRound(Size.width() / Scale),
                              qRound(Size.height() / Scale));
}

std::uint32_t TSpriteTexture::getPixelCount() const
{
    const QSize Size = m_pTexture ? m_pTexture->textureSize() : QSize(0, 0);
    return std::uint32_t(Size.width()) * std::uint32_t(Size.height());
}

} // namespace norva::renderer
