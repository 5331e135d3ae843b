#include "testgamesession.h"

#include "support/eventloopturn.h"

#include "appearances/effectinstance.h"
#include "appearances/missileeffectinstance.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "chat/gameactions/chatgameactionhandler.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "chat/text/textstorage.h"
#include "chat/whiteblacklist.h"
#include "client/session/gameservergamesessionmodule.h"
#include "client/session/gamesessionmoduletable.h"
#include "client/session/sessiondumpgamesession.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/render/containerrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "creatures/gameactions/lists/vipwidgetgameactionprovider.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vip/vipstorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "cyclopedia/staticdata.h"
#include "effects/effectstorage.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/internalgameactionrouter.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/selectoutfitdialogdata.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/gameactionignorename.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/gameactions/genericchatgameactionprovider.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/featureservermessages.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "support/tempinstallation.h"
#include "support/thrownmessage.h"
#include "traceroptions/traceroptionsstorage.h"
#include "trade/npctrade/session/npctradesessionmodule.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/gameactions/worldmapgameactionhandler.h"
#include "worldmap/gameactions/worldmapgameactionprovider.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmappicker.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QDateTime>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

namespace proto = norva::protobuf::protocol;
using norva::game::IGameSession;

template <typename TPayload>
std::shared_ptr<proto::GameserverMessage> envelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<proto::GameserverMessage>();
    pEnvelope->set_message_type(static_cast<proto::EGameserverMessageType>(TPayload::extension.number()));
    *pEnvelope->MutableExtension(TPayload::extension) = Payload;
    return pEnvelope;
}

class GameSession : public ::testing::Test
{
protected:
    std::shared_ptr<TTestGameSession> startedSession() const
    {
        auto pSession = m_Services.makeSession();
        pSession->start(m_pMetaInfo);
        return pSession;
    }

    static std::shared_ptr<norva::protocol::TProtocolMessageQueue> queueOf(const TTestGameSession& Session)
    {
        return Session.getParts().find<norva::protocol::TProtocolMessageQueue>();
    }

    TTempInstallation m_Installation;
    TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::game::TGameSessionMetaInfo> m_pMetaInfo =
        std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>();
};

TEST_F(GameSession, ConstructorPartsExistBeforeStartAndTheStepsMakeTheRest)
{
    const auto pSession = m_Services.makeSession();
    EXPECT_NE(pSession->getOutfitDialogStorage(), nullptr);
    EXPECT_NE(pSession->getGameActionRouter(), nullptr);
    EXPECT_NE(pSession->getPlayerData(), nullptr);
    EXPECT_EQ(pSession->getCooldownStorage(), nullptr);
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage(), nullptr);
    EXPECT_EQ(pSession->getAmbientLightStorage(), nullptr);
    // The viewport exists before start: 15 x 11 visible fields, 1 field before and 2 after them.
    ASSERT_NE(pSession->getWorldMapViewport(), nullptr);
    EXPECT_EQ(pSession->getWorldMapViewport()->getWorldMapVolume().getExtent(),
              norva::worldmap::TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(pSession->getPlayerProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getGameProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getBlessingsProtocolMessageHandler(), nullptr);
    EXPECT_EQ(static_cast<int>(pSession->getWorldType()), -1);
    EXPECT_EQ(pSession->getWorldTournamentType(),
              norva::game::EWorldTournamentType::WorldTournamentTypeNoTournamentWorld);
    EXPECT_EQ(pSession->getAppearancesManager(), m_Services.pAppearancesManager);
    EXPECT_EQ(pSession->getAppearanceInstanceFactory(), m_Services.pInstanceFactory);
    EXPECT_EQ(pSession->getItemPriceStorage(), m_Services.pItemPrices);
    EXPECT_EQ(pSession->getClockService(), m_Services.pClock);
    EXPECT_EQ(pSession->getCreatureStorage(), nullptr);
    EXPECT_NE(pSession->getCreatureMovementSpeedCalculator(), nullptr);
    EXPECT_EQ(pSession->getWorldMapStorage(), nullptr);
    EXPECT_EQ(pSession->getCharacterConfigurationManager(), nullptr);
    EXPECT_EQ(pSession->getCyclopediaMapStorage(), nullptr);
    EXPECT_EQ(pSession->getPremiumProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getContainerGameActionProvider(), nullptr);
    EXPECT_EQ(pSession->getChatChannelStorage(), nullptr);
    EXPECT_EQ(queueOf(*pSession), nullptr);
    EXPECT_TRUE(pSession->getPlayerCreature().expired());
    EXPECT_FALSE(pSession->isLoginRampUpFinished());
    EXPECT_TRUE(pSession->getCanChangePvPFrameSetting());
    EXPECT_EQ(pSession->getPreparedFrameCount(), 0);
    EXPECT_EQ(pSession->getConnectionsUsed(), norva::network::ConnectionsUsedUnprotected);

    pSession->start(m_pMetaInfo);
    EXPECT_NE(pSession->getCreatureStorage(), nullptr);
    // The world-map storage keeps exactly the volume asked for.
    const auto pWorldMap = pSession->getWorldMapStorage();
    ASSERT_NE(pWorldMap, nullptr);
    const norva::worldmap::TWorldMapCuboid Volume(norva::worldmap::TWorldMapCoordinate(92, 94, 0),
                                                  norva::worldmap::TWorldMapExtent(18, 14, 8));
    pWorldMap->setStoredVolume(Volume);
    EXPECT_EQ(pWorldMap->getStoredVolume(), Volume);
    EXPECT_NE(pSession->getAmbientLightStorage(), nullptr);
    EXPECT_NE(pSession->getCharacterConfigurationManager(), nullptr);
    EXPECT_NE(pSession->getCyclopediaMapStorage(), nullptr);
    EXPECT_NE(pSession->getPremiumProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getCooldownStorage(), nullptr);
    EXPECT_NE(pSession->getUnjustifiedPointsStorage(), nullptr);
    EXPECT_NE(pSession->getPlayerProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getGameProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getServerModalDialogProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getEditTextProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getBlessingsProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->getChatChannelStorage(), nullptr);
    EXPECT_NE(pSession->getContainerStorage(), nullptr);
    EXPECT_NE(pSession->getStashStorage(), nullptr);
    EXPECT_NE(pSession->getDepotSearchObjectCountStorage(), nullptr);
    EXPECT_NE(pSession->getDepotSearchDetailListStorage(), nullptr);
    EXPECT_NE(pSession->getContainerGameActionProvider(), nullptr);
    EXPECT_NE(pSession->getChatGameActionProvider(), nullptr);
    EXPECT_NE(pSession->getTextStorage(), nullptr);
    EXPECT_NE(pSession->getChatProtocolMessageHandler(), nullptr);
    EXPECT_NE(pSession->findPart<norva::chat::TChatGameActionHandler>(), nullptr);
    EXPECT_NE(queueOf(*pSession), nullptr);

    // A second session has parts of its own; the client's services are shared.
    const auto pSecond = startedSession();
    EXPECT_NE(pSecond->getCreatureStorage(), pSession->getCreatureStorage());
    EXPECT_NE(pSecond->getUnjustifiedPointsStorage(), pSession->getUnjustifiedPointsStorage());
    EXPECT_NE(pSecond->getWorldMapStorage(), pSession->getWorldMapStorage());
    EXPECT_NE(pSecond->getCreatureMovementSpeedCalculator(), pSession->getCreatureMovementSpeedCalculator());
    EXPECT_NE(pSecond->getWorldMapViewport(), pSession->getWorldMapViewport());
    EXPECT_NE(pSecond->getOutfitDialogStorage(), pSession->getOutfitDialogStorage());
    EXPECT_NE(pSecond->getGameActionRouter(), pSession->getGameActionRouter());
    EXPECT_NE(pSecond->getCharacterConfigurationManager(), pSession->getCharacterConfigurationManager());
    EXPECT_EQ(pSecond->getItemPriceStorage(), pSession->getItemPriceStorage());
}

TEST_F(GameSession, APartWithoutAGetterIsFoundByItsTypeAndAMissingOneIsNamed)
{
    const auto pSession = m_Services.makeSession();
    const std::shared_ptr<const IGameSession> pInterface = pSession;
    EXPECT_EQ(pInterface->findPart<norva::effects::TEffectStorage>(), nullptr);
    try
    {
        pInterface->requirePart<norva::effects::TEffectStorage>();
        ADD_FAILURE() << "a missing part was handed out";
    }
    catch (const std::logic_error& Error)
    {
        EXPECT_STREQ(Error.what(), "EffectStorage was not initialized yet");
    }

    pSession->start(m_pMetaInfo);
    const auto pEffects = pInterface->findPart<norva::effects::TEffectStorage>();
    ASSERT_NE(pEffects, nullptr);
    EXPECT_EQ(pInterface->requirePart<norva::effects::TEffectStorage>(), pEffects);
    // A part with a getter is the same object either way.
    EXPECT_EQ(pInterface->requirePart<norva::worldmap::TWorldMapStorage>(), pInterface->getWorldMapStorage());
}

TEST_F(GameSession, StatedPartsAreLookedUpWhenAskedFor)
{
    using TParts = norva::game::TSessionParts<norva::effects::TEffectStorage, norva::worldmap::TWorldMapStorage>;
    EXPECT_EQ(TParts().get<norva::effects::TEffectStorage>(), nullptr);
    EXPECT_EQ(TParts(nullptr).get<norva::worldmap::TWorldMapStorage>(), nullptr);

    // Handed over before the session has made its parts, as a controller is at login.
    const auto pSession = m_Services.makeSession();
    const TParts Parts(pSession);
    EXPECT_EQ(Parts.get<norva::effects::TEffectStorage>(), nullptr);
    pSession->start(m_pMetaInfo);
    const auto pEffects = Parts.get<norva::effects::TEffectStorage>();
    ASSERT_NE(pEffects, nullptr);
    EXPECT_EQ(pEffects, pSession->findPart<norva::effects::TEffectStorage>());
    EXPECT_EQ(Parts.get<norva::worldmap::TWorldMapStorage>(), pSession->getWorldMapStorage());

    // Each session hands out its own parts.
    const auto pSecond = m_Services.makeSession();
    pSecond->start(m_pMetaInfo);
    EXPECT_EQ(TParts(pSecond).get<norva::effects::TEffectStorage>(),
              pSecond->findPart<norva::effects::TEffectStorage>());
    EXPECT_NE(TParts(pSecond).get<norva::effects::TEffectStorage>(), pEffects);
}

