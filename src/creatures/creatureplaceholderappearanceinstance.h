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
    // (x, y) of the mount while mounted, else of the outfit; z the creature's elevation.
    worldmap::TWorldMapSubfieldExtent getDisplacement() const override;
    // Marks (layer 0), mount (layer 1), outfit (layer 2), in that order, each only when present.
    void appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                               std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const override;

    virtual std::shared_ptr<creatures::TCreature> getCreature() const;
    virtual std::uint8_t getCreatureElevation() const;

private:
    std::weak_ptr<creatures::TCreature> m_pCreature;
};

} // namespace norva::appearances
