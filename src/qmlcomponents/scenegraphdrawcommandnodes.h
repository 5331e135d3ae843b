#pragma once

#include "qmlcomponents/spritedrawcommandhighlightshader.h"
#include "renderer/spritetexture.h"

#include <QRect>
#include <QSGOpacityNode>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QSGTransformNode>

#include <memory>

namespace norva::renderer
{
class TSpriteScenegraphDrawCommand;
} // namespace norva::renderer

namespace norva::qmlcomponents
{

// The second base of every node that a draw command becomes.
class IQSGScenegraphDrawCommandNode
{
public:
    enum ENodeType
    {
        OtherNode = 0,
        NodeWithChildren = 1,
        TransformNode = 2,
        OpacityNode = 3,
        SpriteNode = 4,
        HighlightedSpriteNode = 5,
        ColoredRectangleNode = 6,
    };

    virtual ~IQSGScenegraphDrawCommandNode() = default;
    virtual int getType() const = 0;
    // Called when the node goes back to its pool.
    virtual void resetForReuse() {}
};

// The node type of any scene-graph node: 0 for null and for nodes that are not ours.
int scenegraphDrawCommandNodeType(QSGNode* pNode);

// A plain group (identity transformation).
class TQSGNodeWithChildren : public QSGTransformNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getType() const override { return NodeWithChildren; }
};

// A camera group.
class TQSGTransformNode : public QSGTransformNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getType() const override { return TransformNode; }
};

// An opacity group.
class TQSGOpacityNode : public QSGOpacityNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getType() const override { return OpacityNode; }
};

// One sprite. Keeps the command's target rectangle and the texture it shows, and sets only
// what changed, so that a steady sprite is not uploaded again.
class TQSGSpriteNode : public QSGSimpleTextureNode, public IQSGScenegraphDrawCommandNode
{
public:
    TQSGSpriteNode();

    int getType() const override { return SpriteNode; }
    // Drops the texture and the rectangle.
    void resetForReuse() override;
    virtual void applyDrawCommand(const renderer::TSpriteScenegraphDrawCommand& Command,
                                  const renderer::TSpriteTexturePointer& pTexture);

    const QRect& getTargetRectangle() const { return m_TargetRectangle; }
    const renderer::TSpriteTexturePointer& getSpriteTexture() const { return m_pTexture; }

private:
    QRect m_TargetRectangle;
    renderer::TSpriteTexturePointer m_pTexture;
};

// A sprite drawn with a pulsing highlight colour by the highlight shader wherever it is drawn
// fully opaque.
class TQSGHighlightedSpriteNode : public TQSGSpriteNode
{
public:
    TQSGHighlightedSpriteNode();
    ~TQSGHighlightedSpriteNode() override;

    int getType() const override { return HighlightedSpriteNode; }
    void resetForReuse() override;
    void applyDrawCommand(const renderer::TSpriteScenegraphDrawCommand& Command,
                          const renderer::TSpriteTexturePointer& pTexture) override;

    // The opaque colour of a highlight kind: 1 (and any unknown kind) yellow, 2 red, 3 green.
    static QColor highlightColor(int HighlightKind);
    const TSpriteDrawCommandHighlightShaderState& getHighlightState() const;

private:
    TSpriteDrawCommandHighlightMaterial* m_pMaterial;
};

// A filled rectangle.
class TQSGColoredRectangleNode : public QSGSimpleRectNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getType() const override { return ColoredRectangleNode; }
};

} // namespace norva::qmlcomponents
