#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

#include <QRect>

#include <cstdint>
#include <memory>

namespace norva::renderer
{

class TAppearanceInstanceDrawItem;

// The compact form of a draw item that the world-map item turns into one sprite command: the
// sprite, its drawing order, its place in map pixels, its floor, whether it is hidden and its
// highlight kind (0 none, 1 hovered, 2 attack target, 3 follow target).
struct TAppearanceInstanceSpriteDrawCommandInfoCompact
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact() = default;
    // Not hidden, no highlight.
    explicit TAppearanceInstanceSpriteDrawCommandInfoCompact(const TAppearanceInstanceDrawItem& Item);
    TAppearanceInstanceSpriteDrawCommandInfoCompact(std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pInfo,
                                                    std::uint64_t Key, std::int32_t X, std::int32_t Y,
                                                    std::int32_t Floor, bool Hidden, std::int32_t Highlight)
        : spriteInfo(std::move(pInfo))
        , sortKey(Key)
        , screenX(X)
        , screenY(Y)
        , floor(Floor)
        , hidden(Hidden)
        , highlightKind(Highlight)
    {
    }

    // The sprite's bounding box moved to the screen position.
    QRect getScreenRect() const;

    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> spriteInfo;
    std::uint64_t sortKey = 0;
    std::int32_t screenX = 0;
    std::int32_t screenY = 0;
    std::int32_t floor = 0;
    bool hidden = false;
    std::int32_t highlightKind = 0;
};

} // namespace norva::renderer