TEST_F(GameSession, PartsAreMadeInTheSpecifiedOrder)
{
    const auto pSession = startedSession();
    pSession->setMinimapAndCyclopediaMapStorages(nullptr, std::make_shared<norva::minimap::TMinimapMarkerStorage>(),
                                                 nullptr);
    // The client's services first, then the constructor's parts, the queue of start and each
    // step's parts in the order of the steps.
    EXPECT_EQ(pSession->getParts().getPublishedNames(),
              (std::vector<std::string>{"NorvaFileSystemHelper",
                                        "NorvaUrlTools",
                                        "AppearancesManager",
                                        "AppearanceInstanceFactory",
                                        "ClientOptions",
                                        "ClockService",
                                        "ItemPriceStorage",
                                        "NorvaClipboardHelper",
                                        "WorldMapViewport",
                                        "PlayerData",
                                        "CreatureMovementSpeedCalculator",
                                        "WorldMapCamera",
                                        "OutfitDialogStorage",
                                        "GameActionRouter",
                                        "ProtocolMessageQueue",
                                        "WorldMapStorage",
                                        "AmbientLightStorage",
                                        "CreatureStorage",
                                        "EffectStorage",
                                        "ChatChannelStorage",
                                        "TextStorage",
                                        "ContainerStorage",
                                        "StashStorage",
                                        "ObjectCountStorage",
                                        "DepotSearchDetailListStorage",
                                        "ObjectAppearanceInstanceInfoStorage",
                                        "VipStorage",
                                        "CooldownStorage",
                                        "UnjustifiedPointsStorage",
                                        "PlayerTradeStorage",
                                        "QuickLootStorage",
                                        "CharacterConfigurationManager",
                                        "NPCTradeStorage",
                                        "CharacterTradeStorage",
                                        "CyclopediaMapStorage",
                                        "HousesStorage",
                                        "MonsterRaceStorage",
                                        "MonsterBonusEffectStorage",
                                        "CharacterInfoStorage",
                                        "BestiaryTrackerStorage",
                                        "BestiaryTrackerProtocolMessageHandler",
                                        "ItemTrackingStorage",
                                        "GainWasteStorage",
                                        "ImpactStorage",
                                        "DamageInputStorage",
                                        "ProgressStorage",
                                        "HuntingSessionStorage",
                                        "PartyHuntStorage",
                                        "TracerOptionsStorage",
                                        "PreyStorage",
                                        "PreyHuntingTaskStorage",
                                        "FriendsStorage",
                                        "TeamFinderStorage",
                                        "ExaltationStorage",
                                        "ImbuingStorage",
                                        "DailyRewardStorage",
                                        "HighscoresStorage",
                                        "QuestLogStorage",
                                        "MarketStorage",
                                        "StoreStorage",
                                        "TournamentInformationStorage",
                                        "TournamentLeaderboardStorage",
                                        "TournamentLeaderboardWidgetStorage",
                                        "CreatureProtocolMessageHandler",
                                        "WorldmapProtocolMessageHandler",
                                        "EffectProtocolMessageHandler",
                                        "PlayerProtocolMessageHandler",
                                        "GameProtocolMessageHandler",
                                        "VipProtocolMessageHandler",
                                        "ServerModalDialogProtocolMessageHandler",
                                        "EditTextProtocolMessageHandler",
                                        "UnjustifiedPointsProtocolMessageHandler",
                                        "PremiumProtocolMessageHandler",
                                        "BlessingsProtocolMessageHandler",
                                        "ChatProtocolMessageHandler",
                                        "ContainerProtocolMessageHandler",
                                        "NPCTradeProtocolMessageHandler",
                                        "CharacterTradeProtocolMessageHandler",
                                        "PlayerTradeProtocolMessageHandler",
                                        "CyclopediaProtocolMessageHandler",
                                        "PreyProtocolMessageHandler",
                                        "FriendsProtocolMessageHandler",
                                        "TeamFinderProtocolMessageHandler",
                                        "NewsProtocolMessageHandler",
                                        "HighscoresProtocolMessageHandler",
                                        "TutorialProtocolMessageHandler",
                                        "ExaltationProtocolMessageHandler",
                                        "ImbuingProtocolMessageHandler",
                                        "DailyRewardProtocolMessageHandler",
                                        "TracerOptionsProtocolMessageHandler",
                                        "QuestLogProtocolMessageHandler",
                                        "MarketProtocolMessageHandler",
                                        "StoreProtocolMessageHandler",
                                        "TournamentProtocolMessageHandler",
                                        "RenderVolumeProvider",
                                        "NextFrameUpdater",
                                        "WorldMapRenderProvider",
                                        "WorldMapPicker",
                                        "NumericalEffectRenderProvider",
                                        "CreatureHUDRenderProvider",
                                        "ContainerRenderProvider",
                                        "BattleListRenderProvider",
                                        "GenericChatGameActionProvider",
                                        "PartyGameActionProvider",
                                        "InspectPlayerGameActionProvider",
                                        "GenericObjectGameActionProvider",
                                        "BattleListGameActionProvider",
                                        "WorldMapGameActionProvider",
                                        "ContainerGameActionProvider",
                                        "ChatGameActionProvider",
                                        "VipWidgetGameActionProvider",
                                        "GameActionContextHelper",
                                        "QuickLootProtocolMessageHandler",
                                        "GenericGameActionHandler",
                                        "CreaturesGameActionHandler",
                                        "PlayerGameActionHandler",
                                        "WorldMapGameActionHandler",
                                        "UseWithGameActionHandler",
                                        "PlayerTradeGameActionHandler",
                                        "ChatGameActionHandler",
                                        "VipGameActionHandler",
                                        "ContainerGameActionHandler",
                                        "QuickLootGameActionHandler",
                                        "PreyGameActionHandler",
                                        "ExaltationGameActionHandler",
                                        "DailyRewardGameActionHandler",
                                        "TracerOptionsGameActionHandler",
                                        "QuestLogGameActionHandler",
                                        "MarketGameActionHandler",
                                        "StoreGameActionHandler",
                                        "MinimapProtocolMessageHandler"}));
}

TEST_F(GameSession, PlayerCreatureReachesTheSessionBeforeTheCyclopediaMap)
{
    const auto pSession = startedSession();
    QStringList Order;
    QObject::connect(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage,
                     [&Order] { Order.append(QStringLiteral("session")); });
    QObject::connect(pSession->getCyclopediaMapStorage().get(),
                     &norva::cyclopedia::TCyclopediaMapStorage::playerPositionChanged,
                     [&Order] { Order.append(QStringLiteral("cyclopedia map")); });

    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    EXPECT_EQ(Order, (QStringList{"session", "cyclopedia map"}));
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);

    // A removed player stays a weak reference that has expired; frames still count.
    pPlayer.reset();
    EXPECT_TRUE(pSession->getPlayerCreature().expired());
    pSession->onPrepareNextFrameToRender(100);
    pSession->onPrepareNextFrameToRender(100);
    EXPECT_EQ(pSession->getPreparedFrameCount(), 2);
    EXPECT_EQ(pSession->log, (QStringList{"hook 1", "hook 2"}));
}

TEST_F(GameSession, OnlyTheFirstPlayerDataCurrentEndsTheLoginRampUpAndReachesTheSessionFirst)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pPlayerData = pSession->getPlayerData();
    QStringList Order;
    // The level the player data holds when the session hears of the message tells whether the
    // player handler has run yet.
    QObject::connect(pSession.get(), &IGameSession::loginRampUpFinished,
                     [&Order, pPlayerData]
                     { Order.append(QStringLiteral("session at level %1").arg(pPlayerData->getLevel())); });
    QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage,
                     [&Order, pPlayerData]
                     { Order.append(QStringLiteral("after the handler at level %1").arg(pPlayerData->getLevel())); });

    proto::GameserverMessagePlayerDataCurrent Current;
    Current.set_level(8);
    pQueue->enqueueGameserverMessage(envelope(Current));
    EXPECT_TRUE(pSession->isLoginRampUpFinished());
    Current.set_level(9);
    pQueue->enqueueGameserverMessage(envelope(Current));
    EXPECT_EQ(Order,
              (QStringList{"session at level 0", "after the handler at level 8", "after the handler at level 9"}));
}

