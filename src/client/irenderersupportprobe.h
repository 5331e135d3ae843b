#pragma once

#include <QtGlobal>

namespace norva::client
{

// Reports which renderers the machine can run, as the supported-renderer flags of
// config/renderer.h: bit 0 desktop OpenGL, bits 1 and 2 ANGLE, bit 5 software OpenGL.
class IRendererSupportProbe
{
public:
    virtual ~IRendererSupportProbe() = default;
    virtual quint32 getSupportedRenderers() const = 0;
};

} // namespace norva::client
