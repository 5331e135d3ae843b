#include "client/clientmoduletable.h"

#include "appearances/appearancesclientmodule.h"
#include "assets/assetsclientmodule.h"
#include "chat/chatclientmodule.h"
#include "chat/ui/chatwindowclientmodule.h"
#include "client/clientcoremodule.h"
#include "client/clientwindowlevelmodule.h"
#include "client/gameclientbase.h"
#include "client/mousebindingtables.h"
#include "client/rendererselection.h"
#include "config/norvaconfig.h"
#include "container/ui/containerwindowsclientmodule.h"
#include "contracts/module/clientmodulecontext.h"
#include "cyclopedia/cyclopediaclientmodule.h"
#include "cyclopedia/ui/cyclopediabuttoncontroller.h"
#include "cyclopedia/ui/cyclopediadialogclientmodule.h"
#include "cyclopedia/ui/monsters/bestiarytrackerwidgetkinds.h"
#include "dailyreward/ui/rewardwalldialogclientmodule.h"
#include "exaltation/ui/exaltationdialogsclientmodule.h"
#include "friends/ui/socialdialogclientmodule.h"
#include "game/gameclientmodule.h"
#include "gamewindow/actionbars/actionbarsclientmodule.h"
#include "gamewindow/analysers/analyserwidgetkinds.h"
#include "gamewindow/battlelist/battlelistclientmodule.h"
#include "gamewindow/blessings/blessingsdialogclientmodule.h"
#include "gamewindow/clientoptionsmode/clientoptionsmodeclientmodule.h"
#include "gamewindow/gamewindowclientmodule.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/inspect/inspectdialogsclientmodule.h"
#include "gamewindow/lenshelpclientmodule.h"
#include "gamewindow/mapwindow/mapwindowclientmodule.h"
#include "gamewindow/optionsmenu/optionsmenuclientmodule.h"
#include "gamewindow/outfits/outfitdialogclientmodule.h"
#include "gamewindow/sessiondialogs/sessiondialogsclientmodule.h"
#include "gamewindow/sidebar/sidebarclientmodule.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "gamewindow/sidebar/unjustifiedpointswidgetcontroller.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/premiumpanelcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "gamewindow/spellsandskills/skillswidgetcontroller.h"
#include "gamewindow/spellsandskills/spelllistwidgetcontroller.h"
#include "gamewindow/spellsandskills/spellsandskillsclientmodule.h"
#include "gamewindow/statusbar/statusbarclientmodule.h"
#include "gamewindow/vip/vipwidgetkinds.h"
#include "highscores/ui/highscoresdialogclientmodule.h"
#include "imbuing/ui/imbuingdialogclientmodule.h"
#include "input/inputclientmodule.h"
#include "market/ui/marketdialogclientmodule.h"
#include "minimap/minimapclientmodule.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/ui/minimapqmltypes.h"
#include "minimap/ui/panel/editminimapmarkerdialogcontroller.h"
#include "minimap/ui/panel/minimapcontroller.h"
#include "news/newsclientmodule.h"
#include "news/ui/newsclientmodule.h"
#include "prey/ui/preydialogclientmodule.h"
#include "prey/ui/preywidgetkinds.h"
#include "qmlcomponents/qmlcomponentsclientmodule.h"
#include "questlog/ui/questlogdialogclientmodule.h"
#include "questlog/ui/questtrackerwidgetkinds.h"
#include "quickloot/ui/managelootcontainerclientmodule.h"
#include "renderer/rendererclientmodule.h"
#include "sprites/spritesclientmodule.h"
#include "store/client/storeclientmodule.h"
#include "store/ui/dialogs/storedialogclientmodule.h"
#include "systemsurvey/spritesheetcachesize.h"
#include "systemsurvey/systemsurveyclientmodule.h"
#include "systemsurvey/systemsurveyvalueretriever.h"
#include "tournament/ui/pages/tournamentleaderboardwidgetkinds.h"
#include "tournament/ui/pages/tournamentpagesclientmodule.h"
#include "tournament/ui/tournamentdialogsclientmodule.h"
#include "traceroptions/ui/traceroptionsdialogclientmodule.h"
#include "trade/ui/charactertrade/charactertradedialogclientmodule.h"
#include "trade/ui/npctrade/npctradewindowclientmodule.h"
#include "trade/ui/playertrade/playertradeclientmodule.h"
#include "tutorial/ui/tutorialwindowclientmodule.h"
#include "worldmap/worldmapclientmodule.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>
#include <stdexcept>
#include <vector>

using norva::contracts::TClientModuleContext;
using norva::contracts::TClientServiceRegistry;
using norva::contracts::TModuleMaker;

