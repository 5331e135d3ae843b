#pragma once

namespace norva::qmlcomponents
{

// Registers the lens-help item as "Lenshelp" in the program's QML module. Safe to call more than
// once.
void registerLenshelpQmlTypes();

} // namespace norva::qmlcomponents
