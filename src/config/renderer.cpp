#include "config/renderer.h"

#include <atomic>
#include <stdexcept>

namespace norva::config
{
namespace
{

std::atomic<quint32> SupportedRendererFlags{0};
std::atomic<EQtRenderer> ActiveQtRenderer{EQtRenderer::Automatic};

} // namespace

void setSupportedRendererFlags(quint32 Flags)
{
    SupportedRendererFlags = Flags;
}

quint32 getSupportedRendererFlags()
{
    return SupportedRendererFlags;
}

void setActiveQtRenderer(EQtRenderer Renderer)
{
    ActiveQtRenderer = Renderer;
}

EQtRenderer getActiveQtRenderer()
{
    return ActiveQtRenderer;
}

bool isRendererSupported(EQtRenderer Renderer, quint32 Flags)
{
    switch (Renderer)
    {
    case EQtRenderer::Automatic:
    case EQtRenderer::Software:
        return true;
    case EQtRenderer::OpenGL:
        return (Flags & SupportedRendererOpenGLBit) != 0;
    case EQtRenderer::OpenGLEmulator:
        return (Flags & SupportedRendererOpenGLEmulatorBit) != 0;
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleV2:
        return (Flags & SupportedRendererAngleBits) != 0;
    }
    throw std::invalid_argument("illegal value for EQtRenderer");
}

bool isRendererSupported(EQtRenderer Renderer)
{
    return isRendererSupported(Renderer, getSupportedRendererFlags());
}

bool isQtRendererSupported(EQtRenderer Renderer)
{
    return isRendererSupported(Renderer);
}

QString qtRendererText(EQtRenderer Renderer)
{
    switch (Renderer)
    {
    case EQtRenderer::Automatic:
        return qtTrId("renderer_auto");
    case EQtRenderer::OpenGL:
        return qtTrId("renderer_opengl");
    case EQtRenderer::OpenGLEmulator:
        return qtTrId("renderer_opengl_emulator");
    case EQtRenderer::Software:
        return qtTrId("renderer_software");
    case EQtRenderer::AngleV1:
        return qtTrId("renderer_anglev1");
    case EQtRenderer::AngleV2:
        return qtTrId("renderer_anglev2");
    }
    return qtTrId("dummy_unknown");
}

QString antialiasingModeText(int Mode)
{
    switch (Mode)
    {
    case int(EAntialiasingMode::None):
        return qtTrId("antialiasingmode_none");
    case int(EAntialiasingMode::Antialiasing):
        return qtTrId("antialiasingmode_antialiasing");
    case int(EAntialiasingMode::Retro):
        return qtTrId("antialiasingmode_retro");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace norva::config
