#include "client/session/gamesessionmoduletable.h"

#include "chat/session/chatsessionmodule.h"
#include "config/characterconfiguration/characterconfigurationsessionmodule.h"
#include "container/session/containersessionmodule.h"
#include "creatures/session/creaturessessionmodule.h"
#include "cyclopedia/cyclopediasessionmodule.h"
#include "dailyreward/dailyrewardsessionmodule.h"
#include "effects/effectssessionmodule.h"
#include "exaltation/exaltationsessionmodule.h"
#include "friends/friendssessionmodule.h"
#include "game/gamesessionmodule.h"
#include "client/session/gameservergamesessionmodule.h"
#include "client/session/gamesessionbase.h"
#include "client/session/gamesessionownmodule.h"
#include "highscores/highscoressessionmodule.h"
#include "imbuing/imbuingsessionmodule.h"
#include "input/gameactions/session/inputproviderssessionmodule.h"
#include "input/movement/movementsessionmodule.h"
#include "input/session/inputsessionmodule.h"
#include "market/marketsessionmodule.h"
#include "minimap/minimapsessionmodule.h"
#include "news/session/newssessionmodule.h"
#include "prey/preysessionmodule.h"
#include "questlog/questlogsessionmodule.h"
#include "quickloot/session/quicklootsessionmodule.h"
#include "reporting/session/reportingsessionmodule.h"
#include "screenshot/session/screenshotsessionmodule.h"
#include "store/session/storesessionmodule.h"
#include "teamfinder/teamfindersessionmodule.h"
#include "tournament/tournamentsessionmodule.h"
#include "traceroptions/traceroptionssessionmodule.h"
#include "trade/charactertrade/session/charactertradesessionmodule.h"
#include "trade/npctrade/session/npctradesessionmodule.h"
#include "trade/session/tradesessionmodule.h"
#include "tutorial/session/tutorialsessionmodule.h"
#include "worldmap/session/worldmapsessionmodule.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using norva::game::IGameSessionModule;
using norva::game::TGameSessionModule;

