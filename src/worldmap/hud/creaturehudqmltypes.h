#pragma once

namespace norva::worldmap
{

// Registers the creature HUD's render info and its icon model with QML (uncreatable: the overlay
// makes them), under "com.orlwick.qmlcomponents" 1.0.
void registerCreatureHUDQmlTypes();

} // namespace norva::worldmap
