#pragma once

// Sprite textures without a graphics context, for benchmarks that sync draw commands into
// scene-graph nodes: every sprite resolves to a 32 x 32 square whose texture has a size only.

#include "renderer/spritetextureprovider.h"
#include "sprites/qttextureatlastexturecreator.h"
#include "sprites/singlesprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include <memory>

namespace norva::bench
{

// Every sprite is a 32 x 32 square; the textures need no graphics context.
class TSquareResolver : public sprites::TSpriteResolver
{
public:
    TSquareResolver()
        : sprites::TSpriteResolver(std::make_shared<sprites::TSpritesheetManager>(
              std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
              std::make_shared<sprites::TSpritesheetCache>(2)))
    {
    }
    sprites::TSpritePointer resolve(const sprites::ISpriteIdentifier&) override
    {
        QImage Image(32, 32, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::gray);
        return std::make_shared<sprites::TSingleSprite>(Image);
    }
};

class TSizeOnlyTexture : public QSGTexture
{
public:
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(32, 32); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    bool isAtlasTexture() const override { return true; }
    void bind() override {}
};

class TSizeOnlyTextureCreator : public sprites::TQtTextureAtlasTextureCreator
{
public:
    TSizeOnlyTextureCreator()
        : sprites::TQtTextureAtlasTextureCreator(nullptr)
    {
    }
    std::shared_ptr<QSGTexture> createAtlasTexture(const QImage&) override
    {
        return std::make_shared<TSizeOnlyTexture>();
    }
    std::shared_ptr<QSGTexture> createTexture(const QImage& Image) override { return createAtlasTexture(Image); }
};

// The application, a window that is never shown and a sprite texture provider on size-only
// textures: what syncing draw commands into scene-graph nodes needs, without a graphics context.
// Runs on Qt's offscreen platform unless another one is asked for.
struct TOffscreenSpriteTextures
{
    TOffscreenSpriteTextures();

    std::unique_ptr<QGuiApplication> pApplication;
    std::unique_ptr<QQuickWindow> pWindow;
    std::unique_ptr<renderer::TSpriteTextureProvider> pProvider;
};

} // namespace norva::bench
