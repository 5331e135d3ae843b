#include "qmlcomponents/appearancespritecommands.h"

#include "appearances/appearancetype.h"
#include "appearances/types/appearanceinstancespriteinfo.h"
#include "renderer/commands/appearanceinstancedrawitem.h"
#include "renderer/commands/appearanceinstancespritedrawcommandinfocompact.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/model/worldmapfield.h"

#include <cmath>

namespace norva::qmlcomponents
{

namespace
{

// The drawing priority of a sprite without an appearance type.
constexpr unsigned int NoTypeClass = 9;

// The box that a sprite without bounding data of its own gets: one field at its top left.
const QRect FieldBox(0, 0, 32, 32);

// Where the sprite shows in map pixels. The bounding box tells the drawn part of a sprite; but the
// field's box at the top left of a larger sprite only says that the sprite brought no such data,
// while the whole sprite is drawn: then the whole sprite counts, so that centring and shrinking
// fit all of a big creature into its renderer.
QRect drawnScreenRect(const renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& Info,
                      const appearances::IAppearanceInstanceSpriteInfo& Sprite)
{
    const QSize Size = Sprite.getSize();
    if (Sprite.getBoundingBox() == FieldBox && (Size.width() > FieldBox.width() || Size.height() > FieldBox.height()))
    {
        return QRect(Info.screenX, Info.screenY, Size.width(), Size.height());
    }
    return Info.getScreenRect();
}

} // namespace

QRect appendAppearanceSpriteCommand(const appearances::TAppearanceInstanceSpriteDrawInfo& DrawInfo,
                                    TSpriteCommandCache& Commands, QRect& WorkingRect)
{
    const unsigned int Class = DrawInfo.appearanceType != nullptr
                                   ? static_cast<unsigned int>(worldmap::appearanceDrawOrderClass(
                                         *DrawInfo.appearanceType, static_cast<std::uint8_t>(DrawInfo.isOutfit)))
                                   : NoTypeClass;
    const renderer::TAppearanceInstanceDrawItem Item(DrawInfo.spriteInfo, DrawInfo.getDrawPosition(), 0, Class,
                                                     DrawInfo.layer);
    const QRect ScreenRect =
        drawnScreenRect(renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact(Item), *DrawInfo.spriteInfo);
    WorkingRect = WorkingRect.isNull() ? ScreenRect : WorkingRect.united(ScreenRect);
    const QRect Box = DrawInfo.spriteInfo->getBoundingBox();
    Commands.push_back(std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
        *DrawInfo.spriteInfo,
        QRect(Item.getScreenX(), Item.getScreenY(), Box.right() - Box.left() + 1, Box.bottom() - Box.top() + 1)));
    return ScreenRect;
}

QPoint centredCameraPosition(const QRect& Rect, double Width, double Height, float Scale)
{
    const int RectWidth = Rect.right() - Rect.left() + 1;
    const int RectHeight = Rect.bottom() - Rect.top() + 1;
    const auto ViewWidth = static_cast<int>(std::trunc(Width / static_cast<double>(Scale)));
    const auto ViewHeight = static_cast<int>(std::trunc(Height / static_cast<double>(Scale)));
    return QPoint(Rect.left() - (ViewWidth - RectWidth) / 2, Rect.top() - (ViewHeight - RectHeight) / 2);
}

std::unique_ptr<renderer::IScenegraphDrawCommand> makeCameraRoot(const renderer::TWorldMapCamera& Camera,
                                                                 const TSpriteCommandCache& Commands, bool Smooth)
{
    auto pRoot = renderer::TCameraScenegraphDrawCommand::create(Camera.getScaledViewMatrix());
    for (const auto& pCommand : Commands)
    {
        auto pCopy = pCommand->clone();
        static_cast<renderer::TSpriteScenegraphDrawCommand&>(*pCopy).setSmooth(Smooth);
        pRoot->addChild(std::move(pCopy));
    }
    return pRoot;
}

} // namespace norva::qmlcomponents
