#pragma once

#include <cstdint>
#include <memory>

namespace norva::sprites
{

// Names something that can be drawn as one image. Identifiers key the texture cache and are
// turned into sprites by the sprite resolver.
class ISpriteIdentifier
{
public:
    enum EIdentifierKind
    {
        ImageResource = 1,
        AppearanceInstanceSpriteInfo = 2,
        AssetSpritesheet = 3,
        MinimapTile = 4,
        EffectWrapper = 5,
    };

    virtual ~ISpriteIdentifier() = default;
    virtual int getIdentifierKind() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // Only called with an identifier of the same dynamic type; use identifiersEqual otherwise.
    virtual bool equals(const ISpriteIdentifier& Other) const = 0;
    virtual std::uint32_t hash() const = 0;
};

// Equal when the dynamic classes and kinds agree and equals holds.
bool identifiersEqual(const ISpriteIdentifier& Left, const ISpriteIdentifier& Right);
// hash_combine of the kind and the identifier's own hash: the key hash of caches.
std::uint32_t identifierKeyHash(const ISpriteIdentifier& Identifier);

} // namespace norva::sprites
