#include "creatures/session/creaturessessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "client/module/phaseservices.h"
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

void connectCreatureProtocolMessages(norva::game::TGameSessionModuleContext& Context)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TCreatureProtocolMessageHandler;
    const auto pQueue = Context.require<Queue>();
    const auto pHandler = Context.require<Handler>();
    Queue* const q = pQueue.get();
    Handler* const h = pHandler.get();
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

void connectCreaturesGameActionHandlerSends(norva::game::TGameSessionModuleContext& Context)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TCreaturesGameActionHandler;
    Queue* const q = Context.require<Queue>().get();
    const Handler* const h = Context.require<Handler>().get();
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

void connectVipProtocolMessages(norva::game::TGameSessionModuleContext& Context)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TVipProtocolMessageHandler;
    Queue* const q = Context.require<Queue>().get();
    Handler* const h = Context.require<Handler>().get();
    using norva::game::connectServerMessage;
    connectServerMessage(q, &Queue::receivedBuddyDataMessage, h, &Handler::handleBuddyData, "BuddyData",
                         CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedBuddyStatusChangeMessage, h, &Handler::handleBuddyStatusChange,
                         "BuddyStatusChange", CreatureMessageFailure);
    connectServerMessage(q, &Queue::receivedBuddyGroupDataMessage, h, &Handler::handleBuddyGroupData, "BuddyGroupData",
                         CreatureMessageFailure);
}

void connectVipGameActionHandlerSends(norva::game::TGameSessionModuleContext& Context)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    using Handler = TVipGameActionHandler;
    Queue* const q = Context.require<Queue>().get();
    const Handler* const h = Context.require<Handler>().get();
    QObject::connect(h, &Handler::sendAddBuddy, q, &Queue::sendAddBuddy);
    QObject::connect(h, &Handler::sendRemoveBuddy, q, &Queue::sendRemoveBuddy);
    QObject::connect(h, &Handler::sendEditBuddy, q, &Queue::sendEditBuddy);
    QObject::connect(h, &Handler::sendBuddyGroup, q, &Queue::sendBuddyGroup);
}

} // namespace

void TCreaturesSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCreatureStorage>("CreatureStorage");
    Parts.declare<TUnjustifiedPointsStorage>("UnjustifiedPointsStorage");
    Parts.declare<TUnjustifiedPointsProtocolMessageHandler>("UnjustifiedPointsProtocolMessageHandler");
    Parts.declare<TCreatureMovementSpeedCalculator>("CreatureMovementSpeedCalculator");
    Parts.declare<TCreatureProtocolMessageHandler>("CreatureProtocolMessageHandler");
    Parts.declare<TCreaturesGameActionHandler>("CreaturesGameActionHandler");
    Parts.declare<TVipStorage>("VipStorage");
    Parts.declare<TPartyGameActionProvider>("PartyGameActionProvider");
    Parts.declare<TInspectPlayerGameActionProvider>("InspectPlayerGameActionProvider");
    Parts.declare<TVipWidgetGameActionProvider>("VipWidgetGameActionProvider");
    Parts.declare<TVipProtocolMessageHandler>("VipProtocolMessageHandler");
    Parts.declare<TVipGameActionHandler>("VipGameActionHandler");
    Parts.declare<TBattleListGameActionProvider>("BattleListGameActionProvider");
    Parts.declare<TBattleListRenderProvider>("BattleListRenderProvider");
}

void TCreaturesSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case CreatureStorage:
        Parts.provides<TCreatureStorage>();
        return;
    case UnjustifiedPointsStorage:
        Parts.provides<TUnjustifiedPointsStorage>();
        return;
    case UnjustifiedPointsProtocolMessageHandler:
        Parts.provides<TUnjustifiedPointsProtocolMessageHandler>().needs<TUnjustifiedPointsStorage>();
        return;
    case UnjustifiedPointsMessages:
        Parts.needs<TUnjustifiedPointsProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case MovementSpeedCalculator:
        Parts.provides<TCreatureMovementSpeedCalculator>();
        return;
    case CreatureProtocolMessageHandler:
        Parts.provides<TCreatureProtocolMessageHandler>()
            .needs<TCreatureStorage, norva::appearances::TAppearanceInstanceFactory,
                   norva::worldmap::TWorldMapStorage>();
        return;
    case CreatureProtocolMessages:
        Parts.needs<TCreatureProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case CreatureProtocolMinimapTileStorage:
        Parts.needs<TCreatureProtocolMessageHandler>();
        return;
    case CreaturesGameActionHandler:
        Parts.provides<TCreaturesGameActionHandler>()
            .needs<TCreatureStorage, norva::config::TClientOptions, norva::shared::TNorvaClipboardHelper,
                   norva::worldmap::TWorldMapRenderProvider>();
        return;
    case CreaturesGameActionHandlerReceives:
        Parts.needs<TCreaturesGameActionHandler>();
        return;
    case CreaturesGameActionHandlerPublishes:
        Parts.needs<TCreaturesGameActionHandler>();
        return;
    case CreaturesGameActionHandlerSends:
        Parts.needs<TCreaturesGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case VipStorage:
        Parts.provides<TVipStorage>();
        return;
    case PartyGameActionProvider:
        Parts.provides<TPartyGameActionProvider>().needs<TCreatureStorage, norva::game::TPlayerData>();
        return;
    case InspectPlayerGameActionProvider:
        Parts.provides<TInspectPlayerGameActionProvider>().needs<TCreatureStorage, norva::config::TClientOptions>();
        return;
    case VipWidgetGameActionProvider:
        Parts.provides<TVipWidgetGameActionProvider>()
            .needs<TVipStorage, norva::traceroptions::TTracerOptionsStorage>();
        return;
    case VipStoragePublishes:
        Parts.needs<TVipStorage>();
        return;
    case VipProtocolMessageHandler:
        Parts.provides<TVipProtocolMessageHandler>().needs<TVipStorage>();
        return;
    case VipProtocolMessages:
        Parts.needs<TVipProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case VipGameActionHandler:
        Parts.provides<TVipGameActionHandler>().needs<TVipStorage>();
        return;
    case VipGameActionHandlerReceives:
        Parts.needs<TVipGameActionHandler>();
        return;
    case VipGameActionHandlerSends:
        Parts.needs<TVipGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case BattleListGameActionProvider:
        Parts.provides<TBattleListGameActionProvider>().needs<norva::input::TGenericObjectGameActionProvider>();
        return;
    case BattleListRenderProvider:
        Parts.provides<TBattleListRenderProvider>()
            .needs<TCreatureStorage, norva::worldmap::TWorldMapViewport, norva::config::TClientOptions>();
        return;
    default:
        return;
    }
}

void TCreaturesSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case CreatureStorage:
        Context.publish(std::make_shared<TCreatureStorage>());
        return;
    case UnjustifiedPointsStorage:
        Context.publish(std::make_shared<TUnjustifiedPointsStorage>());
        return;
    case UnjustifiedPointsProtocolMessageHandler:
        Context.publish(
            std::make_shared<TUnjustifiedPointsProtocolMessageHandler>(Context.require<TUnjustifiedPointsStorage>()));
        return;
    case UnjustifiedPointsMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TUnjustifiedPointsProtocolMessageHandler;
        const auto pQueue = Context.require<Queue>();
        const auto pHandler = Context.require<Handler>();
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedUnjustifiedPointsMessage, pHandler.get(),
                                          &Handler::handleUnjustifiedPoints, "UnjustifiedPoints",
                                          CreatureMessageFailure);
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedPvpSituationsMessage, pHandler.get(),
                                          &Handler::handlePvpSituations, "PvpSituations", CreatureMessageFailure);
        return;
    }
    case MovementSpeedCalculator:
        Context.publish(std::make_shared<TCreatureMovementSpeedCalculator>());
        return;
    case CreatureProtocolMessageHandler:
        Context.publish(std::make_shared<TCreatureProtocolMessageHandler>(
            Context.require<norva::worldmap::TWorldMapStorage>(), Context.require<TCreatureStorage>(),
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService()));
        return;
    case CreatureProtocolMessages:
        connectCreatureProtocolMessages(Context);
        return;
    case CreatureProtocolMinimapTileStorage:
        Context.require<TCreatureProtocolMessageHandler>()->setMinimapTileStorage(
            Context.handedOver<norva::minimap::TMinimapTileStorage>());
        return;
    case CreaturesGameActionHandler:
        Context.publish(std::make_shared<TCreaturesGameActionHandler>(
            Context.require<TCreatureStorage>(), Context.require<norva::shared::TNorvaClipboardHelper>(),
            Context.require<norva::worldmap::TWorldMapRenderProvider>(),
            Context.require<norva::config::TClientOptions>()));
        return;
    case CreaturesGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TCreaturesGameActionHandler>().get());
        return;
    case CreaturesGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TCreaturesGameActionHandler>().get());
        return;
    case CreaturesGameActionHandlerSends:
        connectCreaturesGameActionHandlerSends(Context);
        return;
    case VipStorage:
        Context.publish(std::make_shared<TVipStorage>());
        return;
    case PartyGameActionProvider:
        Context.publish(std::make_shared<TPartyGameActionProvider>(Context.require<TCreatureStorage>(),
                                                                   Context.require<norva::game::TPlayerData>()));
        return;
    case InspectPlayerGameActionProvider:
        Context.publish(std::make_shared<TInspectPlayerGameActionProvider>(
            Context.require<TCreatureStorage>(), Context.require<norva::config::TClientOptions>()));
        return;
    case VipWidgetGameActionProvider:
        Context.publish(std::make_shared<TVipWidgetGameActionProvider>(
            Context.require<TVipStorage>(), Context.require<norva::traceroptions::TTracerOptionsStorage>()));
        return;
    case VipWidgetPremiumTimeStorage:
        // A session that has not made its providers yet has nothing to hand it to.
        if (const auto pProvider = Context.find<TVipWidgetGameActionProvider>())
        {
            pProvider->setPremiumTimeStorage(Context.handedOver<norva::game::TPremiumTimeStorage>());
        }
        return;
    case VipStoragePublishes:
        Context.addGameActionPublisher(Context.require<TVipStorage>().get());
        return;
    case VipProtocolMessageHandler:
        Context.publish(std::make_shared<TVipProtocolMessageHandler>(Context.require<TVipStorage>()));
        return;
    case VipProtocolMessages:
        connectVipProtocolMessages(Context);
        return;
    case VipGameActionHandler:
        Context.publish(std::make_shared<TVipGameActionHandler>(Context.require<TVipStorage>()));
        return;
    case VipGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TVipGameActionHandler>().get());
        return;
    case VipGameActionHandlerSends:
        connectVipGameActionHandlerSends(Context);
        return;
    case BattleListGameActionProvider:
        Context.publish(std::make_shared<TBattleListGameActionProvider>(
            Context.require<norva::input::TGenericObjectGameActionProvider>()));
        return;
    case BattleListRenderProvider:
        Context.publish(std::make_shared<TBattleListRenderProvider>(
            Context.require<TCreatureStorage>(), Context.require<norva::worldmap::TWorldMapViewport>(),
            Context.require<norva::config::TClientOptions>()));
        return;
    }
}

} // namespace norva::creatures
