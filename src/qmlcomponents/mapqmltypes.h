#pragma once

namespace norva::qmlcomponents
{

// Registers the map-related QML types of this library (coordinates, cameras, the minimap renderer,
// the tutorial marker and target-selection items) in the program's QML module. Idempotent.
void registerMapQmlTypes();

} // namespace norva::qmlcomponents
