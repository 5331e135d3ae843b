#include "appearances/customizableoutfitappearanceinstance.h"

#include "appearances/customizableoutfitappearanceinstancespritesequence.h"
#include "appearances/framegroup.h"

namespace norva::appearances
{

TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(
    const TAppearanceType& Type, std::uint8_t Direction, const TOutfitConfiguration& Configuration,
    const TAppearanceInstanceCreation& Creation)
    : TOutfitAppearanceInstance(Type, Creation)
    , m_Configuration(Configuration)
{
    auto pMovingInfo = spritesInfoOfGroup(FRAME_GROUP_OUTFIT_MOVING);
    const bool Walking = walksBySteps(*pMovingInfo);
    setSequences(std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
                     spritesInfoOfGroup(FRAME_GROUP_OUTFIT_IDLE), false, m_Configuration),
                 std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(std::move(pMovingInfo), Walking,
                                                                                       m_Configuration));
    TCustomizableOutfitAppearanceInstanceSpriteSequence Preview(
        static_cast<const TCustomizableOutfitAppearanceInstanceSpriteSequence&>(*m_pIdleSequence));
    Preview.setPattern({PreviewDirection, 0, 0}, {0, 0});
    m_pPreviewSpriteInfo = Preview.getFirstSpriteInfo();
    setDirections(Direction, Direction, 0, true);
}

void TCustomizableOutfitAppearanceInstance::setDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection,
                                                          std::uint8_t MountPattern, bool Force)
{
    if (takeDirections(IdleDirection, MovingDirection, MountPattern, Force))
    {
        for (const auto& pSequence : {m_pIdleSequence, m_pMovingSequence})
        {
            static_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence&>(*pSequence)
                .setOutfitConfiguration(m_Configuration);
        }
        applyDirections();
    }
    updatePreviewSpriteInfo();
}

void TCustomizableOutfitAppearanceInstance::updatePreviewSpriteInfo()
{
    TCustomizableOutfitAppearanceInstanceSpriteSequence Preview(
        static_cast<const TCustomizableOutfitAppearanceInstanceSpriteSequence&>(*m_pIdleSequence));
    Preview.setOutfitConfiguration(m_Configuration);
    Preview.setPattern({PreviewDirection, 0, 0}, {0, 0});
    m_pPreviewSpriteInfo = Preview.getCurrentSpriteInfo();
}

TOutfitConfiguration TCustomizableOutfitAppearanceInstance::getOutfitConfiguration() const
{
    return m_Configuration;
}

} // namespace norva::appearances
