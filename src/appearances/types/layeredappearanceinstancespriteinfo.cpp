#include "appearances/types/layeredappearanceinstancespriteinfo.h"

#include "sprites/types/hashcombine.h"

namespace norva::appearances
{

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(
    std::vector<TAppearanceInstanceSpriteInfoPointer> Layers, const QRect& BoundingBox)
    : m_Layers(std::move(Layers))
    , m_BoundingBox(BoundingBox)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TLayeredAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TLayeredAppearanceInstanceSpriteInfo>(*this);
}

bool TLayeredAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& Other) const
{
    const auto& Layered = static_cast<const TLayeredAppearanceInstanceSpriteInfo&>(Other);
    if (m_Layers.size() != Layered.m_Layers.size())
    {
        return false;
    }
    for (std::size_t Index = 0; Index < m_Layers.size(); ++Index)
    {
        const auto& pLeft = m_Layers[Index];
        const auto& pRight = Layered.m_Layers[Index];
        if (!pLeft || !pRight)
        {
            if (pLeft != pRight)
            {
                return false;
            }
            continue;
        }
        if (!sprites::identifiersEqual(*pLeft, *pRight))
        {
            return false;
        }
    }
    return true;
}

std::uint32_t TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    std::uint32_t Seed = 0;
    for (const auto& pLayer : m_Layers)
    {
        Seed = sprites::hashCombine(Seed, pLayer ? sprites::identifierKeyHash(*pLayer) : 0);
    }
    return Seed;
}

QSize TLayeredAppearanceInstanceSpriteInfo::getSize() const
{
    return m_Layers.empty() || !m_Layers.front() ? QSize(0, 0) : m_Layers.front()->getSize();
}

} // namespace norva::appearances
