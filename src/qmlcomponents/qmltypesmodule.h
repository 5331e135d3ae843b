#pragma once

namespace norva::qmlcomponents
{

// The QML module every class of the program is registered in. QML files import it as
// "import com.orlwick.qmlcomponents 1.0" and name the registered classes by their QML names, for
// example as the type of the controller property a dialog receives.
inline constexpr const char* QmlTypesModuleUri = "com.orlwick.qmlcomponents";
inline constexpr int QmlTypesModuleMajorVersion = 1;
inline constexpr int QmlTypesModuleMinorVersion = 0;

// Why QML may not instantiate a controller or model that it names only for its enumerations (and
// as a property type); QML that tries fails to load with this text.
inline constexpr const char* QmlReasonOnlyExportedForEnumValues = "Only exported for enum values";

} // namespace norva::qmlcomponents
