#pragma once

namespace norva::minimap
{

// The sidebar minimap's QML types: the "Minimap" item and the marker data its markers show.
void registerMinimapQmlTypes();

} // namespace norva::minimap
