#include "sprites/effectwrapperspritesheetidentifier.h"

#include "sprites/types/hashcombine.h"

namespace norva::sprites
{

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(const TAssetSpritesheetIdentifier& Wrapped,
                                                                         std::int32_t Mode, const QColor& Color)
    : TEffectWrapperSpritesheetIdentifier(static_cast<const ISpriteIdentifier&>(Wrapped), Mode, Color)
{
}

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(const ISpriteIdentifier& Wrapped,
                                                                         std::int32_t Mode, const QColor& Color)
    : m_pWrapped(Wrapped.clone())
    , m_Mode(Mode)
    , m_Color(Color)
{
}

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    const TEffectWrapperSpritesheetIdentifier& Other)
    : ISpriteIdentifier(Other)
    , m_pWrapped(Other.m_pWrapped->clone())
    , m_Mode(Other.m_Mode)
    , m_Color(Other.m_Color)
{
}

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(*this);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier& Other) const
{
    const auto& Wrapper = static_cast<const TEffectWrapperSpritesheetIdentifier&>(Other);
    return identifiersEqual(*m_pWrapped, *Wrapper.m_pWrapped) && m_Color == Wrapper.m_Color && m_Mode == Wrapper.m_Mode;
}

std::uint32_t TEffectWrapperSpritesheetIdentifier::hash() const
{
    const std::uint32_t Wrapped =
        hashCombine(hashCombine(0, std::uint32_t(m_pWrapped->getIdentifierKind())), m_pWrapped->hash());
    return hashCombine(hashCombine(Wrapped, m_Color.rgba()), std::uint32_t(m_Mode));
}

} // namespace norva::sprites
