#include "appearances/appearancetypespritesinfo.h"

#include "appearances/appearancetypebuilder.h"
#include "protobuf/assets/appearances.pb.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace norva::appearances
{

namespace
{

constexpr int DefaultBoxSize = 32;
constexpr int MissingSpriteSize = 64;
// Directions of an info without that many sprites: the file comes from outside, and a huge
// pattern width must not become a huge list of boxes.
constexpr std::uint32_t MaximumDirectionsBeyondSprites = 4;

// Width * height * depth * layers; nullopt when it would not fit 63 bits.
std::optional<std::uint64_t> patternProduct(std::uint32_t Width, std::uint32_t Height, std::uint32_t Depth,
                                            std::uint32_t Layers)
{
    // In 128 bits, the product of a 63-bit product and a 32-bit factor fits: a multiplication
    // instead of a division per factor.
    using TWide = unsigned __int128;
    constexpr TWide Limit = TWide(1) << 63;
    TWide Product = 1;
    for (const std::uint32_t Factor : {Width, Height, Depth, Layers})
    {
        Product *= Factor;
        if (Product > Limit)
        {
            return std::nullopt;
        }
    }
    return std::uint64_t(Product);
}

} // namespace

const TSpriteReference& TAppearanceTypeSpritesInfo::blankSpriteReference()
{
    static const TSpriteReference Blank =
        std::make_shared<sprites::TSpriteFromSpritesheetInfo>(0, QString(), QRect(), false);
    return Blank;
}

const TAppearanceTypeSpritesInfo& TAppearanceTypeSpritesInfo::defaultSpritesInfo()
{
    static const TAppearanceTypeSpritesInfo Default = []
    {
        TAppearanceTypeSpritesInfo Info;
        auto pBlank = std::make_shared<sprites::TSpriteFromSpritesheetInfo>(0, QString(), QRect(), false);
        sprites::TSpriteFromSpritesheetInfo* pFirst = pBlank.get();
        Info.m_SpriteReferences = TSpriteReferences(std::move(pBlank), pFirst, 1);
        return Info;
    }();
    return Default;
}

bool TAppearanceTypeSpritesInfo::spriteSizeOfLayout(std::int32_t SpriteType, int& Width, int& Height)
{
    switch (SpriteType)
    {
    case 0:
        Width = 32;
        Height = 32;
        return true;
    case 1:
        Width = 32;
        Height = 64;
        return true;
    case 2:
        Width = 64;
        Height = 32;
        return true;
    case 3:
        Width = 64;
        Height = 64;
        return true;
    default:
        return false;
    }
}

TAppearanceTypeSpritesInfo
TAppearanceTypeSpritesInfo::fromProtobuf(const protobuf::appearances::SpriteInfo& SpriteInfo,
                                         const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata)
{
    TAppearanceTypeBuilder Builder(pMetadata, std::size_t(SpriteInfo.sprite_id_size()), 0);
    TAppearanceTypeSpritesInfo Info = fromProtobuf(SpriteInfo, Builder);
    Info.keepRecordsWith(Builder.storage());
    return Info;
}

TAppearanceTypeSpritesInfo TAppearanceTypeSpritesInfo::fromProtobuf(const protobuf::appearances::SpriteInfo& SpriteInfo,
                                                                    TAppearanceTypeBuilder& Builder)
{
    TAppearanceTypeSpritesInfo Info;
    fromProtobuf(SpriteInfo, Builder, Info);
    return Info;
}

bool TAppearanceTypeSpritesInfo::fromProtobuf(const protobuf::appearances::SpriteInfo& SpriteInfo,
                                              TAppearanceTypeBuilder& Builder, TAppearanceTypeSpritesInfo& Info)
{
    // Each field read once: the message's accessors are not known to the compiler to repeat.
    const auto& SpriteIds = SpriteInfo.sprite_id();
    const std::size_t Sprites = std::size_t(SpriteIds.size());
    const bool Opaque = SpriteInfo.is_opaque();
    const bool Animated = SpriteInfo.has_animation();
    Info.m_PatternWidth = SpriteInfo.pattern_width();
    Info.m_PatternHeight = SpriteInfo.pattern_height();
    Info.m_PatternDepth = SpriteInfo.pattern_depth();
    Info.m_Layers = SpriteInfo.layers();
    Info.m_Animated = Animated;
    Info.m_Opaque = Opaque;
    Info.m_SpriteReferences = Builder.addSprites(SpriteIds.data(), Sprites, Opaque);

    if (Animated)
    {
        Info.m_Animation = TSpriteAnimation::fromProtobuf(SpriteInfo.animation());
    }

    QRect DefaultBox(0, 0, DefaultBoxSize, DefaultBoxSize);
    if (SpriteInfo.has_bounding_square())
    {
        const int SpriteWidth = Sprites == 0 ? MissingSpriteSize : Info.m_SpriteReferences.sprite(0).getWidth();
        const int SpriteHeight = Sprites == 0 ? MissingSpriteSize : Info.m_SpriteReferences.sprite(0).getHeight();
        const std::int64_t Square = SpriteInfo.bounding_square();
        const int BoxWidth = int(std::min<std::int64_t>(SpriteWidth, Square));
        const int BoxHeight = int(std::min<std::int64_t>(SpriteHeight, Square));
        DefaultBox = QRect(0, 0, BoxWidth, BoxHeight);
        DefaultBox.moveBottomRight(QPoint(SpriteWidth - 1, SpriteHeight - 1));
    }
    const size_t Directions =
        std::min<size_t>(Info.m_PatternWidth, std::max<size_t>(Sprites, MaximumDirectionsBeyondSprites));
    const auto& Boxes = SpriteInfo.bounding_box_per_direction();
    if (!Boxes.empty())
    {
        Info.m_BoundingBoxes.reserve(size_t(Boxes.size()));
        for (const auto& Box : Boxes)
        {
            Info.m_BoundingBoxes.emplace_back(int(Box.x()), int(Box.y()), int(Box.width()), int(Box.height()));
        }
    }
    Info.m_DefaultBoundingBox = DefaultBox;
    Info.m_Directions = std::uint32_t(std::max(Directions, Info.m_BoundingBoxes.size()));
    return Info.isConsistent();
}

bool TAppearanceTypeSpritesInfo::isConsistent() const
{
    const auto Product = patternProduct(m_PatternWidth, m_PatternHeight, m_PatternDepth, m_Layers);
    if (!Product)
    {
        return m_SpriteReferences.empty();
    }
    // Most groups have one variant of one layer, and the rest fit 32 bits: a 64-bit division is
    // the slowest there is.
    const std::uint64_t Sprites = m_SpriteReferences.size();
    if (*Product <= 1 || (Sprites | *Product) > std::numeric_limits<std::uint32_t>::max())
    {
        return *Product == 1 || (*Product != 0 && Sprites % *Product == 0);
    }
    return std::uint32_t(Sprites) % std::uint32_t(*Product) == 0;
}

std::uint32_t TAppearanceTypeSpritesInfo::getFrameCount() const
{
    const auto Product = patternProduct(m_PatternWidth, m_PatternHeight, m_PatternDepth, m_Layers);
    return !Product || *Product == 0 ? 0 : std::uint32_t(m_SpriteReferences.size() / *Product);
}

TSpriteReference TAppearanceTypeSpritesInfo::getSpriteReference(std::uint32_t X, std::uint32_t Y, std::uint32_t Z,
                                                                std::uint32_t Layer, std::uint32_t Frame) const
{
    const std::uint64_t Index =
        Layer + std::uint64_t(m_Layers) *
                    (X + std::uint64_t(m_PatternWidth) *
                             (Y + std::uint64_t(m_PatternHeight) * (Z + std::uint64_t(m_PatternDepth) * Frame)));
    if (Index >= m_SpriteReferences.size())
    {
        return nullptr;
    }
    return m_SpriteReferences[size_t(Index)];
}

std::vector<TSpriteReference> TAppearanceTypeSpritesInfo::getFrameSpriteReferences(std::uint32_t X, std::uint32_t Y,
                                                                                   std::uint32_t Z) const
{
    std::vector<TSpriteReference> Frames;
    const std::uint32_t Count = getFrameCount();
    Frames.reserve(Count);
    for (std::uint32_t Frame = 0; Frame < Count; ++Frame)
    {
        TSpriteReference Reference = getSpriteReference(X, Y, Z, 0, Frame);
        Frames.push_back(Reference ? Reference : blankSpriteReference());
    }
    return Frames;
}

std::vector<QRect> TAppearanceTypeSpritesInfo::getBoundingBoxes() const
{
    std::vector<QRect> Boxes = m_BoundingBoxes;
    Boxes.resize(m_Directions, m_DefaultBoundingBox);
    return Boxes;
}

std::vector<QString> TAppearanceTypeSpritesInfo::getSpritesheetFileNames() const
{
    std::vector<QString> FileNames;
    for (std::size_t Index = 0; Index < m_SpriteReferences.size(); ++Index)
    {
        const QString& FileName = m_SpriteReferences.sprite(Index).getSpritesheetFileName();
        // Runs of one sheet share one string, so the pointer compare settles most sprites.
        if (!FileNames.empty() && FileNames.back().constData() == FileName.constData())
        {
            continue;
        }
        if (std::find(FileNames.begin(), FileNames.end(), FileName) == FileNames.end())
        {
            FileNames.push_back(FileName);
        }
    }
    return FileNames;
}

QRect TAppearanceTypeSpritesInfo::getBoundingBox(std::uint32_t PatternX) const
{
    if (PatternX < m_BoundingBoxes.size())
    {
        return m_BoundingBoxes[PatternX];
    }
    if (PatternX < m_Directions)
    {
        return m_DefaultBoundingBox;
    }
    if (!m_SpriteReferences.empty())
    {
        return QRect(0, 0, m_SpriteReferences.sprite(0).getWidth(), m_SpriteReferences.sprite(0).getHeight());
    }
    return QRect(0, 0, DefaultBoxSize, DefaultBoxSize);
}

} // namespace norva::appearances
