#pragma once

namespace norva::gamewindow
{

// Registers the sidebar panels' controllers with QML under "Norva.SidebarPanels" 1.0 (uncreatable:
// the panels manager makes them), so the panels' QML can name their types and enums.
void registerSidebarPanelsQmlTypes();

} // namespace norva::gamewindow
