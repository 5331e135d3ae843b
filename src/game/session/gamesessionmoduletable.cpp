#include "game/session/gamesessionmoduletable.h"

#include "chat/session/chatsessionmodule.h"
#include "config/characterconfiguration/characterconfigurationsessionmodule.h"
#include "container/session/containersessionmodule.h"
#include "creatures/session/creaturessessionmodule.h"
#include "cyclopedia/cyclopediasessionmodule.h"
#include "effects/effectssessionmodule.h"
#include "game/gamesessionmodule.h"
#include "game/session/gameservergamesessionmodule.h"
#include "game/session/gamesessionownmodule.h"
#include "input/gameactions/session/inputproviderssessionmodule.h"
#include "input/movement/movementsessionmodule.h"
#include "input/session/inputsessionmodule.h"
#include "minimap/minimapsessionmodule.h"
#include "quickloot/session/quicklootsessionmodule.h"
#include "reporting/session/reportingsessionmodule.h"
#include "screenshot/session/screenshotsessionmodule.h"
#include "traceroptions/traceroptionssessionmodule.h"
#include "trade/npctrade/session/npctradesessionmodule.h"
#include "trade/session/tradesessionmodule.h"
#include "tutorial/session/tutorialsessionmodule.h"
#include "worldmap/session/worldmapsessionmodule.h"