namespace norva::client
{

const std::vector<TGameSessionModuleRow>& getGameSessionModuleTable()
{
    using namespace norva::chat;
    using namespace norva::config;
    using namespace norva::container;
    using namespace norva::creatures;
    using namespace norva::cyclopedia;
    using namespace norva::dailyreward;
    using namespace norva::effects;
    using namespace norva::exaltation;
    using namespace norva::friends;
    using namespace norva::highscores;
    using namespace norva::imbuing;
    using namespace norva::input;
    using namespace norva::market;
    using namespace norva::minimap;
    using namespace norva::news;
    using namespace norva::prey;
    using namespace norva::questlog;
    using namespace norva::quickloot;
    using namespace norva::reporting;
    using namespace norva::screenshot;
    using namespace norva::store;
    using namespace norva::teamfinder;
    using namespace norva::tournament;
    using namespace norva::traceroptions;
    using namespace norva::trade;
    using namespace norva::tutorial;
    using namespace norva::worldmap;
    using Step = EGameSessionStep;
    constexpr unsigned Live = LiveGameSession;
    static const std::vector<TGameSessionModuleRow> Table = {
        {Step::Construction, TWorldMapSessionModule::Viewport},
        {Step::Construction, TGameSessionModule::PlayerData},
        {Step::Construction, TCreaturesSessionModule::MovementSpeedCalculator},
        {Step::Construction, TWorldMapSessionModule::Camera},
        {Step::Construction, TGameSessionModule::OutfitDialogStorage},
        {Step::Construction, TGameSessionModule::ActionRouter},
        // Last of the constructor.
        {Step::Construction, TWorldMapSessionModule::ViewportMargins},

        {Step::Storages, TWorldMapSessionModule::WorldMapStorage},
        {Step::Storages, TWorldMapSessionModule::AmbientLightStorage},
        {Step::Storages, TCreaturesSessionModule::CreatureStorage},
        {Step::Storages, TEffectsSessionModule::EffectStorage},
        {Step::Storages, TChatSessionModule::ChatChannelStorage},
        {Step::Storages, TChatSessionModule::TextStorage},
        {Step::Storages, TContainerSessionModule::ContainerStorage},
        {Step::Storages, TContainerSessionModule::StashStorage},
        {Step::Storages, TContainerSessionModule::DepotSearchObjectCountStorage},
        {Step::Storages, TContainerSessionModule::DepotSearchDetailListStorage},
        {Step::Storages, TContainerSessionModule::ObjectAppearanceInstanceInfoStorage},
        {Step::Storages, TCreaturesSessionModule::VipStorage},
        {Step::Storages, TGameSessionModule::CooldownStorage},
        {Step::Storages, TCreaturesSessionModule::UnjustifiedPointsStorage},
        {Step::Storages, TTradeSessionModule::PlayerTradeStorage},
        {Step::Storages, TQuickLootSessionModule::QuickLootStorage},
        // The storages the character configuration manager alone holds, then the manager.
        {Step::Storages, TCharacterConfigurationSessionModule::Manager},
        // The NPC trade reads the manager's sidebar options.
        {Step::Storages, TNPCTradeSessionModule::NPCTradeStorage},
        {Step::Storages, TCharacterTradeSessionModule::CharacterTradeStorage},
        {Step::Storages, TCyclopediaSessionModule::MapStorage},
        {Step::Storages, TCyclopediaSessionModule::Storages},
        // The analysers' storages, then their blocks in the manager before the character's settings
        // load.
        {Step::Storages, TCyclopediaSessionModule::AnalyserStorages},
        {Step::Storages, TCharacterConfigurationSessionModule::AnalyserBlocks},
        {Step::Storages, TTracerOptionsSessionModule::TracerOptionsStorage},
        // The prey system's storages.
        {Step::Storages, TPreySessionModule::Storages},
        // The friend system's storages.
        {Step::Storages, TFriendsSessionModule::Storages},
        // The team finder's storage.
        {Step::Storages, TTeamFinderSessionModule::Storage},
        // The exaltation forge.
        {Step::Storages, TExaltationSessionModule::ExaltationStorage},
        // Imbuing's dialog data.
        {Step::Storages, TImbuingSessionModule::ImbuingStorage},
        // The reward wall.
        {Step::Storages, TDailyRewardSessionModule::DailyRewardStorage},
        // The highscore lists.
        {Step::Storages, THighscoresSessionModule::Storage},
        // The quest log's storage and its block of the character's settings.
        {Step::Storages, TQuestLogSessionModule::Storage},
        {Step::Storages, TQuestLogSessionModule::ConfigurationBlock},
        // The market storage.
        {Step::Storages, TMarketSessionModule::Storage},
        // The in-game store's storage.
        {Step::Storages, TStoreSessionModule::Storage},
        // The tournament's information and leaderboard storages.
        {Step::Storages, TTournamentSessionModule::Storages},
        // A player creature reaches the session first, then the storages that follow it.
        {Step::Storages, TGameSessionOwnModule::PlayerCreatureAdded},
        {Step::Storages, TCyclopediaSessionModule::MapStorageFollowsPlayer},
        {Step::Storages, TCharacterConfigurationSessionModule::LoadsWithThePlayer, Live},

        {Step::ProtocolMessageHandlers, TCreaturesSessionModule::CreatureProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TWorldMapSessionModule::WorldmapProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TEffectsSessionModule::EffectProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionModule::PlayerProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionModule::GameProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionOwnModule::HandlersToSession},
        {Step::ProtocolMessageHandlers, TCreaturesSessionModule::VipProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionModule::ServerModalDialogProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionModule::EditTextProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TCreaturesSessionModule::UnjustifiedPointsProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionModule::PremiumProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameSessionModule::BlessingsProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TChatSessionModule::ChatProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TChatSessionModule::ChatProtocolMessageHandlerFollowsPlayer},
        {Step::ProtocolMessageHandlers, TGameSessionOwnModule::ChatFollowsSession},
        {Step::ProtocolMessageHandlers, TContainerSessionModule::ContainerProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TNPCTradeSessionModule::NPCTradeProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TCharacterTradeSessionModule::CharacterTradeProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TTradeSessionModule::PlayerTradeProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TCyclopediaSessionModule::ProtocolMessageHandler},
        // The prey system's protocol handler.
        {Step::ProtocolMessageHandlers, TPreySessionModule::ProtocolMessageHandler},
        // The friend system's protocol handler.
        {Step::ProtocolMessageHandlers, TFriendsSessionModule::ProtocolMessageHandler},
        // The team finder's protocol handler.
        {Step::ProtocolMessageHandlers, TTeamFinderSessionModule::ProtocolMessageHandler},
        // The news notice and the read reports.
        {Step::ProtocolMessageHandlers, TNewsSessionModule::ProtocolMessageHandler},
        // The highscores' protocol handler.
        {Step::ProtocolMessageHandlers, THighscoresSessionModule::ProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, TGameserverGameSessionModule::LoginProtocolMessageHandler, Live},
        {Step::ProtocolMessageHandlers, TGameserverGameSessionModule::NetworkQualityProtocolMessageHandler, Live},
        {Step::ProtocolMessageHandlers, TGameserverGameSessionModule::SessiondumpRecorder, Live},
        {Step::ProtocolMessageHandlers, TReportingSessionModule::ProtocolMessageHandlers, Live},
        {Step::ProtocolMessageHandlers, TScreenshotSessionModule::ScreenshotProtocolMessageHandler, Live},
        {Step::ProtocolMessageHandlers, TTutorialSessionModule::TutorialProtocolMessageHandler},
        // The exaltation forge.
        {Step::ProtocolMessageHandlers, TExaltationSessionModule::ExaltationProtocolMessageHandler},
        // Imbuing's protocol handler.
        {Step::ProtocolMessageHandlers, TImbuingSessionModule::ImbuingProtocolMessageHandler},
        // The reward wall.
        {Step::ProtocolMessageHandlers, TDailyRewardSessionModule::DailyRewardProtocolMessageHandler},
        // The location-search options' protocol handler.
        {Step::ProtocolMessageHandlers, TTracerOptionsSessionModule::TracerOptionsProtocolMessageHandler},
        // The quest log's protocol handler.
        {Step::ProtocolMessageHandlers, TQuestLogSessionModule::ProtocolMessageHandler},
        // The market's protocol handler.
        {Step::ProtocolMessageHandlers, TMarketSessionModule::ProtocolMessageHandler},
        // The in-game store's protocol handler.
        {Step::ProtocolMessageHandlers, TStoreSessionModule::ProtocolMessageHandler},
        // The tournament's protocol handler.
        {Step::ProtocolMessageHandlers, TTournamentSessionModule::ProtocolMessageHandler},

        // The render volume, the next-frame updater with the storages it advances in the order
        // they advance, then the world-map render provider and the picker over it.
        {Step::RenderProviders, TWorldMapSessionModule::RenderVolumeProvider},
        {Step::RenderProviders, TGameSessionOwnModule::NextFrameUpdater},
        {Step::RenderProviders, TWorldMapSessionModule::NextFrameWorldMapAnimations},
        {Step::RenderProviders, TEffectsSessionModule::NextFrameEffects},
        {Step::RenderProviders, TChatSessionModule::NextFrameTexts},
        {Step::RenderProviders, TGameSessionModule::NextFrameCooldowns},
        {Step::RenderProviders, TWorldMapSessionModule::NextFrameAmbientLight},
        {Step::RenderProviders, TCyclopediaSessionModule::NextFrameAnalysers},
        {Step::RenderProviders, TWorldMapSessionModule::WorldMapRenderProvider},
        {Step::RenderProviders, TWorldMapSessionModule::WorldMapPicker},
        {Step::RenderProviders, TEffectsSessionModule::NumericalEffectRenderProvider},
        {Step::RenderProviders, TWorldMapSessionModule::CreatureHUDRenderProvider},
        {Step::RenderProviders, TContainerSessionModule::ContainerRenderProvider},
        {Step::RenderProviders, TCreaturesSessionModule::BattleListRenderProvider},

        // The game-action providers, each after those it is given.
        {Step::GameActionHandlers, TInputProvidersSessionModule::GenericChatGameActionProvider},
        {Step::GameActionHandlers, TCreaturesSessionModule::PartyGameActionProvider},
        {Step::GameActionHandlers, TCreaturesSessionModule::InspectPlayerGameActionProvider},
        {Step::GameActionHandlers, TInputProvidersSessionModule::GenericObjectGameActionProvider},
        {Step::GameActionHandlers, TCreaturesSessionModule::BattleListGameActionProvider},
        {Step::GameActionHandlers, TWorldMapSessionModule::WorldMapGameActionProvider},
        {Step::GameActionHandlers, TContainerSessionModule::ContainerGameActionProvider},
        {Step::GameActionHandlers, TChatSessionModule::ChatGameActionProvider},
        {Step::GameActionHandlers, TCreaturesSessionModule::VipWidgetGameActionProvider},
        // The context helper that the handlers share, before them.
        {Step::GameActionHandlers, TGameSessionModule::GameActionContextHelper},
        // Quick loot's protocol handler builds positions with that helper.
        {Step::GameActionHandlers, TQuickLootSessionModule::QuickLootProtocolMessageHandler},
        {Step::GameActionHandlers, TInputSessionModule::GenericGameActionHandler},
        {Step::GameActionHandlers, TCreaturesSessionModule::CreaturesGameActionHandler},
        {Step::GameActionHandlers, TGameSessionModule::PlayerGameActionHandler},
        {Step::GameActionHandlers, TWorldMapSessionModule::WorldMapGameActionHandler},
        {Step::GameActionHandlers, TInputSessionModule::UseWithGameActionHandler},
        {Step::GameActionHandlers, TTradeSessionModule::PlayerTradeGameActionHandler},
        {Step::GameActionHandlers, TChatSessionModule::ChatGameActionHandler},
        {Step::GameActionHandlers, TCreaturesSessionModule::VipGameActionHandler},
        {Step::GameActionHandlers, TContainerSessionModule::ContainerGameActionHandler},
        {Step::GameActionHandlers, TQuickLootSessionModule::QuickLootGameActionHandler},
        // The prey page's game actions.
        {Step::GameActionHandlers, TPreySessionModule::GameActionHandler},
        {Step::GameActionHandlers, TGameserverGameSessionModule::ActionButtonGameActionHandler, Live},
        {Step::GameActionHandlers, TMovementSessionModule::IntentHandler, Live},
        {Step::GameActionHandlers, TMovementSessionModule::GameActionHandler, Live},
        // The exaltation forge.
        {Step::GameActionHandlers, TExaltationSessionModule::ExaltationGameActionHandler},
        // The reward wall.
        {Step::GameActionHandlers, TDailyRewardSessionModule::DailyRewardGameActionHandler},
        // The location-search options' game actions.
        {Step::GameActionHandlers, TTracerOptionsSessionModule::TracerOptionsGameActionHandler},
        // The quest tracking actions.
        {Step::GameActionHandlers, TQuestLogSessionModule::GameActionHandler},
        // The market-browse action.
        {Step::GameActionHandlers, TMarketSessionModule::GameActionHandler},
        // The in-game store's game actions.
        {Step::GameActionHandlers, TStoreSessionModule::GameActionHandler},

        // A live session's recorder sees every message before anything else does.
        {Step::ConnectProtocolMessageHandlers, TGameserverGameSessionModule::SessiondumpRecorderMessages, Live},
        // The session's one-shot receiver first of all the handlers.
        {Step::ConnectProtocolMessageHandlers, TGameSessionOwnModule::LoginRampUp},
        // The handlers' server messages, in the order in which the receivers of one message run.
        {Step::ConnectProtocolMessageHandlers, TEffectsSessionModule::EffectMessages},
        {Step::ConnectProtocolMessageHandlers, TChatSessionModule::ChatProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TWorldMapSessionModule::WorldmapProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TCreaturesSessionModule::CreatureProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TCreaturesSessionModule::VipProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TCreaturesSessionModule::UnjustifiedPointsMessages},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::PlayerProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::GameProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TContainerSessionModule::ContainerProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TMarketSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TNPCTradeSessionModule::NPCTradeProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TTradeSessionModule::PlayerTradeProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TQuestLogSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::ServerModalDialogMessages},
        // Rule-violation reports exist in a live session only.
        {Step::ConnectProtocolMessageHandlers, TReportingSessionModule::ServerMessages, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::EditTextMessages},
        {Step::ConnectProtocolMessageHandlers, TStoreSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TNewsSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::PremiumProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TTutorialSessionModule::TutorialHintMessages},
        {Step::ConnectProtocolMessageHandlers, TPreySessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TImbuingSessionModule::ImbuingProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::BlessingsMessages},
        {Step::ConnectProtocolMessageHandlers, TDailyRewardSessionModule::DailyRewardProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TCyclopediaSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TCyclopediaSessionModule::AnalyserObjectInfoRequests},
        {Step::ConnectProtocolMessageHandlers, TQuickLootSessionModule::QuickLootProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TTracerOptionsSessionModule::TracerOptionsProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TFriendsSessionModule::ProtocolMessages},
        // Screenshots are taken in a live session only.
        {Step::ConnectProtocolMessageHandlers, TScreenshotSessionModule::ScreenshotEventMessages, Live},
        {Step::ConnectProtocolMessageHandlers, TTournamentSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, THighscoresSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TTeamFinderSessionModule::ProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TCharacterTradeSessionModule::CharacterTradeProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, TExaltationSessionModule::ExaltationProtocolMessages},
        // A live session's messages and its handlers' client messages, after every kind's: the game
        // handler hears of a death after every feature has closed its dialog.
        {Step::ConnectProtocolMessageHandlers, TGameserverGameSessionModule::LoginMessages, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::PendingStateAndDeathMessages, Live},
        {Step::ConnectProtocolMessageHandlers, TGameserverGameSessionModule::PingMessages, Live},
        {Step::ConnectProtocolMessageHandlers, TInputSessionModule::GenericGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameserverGameSessionModule::GenericGameActionHandlerCharacterSelection,
         Live},
        {Step::ConnectProtocolMessageHandlers, TCreaturesSessionModule::CreaturesGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TCreaturesSessionModule::VipGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::PlayerGameActionSends, Live},
        {Step::ConnectProtocolMessageHandlers, TWorldMapSessionModule::WorldMapGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TInputSessionModule::UseWithGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::PlayerTacticsSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::WorldEnteredMessage, Live},
        {Step::ConnectProtocolMessageHandlers, TTradeSessionModule::PlayerTradeGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::ServerModalDialogAnswers, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::EditTextSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::InspectObjectSends, Live},
        {Step::ConnectProtocolMessageHandlers, TGameSessionModule::BlessingsDialogSends, Live},
        {Step::ConnectProtocolMessageHandlers, TReportingSessionModule::ClientMessages, Live},
        {Step::ConnectProtocolMessageHandlers, TMovementSessionModule::MovementSends, Live},
        {Step::ConnectProtocolMessageHandlers, TChatSessionModule::ChatGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TContainerSessionModule::ContainerProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TContainerSessionModule::ContainerGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TNPCTradeSessionModule::NPCTradeProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TCharacterTradeSessionModule::CharacterTradeProtocolMessageHandlerSends,
         Live},
        {Step::ConnectProtocolMessageHandlers, TTradeSessionModule::PlayerTradeProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TQuickLootSessionModule::QuickLootProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TCyclopediaSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TPreySessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TFriendsSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TTeamFinderSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TNewsSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TExaltationSessionModule::ExaltationProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TImbuingSessionModule::ImbuingProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TDailyRewardSessionModule::DailyRewardProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TTracerOptionsSessionModule::TracerOptionsProtocolMessageHandlerSends,
         Live},
        {Step::ConnectProtocolMessageHandlers, THighscoresSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TQuestLogSessionModule::Sends, Live},
        {Step::ConnectProtocolMessageHandlers, TMarketSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TStoreSessionModule::ProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, TTournamentSessionModule::ProtocolMessageHandlerSends, Live},

        // The router first; then the handlers in the order they receive every action, then the
        // publishers.
        {Step::ConnectGameActionHandlers, TGameSessionModule::ActionRouting},
        {Step::ConnectGameActionHandlers, TCreaturesSessionModule::CreaturesGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TGameSessionModule::PlayerGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TInputSessionModule::GenericGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TContainerSessionModule::ContainerGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TWorldMapSessionModule::WorldMapGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TInputSessionModule::UseWithGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TChatSessionModule::ChatGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TCreaturesSessionModule::VipGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TTradeSessionModule::PlayerTradeGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TStoreSessionModule::GameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TPreySessionModule::GameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TDailyRewardSessionModule::DailyRewardGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TQuestLogSessionModule::GameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TQuickLootSessionModule::QuickLootGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TTracerOptionsSessionModule::TracerOptionsGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TMarketSessionModule::GameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TExaltationSessionModule::ExaltationGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, TInputSessionModule::GenericGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TInputSessionModule::UseWithGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TGameSessionModule::PlayerGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TCreaturesSessionModule::CreaturesGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TCreaturesSessionModule::VipStoragePublishes},
        {Step::ConnectGameActionHandlers, TTradeSessionModule::PlayerTradeGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TContainerSessionModule::ContainerGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TQuickLootSessionModule::QuickLootGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TGameSessionModule::PlayerProtocolMessageHandlerPublishes},
        {Step::ConnectGameActionHandlers, TChatSessionModule::ChatGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, TCharacterConfigurationSessionModule::GameActionPublisher},
        {Step::ConnectGameActionHandlers, TGameSessionModule::PlayerDataPublishes},
        {Step::ConnectGameActionHandlers, TCyclopediaSessionModule::AnalyserPublishes},
        {Step::ConnectGameActionHandlers, TInputSessionModule::GenericGameActionHandlerHuntingSessionReset},
        // The exaltation forge.
        {Step::ConnectGameActionHandlers, TExaltationSessionModule::ExaltationProtocolMessageHandlerPublishes},
        // The reward wall.
        {Step::ConnectGameActionHandlers, TDailyRewardSessionModule::DailyRewardPublishes},
        // The location-search options.
        {Step::ConnectGameActionHandlers, TTracerOptionsSessionModule::TracerOptionsPublishes},
        // The tournament ticket's purchase state.
        {Step::ConnectGameActionHandlers, TTournamentSessionModule::Publishes},
        // A live session's action-bar buttons, after every kind's handlers and publishers.
        {Step::ConnectGameActionHandlers, TMovementSessionModule::Receives, Live},
        {Step::ConnectGameActionHandlers, TGameserverGameSessionModule::ActionButtonGameActionHandlerReceives, Live},
        {Step::ConnectGameActionHandlers, TMovementSessionModule::Publishes, Live},
        {Step::ConnectGameActionHandlers, TGameserverGameSessionModule::ActionButtonGameActionHandlerPublishes, Live},

        {Step::PremiumTimeStorage, TGameSessionModule::PremiumTimeStorage},
        {Step::PremiumTimeStorage, TCreaturesSessionModule::VipWidgetPremiumTimeStorage},
        {Step::PremiumTimeStorage, TInputProvidersSessionModule::GenericObjectPremiumTimeStorage},
        {Step::PremiumTimeStorage, TCyclopediaSessionModule::AnalyserPremiumTimeStorage},

        {Step::WhiteBlacklist, TInputProvidersSessionModule::GenericChatWhiteBlacklist},
        {Step::WhiteBlacklist, TTeamFinderSessionModule::WhiteBlacklist},
        {Step::WhiteBlacklist, norva::chat::TChatSessionModule::ChatProtocolMessageHandlerWhiteBlacklist},
        {Step::WhiteBlacklist, norva::chat::TChatSessionModule::ChatGameActionHandlerWhiteBlacklist},

        {Step::MinimapAndCyclopediaMapStorages, TCreaturesSessionModule::CreatureProtocolMinimapTileStorage},
        {Step::MinimapAndCyclopediaMapStorages, TWorldMapSessionModule::WorldmapProtocolMinimapTileStorage},
        {Step::MinimapAndCyclopediaMapStorages, TCyclopediaSessionModule::MapStaticData},
        {Step::MinimapAndCyclopediaMapStorages, TMinimapSessionModule::ProtocolMessageHandler},
        {Step::MinimapAndCyclopediaMapStorages, TMovementSessionModule::PathFindingProvider, Live},
    };
    return Table;
}

