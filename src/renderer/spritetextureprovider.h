#pragma once

#include "renderer/spritetexture.h"

#include <QObject>

#include <memory>

class QQmlContext;
class QQuickWindow;

namespace norva::input
{
class IGameAction;
} // namespace norva::input

namespace norva::sprites
{
class ISpriteIdentifier;
class TQtTextureAtlasTextureCreator;
class TSpriteResolver;
} // namespace norva::sprites

namespace norva::renderer
{

class TSpriteTextureCache;

// Turns sprite identifiers into scene-graph textures and keeps them per identifier. Atlas
// textures are counted by pixels; when the atlas runs full, a fifth of the least recently used
// undrawn ones are dropped, at most once per frame. Used on the thread that renders (the GUI
// thread with the basic render loop).
class TSpriteTextureProvider : public QObject
{
    Q_OBJECT

public:
    TSpriteTextureProvider(QQuickWindow* pWindow, std::shared_ptr<sprites::TSpriteResolver> pResolver);
    // For tests and other creators: the same with a texture creator of the caller's.
    TSpriteTextureProvider(QQuickWindow* pWindow, std::shared_ptr<sprites::TSpriteResolver> pResolver,
                           std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pCreator);
    ~TSpriteTextureProvider() override;

    // Null while the sprite cannot be made yet; the caller asks again next frame.
    TSpriteTexturePointer getTexture(const sprites::ISpriteIdentifier& Identifier);
    // The image changed: the cached texture goes stale and is made anew on the next request.
    void removeSpriteIdentifierFromCache(const sprites::ISpriteIdentifier& Identifier);

    // Whether every texture is counted against the software renderer's fixed budget; read from
    // the scene-graph back-end at construction.
    void setSoftwareRenderer(bool SoftwareRenderer) { m_SoftwareRenderer = SoftwareRenderer; }
    const TSpriteTextureCache& getCache() const { return *m_pCache; }

    static TSpriteTextureProvider* fromQmlContext(QQmlContext* pContext);

public slots:
    // Drops the texture of a sprite whose image changed (a minimap tile, say); ignores other actions.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onBeforeRenderNewFrame();

private:
    std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> m_pCreator;
    std::shared_ptr<TSpriteTextureCache> m_pCache;
    QQuickWindow* m_pWindow;
    std::shared_ptr<sprites::TSpriteResolver> m_pResolver;
    bool m_SoftwareRenderer = false;
};

} // namespace norva::renderer
