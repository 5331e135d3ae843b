#pragma once

#include "input/mousebinding.h"

namespace norva::input
{

// The built-in mouse binding tables of the three control schemes (1 classic, 2 legacy, 3 left
// smart click), built once per process.
const TMouseBindings& classicMouseBindings();
const TMouseBindings& legacyMouseBindings();
const TMouseBindings& leftSmartClickMouseBindings();

} // namespace norva::input
