#include "gamewindow/optionsmenu/optionsmenuclientmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/clientoptions.h"
#include "config/optionpages/actionbarsqmloptionspage.h"
#include "config/optionpages/buttonbarqmloptionspage.h"
#include "config/optionpages/consoleqmloptionspage.h"
#include "config/optionpages/controlsqmloptionspage.h"
#include "config/optionpages/effectsqmloptionspage.h"
#include "config/optionpages/gameplayqmloptionspage.h"
#include "config/optionpages/gamewindowqmloptionspage.h"
#include "config/optionpages/graphicsqmloptionspage.h"
#include "config/optionpages/hudqmloptionspage.h"
#include "config/optionpages/interfaceqmloptionspage.h"
#include "config/optionpages/miscqmloptionspage.h"
#include "config/optionpages/screenshotsqmloptionspage.h"
#include "config/optionpages/tournamentqmloptionspage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/optionsmenu/hotkeyspage/hotkeyspageqmltypes.h"
#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"
#include "gamewindow/optionsmenu/nativeoptionsmenufiledialogs.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/norvafilesystemhelper.h"
#include "systemsurvey/slidingfpscounter.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

namespace
{

// The pages the menu shows, each loaded when the menu opens. The hotkeys page opens its dialogs in
// the menu's placeholder.
TOptionsMenuPages makeOptionsMenuPages(norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
{
    using namespace norva::config;
    TOptionsMenuPages Pages;
    Pages.pages[TOptionsMenuPages::ActionBars] = std::make_unique<TActionBarsQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Console] = std::make_unique<TConsoleQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Interface] = std::make_unique<TInterfaceQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::GameWindow] = std::make_unique<TGameWindowQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Hud] = std::make_unique<THudQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::ButtonBar] = std::make_unique<TButtonBarQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Misc] = std::make_unique<TMiscQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Gameplay] = std::make_unique<TGameplayQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Graphics] = std::make_unique<TGraphicsQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Effects] = std::make_unique<TEffectsQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Hotkeys] = std::make_unique<THotkeysQMLOptionsPage>(
        Context.qmlEngine(), pPlaceholder, Context.find<norva::input::TEventFilterManager>(),
        Context.find<norva::appearances::TAppearanceInstanceFactory>());
    Pages.pages[TOptionsMenuPages::Controls] = std::make_unique<TControlsQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Screenshots] = std::make_unique<TScreenshotsQMLOptionsPage>();
    Pages.pages[TOptionsMenuPages::Tournament] = std::make_unique<TTournamentQMLOptionsPage>();
    return Pages;
}

} // namespace

void registerOptionsMenuQmlTypes()
{
    static bool Registered = false;
    if (Registered)
    {
        return;
    }
    Registered = true;
    norva::gamewindow::registerHotkeysPageQmlTypes();
    qmlRegisterUncreatableType<TOptionsMenuDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "OptionsMenuDialogController",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
}

TOptionsMenuClientModule::TOptionsMenuClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    registerQmlTypesBeforeMaking();
    dialog<TOptionsMenuDialogController>(
        "m_pOptionsMenuDialogController", OptionsMenu,
        [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
        {
            const auto pFileSystemHelper = Context.require<norva::shared::TNorvaFileSystemHelper>();
            return std::make_shared<TOptionsMenuDialogController>(
                Context.require<norva::config::TClientOptions>(), Context.find<systemsurvey::TSlidingFPSCounter>(),
                pFileSystemHelper, Context.find<norva::minimap::TMinimapDiskIO>(),
                Context.find<norva::minimap::TMinimapTileStorage>(), makeOptionsMenuPages(Context, pPlaceholder),
                std::make_unique<TNativeOptionsMenuFileDialogs>(pFileSystemHelper), Context.qmlEngine(), pPlaceholder);
        })
        .needs<norva::config::TClientOptions, norva::shared::TNorvaFileSystemHelper>()
        .publishesAndHandlesIn(OptionsMenuRouting)
        .followsSessionIn(OptionsMenuFollowsSession, &TOptionsMenuDialogController::setGameSession)
        .eachFrameIn(OptionsMenuFrame, &TOptionsMenuDialogController::updateFrameRate);
}

void TOptionsMenuClientModule::registerQmlTypes()
{
    registerOptionsMenuQmlTypes();
}

} // namespace norva::gamewindow
