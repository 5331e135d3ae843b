#pragma once

namespace norva::worldmap
{

// Registers the numerical-effect and speech-bubble overlays and their controllers under
// "com.orlwick.qmlcomponents" 1.0.
void registerWorldMapOverlayQmlTypes();

} // namespace norva::worldmap
