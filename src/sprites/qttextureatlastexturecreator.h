#pragma once

#include <QImage>
#include <QSGTexture>

#include <memory>

class QQuickWindow;

namespace norva::sprites
{

// Lets Qt Quick make textures, in its shared atlas when asked. Textures are released with
// deleteLater when their last owner lets go.
class TQtTextureAtlasTextureCreator
{
public:
    explicit TQtTextureAtlasTextureCreator(QQuickWindow* pWindow);
    virtual ~TQtTextureAtlasTextureCreator();

    virtual std::shared_ptr<QSGTexture> createAtlasTexture(const QImage& Image);
    virtual std::shared_ptr<QSGTexture> createTexture(const QImage& Image);

private:
    QQuickWindow* m_pWindow;
};

} // namespace norva::sprites
