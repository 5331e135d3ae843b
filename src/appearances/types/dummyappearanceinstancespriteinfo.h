#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

namespace norva::appearances
{

// Draws nothing; every dummy equals every other.
class TDummyAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TDummyAppearanceInstanceSpriteInfo(std::uint8_t Value = 0)
        : m_Value(Value)
    {
    }

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TDummyAppearanceInstanceSpriteInfo>(*this);
    }
    bool equals(const sprites::ISpriteIdentifier&) const override { return true; }
    std::uint32_t hash() const override { return 0; }
    int getSpriteInfoKind() const override { return Dummy; }
    QRect getBoundingBox() const override { return QRect(); }
    QSize getSize() const override { return QSize(0, 0); }

private:
    // Kept to tell dummies apart in a debugger; no comparison reads it.
    [[maybe_unused]] std::uint8_t m_Value;
};

} // namespace norva::appearances
