#include "game/gamesessionmodule.h"

#include "config/clientoptions.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/internalgameactionrouter.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/playergameactionhandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "game/spells/spellcooldowntable.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"

namespace norva::game
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;

// The player, game and premium handlers let an error of a server message leave the slot: it
// reaches the packet processing, which ends the connection (a login success the client cannot
// read ends with the connection's error instead of a login that never finishes). The session's
// other handlers of this module keep the session's rule.
constexpr EServerMessageFailure PlayerGameAndPremiumFailure = EServerMessageFailure::ReachesThePacketProcessing;

void connectPlayerProtocolMessages(Queue* pQueue, TPlayerProtocolMessageHandler* pHandler)
{
    using Handler = TPlayerProtocolMessageHandler;
    connectServerMessage(pQueue, &Queue::receivedPlayerDataBasicMessage, pHandler,
                         &Handler::handlePlayerDataBasicMessage, "PlayerDataBasic", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedPlayerDataCurrentMessage, pHandler,
                         &Handler::handlePlayerDataCurrentMessage, "PlayerDataCurrent", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedPlayerSkillsMessage, pHandler, &Handler::handlePlayerSkillsMessage,
                         "PlayerSkills", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedPlayerStateMessage, pHandler, &Handler::handlePlayerStateMessage,
                         "PlayerState", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedCreatureSpeedMessage, pHandler, &Handler::handleCreatureSpeedMessage,
                         "CreatureSpeed", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSnapBackMessage, pHandler, &Handler::handleSnapBackMessage, "SnapBack",
                         PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedStopMessage, pHandler, &Handler::handleStopMessage, "Stop",
                         PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSetTacticsMessage, pHandler, &Handler::handleSetTacticsMessage,
                         "SetTactics", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedOutfitMessage, pHandler, &Handler::handleOutfitMessage, "Outfit",
                         PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSpellDelayMessage, pHandler, &Handler::handleSpellDelayMessage,
                         "SpellDelay", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSpellGroupDelayMessage, pHandler,
                         &Handler::handleSpellGroupDelayMessage, "SpellGroupDelay", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedMultiUseDelayMessage, pHandler, &Handler::handleMultiUseDelayMessage,
                         "MultiUseDelay", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedBlessingsMessage, pHandler, &Handler::handleBlessingsMessage,
                         "Blessings", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSwitchPresetMessage, pHandler, &Handler::handleSwitchPresetMessage,
                         "SwitchPreset", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pHandler, &Handler::handleLoginSuccessMessage,
                         "LoginSuccess", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedResourceBalanceMessage, pHandler,
                         &Handler::handleResourceBalanceMessage, "ResourceBalance", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedHirelingNameChangeMessage, pHandler,
                         &Handler::handleHirelingNameChangeMessage, "HirelingNameChange", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedPlayerDataTournamentMessage, pHandler,
                         &Handler::handlePlayerDataTournamentMessage, "PlayerDataTournament",
                         PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedTournamentInformationMessage, pHandler,
                         &Handler::handleTournamentInformationMessage, "TournamentInformation",
                         PlayerGameAndPremiumFailure);

    // The movement requests leave through the queue; the enter-world and tactics messages are
    // sent by the live session only.
    QObject::connect(pHandler, &Handler::sendGoNorth, pQueue, &Queue::sendGoNorth);
    QObject::connect(pHandler, &Handler::sendGoEast, pQueue, &Queue::sendGoEast);
    QObject::connect(pHandler, &Handler::sendGoSouth, pQueue, &Queue::sendGoSouth);
    QObject::connect(pHandler, &Handler::sendGoWest, pQueue, &Queue::sendGoWest);
    QObject::connect(pHandler, &Handler::sendStop, pQueue, &Queue::sendStop);
    QObject::connect(pHandler, &Handler::sendCancel, pQueue, &Queue::sendCancel);
    QObject::connect(pHandler, &Handler::sendGoNorthEast, pQueue, &Queue::sendGoNorthEast);
    QObject::connect(pHandler, &Handler::sendGoSouthEast, pQueue, &Queue::sendGoSouthEast);
    QObject::connect(pHandler, &Handler::sendGoSouthWest, pQueue, &Queue::sendGoSouthWest);
    QObject::connect(pHandler, &Handler::sendGoNorthWest, pQueue, &Queue::sendGoNorthWest);
    QObject::connect(pHandler, &Handler::sendGoPath, pQueue, &Queue::sendGoPath);
    QObject::connect(pHandler, &Handler::sendRotateNorth, pQueue, &Queue::sendRotateNorth);
    QObject::connect(pHandler, &Handler::sendRotateEast, pQueue, &Queue::sendRotateEast);
    QObject::connect(pHandler, &Handler::sendRotateSouth, pQueue, &Queue::sendRotateSouth);
    QObject::connect(pHandler, &Handler::sendRotateWest, pQueue, &Queue::sendRotateWest);
}

