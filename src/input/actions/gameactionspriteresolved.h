#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::sprites
{
class ISpriteIdentifier;
class TSprite;
} // namespace norva::sprites

namespace norva::input
{

// Type 276: the sprite resolver's answer to one TGameActionResolveSprite, with its own copy of
// the requested identifier, so that the requester can tell its answers apart.
class TGameActionSpriteResolved : public IGameAction
{
public:
    TGameActionSpriteResolved(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier,
                              std::shared_ptr<sprites::TSprite> pSprite);
    ~TGameActionSpriteResolved() override;

    int32_t getType() const override;
    const sprites::ISpriteIdentifier& getSpriteIdentifier() const;
    const std::shared_ptr<sprites::TSprite>& getSprite() const;

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
    std::shared_ptr<sprites::TSprite> m_pSprite;
};

} // namespace norva::input
