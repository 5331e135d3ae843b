#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

#include <memory>

namespace norva::test
{

// A sprite of any size and bounding box, told apart by its number.
class TFakeSpriteInfo : public appearances::IAppearanceInstanceSpriteInfo
{
public:
    TFakeSpriteInfo(QSize Size, QRect BoundingBox, std::uint32_t Number = 0)
        : m_Size(Size)
        , m_BoundingBox(BoundingBox)
        , m_Number(Number)
    {
    }

    static std::shared_ptr<TFakeSpriteInfo> square(int Side, std::uint32_t Number = 0)
    {
        return std::make_shared<TFakeSpriteInfo>(QSize(Side, Side), QRect(0, 0, Side, Side), Number);
    }

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TFakeSpriteInfo>(*this);
    }
    bool equals(const sprites::ISpriteIdentifier& Other) const override
    {
        return m_Number == static_cast<const TFakeSpriteInfo&>(Other).m_Number;
    }
    std::uint32_t hash() const override { return m_Number; }
    int getSpriteInfoKind() const override { return Spritesheet; }
    QRect getBoundingBox() const override { return m_BoundingBox; }
    QSize getSize() const override { return m_Size; }
    std::uint32_t getNumber() const { return m_Number; }

private:
    QSize m_Size;
    QRect m_BoundingBox;
    std::uint32_t m_Number;
};

} // namespace norva::test