// The player's hit points from the server's current-data messages, each in a turn of its own: a
// fall below 4 % asks the session's router for a low-health screenshot (kind 53) once, right after
// the change news, and only while the character lives.
TEST_F(GameSession, AFallBelowFourPerCentOfTheHitPointsAsksForOneLowHealthScreenshot)
{
    struct TCase
    {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> hitPoints; // current and maximum, one message each
        QStringList lastTurn;
    };
    const QStringList Screenshot = {"changed", "screenshot 53"};
    const std::vector<TCase> Cases = {
        {"full, then 3 %", {{100, 100}, {3, 100}}, Screenshot},
        {"3 % again", {{100, 100}, {3, 100}, {3, 100}}, {}},
        {"then 0", {{100, 100}, {3, 100}, {0, 100}}, {"changed"}},
        {"straight to 0", {{100, 100}, {0, 100}}, {"changed"}},
        {"5 % to 4 %", {{5, 100}, {4, 100}}, {"changed"}},
        {"4 % to 3 %", {{100, 100}, {4, 100}, {3, 100}}, Screenshot},
        {"2 % to 1 %", {{100, 100}, {2, 100}, {1, 100}}, Screenshot},
        {"rounded down below 4 %", {{300, 300}, {11, 300}}, Screenshot},
        {"entering the world at 3 %", {{3, 100}}, {"changed"}},
        {"healed from 2 % to 3 %", {{100, 100}, {2, 100}, {3, 100}}, {"changed"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        const auto pSession = startedSession();
        const auto pQueue = queueOf(*pSession);
        QStringList Events;
        QObject::connect(pSession->getPlayerData().get(), &norva::game::TPlayerData::playerDataChanged,
                         [&Events] { Events.append(QStringLiteral("changed")); });
        QObject::connect(
            pSession->getGameActionRouter()->getInternalRouter().get(),
            &norva::game::TInternalGameActionRouter::publishGameActionInternal,
            [&Events](const std::shared_ptr<norva::input::IGameAction>& pAction)
            {
                if (const auto pScreenshot =
                        std::dynamic_pointer_cast<norva::input::TGameActionTakeAutomaticScreenshot>(pAction))
                {
                    EXPECT_EQ(pAction->getType(), norva::input::GameActionType::TakeAutomaticScreenshot);
                    Events.append(QStringLiteral("screenshot %1").arg(pScreenshot->getEventType()));
                }
            });
        for (const auto& [Current, Maximum] : Case.hitPoints)
        {
            Events.clear();
            proto::GameserverMessagePlayerDataCurrent Message;
            Message.set_hit_points(Current);
            Message.set_max_hit_points(Maximum);
            pQueue->enqueueGameserverMessage(envelope(Message));
            finishEventLoopTurn();
        }
        EXPECT_EQ(Events.join(", ").toStdString(), Case.lastTurn.join(", ").toStdString());
    }
}

// A map message stream through the queue: the map's fields and the player standing on one of
// them reach the session's world map, the viewport follows the player from the next frame on, and
// a step leaves the player on one field only.
TEST_F(GameSession, MapMessagesFillTheWorldMapAndTheViewportFollowsThePlayer)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    using norva::worldmap::TWorldMapCoordinate;

    proto::GameserverMessageLoginSuccess Login;
    Login.set_player_id(77);
    pQueue->enqueueGameserverMessage(envelope(Login));

    const auto addField = [](proto::GameserverMessageFullMap& Map, bool WithPlayer, std::uint32_t Skip)
    {
        proto::MapField* pField = Map.mutable_map_area()->mutable_field_data()->mutable_fields()->add_fields();
        pField->add_appearance_instances()->set_appearance_type_id(100);
        if (WithPlayer)
        {
            proto::CreatureData* pPlayer = pField->add_appearance_instances()->MutableExtension(proto::creature_data);
            pPlayer->set_creature_id(77);
            pPlayer->set_name("Player");
        }
        pField->set_skip_fields(Skip);
    };
    proto::GameserverMessageFullMap Map;
    Map.mutable_position()->set_x(100);
    Map.mutable_position()->set_y(200);
    Map.mutable_position()->set_z(7);
    addField(Map, false, 13);
    addField(Map, true, 0);
    addField(Map, false, 2000);
    pQueue->enqueueGameserverMessage(envelope(Map));

    // Entries 0, 14 and 15 of the area are the fields (92, 194), (93, 194) and (93, 195) on floor 7.
    const auto pWorldMap = pSession->getWorldMapStorage();
    EXPECT_TRUE(pWorldMap->hasField(TWorldMapCoordinate(92, 194, 7)));
    EXPECT_FALSE(pWorldMap->hasField(TWorldMapCoordinate(92, 195, 7)));
    EXPECT_TRUE(pWorldMap->hasField(TWorldMapCoordinate(93, 195, 7)));
    const auto pStand = pWorldMap->getField(TWorldMapCoordinate(93, 194, 7));
    ASSERT_TRUE(pStand);
    EXPECT_EQ(pStand->getAppearanceInstances().size(), 2u);

    const auto pPlayer = pSession->getPlayerCreature().lock();
    ASSERT_TRUE(pPlayer) << "the player in the map data is the session's player";
    EXPECT_EQ(pPlayer->getPosition(), TWorldMapCoordinate(93, 194, 7));
    EXPECT_EQ(pSession->getWorldMapViewport()->getCenterField(), TWorldMapCoordinate(100, 200, 7));
    pSession->onPrepareNextFrameToRender(pSession->getCurrentTime());
    EXPECT_EQ(pSession->getWorldMapViewport()->getCenterField(), TWorldMapCoordinate(93, 194, 7));

    proto::GameserverMessageMoveCreature Move;
    Move.set_creature_id(77);
    Move.mutable_to_coordinate()->set_x(93);
    Move.mutable_to_coordinate()->set_y(195);
    Move.mutable_to_coordinate()->set_z(7);
    pQueue->enqueueGameserverMessage(envelope(Move));
    EXPECT_EQ(pStand->getAppearanceInstances().size(), 1u);
    EXPECT_EQ(pWorldMap->getField(TWorldMapCoordinate(93, 195, 7))->getAppearanceInstances().size(), 2u);
}

// Several handlers take LoginSuccess and PlayerDataBasic; each runs to its end before the next.
TEST_F(GameSession, MessagesWithSeveralReceiversReachThemInTheirOrder)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pPlayerData = pSession->getPlayerData();
    QStringList Order;
    QObject::connect(pSession.get(), &IGameSession::worldTypeSet,
                     [&Order, &pSession] {
                         Order.append(QStringLiteral("world type %1").arg(static_cast<int>(pSession->getWorldType())));
                     });
    QObject::connect(pSession.get(), &IGameSession::worldTournamentTypeSet,
                     [&Order](norva::game::EWorldTournamentType Type)
                     { Order.append(QStringLiteral("tournament type %1").arg(static_cast<int>(Type))); });
    QObject::connect(
        pSession.get(), &IGameSession::gameLoginSuccessful,
        [&Order, pPlayerData]
        { Order.append(QStringLiteral("login, export %1").arg(pPlayerData->getExportModeButtonEnabled())); });

    proto::GameserverMessageLoginSuccess Login;
    Login.set_extra_flag(true);
    Login.set_can_change_pvp_frame_setting(false);
    Login.set_world_type(proto::HARDCORE_PVP);
    Login.set_tournament_world_type(proto::TOURNAMENT_REGULAR);
    pQueue->enqueueGameserverMessage(envelope(Login));
    // The player handler has stored the login's flag before the game handler announces the login.
    EXPECT_EQ(Order, (QStringList{"world type 2", "tournament type 1", "login, export 1"}));
    EXPECT_FALSE(pSession->getCanChangePvPFrameSetting());
    EXPECT_EQ(pSession->getWorldTournamentType(), norva::game::EWorldTournamentType::WorldTournamentTypeRegular);

    // The player handler sees the basic data before the premium handler.
    const auto pPremiumTime = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pSession->setPremiumTimeStorage(pPremiumTime);
    QStringList BasicOrder;
    QObject::connect(pPremiumTime.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged,
                     [&BasicOrder, pPlayerData]
                     { BasicOrder.append(QStringLiteral("premium, promoted %1").arg(pPlayerData->isPromoted())); });
    proto::GameserverMessagePlayerDataBasic Basic;
    Basic.set_is_premium(true);
    Basic.set_premium_until(5000);
    Basic.set_is_promoted(true);
    pQueue->enqueueGameserverMessage(envelope(Basic));
    EXPECT_EQ(BasicOrder, QStringList{"premium, promoted 1"});
}

// The session's own news comes from its handlers: world entered, death, the end of the session.
TEST_F(GameSession, TheHandlersNewsOfTheSessionIsTheSessionsSignals)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    QSignalSpy WorldEntered(pSession.get(), &IGameSession::worldEntered);
    QSignalSpy SessionEnd(pSession.get(), &IGameSession::sessionEndInformation);
    QSignalSpy Dead(pSession.get(), &IGameSession::deadMessage);

    pSession->getPlayerProtocolMessageHandler()->handleWorldEnteredMessage(proto::GameserverMessageWorldEntered());
    EXPECT_EQ(WorldEntered.count(), 1);

    proto::GameserverMessageSessionEndInformation End;
    End.set_reason(proto::SESSION_END_INFORMATION_TAKEOVER);
    pQueue->enqueueGameserverMessage(envelope(End));
    ASSERT_EQ(SessionEnd.count(), 1);
    EXPECT_EQ(SessionEnd.at(0).at(0).value<norva::game::ESessionEndInformation>(),
              norva::game::ESessionEndInformation::SessionEndInformationTakeover);

    // Dead is a live session's message for the game handler: the base does not connect it.
    pQueue->enqueueGameserverMessage(envelope(proto::GameserverMessageDead()));
    EXPECT_EQ(Dead.count(), 0);
    emit pSession->getGameProtocolMessageHandler()->deadMessage();
    EXPECT_EQ(Dead.count(), 1);
}

// A player creature that notes when the frame reaches it.
class TRecordingCreature : public norva::creatures::TCreature
{
public:
    explicit TRecordingCreature(QStringList& Log)
        : m_Log(Log)
    {
    }
    bool advanceToTime(const std::int64_t& Now) override
    {
        m_Log.append(QStringLiteral("creature at %1").arg(Now));
        return norva::creatures::TCreature::advanceToTime(Now);
    }

private:
    QStringList& m_Log;
};

