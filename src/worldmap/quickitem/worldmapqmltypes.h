#pragma once

namespace norva::worldmap
{

// Makes the items the game screen draws the world with known to QML: "WorldMap", "LightMap" and
// "RenderDriver" in the program's QML module. Registers once per run; later calls do nothing.
void registerWorldMapQmlTypes();

} // namespace norva::worldmap
