#include "renderer/commands/opacityscenegraphdrawcommand.h"

namespace norva::renderer
{

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(float Opacity)
    : m_Opacity(Opacity)
{
}

std::unique_ptr<IScenegraphDrawCommand> TOpacityScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TOpacityScenegraphDrawCommand(*this));
}

} // namespace norva::renderer