// A frame advances the time-driven storages first, then the player creature, then the kind's hook.
TEST_F(GameSession, AFrameAdvancesStoragesThenThePlayerThenTheHook)
{
    const auto pSession = startedSession();
    QStringList& Log = pSession->log;
    const auto pPlayer = std::make_shared<TRecordingCreature>(Log);
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    pSession->getCooldownStorage()->setSpellGroupCooldown(2, 100, 200);
    QObject::connect(pSession->getCooldownStorage().get(),
                     &norva::game::TCooldownStorage::spellOrSpellGroupCooldownChanged,
                     [&Log] { Log.append(QStringLiteral("cooldowns")); });
    Log.clear();

    pSession->onPrepareNextFrameToRender(300);
    EXPECT_EQ(Log, (QStringList{"cooldowns", "creature at 300", "hook 1"}));
}

// After the player and the viewport, a frame moves the camera onto the viewport's corner, takes
// the render volume around the player and rebuilds the render entries and the light map.
TEST_F(GameSession, AFrameMovesTheCameraThenTheRenderVolumeThenTheRenderProvider)
{
    const auto pSession = startedSession();
    const auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setPosition(norva::worldmap::TWorldMapCoordinate(100, 200, 7));
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    const auto pCamera = pSession->getWorldMapCamera();
    const auto pRenderProvider = pSession->getWorldMapRenderProvider();
    ASSERT_NE(pCamera, nullptr);
    ASSERT_NE(pRenderProvider, nullptr);
    EXPECT_EQ(pRenderProvider->getLightMap(), nullptr);
    QSignalSpy CameraMoved(pCamera.get(), &norva::renderer::TWorldMapCamera::cameraViewportChanged);

    pSession->onPrepareNextFrameToRender(300);
    const auto pViewport = pSession->getWorldMapViewport();
    EXPECT_EQ(pCamera->getPosition(), pViewport->getTopLeftSubfield());
    EXPECT_EQ(CameraMoved.count(), 1);
    const norva::worldmap::TWorldMapCuboid Volume = pSession->getRenderVolumeProvider()->getVolume();
    EXPECT_TRUE(Volume.isValid());
    EXPECT_EQ(Volume.projectToFloor(7).getHighestTopLeftCoordinate(),
              pViewport->getWorldMapVolume().getHighestTopLeftCoordinate() + norva::worldmap::TWorldMapExtent(0, 0, 7))
        << "in the open all floors down to the player's are drawn";
    EXPECT_NE(pRenderProvider->getLightMap(), nullptr) << "light effects are on by default";

    pSession->onPrepareNextFrameToRender(400);
    EXPECT_EQ(CameraMoved.count(), 1) << "an unmoved viewport leaves the camera alone";
}

// The software scene-graph backend draws no light: the session's render provider builds no light
// map under it. The backend is chosen once per process, before any window.
TEST_F(GameSession, TheHUDAndContainerProvidersReadTheSessionsModels)
{
    const auto pSession = startedSession();
    const auto pContainers = pSession->getContainerRenderProvider();
    ASSERT_NE(pContainers, nullptr);
    norva::container::TContainer::TDescription Description;
    Description.containerId = 2;
    Description.name = "bag";
    Description.numberOfSlots = 8;
    pSession->getContainerStorage()->addContainer(std::make_shared<norva::container::TContainer>(Description));
    EXPECT_EQ(pContainers->getContainerRenderInfo(2, false).numberOfContainerSlots, 8);

    const auto pHUDs = pSession->getCreatureHUDRenderProvider();
    ASSERT_NE(pHUDs, nullptr);
    auto pPlayer = pSession->getCreatureStorage()->createCreature(5);
    pPlayer->markAsLocalPlayer();
    pSession->getCreatureStorage()->setPlayerId(5);
    const auto Records = pHUDs->getCreatureHUDData();
    ASSERT_EQ(Records.size(), 1u) << "the player's own HUD, though its creature is on no field";
    EXPECT_EQ(Records[0].creatureId, 5u);
}

TEST_F(GameSession, UnderTheSoftwareBackendTheRenderProviderBuildsNoLightMap)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    const auto pSession = startedSession();
    const auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setPosition(norva::worldmap::TWorldMapCoordinate(100, 200, 7));
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    pSession->onPrepareNextFrameToRender(300);
    EXPECT_TRUE(pSession->getRenderVolumeProvider()->getVolume().isValid());
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getLightMap(), nullptr);
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getLightLevelAtField(pPlayer->getPosition()), 255);
    QQuickWindow::setSceneGraphBackend(QString());
}

// The description's effect cap and light change duration reach the storages, which every frame
// advances to the frame's time.
TEST_F(GameSession, EachFrameAdvancesTheEffectsAndFadesTheAmbientLight)
{
    m_pMetaInfo->maximumNumberOfEffects = 2;
    m_pMetaInfo->millisecondsForAmbientLightChange = 2550;
    const auto pSession = startedSession();
    const auto pEffects = pSession->getParts().find<norva::effects::TEffectStorage>();
    ASSERT_NE(pEffects, nullptr);
    EXPECT_EQ(pEffects->getMaximumNumberOfEffects(), 2u);
    pEffects->addNumericalEffect(std::make_shared<norva::effects::TNumericalEffect>(
        norva::worldmap::TWorldMapCoordinate(5, 5, 7), 10, QColor(Qt::red), norva::animation::TDurationTween(0, 400)));

    const auto pAmbientLight = pSession->getAmbientLightStorage();
    norva::creatures::TCreatureLight Light;
    Light.intensity = 200;
    Light.color = QColor(Qt::white);
    pAmbientLight->setAmbientLight(Light);
    Light.intensity = 100;
    pAmbientLight->setAmbientLight(Light);

    // 10 ms per step of light.
    pSession->onPrepareNextFrameToRender(300);
    EXPECT_EQ(pAmbientLight->getAmbientLight().intensity, 170);
    EXPECT_EQ(pEffects->getNumberOfNumericalEffects(), 1);
    pSession->onPrepareNextFrameToRender(400);
    EXPECT_EQ(pAmbientLight->getAmbientLight().intensity, 160);
    EXPECT_EQ(pEffects->getNumberOfNumericalEffects(), 0);
}

// The server's dialogs and edit requests reach their handlers through the session's queue.
TEST_F(GameSession, DialogAndEditRequestsReachTheirHandlers)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    QSignalSpy ModalDialogs(pSession->getServerModalDialogProtocolMessageHandler().get(),
                            &norva::game::TServerModalDialogProtocolMessageHandler::openModalDialog);
    QSignalSpy GuildMessages(pSession->getEditTextProtocolMessageHandler().get(),
                             &norva::game::TEditTextProtocolMessageHandler::requestEditGuildMessageDialog);
    QSignalSpy Blessings(pSession->getBlessingsProtocolMessageHandler().get(),
                         &norva::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog);

    proto::GameserverMessageShowModalDialog Dialog;
    Dialog.set_dialog_id(12);
    pQueue->enqueueGameserverMessage(envelope(Dialog));
    EXPECT_EQ(ModalDialogs.count(), 1);

    proto::GameserverMessageEditGuildMessage GuildMessage;
    GuildMessage.set_text("Meet at the well.");
    pQueue->enqueueGameserverMessage(envelope(GuildMessage));
    ASSERT_EQ(GuildMessages.count(), 1);
    EXPECT_EQ(GuildMessages.at(0).at(0).toString(), QStringLiteral("Meet at the well."));

    pQueue->enqueueGameserverMessage(envelope(proto::GameserverMessageBlessingsDialog()));
    EXPECT_EQ(Blessings.count(), 1);
}

// The outfit dialog's data reach the session's outfit dialog storage before the dialog is asked
// for; a dialog type the client does not know leaves the queue's emission and keeps the data.
TEST_F(GameSession, OutfitMessagesFillTheOutfitDialogStorageAndAnUnknownTypeReachesThePacketProcessing)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pStorage = pSession->getParts().find<norva::game::TOutfitDialogStorage>();
    const auto pHandler = pSession->getParts().find<norva::game::TPlayerProtocolMessageHandler>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pHandler, nullptr);
    std::shared_ptr<norva::game::TSelectOutfitDialogData> pSeenByTheDialog;
    QObject::connect(pHandler.get(), &norva::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog,
                     [&] { pSeenByTheDialog = pStorage->getCurrentOutfitDialogData(); });

    proto::GameserverMessageOutfit Outfit;
    Outfit.mutable_current_outfit()->set_outfit_type_id(128);
    auto* pListed = Outfit.add_available_outfits();
    pListed->set_outfit_id(128);
    pListed->set_name("Citizen");
    pQueue->enqueueGameserverMessage(envelope(Outfit));
    ASSERT_NE(pSeenByTheDialog, nullptr);
    EXPECT_EQ(pSeenByTheDialog, pStorage->getCurrentOutfitDialogData());
    ASSERT_EQ(pSeenByTheDialog->outfits.size(), 1u);
    EXPECT_EQ(pSeenByTheDialog->outfits[0].name, QStringLiteral("Citizen"));

    proto::GameserverMessageOutfit Unknown;
    Unknown.set_dialog_mode(static_cast<proto::OutfitDialogMode>(6));
    EXPECT_EQ(
        norva::test::thrownMessage<std::runtime_error>([&] { pQueue->enqueueGameserverMessage(envelope(Unknown)); }),
        "unhandled enum value");
    EXPECT_EQ(pStorage->getCurrentOutfitDialogData(), pSeenByTheDialog);
}

