#pragma once

#include "renderer/spritetexture.h"
#include "sprites/types/spriteidentifier.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace norva::renderer
{

// Textures by sprite identifier. Atlas textures (every texture with the software renderer) are
// counted by pixels and owned here; textures of their own are only watched. Keys are clones.
class TSpriteTextureCache
{
public:
    // An owned clone once stored; a look-up key only points at the caller's identifier, so a
    // cache hit allocates nothing.
    struct TKey
    {
        std::unique_ptr<sprites::ISpriteIdentifier> pOwned;
        const sprites::ISpriteIdentifier* pIdentifier = nullptr;

        static TKey view(const sprites::ISpriteIdentifier& Identifier) { return {nullptr, &Identifier}; }
        static TKey owned(const sprites::ISpriteIdentifier& Identifier)
        {
            TKey Key{Identifier.clone(), nullptr};
            Key.pIdentifier = Key.pOwned.get();
            return Key;
        }
    };
    struct TKeyHash
    {
        std::size_t operator()(const TKey& Key) const { return sprites::identifierKeyHash(*Key.pIdentifier); }
    };
    struct TKeyEqual
    {
        bool operator()(const TKey& Left, const TKey& Right) const
        {
            return sprites::identifiersEqual(*Left.pIdentifier, *Right.pIdentifier);
        }
    };
    struct TCountedEntry
    {
        std::uint32_t LastUsedFrame = 0;
        TSpriteTexturePointer pTexture;
    };
    struct TWeakEntry
    {
        std::uint32_t LastUsedFrame = 0;
        std::weak_ptr<TSpriteTexture> pTexture;
    };
    using TCountedEntries = std::unordered_map<TKey, TCountedEntry, TKeyHash, TKeyEqual>;
    using TWeakEntries = std::unordered_map<TKey, TWeakEntry, TKeyHash, TKeyEqual>;

    TSpriteTextureCache();

    // A live, non-stale texture for the identifier, or null. Counted hits are marked used now.
    TSpriteTexturePointer find(const sprites::ISpriteIdentifier& Identifier);
    // Stores a counted texture (adding its pixels) or a weak one. A live entry of the same key
    // stays; a weak entry whose texture died or went stale is replaced.
    void storeCounted(const sprites::ISpriteIdentifier& Identifier, const TSpriteTexturePointer& pTexture);
    void storeWeak(const sprites::ISpriteIdentifier& Identifier, const TSpriteTexturePointer& pTexture);
    // Drops the textures of least recently used, undrawn counted entries until more than
    // PixelTotal * Fraction pixels are freed, at most once per frame; ages out weak entries.
    void evict(float Fraction);
    // Marks the identifier's texture stale and drops its entry, lowering the pixel total.
    void remove(const sprites::ISpriteIdentifier& Identifier);
    void nextFrame();

    std::uint32_t getFrameCounter() const { return m_FrameCounter; }
    bool evictedThisFrame() const { return m_EvictedThisFrame; }
    std::uint32_t getPixelTotal() const { return m_PixelTotal; }
    std::uint32_t getCapacity() const { return m_Capacity; }
    void setCapacity(std::uint32_t Capacity) { m_Capacity = Capacity; }
    std::size_t countedSize() const { return m_Counted.size(); }
    std::size_t weakSize() const { return m_Weak.size(); }

private:
    std::uint32_t m_FrameCounter = 0;
    bool m_EvictedThisFrame = false;
    std::uint32_t m_PixelTotal = 0;
    std::uint32_t m_Capacity = 0;
    TCountedEntries m_Counted;
    TWeakEntries m_Weak;
};

} // namespace norva::renderer
