#include "worldmap/quickitem/worldmapquickitem.h"

#include "renderer/commands/appearanceinstancespritescenegraphdrawcommand.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QQuickWindow>

namespace norva::worldmap
{

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pOwnCamera(std::make_shared<renderer::TWorldMapCamera>())
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

TWorldMapQuickItem::~TWorldMapQuickItem()
{
    QObject::disconnect(m_FrameConnection);
}

void TWorldMapQuickItem::setRenderSources(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                          std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pCameraViewport = std::move(pCameraViewport);
    m_pWorldMapViewport.reset();
    m_pSessionCamera.reset();
    m_Ready = m_pRenderProvider != nullptr && m_pCameraViewport != nullptr;
    sourcesChanged();
}

void TWorldMapQuickItem::setRenderSources(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                          std::shared_ptr<TWorldMapViewport> pWorldMapViewport,
                                          std::shared_ptr<renderer::TWorldMapCamera> pSessionCamera)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pWorldMapViewport = std::move(pWorldMapViewport);
    m_pSessionCamera = std::move(pSessionCamera);
    m_pCameraViewport.reset();
    m_Ready = m_pRenderProvider != nullptr && m_pWorldMapViewport != nullptr && m_pSessionCamera != nullptr;
    sourcesChanged();
}

void TWorldMapQuickItem::clearRenderSources()
{
    m_pRenderProvider.reset();
    m_pWorldMapViewport.reset();
    m_pSessionCamera.reset();
    m_pCameraViewport.reset();
    m_Ready = false;
    sourcesChanged();
}

void TWorldMapQuickItem::sourcesChanged()
{
    polish();
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float ScaleFactor)
{
    if (ScaleFactor == m_RenderScaleFactor)
    {
        return;
    }
    m_RenderScaleFactor = ScaleFactor;
    if (m_pOwnCamera->getScaleFactor() != ScaleFactor)
    {
        m_pOwnCamera->setScaleFactor(ScaleFactor);
    }
    polish();
    emit scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool Smooth)
{
    if (Smooth == m_SmoothTextureFiltering)
    {
        return;
    }
    m_SmoothTextureFiltering = Smooth;
    polish();
    update();
}

void TWorldMapQuickItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    TScenegraphDrawCommandsRendererQuickItem::itemChange(Change, Value);
    if (Change == ItemSceneChange)
    {
        followWindow(Value.window);
    }
}

void TWorldMapQuickItem::followWindow(QQuickWindow* pWindow)
{
    QObject::disconnect(m_FrameConnection);
    if (pWindow == nullptr)
    {
        return;
    }
    // Each frame's step refills the render provider's entries after the frame's polish; the next
    // frame's polish draws them.
    m_FrameConnection = connect(
        pWindow, &QQuickWindow::afterAnimating, this,
        [this]
        {
            if (m_Ready)
            {
                polish();
            }
        },
        Qt::DirectConnection);
}

std::unique_ptr<renderer::IScenegraphDrawCommand>& TWorldMapQuickItem::getDrawCommand()
{
    std::unique_ptr<renderer::TScenegraphDrawCommandWithChilds> pRoot =
        std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
    QMatrix4x4 Matrix;
    float Scale = 1.0f;
    if (m_Ready)
    {
        if (m_pCameraViewport)
        {
            Matrix = m_pCameraViewport->getViewMatrix();
            Scale = m_pCameraViewport->getScaleFactor();
        }
        else
        {
            const TWorldMapSubfieldCoordinate TopLeft = m_pWorldMapViewport->getTopLeftSubfield();
            m_pSessionCamera->setPosition(TopLeft);
            m_pOwnCamera->setPosition(TopLeft);
            Matrix = m_pOwnCamera->getScaledViewMatrix();
            Scale = m_pOwnCamera->getScaleFactor();
        }
        QPoint Offset = Matrix.map(QPoint(0, 0));
        if (Scale != 1.0f)
        {
            Offset = Offset / Scale;
            Matrix.translate(static_cast<float>(-Offset.x()), static_cast<float>(-Offset.y()), 0.0f);
            pRoot = renderer::TCameraScenegraphDrawCommand::create(Matrix);
        }
        const auto& pEntries = m_pRenderProvider->getRenderEntries();
        if (pEntries && !pEntries->empty())
        {
            auto& Children = pRoot->getChildren();
            Children.reserve(pEntries->size());
            for (const TWorldMapRenderProvider::TRenderEntry& Entry : *pEntries)
            {
                if (!Entry.spriteInfo)
                {
                    continue;
                }
                const QRect Box = Entry.spriteInfo->getBoundingBox();
                auto pSprite = std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
                    *Entry.spriteInfo, QRect(Entry.screenX + Offset.x(), Entry.screenY + Offset.y(),
                                             Box.right() - Box.left() + 1, Box.bottom() - Box.top() + 1));
                pSprite->setHighlightKind(Entry.highlightKind);
                pSprite->setSmooth(m_SmoothTextureFiltering);
                Children.push_back(std::move(pSprite));
            }
        }
    }
    m_pRootCommand = std::move(pRoot);
    return m_pRootCommand;
}

} // namespace norva::worldmap

#include "moc_worldmapquickitem.cpp"
