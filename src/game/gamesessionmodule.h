#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::game
{

// The game subsystem's parts of a game session: the player data, the outfit dialog storage and
// the game-action router that the session's constructor makes; the cooldown storage; the player,
// game and premium protocol handlers with their messages; the player's game-action handler; and
// the premium time storage the session is handed.
class TGameSessionModule : public TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The player data, in its default state.
        PlayerData,
        // The outfit dialog storage, empty and without parent.
        OutfitDialogStorage,
        // The session's game-action router with its internal router.
        ActionRouter,
        // The cooldown storage.
        CooldownStorage,
        // The player protocol handler, with the client option inspectPlayerAllowAllEnabled as it
        // stands at this moment.
        PlayerProtocolMessageHandler,
        // The game protocol handler, on the session's movement-speed calculator.
        GameProtocolMessageHandler,
        // The server's modal dialogs and its requests to edit texts and lists.
        ServerModalDialogProtocolMessageHandler,
        EditTextProtocolMessageHandler,
        // The premium protocol handler.
        PremiumProtocolMessageHandler,
        // The blessings dialog's data.
        BlessingsProtocolMessageHandler,
        // The next-frame updater advances the cooldowns.
        NextFrameCooldowns,
        // The player's game-action handler.
        PlayerGameActionHandler,
        // The player handler's messages, then its movement requests to the message queue.
        PlayerProtocolMessages,
        // LoginSuccess, SessionEndInformation, SessionDumpStart, InspectionList and OutfitMemorial
        // to the game protocol handler.
        GameProtocolMessages,
        // ShowModalDialog to its handler.
        ServerModalDialogMessages,
        // EditText, EditList and EditGuildMessage to the edit-text handler.
        EditTextMessages,
        // BlessingsDialog to the blessings handler.
        BlessingsMessages,
        // PlayerDataBasic and PremiumTrigger to the premium protocol handler.
        PremiumProtocolMessages,
        // Names the router's internal router as the router of the session's game actions.
        ActionRouting,
        // The player's game-action handler receives the session's game actions.
        PlayerGameActionHandlerReceives,
        // The player's game-action handler, the player protocol handler and the player data
        // publish game actions on the session's router.
        PlayerGameActionHandlerPublishes,
        PlayerProtocolMessageHandlerPublishes,
        PlayerDataPublishes,
        // The premium time storage handed to the session goes to the premium protocol handler.
        PremiumTimeStorage,
        // The one game-action context helper that the session's game-action handlers share.
        GameActionContextHelper,

        // Live sessions only: what a game server's connection adds.
        // PendingStateEntered and Dead to the game protocol handler, and its EnterWorld to the
        // message queue.
        PendingStateAndDeathMessages,
        // The player's game-action handler's requests (mount, outfit, inspection, hireling
        // name) to the message queue.
        PlayerGameActionSends,
        // Its SetTactics to the message queue.
        PlayerTacticsSends,
        // WorldEntered to the player protocol handler.
        WorldEnteredMessage,
        // The answers to the server's modal dialogs to the message queue.
        ServerModalDialogAnswers,
        // The edited texts, lists and guild messages to the message queue.
        EditTextSends,
        // The game protocol handler's object inspections to the message queue.
        InspectObjectSends,
        // The blessings dialog's requests to the message queue.
        BlessingsDialogSends,
    };
    // The table rows name this module through its phases.
    friend TGameSessionModule* moduleOfPhase(EPhase);

    TGameSessionModule();
};

} // namespace norva::game
