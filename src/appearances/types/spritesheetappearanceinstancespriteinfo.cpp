#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"

namespace norva::appearances
{

TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    TSpriteFromSpritesheetInfoPointer pSprite, const QRect& BoundingBox)
    : m_pSprite(std::move(pSprite))
    , m_BoundingBox(BoundingBox)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TSpritesheetAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(*this);
}

bool TSpritesheetAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& Other) const
{
    return getSpriteId() == static_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(Other).getSpriteId();
}

std::uint32_t TSpritesheetAppearanceInstanceSpriteInfo::hash() const
{
    return getSpriteId();
}

QSize TSpritesheetAppearanceInstanceSpriteInfo::getSize() const
{
    return m_pSprite ? QSize(m_pSprite->getWidth(), m_pSprite->getHeight()) : QSize(0, 0);
}

std::uint32_t TSpritesheetAppearanceInstanceSpriteInfo::getSpriteId() const
{
    return m_pSprite ? m_pSprite->getSpriteID() : 0;
}

} // namespace norva::appearances
