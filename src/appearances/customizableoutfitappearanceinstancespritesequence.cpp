#include "appearances/customizableoutfitappearanceinstancespritesequence.h"

#include "appearances/appearancetypespritesinfo.h"
#include "appearances/types/layeredappearanceinstancespriteinfo.h"
#include "appearances/types/maskedappearanceinstancespriteinfo.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "shared/colorpalette.h"

namespace norva::appearances
{

TCustomizableOutfitAppearanceInstanceSpriteSequence::TCustomizableOutfitAppearanceInstanceSpriteSequence(
    std::shared_ptr<const TAppearanceTypeSpritesInfo> pSpritesInfo, bool WalkingMode,
    const TOutfitConfiguration& Configuration)
    : TAppearanceInstanceSpriteSequence(std::move(pSpritesInfo), WalkingMode)
    , m_Configuration(Configuration)
{
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setOutfitConfiguration(
    const TOutfitConfiguration& Configuration)
{
    m_Configuration = Configuration;
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setPattern(const TAppearanceInstancePattern& Pattern,
                                                                     const TAppearanceInstanceCreation& Creation)
{
    m_SpriteInfos.clear();
    const TAppearanceTypeSpritesInfo& Info = *m_pSpritesInfo;
    const std::uint32_t PhaseCount = Info.getFrameCount();
    const QRect Box = Info.getBoundingBox(Pattern.x);

    std::vector<TAppearanceInstancePattern> Entries{Pattern};
    if (m_Configuration.firstAddon && Info.getPatternHeight() > 1)
    {
        Entries.push_back({Pattern.x, 1, Pattern.z});
    }
    if (m_Configuration.secondAddon && Info.getPatternHeight() > 2)
    {
        Entries.push_back({Pattern.x, 2, Pattern.z});
    }

    const bool Masked = Info.getLayers() >= 2;
    TOutfitColors Colors;
    if (Masked)
    {
        Colors = TOutfitColors::fromColors(::shared::outfitColorFromIndex(m_Configuration.headColor),
                                           ::shared::outfitColorFromIndex(m_Configuration.torsoColor),
                                           ::shared::outfitColorFromIndex(m_Configuration.legsColor),
                                           ::shared::outfitColorFromIndex(m_Configuration.detailColor));
    }
    // A pattern outside the frame group has no sprite: the blank reference draws nothing and
    // still compares and hashes like any sprite.
    const auto spriteAt = [&Info](const TAppearanceInstancePattern& Entry, std::uint32_t Layer, std::uint32_t Phase)
    {
        TSpriteReference Reference = Info.getSpriteReference(Entry.x, Entry.y, Entry.z, Layer, Phase);
        return Reference ? Reference : TAppearanceTypeSpritesInfo::blankSpriteReference();
    };

    m_SpriteInfos.reserve(PhaseCount);
    for (std::uint32_t Phase = 0; Phase < PhaseCount; ++Phase)
    {
        std::vector<TAppearanceInstanceSpriteInfoPointer> Layers;
        Layers.reserve(Entries.size());
        for (const TAppearanceInstancePattern& Entry : Entries)
        {
            if (Masked)
            {
                Layers.push_back(std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
                    spriteAt(Entry, 0, Phase), spriteAt(Entry, 1, Phase), Colors, Box));
            }
            else
            {
                Layers.push_back(
                    std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(spriteAt(Entry, 0, Phase), Box));
            }
        }
        if (Layers.size() == 1)
        {
            m_SpriteInfos.push_back(std::move(Layers.front()));
        }
        else
        {
            m_SpriteInfos.push_back(std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(Layers), Box));
        }
    }
    initAnimation(Creation.startTime);
}

} // namespace norva::appearances
