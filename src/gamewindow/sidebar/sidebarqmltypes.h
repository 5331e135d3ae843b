#pragma once

namespace norva::gamewindow
{

// Registers the sidebar's controller classes as QML types of com.orlwick.qmlcomponents, so that
// the sidebar and widget QML can name them. Idempotent; before any sidebar QML is loaded.
void registerSidebarQmlTypes();

} // namespace norva::gamewindow
