#pragma once

#include "client/irenderersupportprobe.h"

#include <QStringList>

namespace norva::client
{

// The Linux answer: desktop OpenGL when a desktop (not ES) OpenGL context can be created and made
// current, software OpenGL when Mesa's software driver is installed. ANGLE exists only on
// Windows and is never reported. Needs the QGuiApplication.
class TRendererSupportProbe : public IRendererSupportProbe
{
public:
    quint32 getSupportedRenderers() const override;

    static bool canCreateDesktopOpenGLContext();
    // Mesa's software rasteriser, looked for in LIBGL_DRIVERS_PATH or the usual driver folders.
    static bool isMesaSoftwareDriverAvailable(const QStringList& DriverDirectories);
    static QStringList getMesaDriverDirectories();
};

} // namespace norva::client
