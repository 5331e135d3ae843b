#pragma once

class QQuickWindow;

namespace norva::renderer
{

// Whether Qt Quick draws with its software scene-graph backend: the start-up step selects it for
// the software renderer and for nothing else, and QT_QUICK_BACKEND=software selects it from outside.
// Without a graphics context there is no light map, and highlights are baked into textures.
bool isSoftwareSceneGraph();

// Frees the textures the window's render context made for images once its scene graph ends (with
// the last window). Qt 5.15's software backend leaves them in its render context, which is
// dropped unfreed when the application ends; the OpenGL backend frees them there itself, so its
// tables are empty by then. Call once per render context, after the window is created.
void freeImageTexturesWithTheSceneGraph(QQuickWindow* pWindow);

} // namespace norva::renderer
