#include "client/renderersupportprobe.h"

#include "config/renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace norva::client
{

quint32 TRendererSupportProbe::getSupportedRenderers() const
{
    quint32 Flags = 0;
    if (canCreateDesktopOpenGLContext())
    {
        Flags |= norva::config::SupportedRendererOpenGLBit;
    }
    if (isMesaSoftwareDriverAvailable(getMesaDriverDirectories()))
    {
        Flags |= norva::config::SupportedRendererOpenGLEmulatorBit;
    }
    return Flags;
}

bool TRendererSupportProbe::canCreateDesktopOpenGLContext()
{
    QOpenGLContext Context;
    if (!Context.create() || Context.isOpenGLES())
    {
        return false;
    }
    QOffscreenSurface Surface;
    Surface.setFormat(Context.format());
    Surface.create();
    if (!Surface.isValid() || !Context.makeCurrent(&Surface))
    {
        return false;
    }
    Context.doneCurrent();
    return true;
}

bool TRendererSupportProbe::isMesaSoftwareDriverAvailable(const QStringList& DriverDirectories)
{
    for (const QString& Directory : DriverDirectories)
    {
        for (const char* Driver : {"swrast_dri.so", "kms_swrast_dri.so"})
        {
            if (QFileInfo(QDir(Directory).filePath(QString::fromLatin1(Driver))).isFile())
            {
                return true;
            }
        }
    }
    return false;
}

QStringList TRendererSupportProbe::getMesaDriverDirectories()
{
    const QString Configured = qEnvironmentVariable("LIBGL_DRIVERS_PATH");
    if (!Configured.isEmpty())
    {
        return Configured.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    }
    return {QStringLiteral("/usr/lib/x86_64-linux-gnu/dri"), QStringLiteral("/usr/lib64/dri"),
            QStringLiteral("/usr/lib/dri")};
}

} // namespace norva::client
