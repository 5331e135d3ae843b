#include "renderer/softwarescenegraph.h"

#include <QQuickWindow>

namespace norva::renderer
{

bool isSoftwareSceneGraph()
{
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}

} // namespace norva::renderer
