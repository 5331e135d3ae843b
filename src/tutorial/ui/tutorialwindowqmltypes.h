#pragma once

namespace norva::tutorial
{

// The tutorial's window controllers that QML names.
void registerTutorialWindowQmlTypes();

} // namespace norva::tutorial
