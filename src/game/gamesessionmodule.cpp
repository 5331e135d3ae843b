#include "game/gamesessionmodule.h"

#include "client/module/phaseservices.h"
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

} // namespace

void TGameSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TPlayerData>("PlayerData");
    Parts.declare<TOutfitDialogStorage>("OutfitDialogStorage");
    Parts.declare<TGameActionRouter>("GameActionRouter");
    Parts.declare<TCooldownStorage>("CooldownStorage");
    Parts.declare<TPlayerProtocolMessageHandler>("PlayerProtocolMessageHandler");
    Parts.declare<TGameProtocolMessageHandler>("GameProtocolMessageHandler");
    Parts.declare<TServerModalDialogProtocolMessageHandler>("ServerModalDialogProtocolMessageHandler");
    Parts.declare<TEditTextProtocolMessageHandler>("EditTextProtocolMessageHandler");
    Parts.declare<TPremiumProtocolMessageHandler>("PremiumProtocolMessageHandler");
    Parts.declare<TBlessingsProtocolMessageHandler>("BlessingsProtocolMessageHandler");
    Parts.declare<TPlayerGameActionHandler>("PlayerGameActionHandler");
    Parts.declare<norva::protocol::TGameActionContextHelper>("GameActionContextHelper");
}

void TGameSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerData:
        Parts.provides<TPlayerData>();
        return;
    case OutfitDialogStorage:
        Parts.provides<TOutfitDialogStorage>();
        return;
    case ActionRouter:
        Parts.provides<TGameActionRouter>();
        return;
    case CooldownStorage:
        Parts.provides<TCooldownStorage>();
        return;
    case PlayerProtocolMessageHandler:
        Parts.provides<TPlayerProtocolMessageHandler>()
            .needs<TCooldownStorage, TOutfitDialogStorage, TPlayerData, norva::config::TClientOptions,
                   norva::creatures::TCreatureStorage>();
        return;
    case GameProtocolMessageHandler:
        Parts.provides<TGameProtocolMessageHandler>()
            .needs<norva::appearances::TAppearanceInstanceFactory,
                   norva::creatures::TCreatureMovementSpeedCalculator>();
        return;
    case ServerModalDialogProtocolMessageHandler:
        Parts.provides<TServerModalDialogProtocolMessageHandler>();
        return;
    case EditTextProtocolMessageHandler:
        Parts.provides<TEditTextProtocolMessageHandler>().needs<norva::appearances::TAppearanceInstanceFactory>();
        return;
    case PremiumProtocolMessageHandler:
        Parts.provides<TPremiumProtocolMessageHandler>();
        return;
    case BlessingsProtocolMessageHandler:
        Parts.provides<TBlessingsProtocolMessageHandler>();
        return;
    case NextFrameCooldowns:
        Parts.needs<TCooldownStorage, norva::renderer::TNextFrameUpdater>();
        return;
    case PlayerGameActionHandler:
        Parts.provides<TPlayerGameActionHandler>().needs<TPlayerData, norva::creatures::TCreatureStorage>();
        return;
    case PlayerProtocolMessages:
        Parts.needs<TPlayerProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case GameProtocolMessages:
        Parts.needs<TGameProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ServerModalDialogMessages:
        Parts.needs<TServerModalDialogProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case EditTextMessages:
        Parts.needs<TEditTextProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case BlessingsMessages:
        Parts.needs<TBlessingsProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case PremiumProtocolMessages:
        Parts.needs<TPremiumProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ActionRouting:
        Parts.needs<TGameActionRouter>();
        return;
    case PlayerGameActionHandlerReceives:
        Parts.needs<TPlayerGameActionHandler>();
        return;
    case PlayerGameActionHandlerPublishes:
        Parts.needs<TPlayerGameActionHandler>();
        return;
    case PlayerProtocolMessageHandlerPublishes:
        Parts.needs<TPlayerProtocolMessageHandler>();
        return;
    case PlayerDataPublishes:
        Parts.needs<TPlayerData>();
        return;
    case GameActionContextHelper:
        Parts.provides<norva::protocol::TGameActionContextHelper>();
        return;
    case PendingStateAndDeathMessages:
        Parts.needs<TGameProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case PlayerGameActionSends:
        Parts.needs<TPlayerGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case PlayerTacticsSends:
        Parts.needs<TPlayerGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case WorldEnteredMessage:
        Parts.needs<TPlayerProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ServerModalDialogAnswers:
        Parts.needs<TServerModalDialogProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case EditTextSends:
        Parts.needs<TEditTextProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case InspectObjectSends:
        Parts.needs<TGameProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case BlessingsDialogSends:
        Parts.needs<TBlessingsProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TGameSessionModule::runPhase(TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case PlayerData:
        Context.publish(std::make_shared<TPlayerData>());
        return;
    case OutfitDialogStorage:
        Context.publish(std::make_shared<TOutfitDialogStorage>());
        return;
    case ActionRouter:
        Context.publish(std::make_shared<TGameActionRouter>());
        return;
    case CooldownStorage:
        Context.publish(std::make_shared<TCooldownStorage>(std::make_shared<TSpellCooldownTable>()));
        return;
    case PlayerProtocolMessageHandler:
    {
        // Read once: a later change of the option does not reach this session's handler.
        const bool AllowEveryoneToInspect = Context.require<norva::config::TClientOptions>()->getBoolOption(
            norva::config::EClientOption::inspectPlayerAllowAllEnabled);
        Context.publish(std::make_shared<TPlayerProtocolMessageHandler>(
            Context.require<TPlayerData>(), Context.require<norva::creatures::TCreatureStorage>(),
            Context.require<TCooldownStorage>(), Context.require<TOutfitDialogStorage>(), Context.clockService(),
            AllowEveryoneToInspect));
        return;
    }
    case GameProtocolMessageHandler:
        Context.publish(std::make_shared<TGameProtocolMessageHandler>(
            Context.require<norva::creatures::TCreatureMovementSpeedCalculator>(),
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService()));
        return;
    case ServerModalDialogProtocolMessageHandler:
        Context.publish(std::make_shared<TServerModalDialogProtocolMessageHandler>());
        return;
    case EditTextProtocolMessageHandler:
        Context.publish(std::make_shared<TEditTextProtocolMessageHandler>(
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService()));
        return;
    case BlessingsProtocolMessageHandler:
        Context.publish(std::make_shared<TBlessingsProtocolMessageHandler>());
        return;
    case ServerModalDialogMessages:
    {
        using Handler = TServerModalDialogProtocolMessageHandler;
        connectServerMessage(Context.require<Queue>().get(), &Queue::receivedShowModalDialogMessage,
                             Context.require<Handler>().get(), &Handler::handleShowModalDialogMessage,
                             "ShowModalDialog");
        return;
    }
    case EditTextMessages:
    {
        using Handler = TEditTextProtocolMessageHandler;
        const auto pQueue = Context.require<Queue>();
        const auto pHandler = Context.require<Handler>();
        connectServerMessage(pQueue.get(), &Queue::receivedEditTextMessage, pHandler.get(),
                             &Handler::handleEditTextMessage, "EditText");
        connectServerMessage(pQueue.get(), &Queue::receivedEditListMessage, pHandler.get(),
                             &Handler::handleEditListMessage, "EditList");
        connectServerMessage(pQueue.get(), &Queue::receivedEditGuildMessageMessage, pHandler.get(),
                             &Handler::handleEditGuildMessageMessage, "EditGuildMessage");
        return;
    }
    case BlessingsMessages:
    {
        using Handler = TBlessingsProtocolMessageHandler;
        connectServerMessage(Context.require<Queue>().get(), &Queue::receivedBlessingsDialogMessage,
                             Context.require<Handler>().get(), &Handler::handleBlessingsDialogMessage,
                             "BlessingsDialog");
        return;
    }
    case NextFrameCooldowns:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pCooldownStorage = Context.require<TCooldownStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pCooldownStorage->update(NextFrameTimestamp); });
        return;
    case PlayerGameActionHandler:
        Context.publish(std::make_shared<TPlayerGameActionHandler>(
            Context.require<norva::creatures::TCreatureStorage>(), Context.require<TPlayerData>()));
        return;
    case PlayerProtocolMessages:
        connectPlayerProtocolMessages(Context.require<Queue>().get(),
                                      Context.require<TPlayerProtocolMessageHandler>().get());
        return;
    case GameProtocolMessages:
        connectGameProtocolMessages(Context.require<Queue>().get(),
                                    Context.require<TGameProtocolMessageHandler>().get());
        return;
    case PremiumProtocolMessageHandler:
        Context.publish(std::make_shared<TPremiumProtocolMessageHandler>());
        return;
    case PremiumProtocolMessages:
    {
        using Handler = TPremiumProtocolMessageHandler;
        const auto pQueue = Context.require<Queue>();
        const auto pHandler = Context.require<Handler>();
        connectServerMessage(pQueue.get(), &Queue::receivedPlayerDataBasicMessage, pHandler.get(),
                             &Handler::handlePlayerDataBasicMessage, "PlayerDataBasic", PlayerGameAndPremiumFailure);
        connectServerMessage(pQueue.get(), &Queue::receivedPremiumTriggerMessage, pHandler.get(),
                             &Handler::handlePremiumTriggerMessage, "PremiumTrigger", PlayerGameAndPremiumFailure);
        return;
    }
    case ActionRouting:
        nameGameActionRouter(Context, *Context.require<TGameActionRouter>()->getInternalRouter());
        return;
    case PlayerGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TPlayerGameActionHandler>().get());
        return;
    case PlayerGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TPlayerGameActionHandler>().get());
        return;
    case PlayerProtocolMessageHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TPlayerProtocolMessageHandler>().get());
        return;
    case PlayerDataPublishes:
        Context.addGameActionPublisher(Context.require<TPlayerData>().get());
        return;
    case PremiumTimeStorage:
        if (const auto pHandler = Context.find<TPremiumProtocolMessageHandler>())
        {
            pHandler->setPremiumTimeStorage(Context.handedOver<TPremiumTimeStorage>());
        }
        return;
    case GameActionContextHelper:
        Context.publish(std::make_shared<norva::protocol::TGameActionContextHelper>());
        return;
    case PendingStateAndDeathMessages:
    {
        using Handler = TGameProtocolMessageHandler;
        Queue* pQueue = Context.require<Queue>().get();
        Handler* pHandler = Context.require<Handler>().get();
        connectServerMessage(pQueue, &Queue::receivedPendingStateEnteredMessage, pHandler,
                             &Handler::handlePendingStateEnteredMessage, "PendingStateEntered",
                             PlayerGameAndPremiumFailure);
        connectServerMessage(pQueue, &Queue::receivedDeadMessage, pHandler, &Handler::handleDeadMessage, "Dead",
                             PlayerGameAndPremiumFailure);
        QObject::connect(pHandler, &Handler::sendEnterWorldMessage, pQueue, &Queue::sendEnterWorld);
        return;
    }
    case PlayerGameActionSends:
    {
        using Handler = TPlayerGameActionHandler;
        Queue* pQueue = Context.require<Queue>().get();
        const Handler* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendMount, pQueue, &Queue::sendMount);
        QObject::connect(pHandler, &Handler::sendGetOutfit, pQueue, &Queue::sendGetOutfit);
        QObject::connect(pHandler, &Handler::sendSetOutfit, pQueue, &Queue::sendSetOutfit);
        QObject::connect(pHandler, &Handler::sendInspectPlayer, pQueue, &Queue::sendInspectPlayer);
        QObject::connect(pHandler, &Handler::sendSetHirelingName, pQueue, &Queue::sendSetHirelingName);
        return;
    }
    case PlayerTacticsSends:
        QObject::connect(Context.require<TPlayerGameActionHandler>().get(), &TPlayerGameActionHandler::sendSetTactics,
                         Context.require<Queue>().get(), &Queue::sendSetTactics);
        return;
    case WorldEnteredMessage:
        connectServerMessage(Context.require<Queue>().get(), &Queue::receivedWorldEnteredMessage,
                             Context.require<TPlayerProtocolMessageHandler>().get(),
                             &TPlayerProtocolMessageHandler::handleWorldEnteredMessage, "WorldEntered",
                             PlayerGameAndPremiumFailure);
        return;
    case ServerModalDialogAnswers:
        QObject::connect(Context.require<TServerModalDialogProtocolMessageHandler>().get(),
                         &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                         Context.require<Queue>().get(), &Queue::sendAnswerModalDialog);
        return;
    case EditTextSends:
    {
        using Handler = TEditTextProtocolMessageHandler;
        Queue* pQueue = Context.require<Queue>().get();
        const Handler* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendEditText, pQueue, &Queue::sendEditText);
        QObject::connect(pHandler, &Handler::sendEditList, pQueue, &Queue::sendEditList);
        QObject::connect(pHandler, &Handler::sendEditGuildMessage, pQueue, &Queue::sendEditGuildMessage);
        return;
    }
    case InspectObjectSends:
        QObject::connect(Context.require<TGameProtocolMessageHandler>().get(),
                         &TGameProtocolMessageHandler::sendInspectObject, Context.require<Queue>().get(),
                         &Queue::sendInspectObject);
        return;
    case BlessingsDialogSends:
        QObject::connect(Context.require<TBlessingsProtocolMessageHandler>().get(),
                         &TBlessingsProtocolMessageHandler::sendBlessingsDialog, Context.require<Queue>().get(),
                         &Queue::sendBlessingsDialog);
        return;
    }
}

} // namespace norva::game
