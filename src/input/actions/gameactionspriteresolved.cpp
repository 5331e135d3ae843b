#include "input/actions/gameactionspriteresolved.h"

#include "input/actions/gameactiontype.h"
#include "sprites/types/spriteidentifier.h"

namespace norva::input
{

TGameActionSpriteResolved::TGameActionSpriteResolved(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier,
                                                     std::shared_ptr<sprites::TSprite> pSprite)
    : m_pIdentifier(std::move(pIdentifier))
    , m_pSprite(std::move(pSprite))
{
}

TGameActionSpriteResolved::~TGameActionSpriteResolved() = default;

int32_t TGameActionSpriteResolved::getType() const
{
    return GameActionType::SpriteResolved;
}

const sprites::ISpriteIdentifier& TGameActionSpriteResolved::getSpriteIdentifier() const
{
    return *m_pIdentifier;
}

const std::shared_ptr<sprites::TSprite>& TGameActionSpriteResolved::getSprite() const
{
    return m_pSprite;
}

} // namespace norva::input
