#include "input/actions/gameactionremovespriteidentifierfromcache.h"

#include "input/actions/gameactiontype.h"
// The identifier interface is abstract and defined in its header alone, so the action owns one
// without linking the sprite library.
#include "sprites/types/spriteidentifier.h"

namespace norva::input
{

TGameActionRemoveSpriteIdentifierFromCache::TGameActionRemoveSpriteIdentifierFromCache(
    std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
}

TGameActionRemoveSpriteIdentifierFromCache::~TGameActionRemoveSpriteIdentifierFromCache() = default;

int32_t TGameActionRemoveSpriteIdentifierFromCache::getType() const
{
    return GameActionType::RemoveSpriteIdentifierFromCache;
}

const sprites::ISpriteIdentifier* TGameActionRemoveSpriteIdentifierFromCache::getSpriteIdentifier() const
{
    return m_pIdentifier.get();
}

} // namespace norva::input