void connectGameProtocolMessages(Queue* pQueue, TGameProtocolMessageHandler* pHandler)
{
    using Handler = TGameProtocolMessageHandler;
    connectServerMessage(pQueue, &Queue::receivedLoginSuccessMessage, pHandler, &Handler::handleLoginSuccessMessage,
                         "LoginSuccess", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSessionEndInformationMessage, pHandler,
                         &Handler::handleSessionEndInformationMessage, "SessionEndInformation",
                         PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedSessionDumpStartMessage, pHandler,
                         &Handler::handleSessionDumpStartMessage, "SessionDumpStart", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedInspectionListMessage, pHandler, &Handler::handleInspectionListMessage,
                         "InspectionList", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedOutfitMemorialMessage, pHandler, &Handler::handleOutfitMemorialMessage,
                         "OutfitMemorial", PlayerGameAndPremiumFailure);
}

void connectEditTextMessages(Queue* pQueue, TEditTextProtocolMessageHandler* pHandler)
{
    using Handler = TEditTextProtocolMessageHandler;
    connectServerMessage(pQueue, &Queue::receivedEditTextMessage, pHandler, &Handler::handleEditTextMessage,
                         "EditText");
    connectServerMessage(pQueue, &Queue::receivedEditListMessage, pHandler, &Handler::handleEditListMessage,
                         "EditList");
    connectServerMessage(pQueue, &Queue::receivedEditGuildMessageMessage, pHandler,
                         &Handler::handleEditGuildMessageMessage, "EditGuildMessage");
}

void connectPremiumMessages(Queue* pQueue, TPremiumProtocolMessageHandler* pHandler)
{
    using Handler = TPremiumProtocolMessageHandler;
    connectServerMessage(pQueue, &Queue::receivedPlayerDataBasicMessage, pHandler,
                         &Handler::handlePlayerDataBasicMessage, "PlayerDataBasic", PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedPremiumTriggerMessage, pHandler, &Handler::handlePremiumTriggerMessage,
                         "PremiumTrigger", PlayerGameAndPremiumFailure);
}

void connectPendingStateAndDeath(Queue* pQueue, TGameProtocolMessageHandler* pHandler)
{
    using Handler = TGameProtocolMessageHandler;
    connectServerMessage(pQueue, &Queue::receivedPendingStateEnteredMessage, pHandler,
                         &Handler::handlePendingStateEnteredMessage, "PendingStateEntered",
                         PlayerGameAndPremiumFailure);
    connectServerMessage(pQueue, &Queue::receivedDeadMessage, pHandler, &Handler::handleDeadMessage, "Dead",
                         PlayerGameAndPremiumFailure);
    QObject::connect(pHandler, &Handler::sendEnterWorldMessage, pQueue, &Queue::sendEnterWorld);
}

void connectPlayerActionSends(Queue* pQueue, TPlayerGameActionHandler* pHandler)
{
    using Handler = TPlayerGameActionHandler;
    QObject::connect(pHandler, &Handler::sendMount, pQueue, &Queue::sendMount);
    QObject::connect(pHandler, &Handler::sendGetOutfit, pQueue, &Queue::sendGetOutfit);
    QObject::connect(pHandler, &Handler::sendSetOutfit, pQueue, &Queue::sendSetOutfit);
    QObject::connect(pHandler, &Handler::sendInspectPlayer, pQueue, &Queue::sendInspectPlayer);
    QObject::connect(pHandler, &Handler::sendSetHirelingName, pQueue, &Queue::sendSetHirelingName);
}

void connectEditTextSends(Queue* pQueue, TEditTextProtocolMessageHandler* pHandler)
{
    using Handler = TEditTextProtocolMessageHandler;
    QObject::connect(pHandler, &Handler::sendEditText, pQueue, &Queue::sendEditText);
    QObject::connect(pHandler, &Handler::sendEditList, pQueue, &Queue::sendEditList);
    QObject::connect(pHandler, &Handler::sendEditGuildMessage, pQueue, &Queue::sendEditGuildMessage);
}

} // namespace

