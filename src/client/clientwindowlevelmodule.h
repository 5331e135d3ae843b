#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::client
{

class TGameClient;
class TGameClientBase;

// The game client's own part of its window-level services: the clipboard and URL helpers, the
// clock with the frame stopwatch, the process-wide values that drawing code reads without the
// client (kept in step with the options), and the connections between the input objects and the
// client's slots. Its phases run only for a TGameClient.
class TClientWindowLevelModule : public contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The clipboard helper, the URL tools and the clipboard helper for game texts.
        SharedHelpers,
        // The mouse bindings follow the control and loot scheme options from now on, and at once.
        MouseSchemeOptions,
        // The option-dependent process-wide values, read now and whenever the options change, and
        // whether QML caches its rendering.
        OptionValues,
        // A chat opened for one message closes when the current session ends.
        ChatModeFollowsDisconnect,
        // The client's clock (made by the client) and the frame stopwatch on it.
        FrameClock,
        // A delayed look at the held keys reaches the client.
        KeyboardStatusChecks,
        // The process-wide values read once per run from config.ini.
        ConfigurationValues,
        // The client's clock becomes the process-wide clock.
        ProcessWideClock,
        // The window that shows the game window becomes the client's main window; the game
        // window's dialog placeholder, focus requests, frames and start-screen requests reach
        // the client.
        GameWindow,
        // The login state machine with its dialogs in the game window, handed to the client.
        LoginStateMachine,
        // The client's message dialogs in the game window.
        MessageDialogs,
        // What the player sees when a session fails or ends, following the client's sessions.
        DisconnectReactions,
        // The crash report dialog.
        ReportDialogs,
        // The options menu's requests to import an older client's settings or minimap reach the
        // client.
        OlderClientImports,
        // An error kept from before the window, or a problem of the options file or of a renderer
        // waiting for confirmation, is shown now.
        StartUpReports,
        // The report of an earlier run's crash is offered.
        CrashReportOffer,
        // The client takes the actions of its router first of the window's objects.
        GameClientRouting,
        // The login state machine publishes into the client's router and takes its actions.
        LoginRouting,
        // Every routed action reaches the disconnect reactions, so they see each quit and who asked for it.
        DisconnectReactionsRouting,
        // Frames are timed on the session's clock: a replay's on the recording's.
        SessionClock,
        // The disconnect reactions follow the session.
        DisconnectReactionsFollowSession,
        // The login state machine follows the session.
        LoginFollowsSession,
        // The dialog the game server designs follows the session.
        ServerModalDialogFollowsSession,
        // The connecting box and the login advice close when the session ends.
        ConnectingDialogClosesWithSession,
        LoginAdviceClosesWithSession,
    };
    // The table rows name this module through its phases.
    friend TClientWindowLevelModule* moduleOfPhase(EPhase);

    explicit TClientWindowLevelModule(TGameClientBase& Client);

    void declareServices(contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, contracts::TPhaseServices& Services) const override;
    void createServices(contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(contracts::TClientModuleContext& Context, int Phase,
                           const contracts::TGameSessionChange& Change) override;

private:
    // Throws std::logic_error when the client is only the service locator.
    TGameClient& gameClient() const;
    void createSharedHelpers(contracts::TClientModuleContext& Context);
    void followOptionValues(contracts::TClientModuleContext& Context);
    void createFrameClock(contracts::TClientModuleContext& Context);
    void readConfigurationValues(contracts::TClientModuleContext& Context);
    void attachGameWindow(contracts::TClientModuleContext& Context);
    void createLoginStateMachine(contracts::TClientModuleContext& Context);
    void createMessageDialogs(contracts::TClientModuleContext& Context);
    void createReportDialogs(contracts::TClientModuleContext& Context);
    void createDisconnectReactions(contracts::TClientModuleContext& Context);
    void reportStartUpProblems(contracts::TClientModuleContext& Context);

    TGameClientBase& m_Client;
};

} // namespace norva::client
