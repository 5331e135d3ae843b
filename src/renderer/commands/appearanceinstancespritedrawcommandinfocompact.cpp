#include "renderer/commands/appearanceinstancespritedrawcommandinfocompact.h"

#include "renderer/commands/appearanceinstancedrawitem.h"

namespace norva::renderer
{

TAppearanceInstanceSpriteDrawCommandInfoCompact::TAppearanceInstanceSpriteDrawCommandInfoCompact(
    const TAppearanceInstanceDrawItem& Item)
    : spriteInfo(Item.getSpriteInfo())
    , sortKey(Item.sortKey())
    , screenX(Item.getScreenX())
    , screenY(Item.getScreenY())
    , floor(Item.getCoordinate().getZ())
{
}

QRect TAppearanceInstanceSpriteDrawCommandInfoCompact::getScreenRect() const
{
    if (!spriteInfo)
    {
        return QRect(screenX, screenY, 0, 0);
    }
    const QRect Box = spriteInfo->getBoundingBox();
    return QRect(Box.left() + screenX, Box.top() + screenY, Box.width(), Box.height());
}

} // namespace norva::renderer
