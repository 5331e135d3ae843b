#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

namespace norva::appearances
{

// One sprite of a sheet inside a bounding box. Equal by sprite id alone.
class TSpritesheetAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TSpritesheetAppearanceInstanceSpriteInfo(TSpriteFromSpritesheetInfoPointer pSprite, const QRect& BoundingBox);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;
    int getSpriteInfoKind() const override { return Spritesheet; }
    QRect getBoundingBox() const override { return m_BoundingBox; }
    QSize getSize() const override;
    virtual std::uint32_t getSpriteId() const;

    const TSpriteFromSpritesheetInfoPointer& getSprite() const { return m_pSprite; }

private:
    TSpriteFromSpritesheetInfoPointer m_pSprite;
    QRect m_BoundingBox;
};

} // namespace norva::appearances
