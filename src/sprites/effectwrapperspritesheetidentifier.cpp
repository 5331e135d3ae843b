#include "sprites/effectwrapperspritesheetidentifier.h"

#include "sprites/types/hashcombine.h"

namespace norva::sprites
{

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(const TAssetSpritesheetIdentifier& Wrapped,
                                                                         std::int32_t Mode, const QColor& Color)
    : m_Wrapped(Wrapped)
    , m_Mode(Mode)
    , m_Color(Color)
{
}

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(*this);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier& Other) const
{
    const auto& Wrapper = static_cast<const TEffectWrapperSpritesheetIdentifier&>(Other);
    return m_Wrapped.equals(Wrapper.m_Wrapped) && m_Color == Wrapper.m_Color && m_Mode == Wrapper.m_Mode;
}

std::uint32_t TEffectWrapperSpritesheetIdentifier::hash() const
{
    const std::uint32_t Wrapped =
        hashCombine(hashCombine(0, std::uint32_t(m_Wrapped.getIdentifierKind())), m_Wrapped.hash());
    return hashCombine(hashCombine(Wrapped, m_Color.rgba()), std::uint32_t(m_Mode));
}

} // namespace norva::sprites
