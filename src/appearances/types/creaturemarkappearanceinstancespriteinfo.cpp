#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"

#include "sprites/types/hashcombine.h"

namespace norva::appearances
{

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> Colors)
    : m_Colors(std::move(Colors))
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TCreatureMarkAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TCreatureMarkAppearanceInstanceSpriteInfo>(*this);
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& Other) const
{
    return m_Colors == static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(Other).m_Colors;
}

std::uint32_t TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    std::uint32_t Seed = 0;
    for (const QColor& Color : m_Colors)
    {
        Seed = sprites::hashCombine(Seed, Color.rgb());
    }
    return Seed;
}

} // namespace norva::appearances
