#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

namespace norva::appearances
{

// One frame of the highlight base plate drawn under the field the mouse points at.
class TWorldmapHighlightBaseplateSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TWorldmapHighlightBaseplateSpriteInfo(std::uint8_t FrameIndex)
        : m_FrameIndex(FrameIndex)
    {
    }

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TWorldmapHighlightBaseplateSpriteInfo>(*this);
    }
    bool equals(const sprites::ISpriteIdentifier& Other) const override
    {
        return m_FrameIndex == static_cast<const TWorldmapHighlightBaseplateSpriteInfo&>(Other).m_FrameIndex;
    }
    std::uint32_t hash() const override { return m_FrameIndex; }
    int getSpriteInfoKind() const override { return WorldmapHighlightBaseplate; }
    QRect getBoundingBox() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    virtual std::uint8_t getFrameIndex() const { return m_FrameIndex; }

private:
    std::uint8_t m_FrameIndex;
};

} // namespace norva::appearances
