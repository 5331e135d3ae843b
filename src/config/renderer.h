#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace norva::config
{

// The renderer choices of option 72 "rendererIndex".
enum class EQtRenderer : std::int32_t
{
    Automatic = 0,
    OpenGL = 1,
    OpenGLEmulator = 2,
    Software = 3,
    AngleV1 = 4,
    AngleV2 = 5,
};

// The antialiasing modes of option 69 "antialiasingMode".
enum class EAntialiasingMode : int
{
    None = 0,
    Antialiasing = 1,
    Retro = 2,
};

// Bits of the supported-renderer flags that the application fills at start-up, before it chooses
// the renderer: bit 0 OpenGL, bits 1 and 2 ANGLE, bit 5 the OpenGL emulator.
inline constexpr quint32 SupportedRendererOpenGLBit = 1u << 0;
inline constexpr quint32 SupportedRendererAngleBits = (1u << 1) | (1u << 2);
inline constexpr quint32 SupportedRendererOpenGLEmulatorBit = 1u << 5;

// The process-wide supported-renderer flags; 0 until the application sets them.
void setSupportedRendererFlags(quint32 Flags);
quint32 getSupportedRendererFlags();

// The process-wide renderer that the application chose and applied at start-up; automatic until
// it sets it. The option rendererIndex may name another one until the next start.
void setActiveQtRenderer(EQtRenderer Renderer);
EQtRenderer getActiveQtRenderer();

// Whether the renderer can be used with the given flags: automatic and software always; throws
// std::invalid_argument "illegal value for EQtRenderer" for a value outside the enumeration.
bool isRendererSupported(EQtRenderer Renderer, quint32 SupportedRendererFlags);
// The same with the process-wide flags.
bool isRendererSupported(EQtRenderer Renderer);
bool isQtRendererSupported(EQtRenderer Renderer);

// Translated display texts; "dummy_unknown" for values outside the enumerations.
QString qtRendererText(EQtRenderer Renderer);
QString antialiasingModeText(int Mode);

} // namespace norva::config
