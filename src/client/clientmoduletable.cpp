#include "client/clientmoduletable.h"

#include "appearances/appearancesclientmodule.h"
#include "assets/assetsclientmodule.h"
#include "chat/chatclientmodule.h"
#include "client/clientcoremodule.h"
#include "client/clientwindowlevelmodule.h"
#include "client/module/clientmodulecontext.h"
#include "client/mousebindingtables.h"
#include "client/rendererselection.h"
#include "config/norvaconfig.h"
#include "cyclopedia/cyclopediaclientmodule.h"
#include "game/gameclientmodule.h"
#include "gamewindow/actionbars/actionbarsclientmodule.h"
#include "gamewindow/battlelist/battlelistclientmodule.h"
#include "gamewindow/chatwindow/chatwindowclientmodule.h"
#include "gamewindow/containers/containerwindowsclientmodule.h"
#include "gamewindow/gamewindowclientmodule.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/managelootcontainer/managelootcontainerclientmodule.h"
#include "gamewindow/mapwindow/mapwindowclientmodule.h"
#include "gamewindow/minimap/editminimapmarkerdialogcontroller.h"
#include "gamewindow/minimap/minimapcontroller.h"
#include "gamewindow/npctrade/npctradewindowclientmodule.h"
#include "gamewindow/playertrade/playertradeclientmodule.h"
#include "gamewindow/sessiondialogs/sessiondialogsclientmodule.h"
#include "gamewindow/sidebar/sidebarclientmodule.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "gamewindow/sidebar/unjustifiedpointswidgetcontroller.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/premiumpanelcontroller.h"
#include "gamewindow/spellsandskills/skillswidgetcontroller.h"
#include "gamewindow/spellsandskills/spelllistwidgetcontroller.h"
#include "gamewindow/spellsandskills/spellsandskillsclientmodule.h"
#include "gamewindow/tutorial/tutorialwindowclientmodule.h"
#include "input/inputclientmodule.h"
#include "minimap/minimapclientmodule.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/ui/minimapqmltypes.h"
#include "news/newsclientmodule.h"
#include "qmlcomponents/lenshelp/lenshelpclientmodule.h"
#include "qmlcomponents/qmlcomponentsclientmodule.h"
#include "renderer/rendererclientmodule.h"
#include "sprites/spritesclientmodule.h"
#include "systemsurvey/spritesheetcachesize.h"
#include "systemsurvey/systemsurveyclientmodule.h"
#include "systemsurvey/systemsurveyvalueretriever.h"
#include "worldmap/worldmapclientmodule.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace norva::client
{

namespace
{

using Appearances = norva::appearances::TAppearancesClientModule;
using Assets = norva::assets::TAssetsClientModule;
using Chat = norva::chat::TChatClientModule;
using ClientCore = TClientCoreModule;
using ChatWindow = norva::gamewindow::TChatWindowClientModule;
using ClientWindowLevel = TClientWindowLevelModule;
using Cyclopedia = norva::cyclopedia::TCyclopediaClientModule;
using Game = norva::game::TGameClientModule;
using GameWindow = norva::gamewindow::TGameWindowClientModule;
using Input = norva::input::TInputClientModule;
using Lenshelp = norva::qmlcomponents::TLenshelpClientModule;
using MapWindow = norva::gamewindow::TMapWindowClientModule;
using Minimap = norva::minimap::TMinimapClientModule;
using News = norva::news::TNewsClientModule;
using QmlComponents = norva::qmlcomponents::TQmlComponentsClientModule;
using Renderer = norva::renderer::TRendererClientModule;
using SessionDialogs = norva::gamewindow::TSessionDialogsClientModule;
using Sidebar = norva::gamewindow::TSidebarClientModule;
using ContainerWindows = norva::gamewindow::TContainerWindowsClientModule;
using PlayerTrade = norva::gamewindow::TPlayerTradeClientModule;
using ManageLootContainer = norva::gamewindow::TManageLootContainerClientModule;
using ActionBars = norva::gamewindow::TActionBarsClientModule;
using BattleList = norva::gamewindow::TBattleListClientModule;
using SpellsAndSkills = norva::gamewindow::TSpellsAndSkillsClientModule;
using Sprites = norva::sprites::TSpritesClientModule;
using SystemSurvey = systemsurvey::TSystemSurveyClientModule;
using TutorialWindow = norva::gamewindow::TTutorialWindowClientModule;
using WorldMap = norva::worldmap::TWorldMapClientModule;
using NPCTradeWindow = norva::gamewindow::TNPCTradeWindowClientModule;

using Step = EClientStep;
using Module = EClientModule;

// Routing and saving rows have no phase of their own.
constexpr int NoPhase = 0;

// The decoded sheets the cache holds follow the machine's memory unless config.ini names a number.
std::uint32_t spritesheetCacheCapacity(TClientModuleContext& Context)
{
    return systemsurvey::getSpritesheetCacheCapacity(
        *Context.require<norva::config::TNorvaConfig>(),
        systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory());
}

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
    using norva::gamewindow::TButtonBarController;
    using norva::gamewindow::TSidebarWidgetsManager;
    auto pController = std::make_unique<TButtonBarController>(Creation.pQmlEngine, Creation.pGameWindowItem, nullptr,
                                                              Creation.pClientOptions);
    pController->setPanelItem(createPanelItem(Creation, QStringLiteral("qrc:/qml/ButtonBarPanel.qml")));
    auto* pPanel = pController.get();
    TSidebarPanel Panel;
    Panel.pController = std::move(pController);
    Panel.connectToManager = [pPanel](TSidebarPanelsManager& Manager)
    {
        QObject::connect(pPanel, &TButtonBarController::publishGameAction, &Manager,
                         &TSidebarPanelsManager::publishGameAction);
    };
    Panel.connectToGameSession = [pPanel](const auto& pGameSession) { pPanel->connectToGameSession(pGameSession); };
    Panel.handleGameAction = [pPanel](const auto& pGameAction) { pPanel->handleGameAction(pGameAction); };
    Panel.setPremiumTimeStorage = [pPanel](const auto& pStorage) { pPanel->connectToPremiumTimeStorage(pStorage); };
    // The buttons of the widgets show whether their widget is open.
    Panel.connectToWidgetsManager = [pPanel](TSidebarWidgetsManager& Widgets)
    {
        QObject::connect(&Widgets, &TSidebarWidgetsManager::widgetVisible, pPanel,
                         [pPanel](norva::gamewindow::EWidgetType Type)
                         { pPanel->onWidgetVisible(static_cast<int>(Type)); });
        QObject::connect(&Widgets, &TSidebarWidgetsManager::widgetHidden, pPanel,
                         [pPanel](norva::gamewindow::EWidgetType Type)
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
// panel's controller and takes the same game actions.
TSidebarPanel makeMinimapPanel(const TSidebarPanelCreationContext& Creation)
{
    using norva::gamewindow::TEditMinimapMarkerDialogController;
    using norva::gamewindow::TMinimapController;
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
    Panel.handleGameAction = [pPanel, pDialog](const auto& pGameAction)
    {
        pPanel->handleGameAction(pGameAction);
        pDialog->handleGameAction(pGameAction);
    };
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

// The toggled sidebar widgets by their widget type.
std::map<norva::gamewindow::EWidgetType, norva::gamewindow::TSidebarWidgetKind> sidebarWidgetKinds()
{
    using norva::gamewindow::TSidebarWidgetCreationContext;
    std::map<norva::gamewindow::EWidgetType, norva::gamewindow::TSidebarWidgetKind> Kinds;
    Kinds[norva::gamewindow::UNJUSTIFIED_POINTS_WIDGET].create = [](const TSidebarWidgetCreationContext& Creation)
    {
        return std::make_unique<norva::gamewindow::TUnjustifiedPointsWidgetController>(Creation.pGameWindowItem,
                                                                                       Creation.pQmlEngine);
    };
    using norva::gamewindow::TSidebarWidgetControllerBase;
    using norva::gamewindow::TSkillsWidgetController;
    auto& Skills = Kinds[norva::gamewindow::SKILLS_WIDGET];
    Skills.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TSkillsWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Skills.connectToManager =
        [](TSidebarWidgetControllerBase& Widget, norva::gamewindow::TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TSkillsWidgetController*>(&Widget), &TSkillsWidgetController::publishGameAction,
                         &Manager, &norva::gamewindow::TSidebarWidgetsManager::publishGameAction);
    };
    Skills.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
    { static_cast<TSkillsWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    Kinds[norva::gamewindow::SPELL_LIST_WIDGET].create = [](const TSidebarWidgetCreationContext& Creation)
    {
        return std::make_unique<norva::gamewindow::TSpellListWidgetController>(Creation.pGameWindowItem,
                                                                               Creation.pQmlEngine);
    };
    return Kinds;
}

} // namespace

const std::vector<TClientModuleRow>& getClientModuleTable()
{
    static const std::vector<TClientModuleRow> Table = {
        {Step::CoreServices, Module::Sprites, Sprites::SpritesheetManager},
        {Step::CoreServices, Module::Assets, Assets::FileSystem},
        {Step::CoreServices, Module::Appearances, Appearances::Manager},
        {Step::CoreServices, Module::Game, Game::TraderStorage},
        {Step::CoreServices, Module::Sprites, Sprites::ResourceSprites},
        {Step::CoreServices, Module::Minimap, Minimap::Storages},
        {Step::CoreServices, Module::Appearances, Appearances::AnimationRandomness},
        {Step::CoreServices, Module::Game, Game::ActionRouter},
        {Step::CoreServices, Module::ClientCore, ClientCore::ImageProviders},

        {Step::QmlHelpers, Module::GameWindow, GameWindow::QmlHelpers},
        {Step::QmlHelpers, Module::QmlComponents, QmlComponents::AppearanceTypeHelper},

        {Step::Assets, Module::Assets, Assets::AssetManager},
        {Step::Assets, Module::Cyclopedia, Cyclopedia::MapStaticData},
        {Step::Assets, Module::Assets, Assets::AssetHandler},
        {Step::Assets, Module::ClientCore, ClientCore::AssetSignals},

        {Step::SpriteResolver, Module::ClientCore, ClientCore::SpritesheetFailures},
        {Step::SpriteResolver, Module::Sprites, Sprites::SpriteResolver},

        {Step::AppearanceInstances, Module::Appearances, Appearances::InstanceFactory},
        {Step::AppearanceInstances, Module::QmlComponents, QmlComponents::AppearanceInstanceStorages},

        {Step::Minimap, Module::Minimap, Minimap::DiskIO},

        {Step::SpriteTextureProvider, Module::Renderer, Renderer::SpriteTextureProvider},

        // The router first: the others connect to it.
        {Step::GameActionRouting, Module::Game, NoPhase},
        {Step::GameActionRouting, Module::Minimap, NoPhase},
        {Step::GameActionRouting, Module::Renderer, NoPhase},
        {Step::GameActionRouting, Module::Sprites, NoPhase},
        {Step::GameActionRouting, Module::Cyclopedia, NoPhase},

        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::SharedHelpers},
        {Step::WindowLevelServices, Module::Chat, Chat::WhiteBlacklist},
        {Step::WindowLevelServices, Module::Input, Input::MouseMapper},
        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::MouseSchemeOptions},
        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::OptionValues},
        {Step::WindowLevelServices, Module::Chat, Chat::ChatModeManager},
        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::FrameClock},
        {Step::WindowLevelServices, Module::WorldMap, WorldMap::FramePrediction},
        {Step::WindowLevelServices, Module::SystemSurvey, SystemSurvey::FrameCounting},
        {Step::WindowLevelServices, Module::Input, Input::Keyboard},
        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::KeyboardStatusChecks},
        {Step::WindowLevelServices, Module::Game, Game::PremiumTime},
        {Step::WindowLevelServices, Module::Input, Input::GameActionHandlers},
        {Step::WindowLevelServices, Module::Cyclopedia, Cyclopedia::ItemPrices},
        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::ConfigurationValues},
        {Step::WindowLevelServices, Module::GameWindow, GameWindow::DialogStack},
        {Step::WindowLevelServices, Module::ClientWindowLevel, ClientWindowLevel::ProcessWideClock},
        {Step::WindowLevelServices, Module::QmlComponents, QmlComponents::AppearanceRendererClock},

        {Step::ClientServices, Module::Minimap, Minimap::MarkerActions},
        {Step::ClientServices, Module::News, News::Storage},

        // The controller and its items first: the main window is the one that shows them, and
        // every dialog after them is placed into their dialog placeholder.
        {Step::GameWindowBuild, Module::GameWindow, GameWindow::GameWindowController},
        {Step::GameWindowBuild, Module::GameWindow, GameWindow::ContextMenu},
        {Step::GameWindowBuild, Module::GameWindow, GameWindow::TargetSelection},
        // Lens help over the window's "mainFrame", before the controllers that ask it.
        {Step::GameWindowBuild, Module::Lenshelp, Lenshelp::LenshelpManager},
        // The map window's controller on the window's map pane, before the client takes the window.
        {Step::GameWindowBuild, Module::MapWindow, MapWindow::MapWindowController},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::GameWindow},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::LoginStateMachine},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::MessageDialogs},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::DisconnectReactions},
        // The dialogs that follow the game session, in the window's dialog placeholder.
        {Step::GameWindowBuild, Module::SessionDialogs, SessionDialogs::SessionDialogs},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::ReportDialogs},
        // The tutorial's hint dialog in the dialog placeholder and its overlay over the window.
        {Step::GameWindowBuild, Module::TutorialWindow, TutorialWindow::TutorialHintDialog},
        {Step::GameWindowBuild, Module::TutorialWindow, TutorialWindow::TutorialOverlay},
        // The sidebars on the game window's sidebar-manager items, with their widgets and panels.
        {Step::GameWindowBuild, Module::Sidebar, Sidebar::Sidebars},
        // The battle lists inside the sidebar widgets manager.
        {Step::GameWindowBuild, Module::BattleList, BattleList::BattleListStorage},
        // The chat window on the game window's chat item, and the white and black list dialog.
        {Step::GameWindowBuild, Module::ChatWindow, ChatWindow::ChatWindow},
        {Step::GameWindowBuild, Module::ChatWindow, ChatWindow::WhiteBlacklistDialog},
        // The container windows, placed into those sidebars.
        {Step::GameWindowBuild, Module::ContainerWindows, ContainerWindows::ContainerStorageController},
        // The depot's stash dialog, stow confirmation and depot search.
        {Step::GameWindowBuild, Module::ContainerWindows, ContainerWindows::DepotWindows},
        // The player trade widget, opened by the sidebar widgets manager when a trade starts.
        {Step::GameWindowBuild, Module::PlayerTrade, PlayerTrade::PlayerTradeWidget},
        // The manage-loot-container dialog in the window's dialog placeholder.
        {Step::GameWindowBuild, Module::ManageLootContainer, ManageLootContainer::ManageLootContainerDialog},
        // The action bars along the edges, after the game window controller.
        {Step::GameWindowBuild, Module::ActionBars, ActionBars::ActionBars},
        // The cooldown bar under the action bars.
        {Step::GameWindowBuild, Module::SpellsAndSkills, SpellsAndSkills::CooldownBar},
        // The NPC trade widget, made by the sidebar widgets manager on a trader's offer.
        {Step::GameWindowBuild, Module::NPCTradeWindow, NPCTradeWindow::NPCTradeWidgetKind},
        // Every object above exists: they join the client's game-action routing in one order.
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::GameActionWiring},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::StartUpReports},
        {Step::GameWindowBuild, Module::ClientWindowLevel, ClientWindowLevel::CrashReportOffer},

        // Every module starts writing, then each waits for its disk, in this order.
        {Step::SaveBeforeClose, Module::Minimap, NoPhase},
        {Step::SaveBeforeClose, Module::News, NoPhase},
    };
    return Table;
}

