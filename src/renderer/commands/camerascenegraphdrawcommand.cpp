#include "renderer/commands/camerascenegraphdrawcommand.h"

namespace norva::renderer
{

std::unique_ptr<TCameraScenegraphDrawCommand> TCameraScenegraphDrawCommand::create(const QMatrix4x4& Transformation)
{
    return std::make_unique<TCameraScenegraphDrawCommand>(Transformation);
}

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const QMatrix4x4& Transformation)
    : m_Transformation(Transformation)
{
}

std::unique_ptr<IScenegraphDrawCommand> TCameraScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TCameraScenegraphDrawCommand(*this));
}

} // namespace norva::renderer
