#pragma once

#include "sprites/types/spritefromspritesheetinfo.h"
#include "sprites/types/spriteidentifier.h"

#include <QRect>
#include <QSize>

#include <memory>

namespace norva::appearances
{

// What an appearance instance shows in its current state. Made by the sprite sequences and
// effects, never changed afterwards, shared by pointer.
class IAppearanceInstanceSpriteInfo : public sprites::ISpriteIdentifier
{
public:
    enum ESpriteInfoKind
    {
        Spritesheet = 0,
        Masked = 1,
        Layered = 2,
        CreatureMark = 3,
        WorldmapHighlightBaseplate = 5,
        Dummy = 7,
    };

    int getIdentifierKind() const override { return AppearanceInstanceSpriteInfo; }
    virtual int getSpriteInfoKind() const = 0;
    virtual QRect getBoundingBox() const = 0;
    virtual QSize getSize() const = 0;
};

using TAppearanceInstanceSpriteInfoPointer = std::shared_ptr<IAppearanceInstanceSpriteInfo>;
using TSpriteFromSpritesheetInfoPointer = std::shared_ptr<sprites::TSpriteFromSpritesheetInfo>;

} // namespace norva::appearances
