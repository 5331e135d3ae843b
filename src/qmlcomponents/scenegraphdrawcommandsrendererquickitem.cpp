#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"

#include "qmlcomponents/qsgscenegraphdrawcommandsnode.h"
#include "renderer/spritetextureprovider.h"
#include "shared/threadsanitizer.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace norva::qmlcomponents
{

TScenegraphDrawCommandsRendererQuickItem::TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

TScenegraphDrawCommandsRendererQuickItem::~TScenegraphDrawCommandsRendererQuickItem()
{
    // The render thread read this item in the last synchronisation.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
}

void TScenegraphDrawCommandsRendererQuickItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    QQuickItem::itemChange(Change, Value);
    // The first tree is built once the item has a window to polish in.
    if (Change == ItemSceneChange && Value.window != nullptr)
    {
        polish();
    }
}

void TScenegraphDrawCommandsRendererQuickItem::updatePolish()
{
    // The render thread built its nodes from the previous tree in the last synchronisation.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
    m_pFinishedRoot = &getDrawCommand();
    update();
}

QSGNode* TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    auto* pNode = dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode);
    if (pNode == nullptr)
    {
        delete pOldNode;
        if (m_pSpriteTextureProvider == nullptr)
        {
            const QQmlEngine* pEngine = qmlEngine(this);
            if (pEngine != nullptr)
            {
                m_pSpriteTextureProvider = renderer::TSpriteTextureProvider::fromQmlContext(pEngine->rootContext());
            }
        }
        if (m_pSpriteTextureProvider == nullptr)
        {
            return nullptr;
        }
        // The software renderer has no shaders: highlights are baked into the sprites' textures.
        const QSGRendererInterface* pInterface = window() != nullptr ? window()->rendererInterface() : nullptr;
        const bool Software = pInterface != nullptr && pInterface->graphicsApi() == QSGRendererInterface::Software;
        pNode = new TQSGScenegraphDrawCommandsNode(m_pSpriteTextureProvider, Software);
    }
    static const std::unique_ptr<renderer::IScenegraphDrawCommand> NoRoot;
    if (pNode->synchronizeWithDrawCommand(m_pFinishedRoot != nullptr ? *m_pFinishedRoot : NoRoot))
    {
        update();
    }
    return pNode;
}

TRenderDriver::TRenderDriver(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

TRenderDriver::~TRenderDriver()
{
    // The render thread read this item in the last synchronisation.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
}

void TRenderDriver::updatePolish()
{
    update();
}

QSGNode* TRenderDriver::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    delete pOldNode;
    return nullptr;
}

} // namespace norva::qmlcomponents

#include "moc_scenegraphdrawcommandsrendererquickitem.cpp"
