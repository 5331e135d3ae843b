#pragma once

#include "appearances/appearanceinstance.h"

namespace norva::appearances
{

class TAppearanceTypeSpritesInfo;

// The look of a creature: a standing sequence (frame group 1) and a walking sequence (frame
// group 2), each turned to its own direction, and a preview facing south.
class TOutfitAppearanceInstance : public TAppearanceInstance
{
public:
    // Throws std::invalid_argument "invalid frame group requested" when the type lacks frame
    // group 1 or 2.
    TOutfitAppearanceInstance(const TAppearanceType& Type, std::uint8_t Direction,
                              const TAppearanceInstanceCreation& Creation);

    bool updateAnimation(::shared::TMilliseconds Now) override;
    bool isOutfit() const override;

    // Turns both sequences (pattern x) and sets the mount row (pattern z); unchanged values do
    // nothing unless forced. A change restarts the animations at time 0.
    virtual void setDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection, std::uint8_t MountPattern,
                               bool Force);
    virtual TAppearanceInstanceSpriteInfoPointer getIdleSpriteInfo() const;
    virtual TAppearanceInstanceSpriteInfoPointer getMovingSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getPreviewSpriteInfo() const;
    virtual bool updateAnimations(::shared::TMilliseconds Now, bool UpdateIdle, bool UpdateMoving);
    virtual void setMovementTiming(std::int64_t StepDuration, std::int64_t StepStart);
    virtual void updatePreviewSpriteInfo();

    std::uint8_t getIdleDirection() const { return m_IdleDirection; }
    std::uint8_t getMovingDirection() const { return m_MovingDirection; }
    std::uint8_t getMountPattern() const { return m_MountPattern; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& getIdleSequence() const { return m_pIdleSequence; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& getMovingSequence() const { return m_pMovingSequence; }

protected:
    // Previews show the outfit facing south.
    static constexpr std::uint32_t PreviewDirection = 2;

    // Only the base construction on frame group 0; the caller builds the two sequences.
    TOutfitAppearanceInstance(const TAppearanceType& Type, const TAppearanceInstanceCreation& Creation);

    // Makes the idle sequence the one the instance draws through.
    void setSequences(std::shared_ptr<TAppearanceInstanceSpriteSequence> pIdle,
                      std::shared_ptr<TAppearanceInstanceSpriteSequence> pMoving);
    // Whether setDirections has anything to do; stores the values when it has.
    bool takeDirections(std::uint8_t IdleDirection, std::uint8_t MovingDirection, std::uint8_t MountPattern,
                        bool Force);
    // Both sequences turned to the stored directions, animations restarted at time 0.
    void applyDirections();
    // The sprites info of a frame group of the type, shared by the sequences.
    std::shared_ptr<const TAppearanceTypeSpritesInfo> spritesInfoOfGroup(int FrameGroup) const;
    // Whether the walking sequence follows the steps: not when its animation is synchronized.
    static bool walksBySteps(const TAppearanceTypeSpritesInfo& Moving);

    std::uint8_t m_IdleDirection = 0;
    std::uint8_t m_MovingDirection = 0;
    std::uint8_t m_MountPattern = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pIdleSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pMovingSequence;
    TAppearanceInstanceSpriteInfoPointer m_pPreviewSpriteInfo;
};

} // namespace norva::appearances
