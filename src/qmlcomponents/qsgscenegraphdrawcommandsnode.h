#pragma once

#include "qmlcomponents/qsgnodepool.h"
#include "qmlcomponents/scenegraphdrawcommandnodes.h"
#include "renderer/commands/iscenegraphdrawcommand.h"
#include "renderer/spritetexture.h"

#include <QSGTransformNode>

#include <memory>
#include <vector>

class QObject;

namespace norva::renderer
{
class TSpriteScenegraphDrawCommand;
class TSpriteTextureProvider;
} // namespace norva::renderer

namespace norva::qmlcomponents
{

// The paint node of a draw-command renderer item. Each synchronisation walks the draw-command
// tree and the node tree side by side, keeps every node whose kind still fits its position,
// sets only values that changed, and parks the nodes it no longer needs in per-kind pools, so
// that a frame whose tree keeps its shape makes and frees no node.
class TQSGScenegraphDrawCommandsNode : public QSGTransformNode
{
public:
    // Provider: the sprite texture provider (not owned). BakeHighlights: the software renderer
    // draws no shader, so highlighted sprites are asked for as textures with the colour baked in.
    explicit TQSGScenegraphDrawCommandsNode(QObject* pProvider, bool BakeHighlights = false);
    ~TQSGScenegraphDrawCommandsNode() override;

    // Brings the node tree in line with the tree under Root (which may be empty). True when
    // another frame is needed: a highlight pulses, a texture is missing or temporary, or a
    // command asks for it.
    bool synchronizeWithDrawCommand(const std::unique_ptr<renderer::IScenegraphDrawCommand>& Root);

    bool bakesHighlights() const { return m_BakeHighlights; }

    // Free nodes per kind, for tests and diagnostics.
    std::size_t freeGroupNodes() const { return m_GroupPool.size(); }
    std::size_t freeSpriteNodes() const { return m_SpritePool.size(); }
    std::size_t freeHighlightedSpriteNodes() const { return m_HighlightedSpritePool.size(); }
    std::size_t freeOpacityNodes() const { return m_OpacityPool.size(); }
    std::size_t freeTransformNodes() const { return m_TransformPool.size(); }
    std::size_t freeColoredRectangleNodes() const { return m_ColoredRectanglePool.size(); }

private:
    QSGNode* build(QSGNode* pParent, QSGNode* pExisting, const renderer::IScenegraphDrawCommand& Command);
    QSGNode* buildSprite(QSGNode* pParent, QSGNode* pExisting, const renderer::TSpriteScenegraphDrawCommand& Command);
    // Puts NewNode at the existing node's position (or appends it) and releases the existing one.
    void putInPlace(QSGNode* pParent, QSGNode* pExisting, QSGNode* pNewNode);
    // Releases the node's subtree and parks the node in its pool (or deletes a foreign one).
    void release(QSGNode* pNode);
    void releaseChildrenFrom(QSGNode* pParent, QSGNode* pFirst);
    renderer::TSpriteTexturePointer texture(const renderer::TSpriteScenegraphDrawCommand& Command);

    bool m_Changed = false;
    renderer::TSpriteTextureProvider* m_pProvider;
    bool m_BakeHighlights;
    TQSGNodePool<TQSGNodeWithChildren> m_GroupPool;
    TQSGNodePool<TQSGSpriteNode> m_SpritePool;
    TQSGNodePool<TQSGHighlightedSpriteNode> m_HighlightedSpritePool;
    TQSGNodePool<TQSGOpacityNode> m_OpacityPool;
    TQSGNodePool<TQSGTransformNode> m_TransformPool;
    TQSGNodePool<TQSGColoredRectangleNode> m_ColoredRectanglePool;
    std::vector<renderer::TSpriteTexturePointer> m_TexturesOfThisSynchronisation;
    std::vector<renderer::TSpriteTexturePointer> m_TexturesOfPreviousSynchronisation;
};

} // namespace norva::qmlcomponents
