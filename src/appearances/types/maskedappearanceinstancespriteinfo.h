#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"
#include "appearances/types/outfitcolors.h"

namespace norva::appearances
{

// An outfit sprite coloured through its colour mask with the four outfit colours.
class TMaskedAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TMaskedAppearanceInstanceSpriteInfo(TSpriteFromSpritesheetInfoPointer pBase,
                                        TSpriteFromSpritesheetInfoPointer pMask, const TOutfitColors& Colors,
                                        const QRect& BoundingBox);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;
    int getSpriteInfoKind() const override { return Masked; }
    QRect getBoundingBox() const override { return m_BoundingBox; }
    QSize getSize() const override;

    const TSpriteFromSpritesheetInfoPointer& getBase() const { return m_pBase; }
    const TSpriteFromSpritesheetInfoPointer& getMask() const { return m_pMask; }
    const TOutfitColors& getColors() const { return m_Colors; }

private:
    TSpriteFromSpritesheetInfoPointer m_pBase;
    TSpriteFromSpritesheetInfoPointer m_pMask;
    TOutfitColors m_Colors;
    QRect m_BoundingBox;
};

} // namespace norva::appearances
