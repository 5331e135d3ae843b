#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::sprites
{
class ISpriteIdentifier;
} // namespace norva::sprites

namespace norva::input
{

// Type 274: every sprite cache drops what it holds for the identifier, so the sprite is made
// anew from the current data (published when a minimap tile changed).
class TGameActionRemoveSpriteIdentifierFromCache : public IGameAction
{
public:
    explicit TGameActionRemoveSpriteIdentifierFromCache(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier);
    ~TGameActionRemoveSpriteIdentifierFromCache() override;

    int32_t getType() const override;
    // Null only when the action was made without one.
    const sprites::ISpriteIdentifier* getSpriteIdentifier() const;

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
};

} // namespace norva::input
