#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::sprites
{
class ISpriteIdentifier;
} // namespace norva::sprites

namespace norva::input
{

// Type 275: asks the sprite resolver for the sprite of an identifier; the answer comes back as a
// TGameActionSpriteResolved once the sheets it needs are decoded.
class TGameActionResolveSprite : public IGameAction
{
public:
    explicit TGameActionResolveSprite(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier);
    ~TGameActionResolveSprite() override;

    int32_t getType() const override;
    // The requested identifier; null only when the action was made without one.
    const sprites::ISpriteIdentifier* getSpriteIdentifier() const;

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
};

} // namespace norva::input
