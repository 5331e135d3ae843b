#pragma once

#include "appearances/appearanceinstancespritedrawinfo.h"
#include "renderer/commands/appearanceinstancespritescenegraphdrawcommand.h"

#include <QRect>

#include <memory>
#include <vector>

namespace norva::renderer
{
class TWorldMapCamera;
}

namespace norva::qmlcomponents
{

// The sprite commands a renderer keeps between rebuilds.
using TSpriteCommandCache = std::vector<std::unique_ptr<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>>;

// Turns one draw info into a sprite command (fresh serial number, target rectangle at the draw
// item's screen position with the size of the sprite's bounding box, not smooth) appended to
// Commands, and unites WorkingRect with the item's screen rectangle. Returns that rectangle.
QRect appendAppearanceSpriteCommand(const appearances::TAppearanceInstanceSpriteDrawInfo& DrawInfo,
                                    TSpriteCommandCache& Commands, QRect& WorkingRect);

// The camera's top-left map pixel that centres Rect in an item of the given size at zoom Scale.
QPoint centredCameraPosition(const QRect& Rect, double Width, double Height, float Scale);

// A camera group with the camera's view matrix holding copies of the commands, each with the
// smooth flag given.
std::unique_ptr<renderer::IScenegraphDrawCommand> makeCameraRoot(const renderer::TWorldMapCamera& Camera,
                                                                 const TSpriteCommandCache& Commands, bool Smooth);

} // namespace norva::qmlcomponents
