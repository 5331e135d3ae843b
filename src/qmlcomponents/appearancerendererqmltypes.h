#pragma once

namespace norva::qmlcomponents
{

// Registers the appearance renderers, the appearance-instance descriptions, the outfit colour and
// preset value types and the "NorvaObjects" singleton in the program's QML module.
void registerAppearanceRendererQmlTypes();

} // namespace norva::qmlcomponents