std::unique_ptr<IClientModule> makeClientModule(EClientModule Id, TGameClientBase& Client)
{
    switch (Id)
    {
    case Module::ClientCore:
        return std::make_unique<ClientCore>(Client);
    case Module::ClientWindowLevel:
        return std::make_unique<ClientWindowLevel>(Client);
    case Module::Sprites:
        return std::make_unique<Sprites>(&spritesheetCacheCapacity, &minimapTileSource);
    case Module::Renderer:
        return std::make_unique<Renderer>();
    case Module::Assets:
        return std::make_unique<Assets>();
    case Module::Appearances:
        return std::make_unique<Appearances>();
    case Module::Game:
        return std::make_unique<Game>();
    case Module::Minimap:
        return std::make_unique<Minimap>();
    case Module::Cyclopedia:
        return std::make_unique<Cyclopedia>();
    case Module::QmlComponents:
        return std::make_unique<QmlComponents>();
    case Module::GameWindow:
        return std::make_unique<GameWindow>();
    case Module::Chat:
        return std::make_unique<Chat>();
    case Module::Input:
        // The built-in schemes under their ids; the first becomes current.
        return std::make_unique<Input>(std::vector<Input::TMouseScheme>{
            {1, &norva::input::classicMouseBindings},
            {2, &norva::input::legacyMouseBindings},
            {3, &norva::input::leftSmartClickMouseBindings},
        });
    case Module::WorldMap:
        return std::make_unique<WorldMap>();
    case Module::SystemSurvey:
        return std::make_unique<SystemSurvey>();
    case Module::News:
        return std::make_unique<News>();
    case Module::Lenshelp:
        return std::make_unique<Lenshelp>();
    case Module::SessionDialogs:
        return std::make_unique<SessionDialogs>();
    case Module::TutorialWindow:
        return std::make_unique<TutorialWindow>();
    case Module::PlayerTrade:
        return std::make_unique<PlayerTrade>();
    case Module::ManageLootContainer:
        return std::make_unique<ManageLootContainer>();
    case Module::MapWindow:
        return std::make_unique<MapWindow>(&getQtRendererInUse);
    case Module::Sidebar:
        // The widget types and fixed panels that the sidebars offer, each with how it is made.
        return std::make_unique<Sidebar>(sidebarWidgetKinds(), sidebarPanelFactories());
    case Module::ChatWindow:
        return std::make_unique<ChatWindow>();
    case Module::ContainerWindows:
        return std::make_unique<ContainerWindows>();
    case Module::ActionBars:
        return std::make_unique<ActionBars>();
    case Module::BattleList:
        return std::make_unique<BattleList>();
    case Module::SpellsAndSkills:
        return std::make_unique<SpellsAndSkills>();
    case Module::NPCTradeWindow:
        return std::make_unique<NPCTradeWindow>();
    }
    return nullptr;
}

} // namespace norva::client
