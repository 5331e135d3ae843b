#pragma once

#include "appearances/types/spriteanimation.h"
#include "sprites/types/spritefromspritesheetinfo.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace norva::protobuf::appearances
{
class SpriteInfo;
}

namespace norva::sprites
{
class TSpritesheetsMetadataManager;
}

namespace norva::appearances
{

class TAppearanceTypeBuilder;

using TSpriteReference = std::shared_ptr<sprites::TSpriteFromSpritesheetInfo>;

// The sprites of one frame group, in list order. The records lie in a block of the storage of
// the parse of the appearances that made them. Within that storage (a type's own frame groups)
// the list keeps no count of it: the type keeps the storage. A list copied out of the type holds
// the storage (see TAppearanceTypeSpritesInfo::keepRecordsWith), and each reference handed out
// from such a list shares it, so it stays valid after the appearances are parsed again.
class TSpriteReferences
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TSpriteReference;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TSpriteReference;

        const_iterator(const TSpriteReferences* pReferences, std::size_t Index)
            : m_pReferences(pReferences)
            , m_Index(Index)
        {
        }
        TSpriteReference operator*() const { return (*m_pReferences)[m_Index]; }
        const_iterator& operator++()
        {
            ++m_Index;
            return *this;
        }
        bool operator==(const const_iterator& Other) const { return m_Index == Other.m_Index; }
        bool operator!=(const const_iterator& Other) const { return m_Index != Other.m_Index; }

    private:
        const TSpriteReferences* m_pReferences;
        std::size_t m_Index;
    };
    using iterator = const_iterator;
    using value_type = TSpriteReference;

    TSpriteReferences() = default;
    TSpriteReferences(std::shared_ptr<const void> pOwner, sprites::TSpriteFromSpritesheetInfo* pFirst,
                      std::size_t Count)
        : m_pOwner(std::move(pOwner))
        , m_pFirst(pFirst)
        , m_Count(Count)
    {
    }
    // Holds the records by pOwner, unless the list holds them already (or has none).
    void keepRecordsWith(const std::shared_ptr<const void>& pOwner)
    {
        if (!m_pOwner && m_Count != 0)
        {
            m_pOwner = pOwner;
        }
    }

    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    TSpriteReference operator[](std::size_t Index) const { return TSpriteReference(m_pOwner, m_pFirst + Index); }
    TSpriteReference front() const { return (*this)[0]; }
    // The record itself, without a reference to hand out.
    const sprites::TSpriteFromSpritesheetInfo& sprite(std::size_t Index) const { return m_pFirst[Index]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_Count); }

    // The same records (not merely equal ones).
    bool operator==(const TSpriteReferences& Other) const
    {
        return m_Count == Other.m_Count && (m_Count == 0 || m_pFirst == Other.m_pFirst);
    }
    bool operator!=(const TSpriteReferences& Other) const { return !(*this == Other); }

private:
    std::shared_ptr<const void> m_pOwner;
    sprites::TSpriteFromSpritesheetInfo* m_pFirst = nullptr;
    std::size_t m_Count = 0;
};

// One frame group's sprites: pattern variants, layers, the sprite of every variant, layer and
// frame with its place in a sprite sheet, a bounding box per direction and the animation.
// The sprite of layer l, pattern (x, y, z) and frame f has the index
// l + layers * (x + width * (y + height * (z + depth * f))).
class TAppearanceTypeSpritesInfo
{
public:
    static constexpr int SpritesheetWidth = 384;

    // Pattern 1 x 1 x 1 with one layer and nothing else: what a frame group created without
    // data holds.
    TAppearanceTypeSpritesInfo() = default;

    // The process-wide fallback: like the empty info but with one blank sprite reference.
    static const TAppearanceTypeSpritesInfo& defaultSpritesInfo();

    static TAppearanceTypeSpritesInfo
    fromProtobuf(const protobuf::appearances::SpriteInfo& SpriteInfo,
                 const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata);
    // The same with the sprite records put into the builder's block.
    static TAppearanceTypeSpritesInfo fromProtobuf(const protobuf::appearances::SpriteInfo& SpriteInfo,
                                                   TAppearanceTypeBuilder& Builder);
    // The same into Info, a default info (made where it is kept, not moved there); whether the
    // info is consistent.
    static bool fromProtobuf(const protobuf::appearances::SpriteInfo& SpriteInfo, TAppearanceTypeBuilder& Builder,
                             TAppearanceTypeSpritesInfo& Info);

    // The size of a sprite of a sheet layout; false for a layout without a size.
    static bool spriteSizeOfLayout(std::int32_t SpriteType, int& Width, int& Height);

    // Consistent when the pattern product is not 0 and the sprite count is a multiple of it.
    bool isConsistent() const;

    TSpriteReference getSpriteReference(std::uint32_t X, std::uint32_t Y, std::uint32_t Z, std::uint32_t Layer,
                                        std::uint32_t Frame) const;
    // One reference per animation frame, of layer 0 at the position; a missing sprite is the
    // shared blank reference.
    std::vector<TSpriteReference> getFrameSpriteReferences(std::uint32_t X, std::uint32_t Y, std::uint32_t Z) const;
    QRect getBoundingBox(std::uint32_t PatternX) const;
    std::uint32_t getFrameCount() const;

    std::uint32_t getPatternWidth() const { return m_PatternWidth; }
    std::uint32_t getPatternHeight() const { return m_PatternHeight; }
    std::uint32_t getPatternDepth() const { return m_PatternDepth; }
    std::uint32_t getLayers() const { return m_Layers; }
    // One box per direction: those of the file, then the default box for the directions after.
    std::vector<QRect> getBoundingBoxes() const;
    const TSpriteReferences& getSpriteReferences() const { return m_SpriteReferences; }
    // Holds the sprite records by pOwner, unless the info holds them already: an info copied out
    // of the storage of the parse that made it.
    void keepRecordsWith(const std::shared_ptr<const void>& pOwner) { m_SpriteReferences.keepRecordsWith(pOwner); }
    // The sheet file names of the sprite references, each once, in the order of first use.
    std::vector<QString> getSpritesheetFileNames() const;
    bool isAnimated() const { return m_Animated; }
    bool isOpaque() const { return m_Opaque; }
    const TSpriteAnimation& getAnimation() const { return m_Animation; }
    TSpriteAnimation& getAnimation() { return m_Animation; }

    // The blank reference: sprite id 0, no sheet, the null rectangle.
    static const TSpriteReference& blankSpriteReference();

private:
    std::uint32_t m_PatternWidth = 1;
    std::uint32_t m_PatternHeight = 1;
    std::uint32_t m_PatternDepth = 1;
    std::uint32_t m_Layers = 1;
    // Only the boxes the file gives; the directions after them up to the direction count have
    // the default box. Most groups give none, so most infos allocate no box list.
    std::vector<QRect> m_BoundingBoxes;
    QRect m_DefaultBoundingBox;
    std::uint32_t m_Directions = 0;
    TSpriteReferences m_SpriteReferences;
    bool m_Animated = false;
    bool m_Opaque = false;
    TSpriteAnimation m_Animation;
};

} // namespace norva::appearances
