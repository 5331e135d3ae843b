#pragma once

namespace norva::gamewindow
{

// The tutorial's window controllers that QML names.
void registerTutorialWindowQmlTypes();

} // namespace norva::gamewindow
