#include "input/actions/gameactionresolvesprite.h"

#include "input/actions/gameactiontype.h"
#include "sprites/types/spriteidentifier.h"

namespace norva::input
{

TGameActionResolveSprite::TGameActionResolveSprite(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
}

TGameActionResolveSprite::~TGameActionResolveSprite() = default;

int32_t TGameActionResolveSprite::getType() const
{
    return GameActionType::ResolveSprite;
}

const sprites::ISpriteIdentifier* TGameActionResolveSprite::getSpriteIdentifier() const
{
    return m_pIdentifier.get();
}

} // namespace norva::input