// The rows of the live kind are a live session's alone: another kind neither enters the world
// on the pending state nor sends what only a game server's link carries. (The live kind's run of
// them is the live session's test.)
TEST_F(GameSession, RowsOfTheLiveKindRunInLiveSessionsOnly)
{
    for (const norva::client::TGameSessionModuleRow& Row : norva::client::getGameSessionModuleTable())
    {
        // The live session's own module is made for live sessions only.
        if (Row.kind->type == typeid(norva::client::TGameserverGameSessionModule))
        {
            EXPECT_EQ(Row.kinds, norva::client::LiveGameSession) << "phase " << Row.phase;
        }
        EXPECT_TRUE(Row.runsIn(norva::client::LiveGameSession));
    }

    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    QSignalSpy Sent(pQueue.get(), &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    pQueue->enqueueGameserverMessage(envelope(proto::GameserverMessagePendingStateEntered()));
    pSession->getBlessingsProtocolMessageHandler()->sendBlessingsDialogRequest();
    EXPECT_EQ(Sent.count(), 0);
}

// The check of the module table: in every kind of session each part a row needs is made by a row
// before it; a row moved before a part it needs is named with the row that makes the part.
TEST_F(GameSession, EveryNeededPartIsMadeByAnEarlierRowAndAMovedRowIsNamed)
{
    const auto pSession = startedSession();
    const auto& Table = norva::client::getGameSessionModuleTable();
    for (const unsigned Kind :
         {0u, unsigned(norva::client::LiveGameSession), unsigned(norva::client::SessiondumpGameSession)})
    {
        EXPECT_EQ(norva::client::findUnmetGameSessionNeeds(Table, Kind, *pSession), std::vector<std::string>())
            << "kind " << Kind;
    }

    std::vector<norva::client::TGameSessionModuleRow> Moved = Table;
    const auto Found = std::find_if(Moved.begin(), Moved.end(),
                                    [](const norva::client::TGameSessionModuleRow& Row)
                                    {
                                        return Row.kind->type == typeid(norva::trade::TNPCTradeSessionModule) &&
                                               Row.phase == norva::trade::TNPCTradeSessionModule::NPCTradeStorage;
                                    });
    ASSERT_NE(Found, Moved.end());
    std::rotate(Moved.begin(), Found, std::next(Found));
    const std::vector<std::string> Findings =
        norva::client::findUnmetGameSessionNeeds(Moved, norva::client::SessiondumpGameSession, *pSession);
    EXPECT_NE(std::find(Findings.begin(), Findings.end(),
                        "norva::trade::TNPCTradeSessionModule phase 0 needs ContainerStorage, which "
                        "norva::container::TContainerSessionModule phase 0 provides after it"),
              Findings.end())
        << ::testing::PrintToString(Findings);
}

// Movement requests of the player handler leave through the session's queue.
TEST_F(GameSession, ThePlayersMovementRequestsLeaveThroughTheQueue)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    QSignalSpy Sent(pQueue.get(), &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    pSession->getPlayerProtocolMessageHandler()->requestGoNorth();
    pSession->getPlayerProtocolMessageHandler()->requestRotateWest();
    EXPECT_EQ(Sent.count(), 2);
}

// Every frame the next-frame updater advances the cooldowns to the frame's time.
TEST_F(GameSession, EachFrameAdvancesTheCooldownsToTheFramesTime)
{
    const auto pSession = startedSession();
    const auto pCooldowns = pSession->getCooldownStorage();
    pCooldowns->setSpellGroupCooldown(1, 1000, 2000);
    QSignalSpy Changed(pCooldowns.get(), &norva::game::TCooldownStorage::spellOrSpellGroupCooldownChanged);
    pSession->onPrepareNextFrameToRender(1500);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(pCooldowns->getSpellGroupCooldown(1, 0).end, 2000);
    pSession->onPrepareNextFrameToRender(2001);
    EXPECT_EQ(Changed.count(), 1);
    // Asked about an earlier moment: the frame has ended the cooldown, not the question's time.
    EXPECT_EQ(pCooldowns->getSpellGroupCooldown(1, 0).end, 0);
}

// The VIP list's provider reads the session's VIP and location-search storages and learns the
// premium status and the world type when the session does.
TEST_F(GameSession, TheVipListProviderTakesThePremiumStatusAndTheWorldTypeFromTheSession)
{
    const auto pSession = startedSession();
    const auto pProvider = pSession->getVipWidgetGameActionProvider();
    ASSERT_NE(pProvider, nullptr);
    const auto pVips = pSession->getVipStorage();
    const auto pTracer = pSession->getTracerOptionsStorage();
    ASSERT_NE(pVips, nullptr);
    ASSERT_NE(pTracer, nullptr);
    const QString Name = QStringLiteral("Ann");
    pTracer->addToCharacterWhitelist({Name});
    const auto typesFor = [&]
    {
        std::vector<int> Types;
        for (const auto& pAction : pProvider->getGameActionsForVip(Name, QString(), false, false))
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    };
    const std::vector<int> Before = typesFor();
    EXPECT_EQ(std::count(Before.begin(), Before.end(), 125), 0);
    EXPECT_EQ(std::count(Before.begin(), Before.end(), 263), 0);

    const auto pPremiumTime = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pPremiumTime->setPremiumTime(true, 0);
    pSession->setPremiumTimeStorage(pPremiumTime);
    proto::GameserverMessageLoginSuccess Login;
    Login.set_world_type(proto::OPTIONAL_PVP);
    queueOf(*pSession)->enqueueGameserverMessage(envelope(Login));
    const std::vector<int> After = typesFor();
    EXPECT_EQ(std::count(After.begin(), After.end(), 125), 1);
    EXPECT_EQ(After.back(), 263);
}

// The providers that the session makes read its storages, and the ignore list reaches the
// provider of the actions on names when the session is handed it.
TEST_F(GameSession, TheProvidersReadTheSessionsStoragesAndTakeTheIgnoreList)
{
    const auto pSession = startedSession();
    const auto typesOf = [](const std::vector<std::shared_ptr<norva::input::IGameAction>>& Actions)
    {
        std::vector<int> Types;
        for (const auto& pAction : Actions)
        {
            Types.push_back(pAction->getType());
        }
        return Types;
    };
    const auto pBattleList = pSession->getBattleListGameActionProvider();
    ASSERT_NE(pBattleList, nullptr);
    pSession->getCreatureStorage()->createCreature(77)->setCreatureType(1);
    EXPECT_EQ(typesOf(pBattleList->getGameActionsForCreature(77)), (std::vector<int>{33, 35, 38, 76, 10, 196, 37, 2}));

    const auto pNames = pSession->getParts().find<norva::input::TGenericChatGameActionProvider>();
    ASSERT_NE(pNames, nullptr);
    std::vector<std::shared_ptr<norva::input::IGameAction>> Before;
    pNames->getGameActionsForCharacterName(Before, QStringLiteral("Ann"));
    EXPECT_EQ(typesOf(Before), (std::vector<int>{44, 147, 121}));
    pSession->setWhiteBlacklist(std::make_shared<norva::chat::TWhiteBlacklist>(m_Services.pClientOptions));
    std::vector<std::shared_ptr<norva::input::IGameAction>> After;
    pNames->getGameActionsForCharacterName(After, QStringLiteral("Ann"));
    EXPECT_EQ(typesOf(After), (std::vector<int>{44, 147, 159, 121}));
}

// The client's ignore list, once handed to the session, holds back what ignored players say, and
// the ignore and unignore requests of the chat's menus put names on it and take them off, each
// told in the server log.
TEST_F(GameSession, TheIgnoreListHoldsBackIgnoredSpeakersAndTheChatsRequestsEditIt)
{
    const auto pSession = startedSession();
    const auto pLists = std::make_shared<norva::chat::TWhiteBlacklist>(m_Services.pClientOptions);
    pSession->setWhiteBlacklist(pLists);
    QSignalSpy Filtered(pLists.get(), &norva::chat::TWhiteBlacklist::messageFiltered);
    const auto pChannels = pSession->getChatChannelStorage();
    ASSERT_NE(pChannels, nullptr);
    const auto say = [&](const char* Speaker, const char* Text)
    {
        proto::GameserverMessageTalk Talk;
        Talk.set_speaker_name(Speaker);
        Talk.set_speaker_level(20);
        Talk.set_mode(proto::CHATMESSAGE_MODE(1));
        Talk.set_text(Text);
        queueOf(*pSession)->enqueueGameserverMessage(envelope(Talk));
    };
    const auto lastText = [](const std::shared_ptr<norva::chat::TChatChannel>& pChannel)
    {
        return pChannel->getEntryCount() == 0 ? QString()
                                              : pChannel->getEntry(pChannel->getAfterLastEntryId() - 1).text;
    };
    const auto route = [&](const std::shared_ptr<norva::input::IGameAction>& pAction)
    { pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pAction); };

    route(std::make_shared<norva::input::TGameActionIgnoreName>(QStringLiteral("Mallory")));
    EXPECT_TRUE(pLists->isBlacklisted(QStringLiteral("Mallory")));
    EXPECT_EQ(lastText(pChannels->getServerLogChannel()), qtTrId("ignoring_player_log_message").arg("Mallory"));
    say("Mallory", "hi");
    say("Bob", "hello");
    EXPECT_EQ(lastText(pChannels->getLocalChatChannel()), "hello");
    EXPECT_EQ(pChannels->getLocalChatChannel()->getEntryCount(), 1u);
    EXPECT_EQ(Filtered.count(), 1);

    route(std::make_shared<norva::input::TGameActionUnignoreName>(QStringLiteral("Mallory")));
    EXPECT_FALSE(pLists->isBlacklisted(QStringLiteral("Mallory")));
    EXPECT_EQ(lastText(pChannels->getServerLogChannel()), qtTrId("unignoring_player_log_message").arg("Mallory"));
    say("Mallory", "back");
    EXPECT_EQ(lastText(pChannels->getLocalChatChannel()), "back");
}

