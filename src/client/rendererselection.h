#pragma once

#include "config/renderer.h"

#include <QtGlobal>

class QQuickWindow;

namespace norva::config
{
class TClientOptions;
class TNorvaConfig;
} // namespace norva::config

namespace norva::client
{

class IRendererSupportProbe;

// The renderer for a stored option value and the supported-renderer flags. An explicit choice is
// taken as it is; automatic tries desktop OpenGL, then ANGLE, then the software renderer. A value
// outside the enumeration counts as automatic, so a damaged options file cannot leave the client
// without a renderer.
norva::config::EQtRenderer chooseQtRenderer(int StoredRendererIndex, quint32 SupportedRendererFlags);

// Hands the renderer to Qt: the scene-graph backend, the OpenGL attributes and, for software
// OpenGL, Mesa's software path. ANGLE has no folder to load from on this platform.
void applyQtRenderer(norva::config::EQtRenderer Renderer);

// The start-up step, run once before the QML engine and the first window: asks the probe for the
// supported renderers, chooses and applies the renderer from the option rendererIndex, sets the
// scene graph's render loop and atlas size from [GRAPHICS] of config.ini, the 96-dpi attribute
// and the default swap interval from the option vSyncEnabled.
void setUpRendererAndSceneGraph(const norva::config::TClientOptions& Options, const norva::config::TNorvaConfig& Config,
                                const IRendererSupportProbe& Probe);

// The renderer applied at start-up (automatic until then), for the rest of the run; the same as
// norva::config::getActiveQtRenderer().
norva::config::EQtRenderer getQtRendererInUse();

// Logs which graphics interface the window's scene graph really uses, once it is initialised.
void logSceneGraphOnInitialisation(QQuickWindow* pWindow);

} // namespace norva::client
