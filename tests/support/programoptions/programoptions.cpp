#include "support/programoptions/programoptions.h"

#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <memory>

namespace norva::test
{

void chooseControlScheme(const TTempInstallation& Installation, norva::config::EControlScheme Scheme)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    Options.setControlScheme(Scheme);
    Options.save();
}

} // namespace norva::test
