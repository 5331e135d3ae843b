#include "renderer/commands/spritescenegraphdrawcommand.h"

#include <stdexcept>

namespace norva::renderer
{

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const sprites::ISpriteIdentifier& Identifier,
                                                           const QRect& TargetRectangle)
    : m_pIdentifier(Identifier.clone())
    , m_TargetRectangle(TargetRectangle)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier,
                                                           const QRect& TargetRectangle)
    : m_pIdentifier(std::move(pIdentifier))
    , m_TargetRectangle(TargetRectangle)
{
    // Every reader dereferences the identifier; refuse a command that could not be drawn.
    if (m_pIdentifier == nullptr)
    {
        throw std::invalid_argument("sprite draw command without sprite identifier");
    }
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& Other)
    : TScenegraphDrawCommandBase(Other)
    , m_pIdentifier(Other.m_pIdentifier->clone())
    , m_TargetRectangle(Other.m_TargetRectangle)
    , m_HighlightKind(Other.m_HighlightKind)
    , m_Smooth(Other.m_Smooth)
{
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

} // namespace norva::renderer
