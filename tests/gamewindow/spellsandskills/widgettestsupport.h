#pragma once

#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "qmlcomponents/appearancerendererqmltypes.h"

namespace norva::test
{

// The QML types the framed sidebar widgets use, as the program registers them.
inline void registerWidgetQmlTypes()
{
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    norva::gamewindow::registerSidebarQmlTypes();
}

} // namespace norva::test
