#pragma once

namespace norva::cyclopedia
{

// The zoom factor of the cyclopedia map view; NaN leaves the present scale as it is.
using TMapScaleFactor = float;

} // namespace norva::cyclopedia
