#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"

namespace norva::renderer
{

TColoredRectangleScenegraphDrawCommand::TColoredRectangleScenegraphDrawCommand(const QColor& Color,
                                                                               const QRect& Rectangle)
    : m_Color(Color)
    , m_Rectangle(Rectangle)
{
}

std::unique_ptr<IScenegraphDrawCommand> TColoredRectangleScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TColoredRectangleScenegraphDrawCommand(*this));
}

} // namespace norva::renderer
