#pragma once

#include "creatures/creaturestateflags.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::worldmap
{

using creatures::TCreatureIcons;

// What one creature's HUD shows in one frame: where it stands, which parts are shown, the
// percentages (0 to 100) and how bright its health colour is drawn.
struct TCreatureHUDData
{
    std::uint32_t creatureId = 0;
    // Where the creature is drawn, in 1/32 field, with its floor.
    TWorldMapSubfieldCoordinate position{0, 0, 0};
    bool showName = true;
    QString name;
    std::uint8_t healthPercent = 255;
    std::uint8_t manaPercent = 255;
    std::uint8_t manaShieldPercent = 0;
    bool showHealthBar = false;
    bool showManaBar = false;
    bool showManaShieldBar = false;
    // Drawn above the other HUDs (the player's own).
    bool raised = false;
    bool showAsArc = false;
    // Ground of a drawn higher floor lies above the creature: the health colour is grey.
    bool greyed = false;
    // Applied to the health colour; 255 leaves it unchanged.
    std::uint8_t brightness = 255;
    float scaleFactor = 1.0f;
    TCreatureIcons stateFlags;
};

} // namespace norva::worldmap
