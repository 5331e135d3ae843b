#pragma once

#include <QtGlobal>

namespace norva::config
{

// The options of the fixed sidebar panels and the combat tactics.
struct TSidebarPanelsOptions
{
    float minimapZoomLevel = 0.0F;
    bool controlButtonsVisible = true;
    bool minimizeInventory = false;
    // 1 to 3.
    qint32 combatMode = 2;
    bool chaseModeEnabled = true;
    // Not kept in the character's file.
    bool secureModeEnabled = true;
    // 0 to 3; not kept in the character's file.
    qint32 pvpMode = 0;

    // Compares the five fields the character's file holds.
    bool hasEqualStoredFields(const TSidebarPanelsOptions& Other) const
    {
        return minimapZoomLevel == Other.minimapZoomLevel && controlButtonsVisible == Other.controlButtonsVisible &&
               minimizeInventory == Other.minimizeInventory && combatMode == Other.combatMode &&
               chaseModeEnabled == Other.chaseModeEnabled;
    }
};

} // namespace norva::config
