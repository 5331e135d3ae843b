#pragma once

namespace norva::renderer
{

// Whether Qt Quick draws with its software scene-graph backend: the start-up step selects it for
// the software renderer and for nothing else, and QT_QUICK_BACKEND=software selects it from outside.
// Without a graphics context there is no light map, and highlights are baked into textures.
bool isSoftwareSceneGraph();

} // namespace norva::renderer
