#pragma once

namespace norva::qmlcomponents
{

// Makes the classes of the components and of the map, minimap and player libraries that QML uses
// by name known in the module "com.orlwick.qmlcomponents" 1.0: creatable types, types QML only
// reads enumerations or properties of, and the singletons. The program's registration, which adds
// the game window's types, calls it once before any QML file loads.
void registerQmlTypes();

} // namespace norva::qmlcomponents
