#include "appearances/types/maskedappearanceinstancespriteinfo.h"

#include "sprites/types/hashcombine.h"

namespace norva::appearances
{
namespace
{
// A missing sprite (a pattern outside the frame group) counts as id 0: it draws nothing and
// stays comparable.
std::uint32_t spriteIdOf(const TSpriteFromSpritesheetInfoPointer& pSprite)
{
    return pSprite ? pSprite->getSpriteID() : 0;
}
} // namespace

TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(TSpriteFromSpritesheetInfoPointer pBase,
                                                                         TSpriteFromSpritesheetInfoPointer pMask,
                                                                         const TOutfitColors& Colors,
                                                                         const QRect& BoundingBox)
    : m_pBase(std::move(pBase))
    , m_pMask(std::move(pMask))
    , m_Colors(Colors)
    , m_BoundingBox(BoundingBox)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TMaskedAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(*this);
}

bool TMaskedAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& Other) const
{
    const auto& Masked = static_cast<const TMaskedAppearanceInstanceSpriteInfo&>(Other);
    return m_Colors.Head == Masked.m_Colors.Head && m_Colors.Torso == Masked.m_Colors.Torso &&
           m_Colors.Legs == Masked.m_Colors.Legs && m_Colors.Detail == Masked.m_Colors.Detail &&
           spriteIdOf(m_pBase) == spriteIdOf(Masked.m_pBase) && spriteIdOf(m_pMask) == spriteIdOf(Masked.m_pMask);
}

std::uint32_t TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    using sprites::hashCombine;
    return hashCombine(hashCombine(hashCombine(0, spriteIdOf(m_pBase)), spriteIdOf(m_pMask)), m_Colors.ColorKey);
}

QSize TMaskedAppearanceInstanceSpriteInfo::getSize() const
{
    return m_pBase ? QSize(m_pBase->getWidth(), m_pBase->getHeight()) : QSize(0, 0);
}

} // namespace norva::appearances
