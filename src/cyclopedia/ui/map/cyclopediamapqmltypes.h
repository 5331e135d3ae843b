#pragma once

namespace norva::cyclopedia
{

// Registers the map tab's controller and information objects with QML (once; later calls do
// nothing). QML reads them but never makes them.
void registerCyclopediaMapQmlTypes();

} // namespace norva::cyclopedia
