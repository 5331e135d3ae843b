#pragma once

#include "sprites/assetspritesheetidentifier.h"

#include <QColor>

namespace norva::sprites
{

// A sprite drawn tinted (mode 0) or recoloured (mode 1) with a colour: a whole sprite sheet, or
// any other sprite such as a highlighted sprite that the software renderer bakes.
class TEffectWrapperSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    enum EMode
    {
        Tint = 0,
        Recolour = 1,
    };

    TEffectWrapperSpritesheetIdentifier(const TAssetSpritesheetIdentifier& Wrapped, std::int32_t Mode,
                                        const QColor& Color);
    // Stores a clone of the wrapped identifier.
    TEffectWrapperSpritesheetIdentifier(const ISpriteIdentifier& Wrapped, std::int32_t Mode, const QColor& Color);
    TEffectWrapperSpritesheetIdentifier(const TEffectWrapperSpritesheetIdentifier& Other);

    int getIdentifierKind() const override { return EffectWrapper; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;

    const ISpriteIdentifier& getWrapped() const { return *m_pWrapped; }
    std::int32_t getMode() const { return m_Mode; }
    const QColor& getColor() const { return m_Color; }

private:
    std::unique_ptr<ISpriteIdentifier> m_pWrapped;
    std::int32_t m_Mode;
    QColor m_Color;
};

} // namespace norva::sprites
