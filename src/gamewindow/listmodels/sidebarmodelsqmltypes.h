#pragma once

namespace norva::gamewindow
{

// Registers the object list models and the object category type in the program's QML module as
// uncreatable types ("AppearanceInstanceListModel", "AppearanceTypeListModel",
// "AppearanceTypeListModelSortFilterProxy", "QmlObjectCategory"), so that the item dialogs'
// QML can declare properties of these types. Registers once per process.
void registerSidebarModelsQmlTypes();

} // namespace norva::gamewindow
