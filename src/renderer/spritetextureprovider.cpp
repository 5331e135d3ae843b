#include "renderer/spritetextureprovider.h"

#include "appearances/types/appearanceinstancespriteinfo.h"
#include "input/actions/gameactionremovespriteidentifierfromcache.h"
#include "input/actions/gameactiontype.h"
#include "renderer/softwarescenegraph.h"
#include "renderer/spritetexturecache.h"
#include "shared/imageconversion.h"
#include "shared/threadsanitizer.h"
#include "sprites/qttextureatlastexturecreator.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetpointer.h"

#include <QQmlContext>
#include <QQuickWindow>

namespace norva::renderer
{
namespace
{
constexpr std::uint32_t SoftwareCapacity = 16777216;
constexpr float EvictionFraction = 0.2f;

// The smallest rectangle holding every pixel whose alpha is not zero; empty when there is none.
QRect opaqueBounds(const QImage& Image)
{
    if (!Image.hasAlphaChannel())
    {
        return Image.rect();
    }
    const QImage Argb = ::shared::convertImageOnThisThread(Image, QImage::Format_ARGB32_Premultiplied);
    int Left = Argb.width();
    int Top = Argb.height();
    int Right = -1;
    int Bottom = -1;
    for (int Y = 0; Y < Argb.height(); ++Y)
    {
        const auto* pLine = reinterpret_cast<const QRgb*>(Argb.constScanLine(Y));
        for (int X = 0; X < Argb.width(); ++X)
        {
            if (qAlpha(pLine[X]) != 0)
            {
                Left = std::min(Left, X);
                Right = std::max(Right, X);
                Top = std::min(Top, Y);
                Bottom = std::max(Bottom, Y);
            }
        }
    }
    return Right < 0 ? QRect() : QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}
} // namespace

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* pWindow,
                                               std::shared_ptr<sprites::TSpriteResolver> pResolver)
    : TSpriteTextureProvider(pWindow, std::move(pResolver),
                             std::make_shared<sprites::TQtTextureAtlasTextureCreator>(pWindow))
{
}

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* pWindow,
                                               std::shared_ptr<sprites::TSpriteResolver> pResolver,
                                               std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pCreator)
    : m_pCreator(std::move(pCreator))
    , m_pCache(std::make_shared<TSpriteTextureCache>())
    , m_pWindow(pWindow)
    , m_pResolver(std::move(pResolver))
    , m_SoftwareRenderer(isSoftwareSceneGraph())
{
    sprites::registerSpritesheetMetaTypes();
    // Textures are asked for on the render thread while the scene graph syncs and renders; the
    // frame tick must run there too, in order, or frames of a threaded render loop blur together.
    connect(m_pWindow, &QQuickWindow::beforeRendering, this, &TSpriteTextureProvider::onBeforeRenderNewFrame,
            Qt::DirectConnection);
    // The synchronisation's hand-overs between the GUI and the render thread, for ThreadSanitizer.
    // They capture nothing: the render thread reads no state of theirs before it has taken over.
    connect(
        m_pWindow, &QQuickWindow::afterAnimating, this,
        []() { ::shared::handOver(::shared::sceneGraphSynchronisationKey()); }, Qt::DirectConnection);
    connect(
        m_pWindow, &QQuickWindow::beforeSynchronizing, this,
        []() { ::shared::takeOver(::shared::sceneGraphSynchronisationKey()); }, Qt::DirectConnection);
    connect(
        m_pWindow, &QQuickWindow::afterSynchronizing, this,
        []() { ::shared::handOver(::shared::sceneGraphSynchronisationKey()); }, Qt::DirectConnection);
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

void TSpriteTextureProvider::onBeforeRenderNewFrame()
{
    m_pCache->nextFrame();
}

TSpriteTexturePointer TSpriteTextureProvider::getTexture(const sprites::ISpriteIdentifier& Identifier)
{
    if (TSpriteTexturePointer pCached = m_pCache->find(Identifier))
    {
        return pCached;
    }
    const sprites::TSpritePointer pSprite = m_pResolver->resolve(Identifier);
    if (!pSprite)
    {
        return nullptr;
    }
    QRect Area(QPoint(0, 0), pSprite->getSize());
    if (Identifier.getIdentifierKind() == sprites::ISpriteIdentifier::AppearanceInstanceSpriteInfo)
    {
        Area = static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(Identifier).getBoundingBox();
    }
    const QImage SpriteImage = pSprite->getImage();
    QRect Cut = pSprite->trim() ? opaqueBounds(SpriteImage) : Area;
    if (Cut.isEmpty() && !SpriteImage.isNull())
    {
        // Nothing visible: one transparent pixel, cached like any texture, so the sprite is not
        // resolved again every frame.
        Cut = QRect(0, 0, 1, 1);
    }
    const QImage Image = SpriteImage.copy(Cut);
    const std::shared_ptr<QSGTexture> pQtTexture =
        pSprite->canUseAtlas() ? m_pCreator->createAtlasTexture(Image) : m_pCreator->createTexture(Image);
    if (!pQtTexture)
    {
        return nullptr;
    }
    auto pTexture = std::make_shared<TSpriteTexture>(pQtTexture, Cut.x(), Cut.y(), pSprite->getScale());
    if (pSprite->doNotCache())
    {
        pTexture->setStale();
        return pTexture;
    }
    const bool Atlas = pQtTexture->isAtlasTexture();
    if (!m_pCache->evictedThisFrame())
    {
        if (m_SoftwareRenderer)
        {
            m_pCache->setCapacity(SoftwareCapacity);
            if (float(m_pCache->getPixelTotal()) / float(SoftwareCapacity) >= 1.0f)
            {
                m_pCache->evict(EvictionFraction);
            }
        }
        else if (Atlas)
        {
            m_pCache->setCapacity(
                std::max(m_pCache->getCapacity(), m_pCache->getPixelTotal() + pTexture->getPixelCount()));
        }
        else
        {
            // The texture did not fit into the atlas: the atlas is full at the current total.
            m_pCache->setCapacity(m_pCache->getPixelTotal());
            m_pCache->evict(EvictionFraction);
        }
    }
    if (Atlas || m_SoftwareRenderer)
    {
        m_pCache->storeCounted(Identifier, pTexture);
    }
    else
    {
        m_pCache->storeWeak(Identifier, pTexture);
    }
    return pTexture;
}

void TSpriteTextureProvider::removeSpriteIdentifierFromCache(const sprites::ISpriteIdentifier& Identifier)
{
    // The render thread fills the cache in the synchronisations.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
    m_pCache->remove(Identifier);
}

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionType::RemoveSpriteIdentifierFromCache)
    {
        return;
    }
    const auto& Action = static_cast<const input::TGameActionRemoveSpriteIdentifierFromCache&>(*pGameAction);
    if (const sprites::ISpriteIdentifier* pIdentifier = Action.getSpriteIdentifier())
    {
        removeSpriteIdentifierFromCache(*pIdentifier);
    }
}

TSpriteTextureProvider* TSpriteTextureProvider::fromQmlContext(QQmlContext* pContext)
{
    static const int Registered = qRegisterMetaType<TSpriteTextureProvider*>("TSpriteTextureProvider*");
    Q_UNUSED(Registered);
    if (pContext == nullptr)
    {
        return nullptr;
    }
    return qobject_cast<TSpriteTextureProvider*>(
        pContext->contextProperty(QStringLiteral("SpriteTextureProvider")).value<QObject*>());
}

} // namespace norva::renderer

#include "moc_spritetextureprovider.cpp"
