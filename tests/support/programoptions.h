#pragma once

// The player's options that the tests of the real program write into the installation before the
// program starts.

#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <memory>

namespace norva::test
{

inline void chooseControlScheme(const TTempInstallation& Installation, norva::config::EControlScheme Scheme)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    Options.setControlScheme(Scheme);
    Options.save();
}

} // namespace norva::test