TGameSessionModules makeGameSessionModules(const std::vector<TGameSessionModuleRow>& Table, unsigned SessionKind,
                                           TGameSessionBase& Owner, norva::contracts::TClientServiceRegistry& Parts)
{
    TGameSessionModules Modules;
    for (const TGameSessionModuleRow& Row : Table)
    {
        const bool Made = std::any_of(Modules.begin(), Modules.end(),
                                      [&Row](const auto& Module) { return Module.first == Row.kind; });
        if (Row.runsIn(SessionKind) && !Made)
        {
            Modules.emplace_back(Row.kind, Row.kind->make(Owner));
            Modules.back().second->declareParts(Parts);
        }
    }
    return Modules;
}

IGameSessionModule& moduleOfKind(const TGameSessionModules& Modules, const TGameSessionModuleKind* pKind)
{
    for (const auto& Module : Modules)
    {
        if (Module.first == pKind)
        {
            return *Module.second;
        }
    }
    throw std::logic_error("a session module outside the table was asked for");
}

std::vector<norva::contracts::TTablePhase> declareGameSessionPhases(const std::vector<TGameSessionModuleRow>& Table,
                                                                    unsigned SessionKind,
                                                                    const TGameSessionModules& Modules)
{
    std::vector<norva::contracts::TTablePhase> Phases;
    for (const TGameSessionModuleRow& Row : Table)
    {
        if (!Row.runsIn(SessionKind))
        {
            continue;
        }
        norva::contracts::TTablePhase Phase;
        Phase.label = norva::contracts::moduleTypeName(Row.kind->type) + " phase " + std::to_string(Row.phase);
        moduleOfKind(Modules, Row.kind).declarePhase(Row.phase, Phase.services);
        Phases.push_back(std::move(Phase));
    }
    return Phases;
}

std::vector<std::string> findUnmetGameSessionNeeds(const std::vector<TGameSessionModuleRow>& Table,
                                                   unsigned SessionKind, TGameSessionBase& Owner)
{
    norva::contracts::TClientServiceRegistry Names;
    TGameSessionBase::declareGivenParts(Names);
    const auto Given = Names.getDeclaredKeys();
    const TGameSessionModules Modules = makeGameSessionModules(Table, SessionKind, Owner, Names);
    return norva::contracts::findUnmetNeeds(declareGameSessionPhases(Table, SessionKind, Modules), Given, Names);
}

} // namespace norva::client
