#include "sprites/qttextureatlastexturecreator.h"

#include <QQuickWindow>

namespace norva::sprites
{
namespace
{
std::shared_ptr<QSGTexture> wrap(QSGTexture* pTexture)
{
    if (pTexture == nullptr)
    {
        return nullptr;
    }
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture* pDead) { pDead->deleteLater(); });
}
} // namespace

TQtTextureAtlasTextureCreator::TQtTextureAtlasTextureCreator(QQuickWindow* pWindow)
    : m_pWindow(pWindow)
{
}

TQtTextureAtlasTextureCreator::~TQtTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createAtlasTexture(const QImage& Image)
{
    return wrap(m_pWindow->createTextureFromImage(Image, QQuickWindow::TextureCanUseAtlas));
}

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createTexture(const QImage& Image)
{
    return wrap(m_pWindow->createTextureFromImage(Image));
}

} // namespace norva::sprites