// A malformed premium message's error leaves the queue's emission towards the packet processing;
// the queue goes on with the next message.
TEST_F(GameSession, PremiumMessagesReachTheHandlerAndAMalformedOneLeavesTheQueuesEmission)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pPremiumTime = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pSession->setPremiumTimeStorage(pPremiumTime);
    QSignalSpy FeatureLists(pSession->getPremiumProtocolMessageHandler().get(),
                            &norva::game::TPremiumProtocolMessageHandler::newPremiumFeatureList);

    proto::GameserverMessagePremiumTrigger Malformed;
    Malformed.mutable_features()->Add(40);
    EXPECT_EQ(
        norva::test::thrownMessage<std::runtime_error>([&] { pQueue->enqueueGameserverMessage(envelope(Malformed)); }),
        "EPremiumFeature 40 couldn't be converted");
    EXPECT_EQ(FeatureLists.count(), 0);

    proto::GameserverMessagePremiumTrigger Trigger;
    Trigger.mutable_features()->Add(8);
    pQueue->enqueueGameserverMessage(envelope(Trigger));
    EXPECT_EQ(FeatureLists.count(), 1);

    proto::GameserverMessagePlayerDataBasic Basic;
    Basic.set_is_premium(true);
    Basic.set_premium_until(5000);
    pQueue->enqueueGameserverMessage(envelope(Basic));
    EXPECT_TRUE(pPremiumTime->isPremium());

    // Taken away again: the basic data goes nowhere.
    pSession->setPremiumTimeStorage(nullptr);
    Basic.set_is_premium(false);
    pQueue->enqueueGameserverMessage(envelope(Basic));
    EXPECT_TRUE(pPremiumTime->isPremium());
}

// The storages advance to a frame one after another, the on-map texts before the cooldowns: a
// listener of a cooldown that ends in the frame finds the frame's texts already expired.
TEST_F(GameSession, TheNextFrameUpdaterAdvancesTheTextsBeforeTheCooldowns)
{
    const auto pSession = startedSession();
    const auto pTexts = pSession->findPart<norva::chat::TTextStorage>();
    const auto pCooldowns = pSession->findPart<norva::game::TCooldownStorage>();
    ASSERT_TRUE(pTexts && pCooldowns);
    const ::shared::TMilliseconds Now = pSession->getClockService()->elapsedMilliseconds();
    pTexts->setStatusText(QStringLiteral("You are exhausted."), Qt::white, false);
    pCooldowns->setSpellCooldown(1, Now + 100);
    std::optional<bool> TextShownWhenTheCooldownEnded;
    QObject::connect(pCooldowns.get(), &norva::game::TCooldownStorage::spellOrSpellGroupCooldownChanged,
                     pCooldowns.get(),
                     [&]() { TextShownWhenTheCooldownEnded = pTexts->isStatusTextVisible(); });

    pSession->findPart<norva::renderer::TNextFrameUpdater>()->update(Now + 60000);
    ASSERT_TRUE(TextShownWhenTheCooldownEnded.has_value());
    EXPECT_FALSE(*TextShownWhenTheCooldownEnded);
}

TEST_F(GameSession, LootAnalysersTakeTheQueuesMessagesThePremiumTimeAndEveryFrame)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pGainWaste = pSession->findPart<norva::cyclopedia::TGainWasteStorage>();
    const auto pItemTracking = pSession->findPart<norva::cyclopedia::TItemTrackingStorage>();
    ASSERT_TRUE(pGainWaste && pItemTracking);

    proto::GameserverMessageItemLooted Looted;
    Looted.mutable_object()->set_appearance_type_id(3031);
    Looted.set_text("gold coins");
    pQueue->enqueueGameserverMessage(envelope(Looted));
    proto::GameserverMessageItemWasted Wasted;
    Wasted.set_object_type_id(268);
    pQueue->enqueueGameserverMessage(envelope(Wasted));
    ASSERT_EQ(pGainWaste->getLootedItemsWithTotalCounts().size(), 1u);
    EXPECT_EQ(pGainWaste->getLootedItemsWithTotalCounts()[0].name, QStringLiteral("gold coins"));
    ASSERT_EQ(pGainWaste->getItemsWithRecentCounts(false).size(), 1u);

    // The next-frame updater starts the gain and waste storage's minutes.
    QSignalSpy Metrics(pGainWaste.get(), &norva::cyclopedia::TGainWasteStorage::lootedItemsMetricsChanged);
    pSession->findPart<norva::renderer::TNextFrameUpdater>()->update(1000);
    EXPECT_EQ(Metrics.count(), 1);

    EXPECT_FALSE(pItemTracking->isPremium());
    const auto pPremiumTime = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pPremiumTime->setPremiumTime(true, 0);
    pSession->setPremiumTimeStorage(pPremiumTime);
    EXPECT_TRUE(pItemTracking->isPremium());
    pSession->setPremiumTimeStorage(nullptr);
    EXPECT_FALSE(pItemTracking->isPremium());
}

TEST_F(GameSession, UnjustifiedPointsAndPvpSituationsReachTheSessionsStorage)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pStorage = pSession->getUnjustifiedPointsStorage();
    QSignalSpy Changed(pStorage.get(), &norva::creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);

    proto::GameserverMessageUnjustifiedPoints Points;
    Points.mutable_day()->set_progress(40);
    Points.mutable_day()->set_full_kills_to_next_skull(2);
    Points.mutable_month()->set_progress(300);
    Points.mutable_month()->set_full_kills_to_next_skull(9);
    Points.set_skull_duration(7);
    pQueue->enqueueGameserverMessage(envelope(Points));
    EXPECT_EQ(pStorage->getDayProgress(), 40);
    EXPECT_EQ(pStorage->getDayKillsToNextSkull(), 2);
    EXPECT_EQ(pStorage->getWeekProgress(), 0);
    EXPECT_EQ(pStorage->getMonthProgress(), 44);
    EXPECT_EQ(pStorage->getMonthKillsToNextSkull(), 9);
    EXPECT_EQ(pStorage->getSkullDuration(), 7);

    proto::GameserverMessagePvpSituations Situations;
    Situations.set_open_situations(5);
    pQueue->enqueueGameserverMessage(envelope(Situations));
    EXPECT_EQ(pStorage->getOpenPvpSituationCount(), 5);
    // One handler per session: each message is announced exactly once.
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(GameSession, EffectMessagesReachTheSessionsEffectStorage)
{
    m_pMetaInfo->maximumNumberOfEffects = 10;
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pEffects = pSession->getParts().find<norva::effects::TEffectStorage>();
    ASSERT_NE(pEffects, nullptr);

    // The test's appearances hold no effects: every effect is of its kind's blank type, id 0.
    proto::GameserverMessageGraphicalEffects Effects;
    proto::AppearanceInstance* pEffect = Effects.add_effects();
    proto::Coordinate* pField = pEffect->MutableExtension(proto::graphical_effect)->mutable_coordinate();
    pField->set_x(100);
    pField->set_y(200);
    pField->set_z(7);
    proto::AppearanceInstance* pMissile = Effects.add_effects();
    pMissile->MutableExtension(proto::missile_effect)->mutable_target_coordinate()->set_x(5);
    pQueue->enqueueGameserverMessage(envelope(Effects));
    ASSERT_EQ(pEffects->getNumberOfEffects(), 2u);
    EXPECT_EQ(pEffects->getEffect(0)->getPixelPosition(), norva::worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 7));
    EXPECT_NE(std::dynamic_pointer_cast<norva::appearances::TMissileEffectInstance>(pEffects->getEffect(1)), nullptr);

    proto::GameserverMessageRemoveGraphicalEffect Remove;
    *Remove.mutable_effect() = *pEffect;
    pQueue->enqueueGameserverMessage(envelope(Remove));
    ASSERT_EQ(pEffects->getNumberOfEffects(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<norva::appearances::TMissileEffectInstance>(pEffects->getEffect(0)), nullptr);
}

// The login's speed formula and beat reach the speed calculator that the session's world map
// and creatures share.
TEST_F(GameSession, TheLoginsSpeedFormulaReachesTheSessionsSpeedCalculator)
{
    const auto pSession = startedSession();
    proto::GameserverMessageLoginSuccess Login;
    Login.set_beat_duration(50);
    Login.set_speed_formula_factor(857.36);
    Login.set_speed_formula_offset(261.29);
    Login.set_speed_formula_constant(-4795.01);
    queueOf(*pSession)->enqueueGameserverMessage(envelope(Login));
    const auto pCalculator = pSession->getCreatureMovementSpeedCalculator();
    EXPECT_DOUBLE_EQ(pCalculator->getFactorA(), 857.36);
    EXPECT_DOUBLE_EQ(pCalculator->getFactorB(), 261.29);
    EXPECT_DOUBLE_EQ(pCalculator->getFactorC(), -4795.01);
    EXPECT_EQ(pCalculator->getStepTimeGranularity(), 50);
}

// The picker reads the session's own render volume, viewport and storage, and the map's action
// provider picks through it.
TEST_F(GameSession, ThePickerAndTheMapsActionProviderWorkOnTheSessionsWorld)
{
    const auto pSession = startedSession();
    const auto pPicker = pSession->getWorldMapPicker();
    ASSERT_NE(pPicker, nullptr);
    ASSERT_NE(pSession->getWorldMapGameActionProvider(), nullptr);

    const norva::worldmap::TWorldMapCoordinate Field(100, 100, 7);
    pSession->getWorldMapStorage()->setStoredVolume(norva::worldmap::TWorldMapCuboid(
        norva::worldmap::TWorldMapCoordinate(90, 90, 0), norva::worldmap::TWorldMapExtent(20, 20, 8)));
    const auto pCreature = pSession->getCreatureStorage()->createCreature(5);
    pCreature->setPosition(Field);
    pSession->getWorldMapStorage()->getOrCreateField(Field)->addAppearanceInstance(pCreature->getPlaceholderInstance());
    pSession->getWorldMapViewport()->setCenterField(Field);
    pSession->getRenderVolumeProvider()->update();

    const int X = (100 + 7) * 32 + 5;
    const int Y = (100 + 7) * 32 + 5;
    // Seen in the open: one field per floor from the highest down to the player's.
    const auto UnderPoint = pPicker->getFieldsUnderPoint(X, Y);
    ASSERT_EQ(UnderPoint.size(), 8u);
    EXPECT_EQ(UnderPoint.back(), Field);
    EXPECT_EQ(pPicker->pickCreatureAt(X, Y), pCreature->getPlaceholderInstance());
    // No field there has ground to look at: only the actions for no creature.
    const auto Actions = pSession->getWorldMapGameActionProvider()->getGameActions(X, Y);
    ASSERT_EQ(Actions.size(), 1u);
    EXPECT_EQ(Actions.front()->getType(), 37);
}

