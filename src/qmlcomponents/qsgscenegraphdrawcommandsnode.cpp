#include "qmlcomponents/qsgscenegraphdrawcommandsnode.h"

#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/commands/scenegraphdrawcommandbase.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/effectwrapperspritesheetidentifier.h"

namespace norva::qmlcomponents
{

using renderer::TScenegraphDrawCommandBase;

TQSGScenegraphDrawCommandsNode::TQSGScenegraphDrawCommandsNode(QObject* pProvider, bool BakeHighlights)
    : m_pProvider(qobject_cast<renderer::TSpriteTextureProvider*>(pProvider))
    , m_BakeHighlights(BakeHighlights)
{
}

TQSGScenegraphDrawCommandsNode::~TQSGScenegraphDrawCommandsNode() = default;

bool TQSGScenegraphDrawCommandsNode::synchronizeWithDrawCommand(
    const std::unique_ptr<renderer::IScenegraphDrawCommand>& Root)
{
    m_Changed = false;
    if (Root)
    {
        QSGNode* pExisting = nullptr;
        if (childCount() == 1)
        {
            pExisting = firstChild();
        }
        else
        {
            releaseChildrenFrom(this, firstChild());
        }
        build(this, pExisting, *Root);
    }
    else
    {
        releaseChildrenFrom(this, firstChild());
    }
    // The textures of the last synchronisation stay alive until the end of this one. Swapping
    // and clearing keeps both lists' storage, so a steady frame allocates nothing here.
    m_TexturesOfPreviousSynchronisation.swap(m_TexturesOfThisSynchronisation);
    m_TexturesOfThisSynchronisation.clear();
    return m_Changed;
}

QSGNode* TQSGScenegraphDrawCommandsNode::build(QSGNode* pParent, QSGNode* pExisting,
                                               const renderer::IScenegraphDrawCommand& Command)
{
    if (Command.needsNextFrame())
    {
        m_Changed = true;
    }
    QSGNode* pNode = pExisting;
    const int ExistingType = scenegraphDrawCommandNodeType(pExisting);
    switch (Command.getType())
    {
    case TScenegraphDrawCommandBase::GroupCommand:
        if (ExistingType != IQSGScenegraphDrawCommandNode::NodeWithChildren)
        {
            pNode = m_GroupPool.take();
            putInPlace(pParent, pExisting, pNode);
        }
        break;
    case TScenegraphDrawCommandBase::CameraCommand:
    {
        TQSGTransformNode* pTransform = nullptr;
        if (ExistingType == IQSGScenegraphDrawCommandNode::TransformNode)
        {
            pTransform = static_cast<TQSGTransformNode*>(pExisting);
        }
        else
        {
            pTransform = m_TransformPool.take();
            putInPlace(pParent, pExisting, pTransform);
        }
        const QMatrix4x4& Matrix =
            static_cast<const renderer::TCameraScenegraphDrawCommand&>(Command).getTransformation();
        if (pTransform->matrix() != Matrix)
        {
            pTransform->setMatrix(Matrix);
        }
        pNode = pTransform;
        break;
    }
    case TScenegraphDrawCommandBase::OpacityCommand:
    {
        TQSGOpacityNode* pOpacity = nullptr;
        if (ExistingType == IQSGScenegraphDrawCommandNode::OpacityNode)
        {
            pOpacity = static_cast<TQSGOpacityNode*>(pExisting);
        }
        else
        {
            pOpacity = m_OpacityPool.take();
            putInPlace(pParent, pExisting, pOpacity);
        }
        const qreal Opacity = static_cast<const renderer::TOpacityScenegraphDrawCommand&>(Command).getOpacity();
        if (pOpacity->opacity() != Opacity)
        {
            pOpacity->setOpacity(Opacity);
        }
        pNode = pOpacity;
        break;
    }
    case TScenegraphDrawCommandBase::SpriteCommand:
        pNode = buildSprite(pParent, pExisting, static_cast<const renderer::TSpriteScenegraphDrawCommand&>(Command));
        break;
    case TScenegraphDrawCommandBase::ColoredRectangleCommand:
    {
        TQSGColoredRectangleNode* pRectangle = nullptr;
        if (ExistingType == IQSGScenegraphDrawCommandNode::ColoredRectangleNode)
        {
            pRectangle = static_cast<TQSGColoredRectangleNode*>(pExisting);
        }
        else
        {
            pRectangle = m_ColoredRectanglePool.take();
            putInPlace(pParent, pExisting, pRectangle);
        }
        const auto& RectangleCommand = static_cast<const renderer::TColoredRectangleScenegraphDrawCommand&>(Command);
        if (pRectangle->color() != RectangleCommand.getColor())
        {
            pRectangle->setColor(RectangleCommand.getColor());
        }
        if (!(pRectangle->rect() == RectangleCommand.getRectangle()))
        {
            pRectangle->setRect(RectangleCommand.getRectangle());
        }
        pNode = pRectangle;
        break;
    }
    default:
        break;
    }

    if (pNode == nullptr)
    {
        return nullptr;
    }
    const int CommandType = Command.getType();
    const bool IsGroup = CommandType == TScenegraphDrawCommandBase::GroupCommand ||
                         CommandType == TScenegraphDrawCommandBase::CameraCommand ||
                         CommandType == TScenegraphDrawCommandBase::OpacityCommand;
    if (IsGroup && Command.hasChildren())
    {
        const auto& Children = static_cast<const renderer::TScenegraphDrawCommandWithChilds&>(Command).getChildren();
        QSGNode* pChildNode = pNode->firstChild();
        for (const auto& pChild : Children)
        {
            QSGNode* pBuilt = build(pNode, pChildNode, *pChild);
            pChildNode = pBuilt != nullptr ? pBuilt->nextSibling() : nullptr;
        }
        releaseChildrenFrom(pNode, pChildNode);
    }
    else
    {
        releaseChildrenFrom(pNode, pNode->firstChild());
    }
    return pNode;
}

QSGNode* TQSGScenegraphDrawCommandsNode::buildSprite(QSGNode* pParent, QSGNode* pExisting,
                                                     const renderer::TSpriteScenegraphDrawCommand& Command)
{
    if (m_pProvider == nullptr)
    {
        return pExisting;
    }
    const renderer::TSpriteTexturePointer pTexture = texture(Command);
    if (!pTexture)
    {
        m_Changed = true;
        return pExisting;
    }
    const int ExistingType = scenegraphDrawCommandNodeType(pExisting);
    TQSGSpriteNode* pNode = nullptr;
    if (Command.getHighlightKind() != 0)
    {
        if (ExistingType == IQSGScenegraphDrawCommandNode::HighlightedSpriteNode)
        {
            pNode = static_cast<TQSGHighlightedSpriteNode*>(pExisting);
            pNode->applyDrawCommand(Command, pTexture);
        }
        else
        {
            pNode = m_HighlightedSpritePool.take();
            pNode->applyDrawCommand(Command, pTexture);
            putInPlace(pParent, pExisting, pNode);
        }
        m_Changed = true;
    }
    else
    {
        if (ExistingType == IQSGScenegraphDrawCommandNode::SpriteNode)
        {
            pNode = static_cast<TQSGSpriteNode*>(pExisting);
            pNode->applyDrawCommand(Command, pTexture);
        }
        else
        {
            pNode = m_SpritePool.take();
            pNode->applyDrawCommand(Command, pTexture);
            putInPlace(pParent, pExisting, pNode);
        }
    }
    if (pTexture->isStale())
    {
        m_Changed = true;
    }
    return pNode;
}

renderer::TSpriteTexturePointer
TQSGScenegraphDrawCommandsNode::texture(const renderer::TSpriteScenegraphDrawCommand& Command)
{
    renderer::TSpriteTexturePointer pTexture;
    const int HighlightKind = Command.getHighlightKind();
    if (m_BakeHighlights && HighlightKind >= 1 && HighlightKind <= 3)
    {
        const sprites::TEffectWrapperSpritesheetIdentifier Baked(
            Command.getSpriteIdentifier(), sprites::TEffectWrapperSpritesheetIdentifier::Tint,
            TQSGHighlightedSpriteNode::highlightColor(HighlightKind));
        pTexture = m_pProvider->getTexture(Baked);
    }
    else
    {
        pTexture = m_pProvider->getTexture(Command.getSpriteIdentifier());
    }
    if (pTexture && !pTexture->isStale())
    {
        m_TexturesOfThisSynchronisation.push_back(pTexture);
    }
    return pTexture;
}

void TQSGScenegraphDrawCommandsNode::putInPlace(QSGNode* pParent, QSGNode* pExisting, QSGNode* pNewNode)
{
    if (pExisting == nullptr)
    {
        pParent->appendChildNode(pNewNode);
        return;
    }
    pParent->insertChildNodeAfter(pNewNode, pExisting);
    pParent->removeChildNode(pExisting);
    release(pExisting);
}

void TQSGScenegraphDrawCommandsNode::releaseChildrenFrom(QSGNode* pParent, QSGNode* pFirst)
{
    while (pFirst != nullptr)
    {
        QSGNode* pNext = pFirst->nextSibling();
        pParent->removeChildNode(pFirst);
        release(pFirst);
        pFirst = pNext;
    }
}

void TQSGScenegraphDrawCommandsNode::release(QSGNode* pNode)
{
    while (QSGNode* pChild = pNode->firstChild())
    {
        pNode->removeChildNode(pChild);
        release(pChild);
    }
    switch (scenegraphDrawCommandNodeType(pNode))
    {
    case IQSGScenegraphDrawCommandNode::NodeWithChildren:
        m_GroupPool.giveBack(static_cast<TQSGNodeWithChildren*>(pNode));
        break;
    case IQSGScenegraphDrawCommandNode::TransformNode:
        m_TransformPool.giveBack(static_cast<TQSGTransformNode*>(pNode));
        break;
    case IQSGScenegraphDrawCommandNode::OpacityNode:
        m_OpacityPool.giveBack(static_cast<TQSGOpacityNode*>(pNode));
        break;
    case IQSGScenegraphDrawCommandNode::SpriteNode:
        static_cast<TQSGSpriteNode*>(pNode)->resetForReuse();
        m_SpritePool.giveBack(static_cast<TQSGSpriteNode*>(pNode));
        return;
    case IQSGScenegraphDrawCommandNode::HighlightedSpriteNode:
        static_cast<TQSGHighlightedSpriteNode*>(pNode)->resetForReuse();
        m_HighlightedSpritePool.giveBack(static_cast<TQSGHighlightedSpriteNode*>(pNode));
        return;
    case IQSGScenegraphDrawCommandNode::ColoredRectangleNode:
        m_ColoredRectanglePool.giveBack(static_cast<TQSGColoredRectangleNode*>(pNode));
        break;
    default:
        delete pNode;
        break;
    }
}

} // namespace norva::qmlcomponents
