#pragma once

// The player's options that the tests of the real program write into the installation before the
// program starts.

#include "config/controlscheme.h"

namespace norva::test
{

class TTempInstallation;

void chooseControlScheme(const TTempInstallation& Installation, norva::config::EControlScheme Scheme);

} // namespace norva::test