namespace norva::client
{

namespace
{

// The resolver draws minimap tiles from the minimap's tile manager.
std::shared_ptr<norva::sprites::IMinimapTileImageSource> minimapTileSource(TClientModuleContext& Context)
{
    return Context.require<norva::minimap::TMinimapTileManager>();
}

using norva::gamewindow::TSidebarPanel;
using norva::gamewindow::TSidebarPanelCreationContext;
using norva::gamewindow::TSidebarPanelsManager;

// A panel's QML item from its resource, without a parent: the panel's controller adopts it and the
// panels manager puts it into its column. A QML error throws with the component's error string.
QQuickItem* createPanelItem(const TSidebarPanelCreationContext& Creation, const QString& Url)
{
    QQmlComponent Component(Creation.pQmlEngine, QUrl(Url));
    QObject* pObject = Component.create();
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (!pItem)
    {
        delete pObject;
        throw std::runtime_error(Component.errorString().toStdString());
    }
    QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
    return pItem;
}

TSidebarPanel makeInventoryAndStatusPanel(const TSidebarPanelCreationContext& Creation)
{
    using norva::gamewindow::TPlayerInventoryAndStatusController;
    // The panel's lens-help item, also where the program's registration has not run.
    norva::gamewindow::registerSidebarPanelsQmlTypes();
    auto pController =
        std::make_unique<TPlayerInventoryAndStatusController>(Creation.pClientOptions, Creation.pMouseInputMapper);
    pController->setPanelItem(createPanelItem(Creation, QStringLiteral("qrc:/qml/inventory.qml")));
    auto* pPanel = pController.get();
    TSidebarPanel Panel;
    Panel.pController = std::move(pController);
    Panel.connectToManager = [pPanel](TSidebarPanelsManager& Manager)
    {
        QObject::connect(pPanel, &TPlayerInventoryAndStatusController::publishGameAction, &Manager,
                         &TSidebarPanelsManager::publishGameAction);
    };
    Panel.connectToGameSession = [pPanel](const auto& pGameSession) { pPanel->connectToGameSession(pGameSession); };
    Panel.handleGameAction = [pPanel](const auto& pGameAction) { pPanel->handleGameAction(pGameAction); };
    Panel.onFrame = [pPanel] { pPanel->updateMouseCursorForCurrentSlot(); };
    return Panel;
}

TSidebarPanel makeHitpointManabarPanel(const TSidebarPanelCreationContext& Creation)
{
    using norva::gamewindow::THitpointManabarController;
    auto pController = std::make_unique<THitpointManabarController>(Creation.pClientOptions);
    pController->setPanelItem(createPanelItem(Creation, QStringLiteral("qrc:/qml/HitpointsManaPanel.qml")));
    auto* pPanel = pController.get();
    TSidebarPanel Panel;
    Panel.pController = std::move(pController);
    Panel.connectToGameSession = [pPanel](const auto& pGameSession) { pPanel->connectToGameSession(pGameSession); };
    return Panel;
}

TSidebarPanel makeButtonBarPanel(const TSidebarPanelCreationContext& Creation)
{
    using norva::cyclopedia::TCyclopediaButtonController;
    using norva::gamewindow::TButtonBarController;
    using norva::gamewindow::TSidebarWidgetsManager;
    auto pController = std::make_unique<TButtonBarController>(Creation.pQmlEngine, Creation.pGameWindowItem, nullptr,
                                                              Creation.pClientOptions);
    // The cyclopedia button's controller lives as long as the bar; the bar forwards what it
    // publishes and hands it each session.
    auto* pCyclopediaButton = new TCyclopediaButtonController(pController.get());
    pController->setCyclopediaButtonController(pCyclopediaButton);
    pController->setPanelItem(createPanelItem(Creation, QStringLiteral("qrc:/qml/ButtonBarPanel.qml")));
    auto* pPanel = pController.get();
    TSidebarPanel Panel;
    Panel.pController = std::move(pController);
    Panel.connectToManager = [pPanel, pCyclopediaButton](TSidebarPanelsManager& Manager)
    {
        QObject::connect(pPanel, &TButtonBarController::publishGameAction, &Manager,
                         &TSidebarPanelsManager::publishGameAction);
        QObject::connect(pCyclopediaButton, &TCyclopediaButtonController::publishGameAction, &Manager,
                         &TSidebarPanelsManager::publishGameAction);
    };
    Panel.connectToGameSession = [pPanel, pCyclopediaButton](const auto& pGameSession)
    {
        pPanel->connectToGameSession(pGameSession);
        pCyclopediaButton->connectToGameSession(pGameSession);
    };
    Panel.handleGameAction = [pPanel](const auto& pGameAction) { pPanel->handleGameAction(pGameAction); };
    Panel.setPremiumTimeStorage = [pPanel](const auto& pStorage) { pPanel->connectToPremiumTimeStorage(pStorage); };
    // The buttons of the widgets show whether their widget is open.
    Panel.connectToWidgetsManager = [pPanel](TSidebarWidgetsManager& Widgets)
    {
        QObject::connect(&Widgets, &TSidebarWidgetsManager::widgetVisible, pPanel,
                         [pPanel](norva::contracts::EWidgetType Type)
                         { pPanel->onWidgetVisible(static_cast<int>(Type)); });
        QObject::connect(&Widgets, &TSidebarWidgetsManager::widgetHidden, pPanel,
                         [pPanel](norva::contracts::EWidgetType Type)
                         { pPanel->onWidgetHidden(static_cast<int>(Type)); });
    };
    return Panel;
}

TSidebarPanel makePremiumPanel(const TSidebarPanelCreationContext& Creation)
{
    using norva::gamewindow::TPremiumPanelController;
    auto pController = std::make_unique<TPremiumPanelController>(Creation.pClientOptions);
    pController->setPanelItem(createPanelItem(Creation, QStringLiteral("qrc:/qml/PremiumPanel.qml")));
    auto* pPanel = pController.get();
    TSidebarPanel Panel;
    Panel.pController = std::move(pController);
    Panel.connectToManager = [pPanel](TSidebarPanelsManager& Manager)
    {
        QObject::connect(pPanel, &TPremiumPanelController::publishGameAction, &Manager,
                         &TSidebarPanelsManager::publishGameAction);
        QObject::connect(pPanel, &TPremiumPanelController::isVisibleChanged, &Manager,
                         &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    };
    Panel.connectToGameSession = [pPanel](const auto& pGameSession) { pPanel->connectToGameSession(pGameSession); };
    Panel.handleGameAction = [pPanel](const auto& pGameAction) { pPanel->handleGameAction(pGameAction); };
    Panel.setPremiumTimeStorage = [pPanel](const auto& pStorage) { pPanel->setPremiumTimeStorage(pStorage); };
    return Panel;
}

// The minimap with its marker dialog, over the client's minimap storages. The dialog belongs to the
// panel's controller; it takes the client's game actions at a place of its own.
TSidebarPanel makeMinimapPanel(const TSidebarPanelCreationContext& Creation)
{
    using norva::minimap::TEditMinimapMarkerDialogController;
    using norva::minimap::TMinimapController;
    // The panel's "Minimap" item, also where the program's registration has not run.
    norva::minimap::registerMinimapQmlTypes();
    auto pController = std::make_unique<TMinimapController>(Creation.pMouseInputMapper);
    pController->setPanelItem(createPanelItem(Creation, QStringLiteral("qrc:/qml/MinimapPanel.qml")));
    std::shared_ptr<norva::minimap::TMinimapTileStorage> pTileStorage;
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pMarkerStorage;
    QQuickItem* pDialogPlaceholder = nullptr;
    if (Creation.pModuleContext)
    {
        pTileStorage = Creation.pModuleContext->find<norva::minimap::TMinimapTileStorage>();
        pMarkerStorage = Creation.pModuleContext->find<norva::minimap::TMinimapMarkerStorage>();
        if (const auto pGameWindow = Creation.pModuleContext->find<norva::gamewindow::TGameWindowController>())
        {
            pDialogPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
        }
    }
    pController->setMinimapStorages(pTileStorage, pMarkerStorage);
    auto* pDialog = new TEditMinimapMarkerDialogController(pMarkerStorage, Creation.pQmlEngine, pDialogPlaceholder,
                                                           pController.get());
    auto* pPanel = pController.get();
    TSidebarPanel Panel;
    Panel.pController = std::move(pController);
    Panel.connectToManager = [pPanel](TSidebarPanelsManager& Manager)
    {
        QObject::connect(pPanel, &TMinimapController::publishGameAction, &Manager,
                         &TSidebarPanelsManager::publishGameAction);
    };
    Panel.connectToGameSession = [pPanel](const auto& pGameSession) { pPanel->setGameSession(pGameSession); };
    Panel.onGameSessionEnded = [pDialog] { pDialog->close(); };
    Panel.handleGameAction = [pPanel](const auto& pGameAction) { pPanel->handleGameAction(pGameAction); };
    return Panel;
}

// The fixed panels of right column 0 by panel id.
std::array<norva::gamewindow::TSidebarPanelFactory, TSidebarPanelsManager::PanelCount> sidebarPanelFactories()
{
    std::array<norva::gamewindow::TSidebarPanelFactory, TSidebarPanelsManager::PanelCount> Factories;
    Factories[TSidebarPanelsManager::MINIMAP] = &makeMinimapPanel;
    Factories[TSidebarPanelsManager::INVENTORY_STATUS] = &makeInventoryAndStatusPanel;
    Factories[TSidebarPanelsManager::HITPOINT_MANABAR] = &makeHitpointManabarPanel;
    Factories[TSidebarPanelsManager::BUTTONS] = &makeButtonBarPanel;
    Factories[TSidebarPanelsManager::PremiumPanelIndex] = &makePremiumPanel;
    return Factories;
}

using TSidebarWidgetKinds = std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind>;

// The features' sidebar widgets: each row adds its feature's widget types with how they are made.
const std::vector<void (*)(TSidebarWidgetKinds&)>& sidebarWidgetKindTable()
{
    static const std::vector<void (*)(TSidebarWidgetKinds&)> Table = {
        &norva::gamewindow::addAnalyserWidgetKinds,
        &norva::prey::addPreyWidgetKinds,
        &norva::gamewindow::addVipWidgetKinds,
        &norva::questlog::addQuestTrackerWidgetKinds,
        &norva::cyclopedia::addBestiaryTrackerWidgetKinds,
        &norva::tournament::addTournamentLeaderboardWidgetKinds,
    };
    return Table;
}

// The toggled sidebar widgets by their widget type: the window's own, then the features' rows.
TSidebarWidgetKinds sidebarWidgetKinds()
{
    using norva::contracts::TSidebarWidgetCreationContext;
    std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind> Kinds;
    Kinds[norva::contracts::UNJUSTIFIED_POINTS_WIDGET].create = [](const TSidebarWidgetCreationContext& Creation)
    {
        return std::make_unique<norva::gamewindow::TUnjustifiedPointsWidgetController>(Creation.pGameWindowItem,
                                                                                       Creation.pQmlEngine);
    };
    using norva::contracts::TSidebarWidgetControllerBase;
    using norva::gamewindow::TSkillsWidgetController;
    auto& Skills = Kinds[norva::contracts::SKILLS_WIDGET];
    Skills.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TSkillsWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Skills.connectToManager =
        [](TSidebarWidgetControllerBase& Widget, norva::contracts::ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TSkillsWidgetController*>(&Widget), &TSkillsWidgetController::publishGameAction,
                         &Manager, &norva::contracts::ISidebarWidgets::publishGameAction);
    };
    Skills.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
    { static_cast<TSkillsWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    Kinds[norva::contracts::SPELL_LIST_WIDGET].create = [](const TSidebarWidgetCreationContext& Creation)
    {
        return std::make_unique<norva::gamewindow::TSpellListWidgetController>(Creation.pGameWindowItem,
                                                                               Creation.pQmlEngine);
    };
    for (const auto addWidgetKinds : sidebarWidgetKindTable())
    {
        addWidgetKinds(Kinds);
    }
    return Kinds;
}

} // namespace

} // namespace norva::client

namespace norva::contracts
{

// The modules made with more than their owner: what they are made with comes from libraries above
// their own.
template <>
struct TModuleMaker<norva::sprites::TSpritesClientModule>
{
    template <typename TInterface, typename TOwner>
    static std::unique_ptr<TInterface> make(TOwner& Client)
    {
        // The decoded sheets the cache holds follow the machine's memory unless config.ini names a
        // number.
        auto CacheCapacity = [pConfig = Client.getConfig()](norva::contracts::TClientModuleContext&)
        {
            return ::systemsurvey::getSpritesheetCacheCapacity(
                *pConfig, ::systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory());
        };
        return std::make_unique<norva::sprites::TSpritesClientModule>(
            std::move(CacheCapacity), &norva::client::minimapTileSource,
            std::vector<TClientServiceRegistry::TServiceKey>{
                TClientServiceRegistry::keyOf<norva::minimap::TMinimapTileManager>()});
    }
};

template <>
struct TModuleMaker<norva::input::TInputClientModule>
{
    template <typename TInterface, typename TOwner>
    static std::unique_ptr<TInterface> make(TOwner&)
    {
        // The built-in schemes under their ids; the first becomes current.
        using TModule = norva::input::TInputClientModule;
        return std::make_unique<TModule>(std::vector<TModule::TMouseScheme>{
            {1, &norva::input::classicMouseBindings},
            {2, &norva::input::legacyMouseBindings},
            {3, &norva::input::leftSmartClickMouseBindings},
        });
    }
};

template <>
struct TModuleMaker<norva::gamewindow::TMapWindowClientModule>
{
    template <typename TInterface, typename TOwner>
    static std::unique_ptr<TInterface> make(TOwner&)
    {
        return std::make_unique<norva::gamewindow::TMapWindowClientModule>(&norva::client::getQtRendererInUse);
    }
};

template <>
struct TModuleMaker<norva::gamewindow::TSidebarClientModule>
{
    template <typename TInterface, typename TOwner>
    static std::unique_ptr<TInterface> make(TOwner&)
    {
        // The widget types and fixed panels that the sidebars offer, each with how it is made.
        return std::make_unique<norva::gamewindow::TSidebarClientModule>(norva::client::sidebarWidgetKinds(),
                                                                         norva::client::sidebarPanelFactories());
    }
};

} // namespace norva::contracts

namespace norva::client
{

const std::vector<TClientModuleRow>& getClientModuleTable()
{
    using namespace norva::appearances;
    using namespace norva::assets;
    using namespace norva::chat;
    using namespace norva::config;
    using namespace norva::container;
    using namespace norva::cyclopedia;
    using namespace norva::dailyreward;
    using namespace norva::exaltation;
    using namespace norva::friends;
    using namespace norva::game;
    using namespace norva::gamewindow;
    using namespace norva::highscores;
    using namespace norva::imbuing;
    using namespace norva::input;
    using namespace norva::market;
    using namespace norva::minimap;
    using namespace norva::news;
    using namespace norva::prey;
    using namespace norva::qmlcomponents;
    using namespace norva::questlog;
    using namespace norva::quickloot;
    using namespace norva::renderer;
    using namespace norva::sprites;
    using namespace norva::store;
    using namespace norva::tournament;
    using namespace norva::traceroptions;
    using namespace norva::trade;
    using namespace norva::tutorial;
    using namespace norva::worldmap;
    using namespace ::systemsurvey;
    using Step = EClientStep;
    static const std::vector<TClientModuleRow> Table = {
        {Step::CoreServices, TSpritesClientModule::SpritesheetManager},
        {Step::CoreServices, TAssetsClientModule::FileSystem},
        {Step::CoreServices, TAppearancesClientModule::Manager},
        {Step::CoreServices, TGameClientModule::TraderStorage},
        {Step::CoreServices, TSpritesClientModule::ResourceSprites},
        {Step::CoreServices, TMinimapClientModule::Storages},
        {Step::CoreServices, TAppearancesClientModule::AnimationRandomness},
        {Step::CoreServices, TGameClientModule::ActionRouter},
        {Step::CoreServices, TClientCoreModule::ImageProviders},
        // The store's pictures, for the whole run.
        {Step::CoreServices, TStoreClientModule::ImageManager},

        {Step::QmlHelpers, TGameWindowClientModule::QmlHelpers},
        {Step::QmlHelpers, TStoreClientModule::BalanceHelper},
        {Step::QmlHelpers, TQmlComponentsClientModule::AppearanceTypeHelper},

        {Step::Assets, TAssetsClientModule::AssetManager},
        {Step::Assets, TCyclopediaClientModule::MapStaticData},
        {Step::Assets, TAssetsClientModule::AssetHandler},
        {Step::Assets, TClientCoreModule::AssetSignals},

        {Step::SpriteResolver, TClientCoreModule::SpritesheetFailures},
        {Step::SpriteResolver, TSpritesClientModule::SpriteResolver},

        {Step::AppearanceInstances, TAppearancesClientModule::InstanceFactory},
        {Step::AppearanceInstances, TQmlComponentsClientModule::AppearanceInstanceStorages},

        {Step::Minimap, TMinimapClientModule::DiskIO},

        {Step::SpriteTextureProvider, TRendererClientModule::SpriteTextureProvider},

        // The router first: the others connect to it.
        {Step::GameActionRouting, TGameClientModule::GameActionRouting},
        {Step::GameActionRouting, TMinimapClientModule::GameActionRouting},
        {Step::GameActionRouting, TRendererClientModule::GameActionRouting},
        {Step::GameActionRouting, TSpritesClientModule::GameActionRouting},
        {Step::GameActionRouting, TCyclopediaClientModule::GameActionRouting},

        {Step::WindowLevelServices, TClientWindowLevelModule::SharedHelpers},
        {Step::WindowLevelServices, TChatClientModule::WhiteBlacklist},
        {Step::WindowLevelServices, TInputClientModule::MouseMapper},
        {Step::WindowLevelServices, TClientWindowLevelModule::MouseSchemeOptions},
        {Step::WindowLevelServices, TClientWindowLevelModule::OptionValues},
        {Step::WindowLevelServices, TChatClientModule::ChatModeManager},
        {Step::WindowLevelServices, TClientWindowLevelModule::ChatModeFollowsDisconnect},
        {Step::WindowLevelServices, TClientWindowLevelModule::FrameClock},
        {Step::WindowLevelServices, TWorldMapClientModule::FramePrediction},
        {Step::WindowLevelServices, TSystemSurveyClientModule::FrameCounting},
        {Step::WindowLevelServices, TInputClientModule::Keyboard},
        {Step::WindowLevelServices, TClientWindowLevelModule::KeyboardStatusChecks},
        {Step::WindowLevelServices, TGameClientModule::PremiumTime},
        {Step::WindowLevelServices, TInputClientModule::GameActionHandlers},
        {Step::WindowLevelServices, TCyclopediaClientModule::ItemPrices},
        {Step::WindowLevelServices, TClientWindowLevelModule::ConfigurationValues},
        {Step::WindowLevelServices, TGameWindowClientModule::DialogStack},
        {Step::WindowLevelServices, TClientWindowLevelModule::ProcessWideClock},
        {Step::WindowLevelServices, TQmlComponentsClientModule::AppearanceRendererClock},

        {Step::ClientServices, TMinimapClientModule::MarkerActions},
        {Step::ClientServices, TNewsClientModule::Storage},

        // The controller and its items first: the main window is the one that shows them, and
        // every dialog after them is placed into their dialog placeholder.
        {Step::GameWindowBuild, TGameWindowClientModule::GameWindowController},
        {Step::GameWindowBuild, TGameWindowClientModule::ContextMenu},
        {Step::GameWindowBuild, TGameWindowClientModule::TargetSelection},
        // Lens help over the window's "mainFrame", before the controllers that ask it.
        {Step::GameWindowBuild, TLenshelpClientModule::LenshelpManager},
        // The map window's controller on the window's map pane, before the client takes the window.
        {Step::GameWindowBuild, TMapWindowClientModule::MapWindowController},
        {Step::GameWindowBuild, TClientWindowLevelModule::GameWindow},
        {Step::GameWindowBuild, TClientWindowLevelModule::LoginStateMachine},
        {Step::GameWindowBuild, TClientWindowLevelModule::MessageDialogs},
        {Step::GameWindowBuild, TClientWindowLevelModule::DisconnectReactions},
        // The dialogs that follow the game session, in the window's dialog placeholder.
        {Step::GameWindowBuild, TSessionDialogsClientModule::SessionDialogs},
        {Step::GameWindowBuild, TClientWindowLevelModule::ReportDialogs},
        // The tutorial's hint dialog in the dialog placeholder and its overlay over the window.
        {Step::GameWindowBuild, TTutorialWindowClientModule::TutorialHintDialog},
        {Step::GameWindowBuild, TTutorialWindowClientModule::TutorialOverlay},
        // The sidebars on the game window's sidebar-manager items, with their widgets and panels.
        {Step::GameWindowBuild, TSidebarClientModule::Sidebars},
        // The switch to the tutorial's options, which lays those sidebars out again.
        {Step::GameWindowBuild, TClientOptionsModeClientModule::ModeSwitcher},
        // The battle lists inside the sidebar widgets manager.
        {Step::GameWindowBuild, TBattleListClientModule::BattleListStorage},
        // The chat window on the game window's chat item, and the white and black list dialog.
        {Step::GameWindowBuild, TChatWindowClientModule::ChatWindow},
        {Step::GameWindowBuild, TChatWindowClientModule::WhiteBlacklistDialog},
        // The container windows, placed into those sidebars.
        {Step::GameWindowBuild, TContainerWindowsClientModule::ContainerStorageController},
        // The depot's stash dialog, stow confirmation and depot search.
        {Step::GameWindowBuild, TContainerWindowsClientModule::DepotWindows},
        // The player trade widget, opened by the sidebar widgets manager when a trade starts.
        {Step::GameWindowBuild, TPlayerTradeClientModule::PlayerTradeWidget},
        // The manage-loot-container dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TManageLootContainerClientModule::ManageLootContainerDialog},
        // The inspect-object and inspect-player dialogs in the window's dialog placeholder.
        {Step::GameWindowBuild, TInspectDialogsClientModule::InspectDialogs},
        // The prey dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TPreyDialogClientModule::PreyDialog},
        // The tournament playtime indicator in the game window.
        {Step::GameWindowBuild, TTournamentPagesClientModule::PlaytimeIndicator},
        // The imbuing dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TImbuingDialogClientModule::ImbuingDialog},
        // The event schedule, the calendar, the news dialog and the news button.
        {Step::GameWindowBuild, TNewsWindowClientModule::NewsAndCalendar},
        // The window's schedule preview follows that schedule, right after it is first read.
        {Step::GameWindowBuild, TGameWindowClientModule::EventSchedule},
        // The character trade dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TCharacterTradeDialogClientModule::CharacterTradeDialog},
        // The store dialog with its purchase, transfer and notice dialogs in the window's dialog
        // placeholder.
        {Step::GameWindowBuild, TStoreDialogClientModule::StoreDialog},
        // The social dialog in the window's dialog placeholder, and the social button on the button
        // bar (made with the sidebars).
        {Step::GameWindowBuild, TSocialDialogClientModule::SocialDialog},
        // The outfit dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TOutfitDialogClientModule::OutfitDialog},
        // The blessings dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TBlessingsDialogClientModule::BlessingsDialog},
        // The options menu in the window's dialog placeholder.
        {Step::GameWindowBuild, TOptionsMenuClientModule::OptionsMenu},
        // The exaltation forge dialog with its result dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TExaltationDialogsClientModule::ExaltationDialogs},
        // The tournament dialog and the ticket configuration dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TTournamentDialogsClientModule::TournamentDialogs},
        // The tournament dialog's leaderboard and character pages.
        {Step::GameWindowBuild, TTournamentPagesClientModule::TournamentPages},
        // The location-search options dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TTracerOptionsDialogClientModule::TracerOptionsDialog},
        // The cyclopedia with its six tabs in the window's dialog placeholder.
        {Step::GameWindowBuild, TCyclopediaDialogClientModule::CyclopediaDialog},
        // The highscores dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, THighscoresDialogClientModule::HighscoresDialog},
        // The quest log dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TQuestLogDialogClientModule::QuestLogDialog},
        // The reward wall with its pick-items dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TRewardWallDialogClientModule::RewardWallDialog},
        // The market dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, TMarketDialogClientModule::MarketDialog},
        {Step::GameWindowBuild, TClientWindowLevelModule::OlderClientImports},
        // The action bars along the edges, after the game window controller.
        {Step::GameWindowBuild, TActionBarsClientModule::ActionBars},
        // The cooldown bar under the action bars.
        {Step::GameWindowBuild, TSpellsAndSkillsClientModule::CooldownBar},
        // The status bar along an edge of the map pane.
        {Step::GameWindowBuild, TStatusBarClientModule::StatusBar},
        // The NPC trade widget, made by the sidebar widgets manager on a trader's offer.
        {Step::GameWindowBuild, TNPCTradeWindowClientModule::NPCTradeWidgetKind},

        // Every object above exists: the handlers take the client's actions in this order, after
        // the base services of the routing step (the router first, also where no main window has
        // run that step).
        {Step::WindowGameActionRouting, TGameClientModule::GameActionRouting},
        {Step::WindowGameActionRouting, TClientWindowLevelModule::GameClientRouting},
        {Step::WindowGameActionRouting, TInputClientModule::KeyboardShortcutRouting},
        {Step::WindowGameActionRouting, TMapWindowClientModule::MapWindowRouting},
        {Step::WindowGameActionRouting, TSidebarClientModule::SidebarWidgetsRouting},
        {Step::WindowGameActionRouting, TSidebarClientModule::SidebarPanelsRouting},
        {Step::WindowGameActionRouting, TChatWindowClientModule::ChatWindowRouting},
        {Step::WindowGameActionRouting, TOptionsMenuClientModule::OptionsMenuRouting},
        {Step::WindowGameActionRouting, TSidebarClientModule::MinimapMarkerDialogRouting},
        {Step::WindowGameActionRouting, TMinimapClientModule::MarkerActionsRouting},
        {Step::WindowGameActionRouting, TQuestLogDialogClientModule::QuestLogDialogRouting},
        {Step::WindowGameActionRouting, TSessionDialogsClientModule::ReportViolationRouting},
        {Step::WindowGameActionRouting, TChatWindowClientModule::WhiteBlacklistRouting},
        {Step::WindowGameActionRouting, TGameWindowClientModule::LatencyIndicatorRouting},
        {Step::WindowGameActionRouting, TSessionDialogsClientModule::BugReportRouting},
        {Step::WindowGameActionRouting, TInputClientModule::WebsiteRouting},
        {Step::WindowGameActionRouting, TNewsWindowClientModule::NewsRouting},
        {Step::WindowGameActionRouting, TInputClientModule::ClipboardRouting},
        {Step::WindowGameActionRouting, TLenshelpClientModule::LenshelpRouting},
        {Step::WindowGameActionRouting, TClientWindowLevelModule::DisconnectReactionsRouting},
        {Step::WindowGameActionRouting, TTutorialWindowClientModule::TutorialHintRouting},
        {Step::WindowGameActionRouting, TClientWindowLevelModule::LoginRouting},
        {Step::WindowGameActionRouting, TSessionDialogsClientModule::LinkCopyWarningRouting},
        {Step::WindowGameActionRouting, TTutorialWindowClientModule::TutorialOverlayRouting},
        {Step::WindowGameActionRouting, TGameWindowClientModule::ContextMenuRouting},
        {Step::WindowGameActionRouting, TClientOptionsModeClientModule::ModeSwitcherRouting},
        {Step::WindowGameActionRouting, TPreyDialogClientModule::PreyDialogRouting},
        {Step::WindowGameActionRouting, TChatClientModule::ChatModeRouting},
        {Step::WindowGameActionRouting, TActionBarsClientModule::ActionBarsRouting},
        {Step::WindowGameActionRouting, TRewardWallDialogClientModule::RewardWallDialogRouting},
        {Step::WindowGameActionRouting, TInspectDialogsClientModule::InspectDialogsRouting},
        {Step::WindowGameActionRouting, TCyclopediaDialogClientModule::CyclopediaDialogRouting},
        {Step::WindowGameActionRouting, TTournamentDialogsClientModule::TournamentDialogRouting},
        {Step::WindowGameActionRouting, TSocialDialogClientModule::SocialDialogRouting},
        {Step::WindowGameActionRouting, TManageLootContainerClientModule::ManageLootContainerRouting},
        {Step::WindowGameActionRouting, TContainerWindowsClientModule::ContainerStorageRouting},
        {Step::WindowGameActionRouting, TTracerOptionsDialogClientModule::TracerOptionsDialogRouting},
        {Step::WindowGameActionRouting, TGameWindowClientModule::ScreenshotRouting},
        {Step::WindowGameActionRouting, TSessionDialogsClientModule::SelectObjectAmountRouting},
        {Step::WindowGameActionRouting, TContainerWindowsClientModule::StashDialogRouting},
        {Step::WindowGameActionRouting, TContainerWindowsClientModule::StashConfirmationRouting},
        {Step::WindowGameActionRouting, TNewsWindowClientModule::CalendarRouting},
        {Step::WindowGameActionRouting, TTournamentDialogsClientModule::TicketConfigurationRouting},
        {Step::WindowGameActionRouting, TStoreDialogClientModule::StoreDialogRouting},
        {Step::WindowGameActionRouting, THighscoresDialogClientModule::HighscoresDialogRouting},
        {Step::WindowGameActionRouting, TCharacterTradeDialogClientModule::CharacterTradeDialogRouting},
        {Step::WindowGameActionRouting, TExaltationDialogsClientModule::ExaltationDialogsRouting},
        // What only publishes into the router.
        {Step::WindowGameActionRouting, TGameWindowClientModule::WindowRouting},
        {Step::WindowGameActionRouting, TSessionDialogsClientModule::SessionDialogsRouting},
        {Step::WindowGameActionRouting, TContainerWindowsClientModule::DepotWindowsRouting},
        {Step::WindowGameActionRouting, TGameWindowClientModule::TextCopyRouting},
        {Step::WindowGameActionRouting, TOutfitDialogClientModule::OutfitDialogRouting},
        {Step::WindowGameActionRouting, TMarketDialogClientModule::MarketDialogRouting},
        {Step::WindowGameActionRouting, TImbuingDialogClientModule::ImbuingDialogRouting},
        {Step::WindowGameActionRouting, TBlessingsDialogClientModule::BlessingsDialogRouting},
        {Step::WindowGameActionRouting, TStatusBarClientModule::StatusBarRouting},

        {Step::GameWindowReports, TClientWindowLevelModule::StartUpReports},
        {Step::GameWindowReports, TClientWindowLevelModule::CrashReportOffer},

        {Step::GameSessionRelease, TSidebarClientModule::SidebarLayoutStoredWithSession},
        {Step::GameSessionRelease, TClientCoreModule::ReleaseSessionServices},

        // Every object hears of the new session (or of none) in this order, before the session
        // becomes current; one the game window build has not made yet is skipped.
        {Step::GameSessionHandOver, TMapWindowClientModule::SessionWorld},
        {Step::GameSessionHandOver, TContainerWindowsClientModule::ContainerStorageFollowsSession},
        {Step::GameSessionHandOver, TSessionDialogsClientModule::SelectObjectAmountFollowsSession},
        {Step::GameSessionHandOver, TChatWindowClientModule::ChatWindowFollowsSession},
        {Step::GameSessionHandOver, TSidebarClientModule::SidebarsFollowSession},
        {Step::GameSessionHandOver, TSpellsAndSkillsClientModule::CooldownBarFollowsSession},
        {Step::GameSessionHandOver, TStatusBarClientModule::StatusBarFollowsSession},
        {Step::GameSessionHandOver, TClientWindowLevelModule::ServerModalDialogFollowsSession},
        {Step::GameSessionHandOver, TClientWindowLevelModule::DisconnectReactionsFollowSession},
        {Step::GameSessionHandOver, TSessionDialogsClientModule::ReportViolationFollowsSession},
        {Step::GameSessionHandOver, TSessionDialogsClientModule::EditTextFollowsSession},
        {Step::GameSessionHandOver, TSessionDialogsClientModule::DeathDialogFollowsSession},
        {Step::GameSessionHandOver, TSessionDialogsClientModule::BugReportFollowsSession},
        {Step::GameSessionHandOver, TActionBarsClientModule::ActionBarsFollowSession},
        {Step::GameSessionHandOver, TManageLootContainerClientModule::ManageLootContainerFollowsSession},
        {Step::GameSessionHandOver, TImbuingDialogClientModule::ImbuingDialogFollowsSession},
        {Step::GameSessionHandOver, TNewsWindowClientModule::NewsFollowsSession},
        {Step::GameSessionHandOver, TCharacterTradeDialogClientModule::CharacterTradeDialogFollowsSession},
        {Step::GameSessionHandOver, TStoreDialogClientModule::StoreDialogFollowsSession},
        {Step::GameSessionHandOver, TSocialDialogClientModule::SocialDialogFollowsSession},
        {Step::GameSessionHandOver, TOutfitDialogClientModule::OutfitDialogFollowsSession},
        {Step::GameSessionHandOver, TBlessingsDialogClientModule::BlessingsDialogFollowsSession},
        {Step::GameSessionHandOver, TInspectDialogsClientModule::InspectDialogsFollowSession},
        {Step::GameSessionHandOver, TPreyDialogClientModule::PreyDialogFollowsSession},
        {Step::GameSessionHandOver, TTournamentPagesClientModule::PlaytimeIndicatorFollowsSession},
        {Step::GameSessionHandOver, TCyclopediaDialogClientModule::CyclopediaDialogFollowsSession},
        {Step::GameSessionHandOver, TContainerWindowsClientModule::DepotWindowsFollowSession},
        {Step::GameSessionHandOver, TGameWindowClientModule::ScreenshotsFollowSession},
        {Step::GameSessionHandOver, TStoreClientModule::BalancesFollowSession},
        {Step::GameSessionHandOver, TClientWindowLevelModule::SessionClock},
        {Step::GameSessionHandOver, TSessionDialogsClientModule::HirelingNameChangeFollowsSession},
        {Step::GameSessionHandOver, TClientWindowLevelModule::LoginFollowsSession},
        {Step::GameSessionHandOver, TClientOptionsModeClientModule::ModeSwitcherFollowsSession},
        {Step::GameSessionHandOver, TOptionsMenuClientModule::OptionsMenuFollowsSession},
        {Step::GameSessionHandOver, TExaltationDialogsClientModule::ExaltationDialogsFollowSession},
        {Step::GameSessionHandOver, TTournamentDialogsClientModule::TournamentDialogsFollowSession},
        {Step::GameSessionHandOver, TTracerOptionsDialogClientModule::TracerOptionsDialogFollowsSession},
        // The highscores dialog closes and takes the new session.
        {Step::GameSessionHandOver, THighscoresDialogClientModule::HighscoresDialogFollowsSession},
        {Step::GameSessionHandOver, TQuestLogDialogClientModule::QuestLogDialogFollowsSession},
        {Step::GameSessionHandOver, TRewardWallDialogClientModule::RewardWallDialogFollowsSession},
        {Step::GameSessionHandOver, TMarketDialogClientModule::MarketDialogFollowsSession},

        // A game window built while a session is current shows its world.
        {Step::GameSessionShown, TMapWindowClientModule::SessionWorld},

        {Step::GameSessionServe, TClientCoreModule::ServeSessionServices},

        // The dialogs of the ended session's play close in this order.
        {Step::GameSessionEnded, TClientWindowLevelModule::ConnectingDialogClosesWithSession},
        {Step::GameSessionEnded, TSidebarClientModule::PanelDialogsCloseWithSession},
        {Step::GameSessionEnded, TClientWindowLevelModule::LoginAdviceClosesWithSession},
        {Step::GameSessionEnded, TChatWindowClientModule::WhiteBlacklistClosesWithSession},
        {Step::GameSessionEnded, TContainerWindowsClientModule::StashConfirmationClosesWithSession},
        {Step::GameSessionEnded, TInspectDialogsClientModule::InspectDialogsCloseWithSession},
        {Step::GameSessionEnded, TPreyDialogClientModule::PreyDialogClosesWithSession},
        {Step::GameSessionEnded, TExaltationDialogsClientModule::ExaltationDialogsCloseWithSession},
        {Step::GameSessionEnded, TTournamentDialogsClientModule::TournamentDialogsCloseWithSession},

        // The options menu shows the frame rate of every frame, with a session or without.
        {Step::Frame, TOptionsMenuClientModule::OptionsMenuFrame},

        // The window's objects take their frame after the session has prepared it, in this order.
        {Step::GameSessionFrame, TContainerWindowsClientModule::HoveredSlotCursorsFrame},
        {Step::GameSessionFrame, TSidebarClientModule::SidebarPanelsFrame},
        {Step::GameSessionFrame, TMapWindowClientModule::MapWindowFrame},
        {Step::GameSessionFrame, TSidebarClientModule::SidebarWidgetsFrame},
        {Step::GameSessionFrame, TSpellsAndSkillsClientModule::CooldownBarFrame},
        {Step::GameSessionFrame, TActionBarsClientModule::CooldownsFrame},
        {Step::GameSessionFrame, TGameWindowClientModule::LatencyIndicatorFrame},
        {Step::GameSessionFrame, TTutorialWindowClientModule::TutorialOverlayFrame},
        // The death notice shows a set number of the session's frames after the death.
        {Step::GameSessionFrame, TSessionDialogsClientModule::DeathDialogFrame},

        // Every module starts writing, then each waits for its disk, in this order.
        {Step::SaveBeforeClose, TMinimapClientModule::Saving},
        {Step::SaveBeforeClose, TNewsClientModule::Saving},
    };
    return Table;
}

} // namespace norva::client
