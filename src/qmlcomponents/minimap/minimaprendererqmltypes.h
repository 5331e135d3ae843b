#pragma once

namespace norva::qmlcomponents
{

// Registers "MinimapRenderer" in the program's QML module. Idempotent.
void registerMinimapRendererQmlTypes();

} // namespace norva::qmlcomponents
