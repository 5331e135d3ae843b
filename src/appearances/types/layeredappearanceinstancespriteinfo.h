#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

#include <vector>

namespace norva::appearances
{

// Sprite infos drawn over each other, bottom first: an outfit with its addons.
class TLayeredAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TLayeredAppearanceInstanceSpriteInfo(std::vector<TAppearanceInstanceSpriteInfoPointer> Layers,
                                         const QRect& BoundingBox);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;
    int getSpriteInfoKind() const override { return Layered; }
    QRect getBoundingBox() const override { return m_BoundingBox; }
    QSize getSize() const override;

    const std::vector<TAppearanceInstanceSpriteInfoPointer>& getLayers() const { return m_Layers; }

private:
    std::vector<TAppearanceInstanceSpriteInfoPointer> m_Layers;
    QRect m_BoundingBox;
};

} // namespace norva::appearances
