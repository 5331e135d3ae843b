#pragma once

#include "renderer/commands/iscenegraphdrawcommand.h"

#include <QQuickItem>

#include <memory>

namespace norva::qmlcomponents
{

// The base of every item that draws a draw-command tree. The subclass builds its tree on the GUI
// thread in Qt Quick's polish step (getDrawCommand is called from updatePolish); the scene
// graph's synchronisation only turns the finished tree into nodes. So the render thread of the
// threaded render loop never reads a tree while the GUI thread changes it. A subclass that
// changed calls polish(); the item asks for another frame itself while the nodes report that the
// picture still changes (a pulsing highlight, a texture still loading).
class TScenegraphDrawCommandsRendererQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent = nullptr);
    ~TScenegraphDrawCommandsRendererQuickItem() override;

    // The subclass's root of the tree to draw; the subclass keeps it. May be empty.
    virtual std::unique_ptr<renderer::IScenegraphDrawCommand>& getDrawCommand() = 0;

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void itemChange(ItemChange Change, const ItemChangeData& Value) override;

private:
    // The sprite texture provider (a renderer::TSpriteTextureProvider), looked up once.
    QObject* m_pSpriteTextureProvider = nullptr;
    // The root that the last polish finished; read by the next synchronisation.
    std::unique_ptr<renderer::IScenegraphDrawCommand>* m_pFinishedRoot = nullptr;
};

// An invisible item whose only job is to make its window render a frame each time the client's
// per-frame step polishes it.
class TRenderDriver : public QQuickItem
{
    Q_OBJECT

public:
    explicit TRenderDriver(QQuickItem* pParent = nullptr);
    ~TRenderDriver() override;

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
};

} // namespace norva::qmlcomponents