TGameSessionModule::TGameSessionModule()
{
    using norva::creatures::TCreatureStorage;
    partFrom<TPlayerData>("PlayerData", PlayerData);
    partFrom<TOutfitDialogStorage>("OutfitDialogStorage", OutfitDialogStorage);
    partFrom<TGameActionRouter>("GameActionRouter", ActionRouter);
    part<TCooldownStorage>("CooldownStorage", CooldownStorage,
                           [](TGameSessionModuleContext&)
                           { return std::make_shared<TCooldownStorage>(std::make_shared<TSpellCooldownTable>()); });
    part<TPlayerProtocolMessageHandler>(
        "PlayerProtocolMessageHandler", PlayerProtocolMessageHandler,
        [](TGameSessionModuleContext& Context)
        {
            // Read once: a later change of the option does not reach this session's handler.
            const bool AllowEveryoneToInspect = Context.require<norva::config::TClientOptions>()->getBoolOption(
                norva::config::EClientOption::inspectPlayerAllowAllEnabled);
            return std::make_shared<TPlayerProtocolMessageHandler>(
                Context.require<TPlayerData>(), Context.require<TCreatureStorage>(),
                Context.require<TCooldownStorage>(), Context.require<TOutfitDialogStorage>(), Context.clockService(),
                AllowEveryoneToInspect);
        })
        .needs<TCooldownStorage, TOutfitDialogStorage, TPlayerData, norva::config::TClientOptions, TCreatureStorage>();
    part<TGameProtocolMessageHandler>("GameProtocolMessageHandler", GameProtocolMessageHandler,
                                      [](TGameSessionModuleContext& Context)
                                      {
                                          return std::make_shared<TGameProtocolMessageHandler>(
                                              Context.require<norva::creatures::TCreatureMovementSpeedCalculator>(),
                                              Context.require<norva::appearances::TAppearanceInstanceFactory>(),
                                              Context.clockService());
                                      })
        .needs<norva::appearances::TAppearanceInstanceFactory, norva::creatures::TCreatureMovementSpeedCalculator>();
    partFrom<TServerModalDialogProtocolMessageHandler>("ServerModalDialogProtocolMessageHandler",
                                                       ServerModalDialogProtocolMessageHandler);
    part<TEditTextProtocolMessageHandler>("EditTextProtocolMessageHandler", EditTextProtocolMessageHandler,
                                          [](TGameSessionModuleContext& Context)
                                          {
                                              return std::make_shared<TEditTextProtocolMessageHandler>(
                                                  Context.require<norva::appearances::TAppearanceInstanceFactory>(),
                                                  Context.clockService());
                                          })
        .needs<norva::appearances::TAppearanceInstanceFactory>();
    partFrom<TPremiumProtocolMessageHandler>("PremiumProtocolMessageHandler", PremiumProtocolMessageHandler);
    partFrom<TBlessingsProtocolMessageHandler>("BlessingsProtocolMessageHandler", BlessingsProtocolMessageHandler);
    everyFrame<norva::renderer::TNextFrameUpdater, TCooldownStorage>(NextFrameCooldowns, &TCooldownStorage::update);
    partFrom<TPlayerGameActionHandler, TCreatureStorage, TPlayerData>("PlayerGameActionHandler",
                                                                      PlayerGameActionHandler);
    connects(PlayerProtocolMessages, &connectPlayerProtocolMessages);
    connects(GameProtocolMessages, &connectGameProtocolMessages);
    receives<Queue, TServerModalDialogProtocolMessageHandler>(
        ServerModalDialogMessages, &Queue::receivedShowModalDialogMessage,
        &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage, "ShowModalDialog");
    connects(EditTextMessages, &connectEditTextMessages);
    receives<Queue, TBlessingsProtocolMessageHandler>(BlessingsMessages, &Queue::receivedBlessingsDialogMessage,
                                                      &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage,
                                                      "BlessingsDialog");
    connects(PremiumProtocolMessages, &connectPremiumMessages);
    step(ActionRouting, [](TGameSessionModuleContext& Context)
         { nameGameActionRouter(Context, *Context.require<TGameActionRouter>()->getInternalRouter()); })
        .needs<TGameActionRouter>();
    handles<TPlayerGameActionHandler>(PlayerGameActionHandlerReceives);
    publishes<TPlayerGameActionHandler>(PlayerGameActionHandlerPublishes);
    publishes<TPlayerProtocolMessageHandler>(PlayerProtocolMessageHandlerPublishes);
    publishes<TPlayerData>(PlayerDataPublishes);
    handsOver<TPremiumProtocolMessageHandler, TPremiumTimeStorage>(
        PremiumTimeStorage, &TPremiumProtocolMessageHandler::setPremiumTimeStorage);
    partFrom<norva::protocol::TGameActionContextHelper>("GameActionContextHelper", GameActionContextHelper);
    connects(PendingStateAndDeathMessages, &connectPendingStateAndDeath);
    connects(PlayerGameActionSends, &connectPlayerActionSends);
    relays<TPlayerGameActionHandler, Queue>(PlayerTacticsSends, &TPlayerGameActionHandler::sendSetTactics,
                                            &Queue::sendSetTactics);
    receives<Queue, TPlayerProtocolMessageHandler>(WorldEnteredMessage, &Queue::receivedWorldEnteredMessage,
                                                   &TPlayerProtocolMessageHandler::handleWorldEnteredMessage,
                                                   "WorldEntered", PlayerGameAndPremiumFailure);
    relays<TServerModalDialogProtocolMessageHandler, Queue>(
        ServerModalDialogAnswers, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
        &Queue::sendAnswerModalDialog);
    connects(EditTextSends, &connectEditTextSends);
    relays<TGameProtocolMessageHandler, Queue>(InspectObjectSends, &TGameProtocolMessageHandler::sendInspectObject,
                                               &Queue::sendInspectObject);
    relays<TBlessingsProtocolMessageHandler, Queue>(
        BlessingsDialogSends, &TBlessingsProtocolMessageHandler::sendBlessingsDialog, &Queue::sendBlessingsDialog);
}

} // namespace norva::game
