#pragma once

namespace norva::client
{

// Makes every class that QML uses by name known in the module "com.orlwick.qmlcomponents" 1.0: the
// game window's controllers, sidebars, panels and dialog types, and those of the components below
// it (norva::qmlcomponents::registerQmlTypes). The application calls it once, as the last step of
// its construction, before any QML file loads.
void registerQmlTypes();

} // namespace norva::client