// The login's permission to report bugs reaches the chat's and the map's action providers.
TEST_F(GameSession, TheLoginsPermissionToReportBugsReachesBothActionProviders)
{
    const auto pSession = startedSession();
    norva::chat::TChatEntry Line;
    Line.kind = norva::chat::TChatEntry::ClientText;
    Line.text = QStringLiteral("a line");
    const auto offersReportTypo = [&]
    {
        const auto Actions = pSession->getChatGameActionProvider()->getGameActionsForChatEntry(
            Line.text, Line, QString(), QStringLiteral("Own"), false, false);
        return std::any_of(Actions.begin(), Actions.end(),
                           [](const auto& pAction) { return pAction->getType() == 170; });
    };
    EXPECT_FALSE(pSession->getWorldMapGameActionProvider()->getCanReportBugs());
    EXPECT_FALSE(offersReportTypo());

    for (const bool CanReportBugs : {true, false})
    {
        SCOPED_TRACE(CanReportBugs);
        proto::GameserverMessageLoginSuccess Login;
        Login.set_can_report_bugs(CanReportBugs);
        queueOf(*pSession)->enqueueGameserverMessage(envelope(Login));
        EXPECT_EQ(pSession->getWorldMapGameActionProvider()->getCanReportBugs(), CanReportBugs);
        EXPECT_EQ(offersReportTypo(), CanReportBugs);
    }
}

// A move onto a map field published on the session's router reaches the world-map handler, which
// makes the message; only a live session sends it on.
TEST_F(GameSession, AMoveOntoTheMapReachesTheWorldMapHandlerButLeavesOnlyALiveSession)
{
    const auto pSession = startedSession();
    const auto pHandler = pSession->getParts().find<norva::worldmap::TWorldMapGameActionHandler>();
    ASSERT_NE(pHandler, nullptr);
    QSignalSpy Moves(pHandler.get(), &norva::worldmap::TWorldMapGameActionHandler::sendMoveObject);
    QSignalSpy Sent(queueOf(*pSession).get(), &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);

    const auto pMove = std::make_shared<norva::input::TGameActionMoveObject>(
        std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
            norva::worldmap::TWorldMapCoordinate(100, 100, 7)),
        nullptr, 1);
    pMove->setDestination(std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
        norva::worldmap::TWorldMapCoordinate(101, 100, 7)));
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pMove);
    EXPECT_EQ(Moves.count(), 1);
    EXPECT_EQ(Sent.count(), 0);
}

// Every session kind fills its cyclopedia storages from the queue; a message with a value outside
// the protocol's tables is logged and dropped, and the next one is handled. Only a live session
// lets the handlers' requests out.
TEST_F(GameSession, CyclopediaMessagesFillTheSessionsStoragesAndRequestsLeaveOnlyALiveSession)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pHandler = pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    const auto pRaces = pSession->findPart<norva::cyclopedia::TMonsterRaceStorage>();
    const auto pBonusEffects = pSession->findPart<norva::cyclopedia::TMonsterBonusEffectStorage>();
    const auto pTracker = pSession->findPart<norva::cyclopedia::TBestiaryTrackerStorage>();
    ASSERT_TRUE(pHandler && pRaces && pBonusEffects && pTracker);

    proto::GameserverMessageMonsterCyclopediaRace Unknown;
    Unknown.set_race_id(5);
    Unknown.set_unlock_state(static_cast<proto::MONSTER_UNLOCK>(9));
    pQueue->enqueueGameserverMessage(envelope(Unknown));
    EXPECT_TRUE(pRaces->getMonsterRaces().empty());

    proto::GameserverMessageMonsterCyclopediaRace Race;
    Race.set_race_id(5);
    Race.set_unlock_state(proto::MONSTER_UNLOCK_ONE_OR_MORE);
    pQueue->enqueueGameserverMessage(envelope(Race));
    ASSERT_EQ(pRaces->getMonsterRaces().size(), 1u);
    EXPECT_EQ(pRaces->getMonsterRaces()[0].raceId, 5);

    proto::GameserverMessageMonsterCyclopediaBonusEffects BonusEffects;
    BonusEffects.set_bonus_points(40);
    pQueue->enqueueGameserverMessage(envelope(BonusEffects));
    EXPECT_EQ(pBonusEffects->getBonusPoints(), 40);
    EXPECT_EQ(pBonusEffects->getRemainingNumberOfAssignableBonusEffects(), 255);

    proto::GameserverMessageBestiaryTracker Tracker;
    Tracker.add_entries()->set_race_id(5);
    pQueue->enqueueGameserverMessage(envelope(Tracker));
    EXPECT_TRUE(pTracker->isTracked(5));

    QSignalSpy Close(pHandler.get(),
                     &norva::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    pQueue->enqueueGameserverMessage(envelope(proto::GameserverMessageDead()));
    EXPECT_EQ(Close.count(), 1);

    QSignalSpy Sent(pQueue.get(), &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    pHandler->openMonsterCyclopedia();
    pHandler->requestHousesOfTown(QStringLiteral("Thais"));
    pSession->findPart<norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>()->trackBestiaryRace(5, false);
    EXPECT_EQ(Sent.count(), 0);

    // The client's map static data reaches the handler with the map storage.
    const auto pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(
        std::make_shared<norva::minimap::TMinimapMarkerStorage>());
    pSession->setMinimapAndCyclopediaMapStorages(nullptr, nullptr, pStaticData);
    EXPECT_EQ(pHandler->getCyclopediaMapStaticDataStorage(), pStaticData);
    pSession->setMinimapAndCyclopediaMapStorages(nullptr, nullptr, nullptr);
    EXPECT_EQ(pHandler->getCyclopediaMapStaticDataStorage(), nullptr);
}

TEST_F(GameSession, TheHuntAnalysersTakeTheirMessagesFramesAndCharacterBlocks)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pDamageInput = pSession->findPart<norva::cyclopedia::TDamageInputStorage>();
    const auto pHuntingSession = pSession->findPart<norva::cyclopedia::THuntingSessionStorage>();
    const auto pPartyHunt = pSession->findPart<norva::cyclopedia::TPartyHuntStorage>();
    ASSERT_TRUE(pDamageInput && pHuntingSession && pPartyHunt);

    proto::GameserverMessagePartyHuntAnalyser PartyHunt;
    PartyHunt.set_leader_id(77);
    PartyHunt.add_member_stats()->set_character_id(77);
    pQueue->enqueueGameserverMessage(envelope(PartyHunt));
    EXPECT_EQ(pPartyHunt->getPartyLeaderID(), 77u);
    EXPECT_EQ(pPartyHunt->getMembers().size(), 1u);

    QSignalSpy DamageData(pDamageInput.get(), &norva::cyclopedia::TDamageInputStorage::damageTakenDataChanged);
    pSession->onPrepareNextFrameToRender(5000);
    EXPECT_EQ(DamageData.count(), 1);
    EXPECT_EQ(pHuntingSession->getSessionStart(), 5000);

    const auto pManager = pSession->getCharacterConfigurationManager();
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager->findCharacterConfigurationBlock<norva::cyclopedia::TDamageInputStorage>(), pDamageInput);
    EXPECT_EQ(pManager->findCharacterConfigurationBlock<norva::cyclopedia::THuntingSessionStorage>(), pHuntingSession);
}

TEST_F(GameSession, AnalyserMessagesAndFramesReachTheImpactAndProgressStorages)
{
    const auto pSession = startedSession();
    const auto pQueue = queueOf(*pSession);
    const auto pImpact = pSession->findPart<norva::cyclopedia::TImpactStorage>();
    const auto pProgress = pSession->findPart<norva::cyclopedia::TProgressStorage>();
    ASSERT_TRUE(pImpact && pProgress);
    std::vector<int> Screenshots;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&Screenshots](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     {
                         if (const auto pScreenshot =
                                 std::dynamic_pointer_cast<norva::input::TGameActionTakeAutomaticScreenshot>(pAction))
                         {
                             Screenshots.push_back(pScreenshot->getEventType());
                         }
                     });

    proto::GameserverMessageImpactTracking Damage;
    Damage.set_impact_type(proto::IMPACTMESSAGE_DAMAGE_DONE);
    Damage.set_amount(250);
    Damage.set_damage_type(proto::TYPE_ICE);
    pQueue->enqueueGameserverMessage(envelope(Damage));
    proto::GameserverMessageXpChanged Experience;
    Experience.set_base_xp_gain(100);
    Experience.set_xp_gain(150);
    pQueue->enqueueGameserverMessage(envelope(Experience));
    finishEventLoopTurn();
    EXPECT_EQ(pImpact->getSessionDamageByType()[4], 250u);
    EXPECT_EQ(Screenshots, std::vector<int>{50});
    EXPECT_EQ(pProgress->getActualExperienceTracker()->getAccumulatedExperience(), 150);
    EXPECT_EQ(pProgress->getBaseExperienceTracker()->getAccumulatedExperience(), 100);

    // A frame two seconds on draws the impact graphs and completes the experience's second.
    QSignalSpy Graphs(pImpact.get(), &norva::cyclopedia::TImpactStorage::graphValuesChanged);
    pSession->onPrepareNextFrameToRender(pSession->getClockService()->elapsedMilliseconds() + 2000);
    EXPECT_EQ(Graphs.count(), 1);
    EXPECT_GT(pProgress->getActualExperienceTracker()->experiencePerHour(), 0.0);

    // Both blocks belong to the character configuration: an option change is unsaved.
    const auto pConfiguration = pSession->getCharacterConfigurationManager();
    EXPECT_THROW(pConfiguration->addBlock(std::make_shared<norva::cyclopedia::TImpactStorage>()),
                 std::invalid_argument);
    EXPECT_THROW(
        pConfiguration->addBlock(std::make_shared<norva::cyclopedia::TProgressStorage>()),
        std::invalid_argument);
    EXPECT_FALSE(pConfiguration->isConfigurationDirty());
    pProgress->setShowBaseXp(true);
    EXPECT_TRUE(pConfiguration->isConfigurationDirty());
}

