#pragma once

namespace norva::qmlcomponents
{

// Registers the tooltip items, the dynamically loaded image and the text and clipboard services in the program's QML module.
// Safe to call more than once.
void registerQmlLibraryQmlTypes();

} // namespace norva::qmlcomponents
