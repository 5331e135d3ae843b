#pragma once

#include "sprites/sprite.h"
#include "sprites/spritesheetpointer.h"

#include <QRect>

namespace norva::sprites
{

// A rectangle of a decoded sheet. The sheet is shared, never copied; the pixels are cut when the
// texture is made.
class TSpriteInSpritesheet : public TSprite
{
public:
    TSpriteInSpritesheet(const TSpritesheetPointer& pSpritesheet, const QRect& SourceRectangle, bool Opaque,
                         double Scale);

    // The sheet's pixels in the rectangle; RGB32 (no alpha channel) for opaque sprites.
    QImage getImage() const override;

private:
    TSpritesheetPointer m_pSpritesheet;
    QRect m_SourceRectangle;
    QRect m_LocalRectangle;
    bool m_Opaque;
};

} // namespace norva::sprites
