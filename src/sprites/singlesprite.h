#pragma once

#include "sprites/sprite.h"

namespace norva::sprites
{

// A sprite with an image of its own.
class TSingleSprite : public TSprite
{
public:
    explicit TSingleSprite(const QImage& Image, double Scale = 1.0)
        : TSprite(Image.width(), Image.height(), Scale)
        , m_Image(Image)
    {
    }

    QImage getImage() const override { return m_Image; }

private:
    QImage m_Image;
};

} // namespace norva::sprites
