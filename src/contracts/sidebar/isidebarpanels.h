#pragma once

namespace norva::contracts
{

class TSidebarPanelControllerBase;

// The fixed panels of the sidebar's first right column as a feature finds them (the button bar,
// which shows a feature's button): the game window's panels manager.
class ISidebarPanels
{
public:
    // The panel ids of the stored order; the premium panel has none and always comes last.
    enum EPanelId : int
    {
        MINIMAP = 0,
        INVENTORY_STATUS = 1,
        HITPOINT_MANABAR = 2,
        BUTTONS = 3,
    };
    static constexpr int PremiumPanelIndex = 4;

    virtual ~ISidebarPanels() = default;

    // The panel of an id 0 to 3 or PremiumPanelIndex; null where no panel was made.
    virtual TSidebarPanelControllerBase* getPanel(int Index) const = 0;
};

} // namespace norva::contracts
