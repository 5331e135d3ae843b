#include "creatures/session/creaturessessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/clientoptions.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/handler/creaturesgameactionhandler.h"
#include "creatures/gameactions/inspectplayergameactionprovider.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "creatures/gameactions/lists/vipwidgetgameactionprovider.h"
#include "creatures/gameactions/partygameactionprovider.h"
#include "creatures/protocol/creatureprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vip/vipgameactionhandler.h"
#include "creatures/vip/vipprotocolmessagehandler.h"
#include "creatures/vip/vipstorage.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "input/gameactions/genericobjectgameactionprovider.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/norvaclipboardhelper.h"
#include "traceroptions/traceroptionsstorage.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

namespace norva::creatures
{

// An error that the creature and unjustified-points handlers let out of a slot is not caught at the connection: it
// reaches the packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure CreatureMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;

void connectUnjustifiedPointsMessages(Queue* q, TUnjustifiedPointsProtocolMessageHandler* h)
{
    using Handler = TUnjustifiedPointsProtocolMessageHandler;
    using norva::game::connectServerMessage;
    connectServerMessage(q, &Queue::receivedUnjustifiedPointsMessage, h, &Handler::handleUnjustifiedPoints,
                         "UnjustifiedPoints", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedPvpSituationsMessage, h, &Handler::handlePvpSituations, "PvpSituations",
                         CreatureMessageFailure);
}

void connectCreatureProtocolMessages(Queue* q, TCreatureProtocolMessageHandler* h)
{
    using Handler = TCreatureProtocolMessageHandler;
    using norva::game::connectServerMessage;
    connectServerMessage(q, &Queue::receivedMoveCreatureMessage, h, &Handler::handleMoveCreatureMessage, "MoveCreature",
                         CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedLoginSuccessMessage, h, &Handler::handleLoginSuccessMessage, "LoginSuccess",
                         CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedSessionDumpStartMessage, h, &Handler::handleSessionDumpStartMessage,
                         "SessionDumpStart", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureUpdateMessage, h, &Handler::handleCreatureUpdateMessage,
                         "CreatureUpdate", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureOutfitMessage, h, &Handler::handleCreatureOutfitMessage,
                         "CreatureOutfit", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureHealthMessage, h, &Handler::handleCreatureHealthMessage,
                         "CreatureHealth", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureSpeedMessage, h, &Handler::handleCreatureSpeedMessage,
                         "CreatureSpeed", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureSkullMessage, h, &Handler::handleCreatureSkullMessage,
                         "CreatureSkull", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreaturePartyMessage, h, &Handler::handleCreaturePartyMessage,
                         "CreatureParty", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedInspectionStateMessage, h, &Handler::handleInspectionStateMessage,
                         "InspectionState", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureUnpassMessage, h, &Handler::handleCreatureUnpassMessage,
                         "CreatureUnpass", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureMarksMessage, h, &Handler::handleCreatureMarksMessage,
                         "CreatureMarks", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureDataMessage, h, &Handler::handleCreatureDataMessage, "CreatureData",
                         CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedCreatureLightMessage, h, &Handler::handleCreatureLightMessage,
                         "CreatureLight", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedClearTargetMessage, h, &Handler::handleClearTargetMessage, "ClearTarget",
                         CreatureMessageFailure);
}

void connectCreaturesGameActionHandlerSends(Queue* q, TCreaturesGameActionHandler* h)
{
    using Handler = TCreaturesGameActionHandler;
    QObject::connect(h, &Handler::sendAttack, q, &Queue::sendAttack);
    QObject::connect(h, &Handler::sendFollow, q, &Queue::sendFollow);
    QObject::connect(h, &Handler::sendLookAtCreature, q, &Queue::sendLookAtCreature);
    QObject::connect(h, &Handler::sendInspectPlayer, q, &Queue::sendInspectPlayer);
    QObject::connect(h, &Handler::sendInviteToParty, q, &Queue::sendInviteToParty);
    QObject::connect(h, &Handler::sendJoinParty, q, &Queue::sendJoinParty);
    QObject::connect(h, &Handler::sendRevokeInvitation, q, &Queue::sendRevokeInvitation);
    QObject::connect(h, &Handler::sendPassLeadership, q, &Queue::sendPassLeadership);
    QObject::connect(h, &Handler::sendLeaveParty, q, &Queue::sendLeaveParty);
    QObject::connect(h, &Handler::sendShareExperience, q, &Queue::sendShareExperience);
    QObject::connect(h, &Handler::sendJoinAggression, q, &Queue::sendJoinAggression);
    QObject::connect(h, &Handler::sendGreet, q, &Queue::sendGreet);
}

void connectVipProtocolMessages(Queue* q, TVipProtocolMessageHandler* h)
{
    using Handler = TVipProtocolMessageHandler;
    using norva::game::connectServerMessage;
    connectServerMessage(q, &Queue::receivedBuddyDataMessage, h, &Handler::handleBuddyData, "BuddyData",
                         CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedBuddyStatusChangeMessage, h, &Handler::handleBuddyStatusChange,
                         "BuddyStatusChange", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedBuddyGroupDataMessage, h, &Handler::handleBuddyGroupData, "BuddyGroupData",
                         CreatureMessageFailure);
}

void connectVipGameActionHandlerSends(Queue* q, TVipGameActionHandler* h)
{
    using Handler = TVipGameActionHandler;
    QObject::connect(h, &Handler::sendAddBuddy, q, &Queue::sendAddBuddy);
    QObject::connect(h, &Handler::sendRemoveBuddy, q, &Queue::sendRemoveBuddy);
    QObject::connect(h, &Handler::sendEditBuddy, q, &Queue::sendEditBuddy);
    QObject::connect(h, &Handler::sendBuddyGroup, q, &Queue::sendBuddyGroup);
}

} // namespace

