#include "qmlcomponents/scenegraphdrawcommandnodes.h"

#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "renderer/framepulse.h"

#include <typeinfo>

namespace norva::qmlcomponents
{

int scenegraphDrawCommandNodeType(QSGNode* pNode)
{
    // By the exact class, narrowed by Qt's node type first: this runs for every node of every
    // frame, and comparing a class identity that matches costs one pointer comparison, where a
    // dynamic cast walks the class tree.
    if (pNode == nullptr)
    {
        return IQSGScenegraphDrawCommandNode::OtherNode;
    }
    const std::type_info& Class = typeid(*pNode);
    switch (pNode->type())
    {
    case QSGNode::GeometryNodeType:
        if (Class == typeid(TQSGSpriteNode))
        {
            return IQSGScenegraphDrawCommandNode::SpriteNode;
        }
        if (Class == typeid(TQSGHighlightedSpriteNode))
        {
            return IQSGScenegraphDrawCommandNode::HighlightedSpriteNode;
        }
        if (Class == typeid(TQSGColoredRectangleNode))
        {
            return IQSGScenegraphDrawCommandNode::ColoredRectangleNode;
        }
        break;
    case QSGNode::TransformNodeType:
        if (Class == typeid(TQSGNodeWithChildren))
        {
            return IQSGScenegraphDrawCommandNode::NodeWithChildren;
        }
        if (Class == typeid(TQSGTransformNode))
        {
            return IQSGScenegraphDrawCommandNode::TransformNode;
        }
        break;
    case QSGNode::OpacityNodeType:
        if (Class == typeid(TQSGOpacityNode))
        {
            return IQSGScenegraphDrawCommandNode::OpacityNode;
        }
        break;
    default:
        break;
    }
    return IQSGScenegraphDrawCommandNode::OtherNode;
}

TQSGSpriteNode::TQSGSpriteNode() = default;

void TQSGSpriteNode::resetForReuse()
{
    // Qt's texture node takes no null texture and reads its texture when its rectangle is set,
    // so neither is touched here: a parked node is never drawn, and the next command it takes
    // sets texture and rectangle anew, since the stored ones are empty.
    m_pTexture.reset();
    m_TargetRectangle = QRect();
}

void TQSGSpriteNode::applyDrawCommand(const renderer::TSpriteScenegraphDrawCommand& Command,
                                      const renderer::TSpriteTexturePointer& pTexture)
{
    bool Changed = false;
    const QRect& Target = Command.getTargetRectangle();
    if (Target.left() != m_TargetRectangle.left() || Target.top() != m_TargetRectangle.top() ||
        Target.right() != m_TargetRectangle.right() || Target.bottom() != m_TargetRectangle.bottom())
    {
        m_TargetRectangle = Target;
        Changed = true;
    }
    if (pTexture != m_pTexture)
    {
        m_pTexture = pTexture;
        if (m_pTexture && m_pTexture->getTexture())
        {
            setTexture(m_pTexture->getTexture().get());
        }
        Changed = true;
    }
    const QSGTexture::Filtering Filtering = Command.isSmooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    if (filtering() != Filtering)
    {
        setFiltering(Filtering);
    }
    if (Changed && m_pTexture)
    {
        const QRect& Texture = m_pTexture->getScaledRectangle();
        const QRectF Drawn(
            QRect(QPoint(m_TargetRectangle.left() + Texture.left(), m_TargetRectangle.top() + Texture.top()),
                  QPoint(m_TargetRectangle.left() + Texture.right(), m_TargetRectangle.top() + Texture.bottom())));
        if (!(Drawn == rect()))
        {
            setRect(Drawn);
        }
    }
}

TQSGHighlightedSpriteNode::TQSGHighlightedSpriteNode()
    : m_pMaterial(createSpriteDrawCommandHighlightMaterial())
{
    setOpaqueMaterial(m_pMaterial);
}

TQSGHighlightedSpriteNode::~TQSGHighlightedSpriteNode()
{
    setOpaqueMaterial(nullptr);
    delete m_pMaterial;
}

void TQSGHighlightedSpriteNode::resetForReuse()
{
    TQSGSpriteNode::resetForReuse();
    m_pMaterial->state()->pTexture = nullptr;
}

QColor TQSGHighlightedSpriteNode::highlightColor(int HighlightKind)
{
    switch (HighlightKind)
    {
    case 2:
        return QColor(0xFF, 0x00, 0x00);
    case 3:
        return QColor(0x00, 0xFF, 0x00);
    default:
        return QColor(0xFF, 0xE1, 0x37);
    }
}

const TSpriteDrawCommandHighlightShaderState& TQSGHighlightedSpriteNode::getHighlightState() const
{
    return *m_pMaterial->state();
}

void TQSGHighlightedSpriteNode::applyDrawCommand(const renderer::TSpriteScenegraphDrawCommand& Command,
                                                 const renderer::TSpriteTexturePointer& pTexture)
{
    TQSGSpriteNode::applyDrawCommand(Command, pTexture);
    TSpriteDrawCommandHighlightShaderState& State = *m_pMaterial->state();
    State.pTexture = getSpriteTexture() ? getSpriteTexture()->getTexture().get() : nullptr;
    State.PositionAndSize = rect();
    State.HighlightColor = highlightColor(Command.getHighlightKind());
    State.HighlightColor.setAlphaF(renderer::framePulseValue());
    markDirty(QSGNode::DirtyMaterial);
}

} // namespace norva::qmlcomponents