namespace norva::game
{

namespace
{

using CharacterConfiguration = norva::config::TCharacterConfigurationSessionModule;
using Chat = norva::chat::TChatSessionModule;
using Container = norva::container::TContainerSessionModule;
using Creatures = norva::creatures::TCreaturesSessionModule;
using Cyclopedia = norva::cyclopedia::TCyclopediaSessionModule;
using Effects = norva::effects::TEffectsSessionModule;
using Game = TGameSessionModule;
using Gameserver = TGameserverGameSessionModule;
using Input = norva::input::TInputSessionModule;
using InputProviders = norva::input::TInputProvidersSessionModule;
using Minimap = norva::minimap::TMinimapSessionModule;
using QuickLoot = norva::quickloot::TQuickLootSessionModule;
using Reporting = norva::reporting::TReportingSessionModule;
using Screenshot = norva::screenshot::TScreenshotSessionModule;
using Movement = norva::input::TMovementSessionModule;
using Session = TGameSessionOwnModule;
using TracerOptions = norva::traceroptions::TTracerOptionsSessionModule;
using Trade = norva::trade::TTradeSessionModule;
using Tutorial = norva::tutorial::TTutorialSessionModule;
using Worldmap = norva::worldmap::TWorldMapSessionModule;
using NPCTrade = norva::trade::TNPCTradeSessionModule;

using Step = EGameSessionStep;
using Module = EGameSessionModule;

constexpr unsigned Live = LiveGameSession;

} // namespace

const std::vector<TGameSessionModuleRow>& getGameSessionModuleTable()
{
    static const std::vector<TGameSessionModuleRow> Table = {
        {Step::Construction, Module::Worldmap, Worldmap::Viewport},
        {Step::Construction, Module::Game, Game::PlayerData},
        {Step::Construction, Module::Creatures, Creatures::MovementSpeedCalculator},
        {Step::Construction, Module::Worldmap, Worldmap::Camera},
        {Step::Construction, Module::Game, Game::OutfitDialogStorage},
        {Step::Construction, Module::Game, Game::ActionRouter},
        // Last of the constructor.
        {Step::Construction, Module::Worldmap, Worldmap::ViewportMargins},

        {Step::Storages, Module::Worldmap, Worldmap::WorldMapStorage},
        {Step::Storages, Module::Worldmap, Worldmap::AmbientLightStorage},
        {Step::Storages, Module::Creatures, Creatures::CreatureStorage},
        {Step::Storages, Module::Effects, Effects::EffectStorage},
        {Step::Storages, Module::Chat, Chat::ChatChannelStorage},
        {Step::Storages, Module::Chat, Chat::TextStorage},
        {Step::Storages, Module::Container, Container::ContainerStorage},
        {Step::Storages, Module::Container, Container::StashStorage},
        {Step::Storages, Module::Container, Container::DepotSearchObjectCountStorage},
        {Step::Storages, Module::Container, Container::DepotSearchDetailListStorage},
        {Step::Storages, Module::Container, Container::ObjectAppearanceInstanceInfoStorage},
        {Step::Storages, Module::Creatures, Creatures::VipStorage},
        {Step::Storages, Module::Game, Game::CooldownStorage},
        {Step::Storages, Module::Creatures, Creatures::UnjustifiedPointsStorage},
        {Step::Storages, Module::Trade, Trade::PlayerTradeStorage},
        {Step::Storages, Module::QuickLoot, QuickLoot::QuickLootStorage},
        // The storages the character configuration manager alone holds, then the manager.
        {Step::Storages, Module::CharacterConfiguration, CharacterConfiguration::Manager},
        // The NPC trade reads the manager's sidebar options.
        {Step::Storages, Module::NPCTrade, NPCTrade::NPCTradeStorage},
        {Step::Storages, Module::Cyclopedia, Cyclopedia::MapStorage},
        {Step::Storages, Module::TracerOptions, TracerOptions::TracerOptionsStorage},
        // A player creature reaches the session first, then the storages that follow it.
        {Step::Storages, Module::Session, Session::PlayerCreatureAdded},
        {Step::Storages, Module::Cyclopedia, Cyclopedia::MapStorageFollowsPlayer},
        {Step::Storages, Module::CharacterConfiguration, CharacterConfiguration::LoadsWithThePlayer, Live},

        {Step::ProtocolMessageHandlers, Module::Creatures, Creatures::CreatureProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Worldmap, Worldmap::WorldmapProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Effects, Effects::EffectProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Game, Game::PlayerProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Game, Game::GameProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Session, Session::HandlersToSession},
        {Step::ProtocolMessageHandlers, Module::Game, Game::ServerModalDialogProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Game, Game::EditTextProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Creatures, Creatures::UnjustifiedPointsProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Game, Game::PremiumProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Game, Game::BlessingsProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Chat, Chat::ChatProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Chat, Chat::ChatProtocolMessageHandlerFollowsPlayer},
        {Step::ProtocolMessageHandlers, Module::Session, Session::ChatFollowsSession},
        {Step::ProtocolMessageHandlers, Module::Container, Container::ContainerProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::NPCTrade, NPCTrade::NPCTradeProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Trade, Trade::PlayerTradeProtocolMessageHandler},
        {Step::ProtocolMessageHandlers, Module::Gameserver, Gameserver::LoginProtocolMessageHandler, Live},
        {Step::ProtocolMessageHandlers, Module::Gameserver, Gameserver::NetworkQualityProtocolMessageHandler, Live},
        {Step::ProtocolMessageHandlers, Module::Gameserver, Gameserver::SessiondumpRecorder, Live},
        {Step::ProtocolMessageHandlers, Module::Reporting, Reporting::ProtocolMessageHandlers, Live},
        {Step::ProtocolMessageHandlers, Module::Screenshot, Screenshot::ScreenshotProtocolMessageHandler, Live},
        {Step::ProtocolMessageHandlers, Module::Tutorial, Tutorial::TutorialProtocolMessageHandler},

        // The render volume, the next-frame updater with the storages it advances in the order
        // they advance, then the world-map render provider and the picker over it.
        {Step::RenderProviders, Module::Worldmap, Worldmap::RenderVolumeProvider},
        {Step::RenderProviders, Module::Session, Session::NextFrameUpdater},
        {Step::RenderProviders, Module::Worldmap, Worldmap::NextFrameWorldMapAnimations},
        {Step::RenderProviders, Module::Effects, Effects::NextFrameEffects},
        {Step::RenderProviders, Module::Game, Game::NextFrameCooldowns},
        {Step::RenderProviders, Module::Worldmap, Worldmap::NextFrameAmbientLight},
        {Step::RenderProviders, Module::Chat, Chat::NextFrameTexts},
        {Step::RenderProviders, Module::Worldmap, Worldmap::WorldMapRenderProvider},
        {Step::RenderProviders, Module::Worldmap, Worldmap::WorldMapPicker},
        {Step::RenderProviders, Module::Effects, Effects::NumericalEffectRenderProvider},
        {Step::RenderProviders, Module::Worldmap, Worldmap::CreatureHUDRenderProvider},
        {Step::RenderProviders, Module::Container, Container::ContainerRenderProvider},
        {Step::RenderProviders, Module::Creatures, Creatures::BattleListRenderProvider},

        // The game-action providers, each after those it is given.
        {Step::GameActionHandlers, Module::InputProviders, InputProviders::GenericChatGameActionProvider},
        {Step::GameActionHandlers, Module::Creatures, Creatures::PartyGameActionProvider},
        {Step::GameActionHandlers, Module::Creatures, Creatures::InspectPlayerGameActionProvider},
        {Step::GameActionHandlers, Module::InputProviders, InputProviders::GenericObjectGameActionProvider},
        {Step::GameActionHandlers, Module::Creatures, Creatures::BattleListGameActionProvider},
        {Step::GameActionHandlers, Module::Worldmap, Worldmap::WorldMapGameActionProvider},
        {Step::GameActionHandlers, Module::Container, Container::ContainerGameActionProvider},
        {Step::GameActionHandlers, Module::Chat, Chat::ChatGameActionProvider},
        {Step::GameActionHandlers, Module::Creatures, Creatures::VipWidgetGameActionProvider},
        // The context helper that the handlers share, before them.
        {Step::GameActionHandlers, Module::Game, Game::GameActionContextHelper},
        // Quick loot's protocol handler builds positions with that helper.
        {Step::GameActionHandlers, Module::QuickLoot, QuickLoot::QuickLootProtocolMessageHandler},
        {Step::GameActionHandlers, Module::Input, Input::GenericGameActionHandler},
        {Step::GameActionHandlers, Module::Creatures, Creatures::CreaturesGameActionHandler},
        {Step::GameActionHandlers, Module::Game, Game::PlayerGameActionHandler},
        {Step::GameActionHandlers, Module::Worldmap, Worldmap::WorldMapGameActionHandler},
        {Step::GameActionHandlers, Module::Input, Input::UseWithGameActionHandler},
        {Step::GameActionHandlers, Module::Trade, Trade::PlayerTradeGameActionHandler},
        {Step::GameActionHandlers, Module::Chat, Chat::ChatGameActionHandler},
        {Step::GameActionHandlers, Module::Container, Container::ContainerGameActionHandler},
        {Step::GameActionHandlers, Module::QuickLoot, QuickLoot::QuickLootGameActionHandler},
        {Step::GameActionHandlers, Module::Gameserver, Gameserver::ActionButtonGameActionHandler, Live},
        {Step::GameActionHandlers, Module::Movement, Movement::IntentHandler, Live},
        {Step::GameActionHandlers, Module::Movement, Movement::GameActionHandler, Live},

        // A live session's recorder sees every message before anything else does.
        {Step::ConnectProtocolMessageHandlers, Module::Gameserver, Gameserver::SessiondumpRecorderMessages, Live},
        // The session's one-shot receiver first of all the handlers.
        {Step::ConnectProtocolMessageHandlers, Module::Session, Session::LoginRampUp},
        {Step::ConnectProtocolMessageHandlers, Module::Effects, Effects::EffectMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Worldmap, Worldmap::WorldmapProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Creatures, Creatures::CreatureProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Creatures, Creatures::UnjustifiedPointsMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::PlayerProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::GameProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::ServerModalDialogMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::EditTextMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::PremiumProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::BlessingsMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Chat, Chat::ChatProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Container, Container::ContainerProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::NPCTrade, NPCTrade::NPCTradeProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::Trade, Trade::PlayerTradeProtocolMessages},
        {Step::ConnectProtocolMessageHandlers, Module::QuickLoot, QuickLoot::QuickLootProtocolMessages},
        // A live session's messages and its handlers' client messages, after every kind's.
        {Step::ConnectProtocolMessageHandlers, Module::Gameserver, Gameserver::LoginMessages, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::PendingStateAndDeathMessages, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Gameserver, Gameserver::PingMessages, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Input, Input::GenericGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Gameserver,
         Gameserver::GenericGameActionHandlerCharacterSelection, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Creatures, Creatures::CreaturesGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::PlayerGameActionSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Worldmap, Worldmap::WorldMapGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Input, Input::UseWithGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::PlayerTacticsSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::WorldEnteredMessage, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Trade, Trade::PlayerTradeGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::ServerModalDialogAnswers, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::EditTextSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::InspectObjectSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Game, Game::BlessingsDialogSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Reporting, Reporting::ServerMessages, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Reporting, Reporting::ClientMessages, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Screenshot, Screenshot::ScreenshotEventMessages, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Movement, Movement::MovementSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Chat, Chat::ChatGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Container, Container::ContainerProtocolMessageHandlerSends,
         Live},
        {Step::ConnectProtocolMessageHandlers, Module::Container, Container::ContainerGameActionHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::NPCTrade, NPCTrade::NPCTradeProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::Trade, Trade::PlayerTradeProtocolMessageHandlerSends, Live},
        {Step::ConnectProtocolMessageHandlers, Module::QuickLoot, QuickLoot::QuickLootProtocolMessageHandlerSends,
         Live},
        {Step::ConnectProtocolMessageHandlers, Module::Tutorial, Tutorial::TutorialHintMessages},

        // The router first; then the handlers in the order they receive every action, then the
        // publishers.
        {Step::ConnectGameActionHandlers, Module::Game, Game::ActionRouting},
        {Step::ConnectGameActionHandlers, Module::Creatures, Creatures::CreaturesGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Game, Game::PlayerGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Input, Input::GenericGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Worldmap, Worldmap::WorldMapGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Input, Input::UseWithGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Trade, Trade::PlayerTradeGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Chat, Chat::ChatGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Container, Container::ContainerGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::QuickLoot, QuickLoot::QuickLootGameActionHandlerReceives},
        {Step::ConnectGameActionHandlers, Module::Input, Input::GenericGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::Input, Input::UseWithGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::Game, Game::PlayerGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::Creatures, Creatures::CreaturesGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::Creatures, Creatures::VipStoragePublishes},
        {Step::ConnectGameActionHandlers, Module::Trade, Trade::PlayerTradeGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::Container, Container::ContainerGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::QuickLoot, QuickLoot::QuickLootGameActionHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::Game, Game::PlayerProtocolMessageHandlerPublishes},
        {Step::ConnectGameActionHandlers, Module::CharacterConfiguration, CharacterConfiguration::GameActionPublisher},
        {Step::ConnectGameActionHandlers, Module::Game, Game::PlayerDataPublishes},
        // A live session's action-bar buttons, after every kind's handlers and publishers.
        {Step::ConnectGameActionHandlers, Module::Movement, Movement::Receives, Live},
        {Step::ConnectGameActionHandlers, Module::Gameserver, Gameserver::ActionButtonGameActionHandlerReceives, Live},
        {Step::ConnectGameActionHandlers, Module::Movement, Movement::Publishes, Live},
        {Step::ConnectGameActionHandlers, Module::Gameserver, Gameserver::ActionButtonGameActionHandlerPublishes, Live},

        {Step::PremiumTimeStorage, Module::Game, Game::PremiumTimeStorage},
        {Step::PremiumTimeStorage, Module::Creatures, Creatures::VipWidgetPremiumTimeStorage},
        {Step::PremiumTimeStorage, Module::InputProviders, InputProviders::GenericObjectPremiumTimeStorage},

        {Step::WhiteBlacklist, Module::InputProviders, InputProviders::GenericChatWhiteBlacklist},

        {Step::MinimapAndCyclopediaMapStorages, Module::Creatures, Creatures::CreatureProtocolMinimapTileStorage},
        {Step::MinimapAndCyclopediaMapStorages, Module::Worldmap, Worldmap::WorldmapProtocolMinimapTileStorage},
        {Step::MinimapAndCyclopediaMapStorages, Module::Cyclopedia, Cyclopedia::MapStaticData},
        {Step::MinimapAndCyclopediaMapStorages, Module::Minimap, Minimap::ProtocolMessageHandler},
        {Step::MinimapAndCyclopediaMapStorages, Module::Movement, Movement::PathFindingProvider, Live},
    };
    return Table;
}

std::unique_ptr<IGameSessionModule> makeGameSessionModule(EGameSessionModule Id, TGameSessionBase& Session)
{
    switch (Id)
    {
    case Module::Session:
        return std::make_unique<TGameSessionOwnModule>(Session);
    case Module::Gameserver:
        // Its rows are of the live kind alone, which only a live session runs.
        return std::make_unique<Gameserver>(Session);
    case Module::Game:
        return std::make_unique<Game>();
    case Module::Creatures:
        return std::make_unique<Creatures>();
    case Module::Cyclopedia:
        return std::make_unique<Cyclopedia>();
    case Module::CharacterConfiguration:
        return std::make_unique<CharacterConfiguration>();
    case Module::Minimap:
        return std::make_unique<Minimap>();
    case Module::Worldmap:
        return std::make_unique<Worldmap>();
    case Module::Effects:
        return std::make_unique<Effects>();
    case Module::Container:
        return std::make_unique<Container>();
    case Module::TracerOptions:
        return std::make_unique<TracerOptions>();
    case Module::Chat:
        return std::make_unique<Chat>();
    case Module::InputProviders:
        return std::make_unique<InputProviders>();
    case Module::Input:
        return std::make_unique<Input>();
    case Module::Trade:
        return std::make_unique<Trade>();
    case Module::Movement:
        return std::make_unique<Movement>();
    case Module::Reporting:
        return std::make_unique<Reporting>();
    case Module::Screenshot:
        return std::make_unique<Screenshot>();
    case Module::Tutorial:
        return std::make_unique<Tutorial>();
    case Module::NPCTrade:
        return std::make_unique<NPCTrade>();
    case Module::QuickLoot:
        return std::make_unique<QuickLoot>();
    }
    return nullptr;
}

} // namespace norva::game
