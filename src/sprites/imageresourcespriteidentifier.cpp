#include "sprites/imageresourcespriteidentifier.h"

#include "sprites/types/hashcombine.h"

#include <QHash>

namespace norva::sprites
{

TImageResourceSpriteIdentifier::TImageResourceSpriteIdentifier(const QString& ResourceName,
                                                               const QRect& SourceRectangle)
    : m_ResourceName(ResourceName)
    , m_SourceRectangle(SourceRectangle)
{
}

std::unique_ptr<ISpriteIdentifier> TImageResourceSpriteIdentifier::clone() const
{
    return std::make_unique<TImageResourceSpriteIdentifier>(*this);
}

bool TImageResourceSpriteIdentifier::equals(const ISpriteIdentifier& Other) const
{
    const auto& Resource = dynamic_cast<const TImageResourceSpriteIdentifier&>(Other);
    return m_ResourceName == Resource.m_ResourceName && m_SourceRectangle == Resource.m_SourceRectangle;
}

std::uint32_t TImageResourceSpriteIdentifier::hash() const
{
    std::uint32_t Seed = hashCombine(0, qHash(m_ResourceName, 0));
    Seed = hashCombine(Seed, std::uint32_t(m_SourceRectangle.x()));
    Seed = hashCombine(Seed, std::uint32_t(m_SourceRectangle.y()));
    Seed = hashCombine(Seed, std::uint32_t(m_SourceRectangle.width()));
    return hashCombine(Seed, std::uint32_t(m_SourceRectangle.height()));
}

} // namespace norva::sprites
