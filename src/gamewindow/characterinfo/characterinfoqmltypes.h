#pragma once

namespace norva::gamewindow
{

// Registers the character information tab's types and those of its lists with QML, once.
void registerCharacterInfoQmlTypes();

} // namespace norva::gamewindow
