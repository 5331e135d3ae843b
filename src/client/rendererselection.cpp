#include "client/rendererselection.h"

#include "client/irenderersupportprobe.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

namespace norva::client
{

using norva::config::EQtRenderer;

namespace
{

bool isKnownRenderer(int Value)
{
    return Value >= int(EQtRenderer::Automatic) && Value <= int(EQtRenderer::AngleV2);
}

} // namespace

EQtRenderer chooseQtRenderer(int StoredRendererIndex, quint32 SupportedRendererFlags)
{
    if (isKnownRenderer(StoredRendererIndex) && StoredRendererIndex != int(EQtRenderer::Automatic))
    {
        return static_cast<EQtRenderer>(StoredRendererIndex);
    }
    const EQtRenderer Candidate = norva::config::isRendererSupported(EQtRenderer::OpenGL, SupportedRendererFlags)
                                      ? EQtRenderer::OpenGL
                                      : EQtRenderer::AngleV1;
    return norva::config::isRendererSupported(Candidate, SupportedRendererFlags) ? Candidate : EQtRenderer::Software;
}

void applyQtRenderer(EQtRenderer Renderer)
{
    switch (Renderer)
    {
    case EQtRenderer::OpenGL:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        break;
    case EQtRenderer::OpenGLEmulator:
        // Mesa reads this once per display, so the start-up step sets it before the probe
        // touches OpenGL; setting it again here keeps this function complete on its own.
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
        break;
    case EQtRenderer::Software:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        break;
    case EQtRenderer::AngleV1:
        qputenv("QT_D3DCOMPILER_DLL", "d3dcompiler_43.dll");
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
        break;
    case EQtRenderer::AngleV2:
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
        break;
    case EQtRenderer::Automatic:
        break;
    }
}

void setUpRendererAndSceneGraph(const norva::config::TClientOptions& Options, const norva::config::TNorvaConfig& Config,
                                const IRendererSupportProbe& Probe)
{
    int StoredRendererIndex = Options.getIntOption(norva::config::EClientOption::rendererIndex);
    if (!isKnownRenderer(StoredRendererIndex))
    {
        qWarning().noquote() << "Unknown renderer" << StoredRendererIndex << "in the options; choosing automatically";
        StoredRendererIndex = int(EQtRenderer::Automatic);
    }
    if (StoredRendererIndex == int(EQtRenderer::OpenGLEmulator))
    {
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    }

    const quint32 SupportedRendererFlags = Probe.getSupportedRenderers();
    norva::config::setSupportedRendererFlags(SupportedRendererFlags);
    const EQtRenderer Renderer = chooseQtRenderer(StoredRendererIndex, SupportedRendererFlags);
    applyQtRenderer(Renderer);
    norva::config::setActiveQtRenderer(Renderer);
    qInfo().noquote() << QStringLiteral("Renderer in use: %1 (supported renderer flags 0x%2)")
                             .arg(int(Renderer))
                             .arg(SupportedRendererFlags, 0, 16);

    const QString Graphics = QStringLiteral("GRAPHICS");
    qputenv("QSG_RENDER_LOOP",
            Config.getStringValue(Graphics, QStringLiteral("renderLoopType"), QStringLiteral("basic")).toLocal8Bit());
    const uint32_t AtlasHeight = Config.getUIntValueAtLeast(Graphics, QStringLiteral("qsgAtlasHeight"), 2048, 512);
    const uint32_t AtlasWidth = Config.getUIntValueAtLeast(Graphics, QStringLiteral("qsgAtlasWidth"), 2048, 512);
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(AtlasWidth));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(AtlasHeight));

    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);

    QSurfaceFormat Format = QSurfaceFormat::defaultFormat();
    Format.setSwapInterval(Options.getBoolOption(norva::config::EClientOption::vSyncEnabled) ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(Format);
}

EQtRenderer getQtRendererInUse()
{
    return norva::config::getActiveQtRenderer();
}

void logSceneGraphOnInitialisation(QQuickWindow* pWindow)
{
    // Emitted on the render thread when the scene graph renders there; the window outlives it.
    QObject::connect(
        pWindow, &QQuickWindow::sceneGraphInitialized, pWindow,
        [pWindow]
        {
            const QSGRendererInterface* pInterface = pWindow->rendererInterface();
            const bool Software = pInterface != nullptr && pInterface->graphicsApi() == QSGRendererInterface::Software;
            qInfo().noquote() << "Scene graph initialised:" << (Software ? "Software" : "OpenGL");
        },
        Qt::DirectConnection);
}

} // namespace norva::client
