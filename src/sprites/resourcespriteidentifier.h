#pragma once

#include "sprites/types/spriteidentifier.h"

namespace norva::sprites
{

// A picture from the program's resources.
class IResourceSpriteIdentifier : public ISpriteIdentifier
{
public:
    enum EResourceKind
    {
        Image = 1,
    };

    int getIdentifierKind() const override { return ImageResource; }
    virtual int getResourceKind() const = 0;
};

} // namespace norva::sprites
