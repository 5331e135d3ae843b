#include "minimap/ui/minimapquickitem.h"

#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptile.h"
#include "minimap/minimapvisiblearea.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <cmath>
#include <vector>

namespace norva::minimap
{

TMinimapQuickItem::TMinimapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(true);
}

namespace
{

// Deletes nodes of the cache that hang nowhere in the tree (tiles that left the view).
void deleteDetachedNodes(std::map<qint64, QSGImageNode*>& Cache)
{
    for (auto Entry = Cache.begin(); Entry != Cache.end();)
    {
        if (Entry->second == nullptr || Entry->second->parent() == nullptr)
        {
            delete Entry->second;
            Entry = Cache.erase(Entry);
        }
        else
        {
            ++Entry;
        }
    }
}

// The item's root node: places the tiles in fields and owns the cached tile nodes, which are kept
// across frames and so are not owned by it as children.
class TMinimapRootNode : public QSGTransformNode
{
public:
    explicit TMinimapRootNode(std::shared_ptr<std::map<qint64, QSGImageNode*>> pCache)
        : m_pCache(std::move(pCache))
    {
    }
    ~TMinimapRootNode() override
    {
        removeAllChildNodes();
        deleteDetachedNodes(*m_pCache);
    }

private:
    std::shared_ptr<std::map<qint64, QSGImageNode*>> m_pCache;
};

} // namespace

TMinimapQuickItem::~TMinimapQuickItem() = default;

void TMinimapQuickItem::setProviders(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                     std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pVisibleArea = std::move(pVisibleArea);
    m_SoftwareScaling = QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    update();
}

QSGNode* TMinimapQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    if (!m_pRenderProvider || !m_pVisibleArea || !window())
    {
        delete pOldNode;
        return nullptr;
    }
    // The tiles of the last frame are detached; the ones still in view are appended again below.
    auto* pRoot = static_cast<TMinimapRootNode*>(pOldNode);
    if (pRoot)
        pRoot->removeAllChildNodes();
    else
        pRoot = new TMinimapRootNode(m_pNodeCache);
    pRoot->setMatrix(m_pVisibleArea->getMatrix());
    TNodeCache& Cache = *m_pNodeCache;

    const double Scale = m_pVisibleArea->getScale();
    if (m_SoftwareScaling && Scale != m_SoftwareScale)
    {
        m_SoftwareScale = Scale;
        deleteDetachedNodes(Cache);
    }

    for (const auto& [TileID, Image] : m_pRenderProvider->getVisibleTiles())
    {
        QSGImageNode*& pNode = Cache[Image.cacheKey()];
        if (!pNode)
        {
            pNode = window()->createImageNode();
            pNode->setRect(QRectF(TileID.getX(), TileID.getY(), TMinimapTile::Size, TMinimapTile::Size));
            QImage Source = Image;
            if (m_SoftwareScaling)
            {
                Source = Image.scaled(static_cast<int>(std::lround(Image.width() * Scale)),
                                      static_cast<int>(std::lround(Image.height() * Scale)), Qt::KeepAspectRatio,
                                      Qt::FastTransformation);
            }
            pNode->setTexture(window()->createTextureFromImage(Source));
            pNode->setOwnsTexture(true);
            pNode->setFiltering(QSGTexture::Nearest);
            pNode->setFlag(QSGNode::OwnedByParent, false);
            ++m_CreatedNodeCount;
        }
        pRoot->appendChildNode(pNode);
    }
    // Tiles that left the view.
    deleteDetachedNodes(Cache);
    return pRoot;
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    emit mouseCursorRegionEntered();
    QQuickItem::hoverEnterEvent(pEvent);
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    emit mouseCursorRegionExited();
    QQuickItem::hoverLeaveEvent(pEvent);
}

} // namespace norva::minimap

#include "moc_minimapquickitem.cpp"
