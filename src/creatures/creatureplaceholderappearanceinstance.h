#pragma once

#include "appearances/worldmapappearanceinstance.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::creatures
{
class TCreature;
}

namespace norva::appearances
{

// The one appearance type every creature placeholder is built on; it has no sprites of its own.
const TAppearanceType& creaturePlaceholderAppearanceType();

// Stands for a creature in a map field's stack: it forwards the per-frame update to the creature
// and draws the creature's marks, mount and outfit where the field is. It holds the creature
// weakly, so a placeholder that outlives its creature draws and animates nothing. An appearance
// instance by namespace, it lives with the creatures: the creature storage makes one with each
// creature, and it delegates to that creature.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<creatures::TCreature> pCreature);
    ~TCreaturePlaceholderAppearanceInstance() override;

    // Advances the creature; always asks for another frame.
    bool updateAnimation(::shared::TMilliseconds Now) override;
    // Placeholders represent creatures.
    bool isOutfit() const override;
    // The creature's running step offset; (0, 0, 0) once the creature is gone.
    worldmap::TWorldMapSubfieldExtent getOffset() const override;
    // (x, y) of the mount while mounted, else of the outfit; z the creature's elevation.
    worldmap::TWorldMapSubfieldExtent getDisplacement() const override;
    // Marks (layer 0), mount (layer 1), outfit (layer 2), in that order, each only when present.
    void appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                               std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const override;

    virtual std::shared_ptr<creatures::TCreature> getCreature() const;
    // While the creature moves, the elevation of its step; otherwise the instance's own.
    virtual std::uint8_t getCreatureElevation() const;
    // Keeps the local player's walking frames for a short while after a step.
    virtual void setWalkHold(bool WalkHold);
    bool isWalkHold() const { return m_WalkHold; }
    // Stops the local player's walking frames until the creature moves again.
    virtual void setMovementReset(bool MovementReset);

private:
    bool showsWalkingFrames(const creatures::TCreature& Creature) const;

    std::weak_ptr<creatures::TCreature> m_pCreature;
    bool m_WalkHold = false;
    bool m_MovementReset = false;
    ::shared::TMilliseconds m_LastUpdateTime = 0;
    ::shared::TMilliseconds m_LastMovingTime = 0;
};

} // namespace norva::appearances
