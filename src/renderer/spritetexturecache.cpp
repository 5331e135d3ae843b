#include "renderer/spritetexturecache.h"

#include <algorithm>
#include <vector>

namespace norva::renderer
{

TSpriteTextureCache::TSpriteTextureCache()
{
    m_Counted.max_load_factor(1.0f);
    m_Counted.rehash(8);
    m_Weak.max_load_factor(1.0f);
    m_Weak.rehash(8);
}

TSpriteTexturePointer TSpriteTextureCache::find(const sprites::ISpriteIdentifier& Identifier)
{
    const TKey Key = TKey::view(Identifier);
    const auto Counted = m_Counted.find(Key);
    if (Counted != m_Counted.end())
    {
        Counted->second.LastUsedFrame = m_FrameCounter;
        return Counted->second.pTexture;
    }
    const auto Weak = m_Weak.find(Key);
    if (Weak != m_Weak.end())
    {
        TSpriteTexturePointer pTexture = Weak->second.pTexture.lock();
        if (pTexture && !pTexture->isStale())
        {
            return pTexture;
        }
    }
    return nullptr;
}

void TSpriteTextureCache::storeCounted(const sprites::ISpriteIdentifier& Identifier,
                                       const TSpriteTexturePointer& pTexture)
{
    const auto Found = m_Counted.find(TKey::view(Identifier));
    if (Found != m_Counted.end())
    {
        return;
    }
    m_PixelTotal += pTexture->getPixelCount();
    m_Counted.emplace(TKey::owned(Identifier), TCountedEntry{m_FrameCounter, pTexture});
}

void TSpriteTextureCache::storeWeak(const sprites::ISpriteIdentifier& Identifier, const TSpriteTexturePointer& pTexture)
{
    const auto Found = m_Weak.find(TKey::view(Identifier));
    if (Found != m_Weak.end())
    {
        const TSpriteTexturePointer pOld = Found->second.pTexture.lock();
        if (pOld && !pOld->isStale())
        {
            return;
        }
        // A dead or stale entry would hide every new texture of this identifier for good.
        Found->second = TWeakEntry{m_FrameCounter, pTexture};
        return;
    }
    m_Weak.emplace(TKey::owned(Identifier), TWeakEntry{m_FrameCounter, pTexture});
}

void TSpriteTextureCache::evict(float Fraction)
{
    if (m_EvictedThisFrame)
    {
        return;
    }
    const auto Target = std::uint32_t(double(m_PixelTotal) * double(Fraction));
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Candidates; // (last used, pixels)
    for (auto& [Key, Entry] : m_Counted)
    {
        if (Entry.pTexture.use_count() > 1)
        {
            Entry.LastUsedFrame = m_FrameCounter;
        }
        else
        {
            Candidates.emplace_back(Entry.LastUsedFrame, Entry.pTexture->getPixelCount());
        }
    }
    std::stable_sort(Candidates.begin(), Candidates.end(),
                     [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
    std::uint32_t Threshold = 0;
    std::uint64_t Sum = 0;
    for (const auto& [LastUsed, Pixels] : Candidates)
    {
        if (Sum >= Target)
        {
            break;
        }
        Sum += Pixels;
        Threshold = LastUsed;
    }
    m_EvictedThisFrame = true;
    if (Threshold != 0)
    {
        std::uint64_t Freed = 0;
        for (auto Entry = m_Counted.begin(); Entry != m_Counted.end() && Freed <= Target;)
        {
            if (Entry->second.LastUsedFrame <= Threshold && Entry->second.pTexture.use_count() <= 1)
            {
                const std::uint32_t Pixels = Entry->second.pTexture->getPixelCount();
                m_PixelTotal -= std::min(Pixels, m_PixelTotal);
                Freed += Pixels;
                Entry->second.pTexture->setStale();
                Entry = m_Counted.erase(Entry);
            }
            else
            {
                ++Entry;
            }
        }
    }
    const float FillRatio = m_Capacity == 0 ? 0.0f : float(m_PixelTotal) / float(m_Capacity);
    for (auto Entry = m_Weak.begin(); Entry != m_Weak.end();)
    {
        const TSpriteTexturePointer pTexture = Entry->second.pTexture.lock();
        if (!pTexture)
        {
            Entry = m_Weak.erase(Entry);
            continue;
        }
        if (FillRatio < 0.9f && Entry->second.LastUsedFrame < m_FrameCounter - 50u)
        {
            pTexture->setStale();
        }
        ++Entry;
    }
}

void TSpriteTextureCache::remove(const sprites::ISpriteIdentifier& Identifier)
{
    const TKey Key = TKey::view(Identifier);
    const auto Counted = m_Counted.find(Key);
    if (Counted != m_Counted.end())
    {
        Counted->second.pTexture->setStale();
        m_PixelTotal -= std::min(Counted->second.pTexture->getPixelCount(), m_PixelTotal);
        m_Counted.erase(Counted);
        return;
    }
    const auto Weak = m_Weak.find(Key);
    if (Weak != m_Weak.end())
    {
        if (const TSpriteTexturePointer pTexture = Weak->second.pTexture.lock())
        {
            pTexture->setStale();
        }
        m_Weak.erase(Weak);
    }
}

void TSpriteTextureCache::nextFrame()
{
    ++m_FrameCounter;
    m_EvictedThisFrame = false;
}

} // namespace norva::renderer
