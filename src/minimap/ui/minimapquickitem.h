#pragma once

#include <QQuickItem>

#include <cstdint>
#include <map>
#include <memory>

class QSGImageNode;

namespace norva::minimap
{

class TMinimapRenderProvider;
class TMinimapVisibleArea;

// The QML type "Minimap": draws the stored minimap tiles that the visible area shows, one image
// node per tile image, placed in fields and scaled to item pixels by one transform node. Nodes are
// reused across frames by the image's cache key. With the software scene graph the images are
// scaled on the processor and the nodes remade when the zoom changes.
class TMinimapQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TMinimapQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapQuickItem() override;

    virtual void setProviders(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                              std::shared_ptr<TMinimapVisibleArea> pVisibleArea);

    // How many tile nodes exist, shown or not: what the next frame may reuse.
    std::size_t getCachedNodeCount() const { return m_pNodeCache->size(); }
    // How many tile nodes were made since the item was created.
    std::size_t getCreatedNodeCount() const { return m_CreatedNodeCount; }

signals:
    // The pointer entered or left the minimap: the mouse cursor controller's minimap region.
    void mouseCursorRegionEntered();
    void mouseCursorRegionExited();

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

private:
    // Tile nodes by image cache key. The scene graph's root node of the item shares it and deletes
    // every node in it when the scene graph drops the root, on the render thread.
    using TNodeCache = std::map<qint64, QSGImageNode*>;

    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    bool m_SoftwareScaling = false;
    double m_SoftwareScale = 0.0;
    std::shared_ptr<TNodeCache> m_pNodeCache = std::make_shared<TNodeCache>();
    std::size_t m_CreatedNodeCount = 0;
};

} // namespace norva::minimap