TCreaturesSessionModule::TCreaturesSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    partFrom<TCreatureStorage>("CreatureStorage", CreatureStorage);
    partFrom<TUnjustifiedPointsStorage>("UnjustifiedPointsStorage", UnjustifiedPointsStorage);
    partFrom<TUnjustifiedPointsProtocolMessageHandler, TUnjustifiedPointsStorage>(
        "UnjustifiedPointsProtocolMessageHandler", UnjustifiedPointsProtocolMessageHandler);
    connects(UnjustifiedPointsMessages, &connectUnjustifiedPointsMessages);
    partFrom<TCreatureMovementSpeedCalculator>("CreatureMovementSpeedCalculator", MovementSpeedCalculator);
    part<TCreatureProtocolMessageHandler>(
        "CreatureProtocolMessageHandler", CreatureProtocolMessageHandler,
        [](TGameSessionModuleContext& Context)
        {
            return std::make_shared<TCreatureProtocolMessageHandler>(
                Context.require<norva::worldmap::TWorldMapStorage>(), Context.require<TCreatureStorage>(),
                Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService());
        })
        .needs<TCreatureStorage, norva::appearances::TAppearanceInstanceFactory, norva::worldmap::TWorldMapStorage>();
    connects(CreatureProtocolMessages, &connectCreatureProtocolMessages);
    step(CreatureProtocolMinimapTileStorage,
         [](TGameSessionModuleContext& Context)
         {
             Context.require<TCreatureProtocolMessageHandler>()->setMinimapTileStorage(
                 Context.handedOver<norva::minimap::TMinimapTileStorage>());
         })
        .needs<TCreatureProtocolMessageHandler>();
    partFrom<TCreaturesGameActionHandler, TCreatureStorage, norva::shared::TNorvaClipboardHelper,
             norva::worldmap::TWorldMapRenderProvider, norva::config::TClientOptions>("CreaturesGameActionHandler",
                                                                                      CreaturesGameActionHandler);
    handles<TCreaturesGameActionHandler>(CreaturesGameActionHandlerReceives);
    publishes<TCreaturesGameActionHandler>(CreaturesGameActionHandlerPublishes);
    connects(CreaturesGameActionHandlerSends, &connectCreaturesGameActionHandlerSends);
    partFrom<TVipStorage>("VipStorage", VipStorage);
    partFrom<TPartyGameActionProvider, TCreatureStorage, norva::game::TPlayerData>("PartyGameActionProvider",
                                                                                   PartyGameActionProvider);
    partFrom<TInspectPlayerGameActionProvider, TCreatureStorage, norva::config::TClientOptions>(
        "InspectPlayerGameActionProvider", InspectPlayerGameActionProvider);
    partFrom<TVipWidgetGameActionProvider, TVipStorage, norva::traceroptions::TTracerOptionsStorage>(
        "VipWidgetGameActionProvider", VipWidgetGameActionProvider);
    handsOver<TVipWidgetGameActionProvider, norva::game::TPremiumTimeStorage>(
        VipWidgetPremiumTimeStorage, &TVipWidgetGameActionProvider::setPremiumTimeStorage);
    publishes<TVipStorage>(VipStoragePublishes);
    partFrom<TVipProtocolMessageHandler, TVipStorage>("VipProtocolMessageHandler", VipProtocolMessageHandler);
    connects(VipProtocolMessages, &connectVipProtocolMessages);
    partFrom<TVipGameActionHandler, TVipStorage>("VipGameActionHandler", VipGameActionHandler);
    handles<TVipGameActionHandler>(VipGameActionHandlerReceives);
    connects(VipGameActionHandlerSends, &connectVipGameActionHandlerSends);
    partFrom<TBattleListGameActionProvider, norva::input::TGenericObjectGameActionProvider>(
        "BattleListGameActionProvider", BattleListGameActionProvider);
    partFrom<TBattleListRenderProvider, TCreatureStorage, norva::worldmap::TWorldMapViewport,
             norva::config::TClientOptions>("BattleListRenderProvider", BattleListRenderProvider);
}

} // namespace norva::creatures