TEST_F(GameSession, MinimapAndCyclopediaMapStoragesAreHandedOverAndTakenAway)
{
    const auto pSession = startedSession();
    const auto pMarkers = std::make_shared<norva::minimap::TMinimapMarkerStorage>();
    const auto pStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(pMarkers);
    const auto minimapHandler = [&pSession]
    { return pSession->getParts().find<norva::minimap::TMinimapProtocolMessageHandler>(); };

    pSession->setMinimapAndCyclopediaMapStorages(nullptr, pMarkers, pStaticData);
    EXPECT_EQ(pSession->getCyclopediaMapStorage()->getStaticDataStorage(), pStaticData);
    const auto pFirstHandler = minimapHandler();
    ASSERT_NE(pFirstHandler, nullptr);

    pSession->setMinimapAndCyclopediaMapStorages(nullptr, pMarkers, pStaticData);
    EXPECT_NE(minimapHandler(), nullptr);
    EXPECT_NE(minimapHandler(), pFirstHandler);

    pSession->setMinimapAndCyclopediaMapStorages(nullptr, nullptr, nullptr);
    EXPECT_EQ(minimapHandler(), nullptr);
    EXPECT_EQ(pSession->getCyclopediaMapStorage()->getStaticDataStorage(), nullptr);
}

TEST_F(GameSession, ThePublishersOfTheSessionPublishOnItsRouterOnce)
{
    const auto pSession = startedSession();
    std::vector<int32_t> Received;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&Received](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     { Received.push_back(pAction->getType()); });
    const auto pConfiguration = pSession->getCharacterConfigurationManager();
    const auto pChatRequests = pSession->findPart<norva::chat::TChatGameActionHandler>();
    ASSERT_NE(pConfiguration, nullptr);
    ASSERT_NE(pChatRequests, nullptr);

    // Publishers whose own actions come from other objects' requests or from the character's
    // files: an action sent through either reaches the session's handlers once.
    using TPublish = std::function<void(const std::shared_ptr<norva::input::IGameAction>&)>;
    const std::vector<std::pair<const char*, TPublish>> Publishers = {
        {"character configuration", [&](const auto& pAction) { emit pConfiguration->publishGameAction(pAction); }},
        {"chat request handler", [&](const auto& pAction) { emit pChatRequests->publishGameAction(pAction); }},
    };
    for (const auto& [Name, Publish] : Publishers)
    {
        Received.clear();
        Publish(std::make_shared<norva::input::TGameActionSimple>(187));
        EXPECT_EQ(Received, std::vector<int32_t>{187}) << Name;
    }
}

// A kind that runs on a clock of its own, as a replay does.
class TOwnClockGameSession : public TTestGameSession
{
public:
    using TTestGameSession::TTestGameSession;
    std::shared_ptr<::shared::IClockService> getClockService() const override { return pOwnClock; }

    std::shared_ptr<::shared::TClockService> pOwnClock = std::make_shared<::shared::TClockService>(3'600'000);
};

TEST_F(GameSession, TheCurrentTimeFollowsTheClockOfTheSessionKind)
{
    const auto pSession = std::make_shared<TOwnClockGameSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_Services.pClock,
        m_Services.pItemPrices);
    pSession->start(m_pMetaInfo);
    EXPECT_GE(pSession->getCurrentTime(), 3'600'000);
    EXPECT_LT(m_Services.pClock->elapsedMilliseconds(), 3'600'000);
}

// The session's router hands every action to the session's handlers in one fixed order.
TEST_F(GameSession, TheHandlersReceiveEveryActionInTheirOrder)
{
    const auto pSession = startedSession();
    std::vector<std::string> Handlers;
    for (const QPointer<QObject>& pHandler :
         pSession->getGameActionRouter()->getInternalRouter()->getGameActionHandlers())
    {
        ASSERT_FALSE(pHandler.isNull());
        Handlers.emplace_back(pHandler->metaObject()->className());
    }
    EXPECT_EQ(Handlers,
              (std::vector<std::string>{
                  "norva::creatures::TCreaturesGameActionHandler", "norva::game::TPlayerGameActionHandler",
                  "norva::input::TGenericGameActionHandler", "norva::container::TContainerGameActionHandler",
                  "norva::worldmap::TWorldMapGameActionHandler", "norva::input::TUseWithGameActionHandler",
                  "norva::chat::TChatGameActionHandler", "norva::creatures::TVipGameActionHandler",
                  "norva::trade::TPlayerTradeGameActionHandler", "norva::store::TStoreGameActionHandler",
                  "norva::prey::TPreyGameActionHandler", "norva::dailyreward::TDailyRewardGameActionHandler",
                  "norva::questlog::TQuestLogGameActionHandler", "norva::quickloot::TQuickLootGameActionHandler",
                  "norva::traceroptions::TTracerOptionsGameActionHandler", "norva::market::TMarketGameActionHandler",
                  "norva::exaltation::TExaltationGameActionHandler"}));
}

// A replay that has no recording to play: the session's parts alone.
class TReplayWithoutRecording : public norva::client::TSessiondumpGameSession
{
public:
    using TSessiondumpGameSession::TSessiondumpGameSession;

protected:
    void createPlayer(const std::shared_ptr<norva::game::TSessiondumpGameSessionMetaInfo>&) override {}
};

// The static tables hold the one house the test needs while it runs.
struct TOneStaticHouse
{
    explicit TOneStaticHouse(uint32_t Id)
    {
        norva::cyclopedia::TStaticContentInformation Content;
        norva::cyclopedia::TStaticHouse House;
        House.Id = Id;
        House.Name = QStringLiteral("Mill");
        House.Town = QStringLiteral("Thais");
        Content.Houses.push_back(House);
        norva::cyclopedia::storeStaticContentInformation(Content);
    }
    ~TOneStaticHouse() { norva::cyclopedia::storeStaticContentInformation({}); }
};

// An auction ends at a moment of the real world: a replay recorded years ago still counts down to
// it from the present, while the replay's own clock shows the recording's time.
TEST_F(GameSession, AReplaysAuctionCountdownFollowsTheGameClientsClock)
{
    const TOneStaticHouse House(7);
    const auto pSession = std::make_shared<TReplayWithoutRecording>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_Services.pClock,
        m_Services.pItemPrices);
    pSession->start(m_pMetaInfo);
    const QDateTime Recorded(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    pSession->progressClockService()->setDateTime(Recorded);
    ASSERT_LT(std::abs(pSession->getClockService()->currentDateTime().secsTo(Recorded)), 60);

    const int64_t Now = m_Services.pClock->currentDateTime().toSecsSinceEpoch();
    const auto pHouses = pSession->findPart<norva::cyclopedia::THousesStorage>();
    ASSERT_NE(pHouses, nullptr);
    pHouses->setHouseAuctioned(7, QStringLiteral("Bidder"), false, 0, uint32_t(Now + 600), 1000, 0);
    const int64_t Remaining = pHouses->getHouse(7).getAuctionInformation().secondsUntilAuctionEnd;
    EXPECT_LE(Remaining, 600);
    EXPECT_GE(Remaining, 598);
}

TEST_F(GameSession, PartsGoWithTheSessionTheRouterFirstThenTheNewestFirst)
{
    auto pSession = startedSession();
    QStringList Released;
    QObject::connect(pSession->getCreatureStorage().get(), &QObject::destroyed,
                     [&Released] { Released.append(QStringLiteral("creature storage")); });
    QObject::connect(pSession->getPremiumProtocolMessageHandler().get(), &QObject::destroyed,
                     [&Released] { Released.append(QStringLiteral("premium handler")); });
    QObject::connect(pSession->getGameActionRouter().get(), &QObject::destroyed,
                     [&Released] { Released.append(QStringLiteral("router")); });
    pSession.reset();
    EXPECT_EQ(Released, (QStringList{"router", "premium handler", "creature storage"}));
}

// Every message type that the envelope lists is read by the protocol: a message of the opcode
// table, one of the features' messages, which they add with their session parts, or no message
// (unknown and the key frames of recordings). A feature's opcode is listed, so a recording keeps
// its message type.
TEST_F(GameSession, EveryServerMessageTypeIsAMessageOfTheOpcodeTableOrOfAFeature)
{
    const auto pSession = startedSession();
    std::set<int> read = {0, 1, 2};
#define NORVA_SESSION_TEST_OPCODE(opcode, type, Name, metaType)                                                        \
    if ((opcode) < 256)                                                                                                \
    {                                                                                                                  \
        read.insert(opcode);                                                                                           \
    }
    NORVA_GAMESERVER_MESSAGES(NORVA_SESSION_TEST_OPCODE)
#undef NORVA_SESSION_TEST_OPCODE
    for (const auto& pMessage : norva::protocol::TFeatureServerMessages::all())
    {
        EXPECT_TRUE(read.insert(pMessage->opcode).second) << pMessage->name;
    }
    std::set<int> listed;
    for (int value = -10; value < 1100; ++value)
    {
        if (proto::EGameserverMessageType_IsValid(value))
        {
            listed.insert(value);
        }
    }
    EXPECT_EQ(listed, read);
}

} // namespace
} // namespace norva::test
