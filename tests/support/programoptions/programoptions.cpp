#include "support/programoptions/programoptions.h"

#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QKeySequence>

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

void placeWindow(const TTempInstallation& Installation, const QRect& Geometry)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    norva::config::TClientWindowOptions Placement = Options.getClientWindowOptions();
    Placement.geometry = Geometry;
    Placement.isMaximized = false;
    Options.setClientWindowOptions(Placement);
    Options.save();
}

void turnCloudsOff(const TTempInstallation& Installation)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    // The cloud minimum: the brightness under the densest cloud, 1 for a clear sky.
    Options.setFloatOption(norva::config::EClientOption::lightAttenuationCloudsIndoor, 1.0f);
    Options.save();
}

void bindKeyInEveryPreset(norva::config::THotkeyOptions& Hotkeys, const QString& Key, const QString& Action)
{
    norva::config::TNorvaHotkeyActionSetting Setting;
    Setting.action = Action;
    for (const QString& Name : Hotkeys.presetNames())
    {
        for (const quint8 Mode : {norva::config::ChatModeOff, norva::config::ChatModeOn})
        {
            Hotkeys.assignActionSetting(Name, Mode, QKeySequence(Key), Setting);
        }
    }
}

} // namespace norva::test
