#pragma once

#include <memory>
#include <vector>

namespace norva::client
{

class IClientModule;
class TGameClientBase;

// The places in the game client's life at which it runs rows of its module table.
enum class EClientStep
{
    // The init steps of the service locator, each its own virtual operation.
    CoreServices,
    QmlHelpers,
    Assets,
    SpriteResolver,
    AppearanceInstances,
    Minimap,
    // The steps that need the main window.
    SpriteTextureProvider,
    GameActionRouting,
    // The game client's window-level services, after the locator's QML helpers.
    WindowLevelServices,
    // The game client's own additions to init, after the locator's steps.
    ClientServices,
    // The game window, once per run after the appearances: its controller and items, the main
    // window, the login state machine and the dialogs, their game-action wiring, then the reports
    // kept for the window.
    GameWindowBuild,
    // Saving what must outlive the run before the client closes.
    SaveBeforeClose,
};

// The game client's modules: one per feature folder with long-lived services, and the client's
// own two (the locator's part and the game client's window-level part).
enum class EClientModule
{
    ClientCore,
    ClientWindowLevel,
    Sprites,
    Renderer,
    Assets,
    Appearances,
    Game,
    Minimap,
    Cyclopedia,
    QmlComponents,
    GameWindow,
    Chat,
    Input,
    WorldMap,
    SystemSurvey,
    News,
    Lenshelp,
    SessionDialogs,
    MapWindow,
    Sidebar,
    ChatWindow,
    ContainerWindows,
    ActionBars,
    TutorialWindow,
    BattleList,
    SpellsAndSkills,
    NPCTradeWindow,
    PlayerTrade,
    ManageLootContainer,
};

// One row: at Step, the module Module runs its phase Phase (the phase is the module's own number;
// the routing and saving steps have none).
struct TClientModuleRow
{
    EClientStep step;
    EClientModule module;
    int phase;
};

// Every row in the order the client runs them; within a step this is the order in which the
// services are created, connected or saved.
const std::vector<TClientModuleRow>& getClientModuleTable();

// Makes the module Module for Client, which may still be under construction.
std::unique_ptr<IClientModule> makeClientModule(EClientModule Module, TGameClientBase& Client);

} // namespace norva::client
