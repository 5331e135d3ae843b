#pragma once

namespace norva::qmlcomponents
{

// The QML module every class of the program is registered in. QML files import it as
// "import com.orlwick.qmlcomponents 1.0" and name the registered classes by their QML names, for
// example as the type of the controller property a dialog receives.
inline constexpr const char* QmlTypesModuleUri = "com.orlwick.qmlcomponents";
inline constexpr int QmlTypesModuleMajorVersion = 1;
inline constexpr int QmlTypesModuleMinorVersion = 0;

} // namespace norva::qmlcomponents
