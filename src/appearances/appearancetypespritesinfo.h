#pragma once

#include "appearances/types/spriteanimation.h"
#include "sprites/types/spritefromspritesheetinfo.h"

#include <QRect>
#include <QString>

#include <cstdint>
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

using TSpriteReference = std::shared_ptr<sprites::TSpriteFromSpritesheetInfo>;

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
    const std::vector<TSpriteReference>& getSpriteReferences() const { return m_SpriteReferences; }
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
    std::vector<TSpriteReference> m_SpriteReferences;
    bool m_Animated = false;
    bool m_Opaque = false;
    TSpriteAnimation m_Animation;
};

} // namespace norva::appearances
