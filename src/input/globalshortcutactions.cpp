#include "input/globalshortcutactions.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoption.h"
#include "contracts/actionbars/actionbaroptions.h"
#include "input/actions/gameactionactionbuttontriggered.h"
#include "input/actions/gameactionattacknexttarget.h"
#include "input/actions/gameactionattackprevioustarget.h"
#include "input/actions/gameactionchangecharacter.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionclearoldestmessagefrommapwindow.h"
#include "input/actions/gameactionclosecurrentchatchannel.h"
#include "input/actions/gameactiondisplaynextchatchanneltab.h"
#include "input/actions/gameactiondisplaypreviouschatchanneltab.h"
#include "input/actions/gameactiongetchatchannellist.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopennewsdialog.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"
#include "input/actions/gameactionopensocialdialog.h"
#include "input/actions/gameactionopentournamentdialog.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionrequestcopyselectedtexttoclipboard.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionselectalltext.h"
#include "input/actions/gameactionsetcombatmode.h"
#include "input/actions/gameactionsetpvpmode.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionswitchchatmode.h"
#include "input/actions/gameactiontakemanualscreenshot.h"
#include "input/actions/gameactiontoggleactionbar.h"
#include "input/actions/gameactiontoggleactionbars.h"
#include "input/actions/gameactiontogglecreaturehudsvisible.h"
#include "input/actions/gameactiontogglemounted.h"
#include "input/actions/gameactiontoggleserverlogsubscriptionincurrentchatchannel.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "input/hotkeynamehelpers.h"

#include <utility>
#include <vector>

namespace norva::input
{

namespace
{

// Widget types of the sidebar widgets that hotkeys toggle.
namespace WidgetType
{
constexpr int32_t Skills = 0;
constexpr int32_t BattleList = 1;
constexpr int32_t PartyBattleList = 2;
constexpr int32_t Vip = 3;
constexpr int32_t Prey = 5;
constexpr int32_t SpellList = 6;
constexpr int32_t QuestTracker = 10;
constexpr int32_t BestiaryTracker = 11;
constexpr int32_t LootTracker = 12;
constexpr int32_t XpAnalyser = 13;
constexpr int32_t LootAnalyser = 14;
constexpr int32_t SupplyAnalyser = 15;
constexpr int32_t ImpactAnalyser = 16;
constexpr int32_t DamageInputAnalyser = 17;
constexpr int32_t HuntingSessionAnalyser = 18;
constexpr int32_t AnalyticsSelector = 19;
constexpr int32_t TournamentLeaderboard = 20;
constexpr int32_t PartyHuntAnalyser = 21;
} // namespace WidgetType

// The widget opens where the sidebar manager finds room.
constexpr quint8 AnySidebar = 255;
constexpr quint8 AnyBattleList = 255;
constexpr quint8 ActionBarCount = 9;
constexpr int ActionButtonsPerBar = 50;

using TEntry = std::pair<QString, std::shared_ptr<IGameAction>>;

std::shared_ptr<IGameAction> simple(int32_t Type)
{
    return std::make_shared<TGameActionSimple>(Type);
}

std::shared_ptr<IGameAction> toggleWidget(int32_t Widget)
{
    return std::make_shared<TGameActionToggleWidget>(Widget, AnySidebar);
}

// Opens the channel, or shows its tab when it is open.
std::shared_ptr<IGameAction> openChannel(std::shared_ptr<chat::TChatChannelIdentifierBase> Channel)
{
    return std::make_shared<TGameActionChatChannel>(GameActionType::OpenChatChannel, std::move(Channel));
}

std::shared_ptr<IGameAction> openCyclopedia(int32_t Tab)
{
    return std::make_shared<TGameActionOpenCyclopedia>(Tab, 0, std::nullopt);
}

// Toggles the single bar that the show option shows.
std::shared_ptr<IGameAction> toggleActionBar(config::EClientOption ShowOption)
{
    return std::make_shared<TGameActionToggleActionBar>(contracts::getActionBarBoolOption(ShowOption));
}

// The named entries in their fixed order.
std::vector<TEntry> namedEntries()
{
    namespace Type = GameActionType;
    using Option = config::EClientOption;
    std::vector<TEntry> entries{
        {QStringLiteral("ToggleBattlelist"), toggleWidget(WidgetType::BattleList)},
        {QStringLiteral("OpenSecondaryBattleList"),
         std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>(AnySidebar, AnyBattleList)},
        {QStringLiteral("TogglePartyBattlelist"), toggleWidget(WidgetType::PartyBattleList)},
        {QStringLiteral("ToggleMounted"), std::make_shared<TGameActionToggleMounted>()},
        {QStringLiteral("RequestOutfitsFromServer"), std::make_shared<TGameActionRequestOutfitsFromServer>(0, 0, 0)},
        {QStringLiteral("Logout"), std::make_shared<TGameActionQuitGame>(true)},
        {QStringLiteral("ShowOptions"), std::make_shared<TGameActionOpenOptionsMenuDialog>(false)},
        {QStringLiteral("ShowOptionsHotkeys"), std::make_shared<TGameActionOpenOptionsMenuDialog>(true)},
        {QStringLiteral("SelectAll"), std::make_shared<TGameActionSelectAllText>()},
        {QStringLiteral("ClearOldestMessage"), std::make_shared<TGameActionClearOldestMessageFromMapwindow>()},
        {QStringLiteral("OpenHelpChannel"), openChannel(std::make_shared<chat::THelpChannelIdentifier>())},
        {QStringLiteral("StopPlayer"), simple(Type::StopPlayer)},
        {QStringLiteral("ToggleCreatureHudsVisible"), std::make_shared<TGameActionToggleCreatureHudsVisible>()},
        {QStringLiteral("ShowDefaultChannel"), openChannel(std::make_shared<chat::TLocalChatChannelIdentifier>())},
        {QStringLiteral("OpenServerChannel"), openChannel(std::make_shared<chat::TServerLogChannelIdentifier>())},
        {QStringLiteral("OpenNPCChannel"), openChannel(std::make_shared<chat::TNpcChatChannelIdentifier>())},
        {QStringLiteral("OpenLootChannel"), openChannel(std::make_shared<chat::TLootChannelIdentifier>())},
        {QStringLiteral("OpenChannelList"), std::make_shared<TGameActionGetChatChannelList>()},
        {QStringLiteral("CloseCurrentChannel"), std::make_shared<TGameActionCloseCurrentChatChannel>()},
        {QStringLiteral("ToggleShowServermessagesInCurrentChannel"),
         std::make_shared<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>()},
        {QStringLiteral("NextChannel"), std::make_shared<TGameActionDisplayNextChatChannelTab>()},
        {QStringLiteral("PreviousChannel"), std::make_shared<TGameActionDisplayPreviousChatChannelTab>()},
        {QStringLiteral("AttackNextTarget"), std::make_shared<TGameActionAttackNextTarget>()},
        {QStringLiteral("AttackPreviousTarget"), std::make_shared<TGameActionAttackPreviousTarget>()},
        {QStringLiteral("ToggleVipWidget"), toggleWidget(WidgetType::Vip)},
        {QStringLiteral("ToggleSkillsWidget"), toggleWidget(WidgetType::Skills)},
        {QStringLiteral("TogglePreyWidget"), toggleWidget(WidgetType::Prey)},
        {QStringLiteral("ToggleAnalyticsSelectorWidget"), toggleWidget(WidgetType::AnalyticsSelector)},
        {QStringLiteral("ToggleBestiaryTrackerWidget"), toggleWidget(WidgetType::BestiaryTracker)},
        {QStringLiteral("ToggleQuestTrackerWidget"), toggleWidget(WidgetType::QuestTracker)},
        {QStringLiteral("ToggleLootTrackerWidget"), toggleWidget(WidgetType::LootTracker)},
        {QStringLiteral("ToggleLootAnalyserWidget"), toggleWidget(WidgetType::LootAnalyser)},
        {QStringLiteral("ToggleSupplyAnalyserWidget"), toggleWidget(WidgetType::SupplyAnalyser)},
        {QStringLiteral("ToggleImpactAnalyserWidget"), toggleWidget(WidgetType::ImpactAnalyser)},
        {QStringLiteral("ToggleDamageInputAnalyserWidget"), toggleWidget(WidgetType::DamageInputAnalyser)},
        {QStringLiteral("ToggleXPAnalyserWidget"), toggleWidget(WidgetType::XpAnalyser)},
        {QStringLiteral("ToggleHuntingSessionAnalyserWidget"), toggleWidget(WidgetType::HuntingSessionAnalyser)},
        {QStringLiteral("PartyHuntAnalyserWidget"), toggleWidget(WidgetType::PartyHuntAnalyser)},
        {QStringLiteral("MinimapFloorUp"), simple(Type::MinimapFloorUp)},
        {QStringLiteral("MinimapFloorDown"), simple(Type::MinimapFloorDown)},
        {QStringLiteral("MinimapZoomOut"), simple(Type::MinimapZoomOut)},
        {QStringLiteral("MinimapZoomIn"), simple(Type::MinimapZoomIn)},
        {QStringLiteral("MinimapScrollWest"), simple(Type::MinimapScrollWest)},
        {QStringLiteral("MinimapScrollEast"), simple(Type::MinimapScrollEast)},
        {QStringLiteral("MinimapScrollNorth"), simple(Type::MinimapScrollNorth)},
        {QStringLiteral("MinimapScrollSouth"), simple(Type::MinimapScrollSouth)},
        {QStringLiteral("MinimapCenter"), simple(Type::MinimapCenter)},
        {QStringLiteral("Copy"), std::make_shared<TGameActionRequestCopySelectedTextToClipboard>()},
        {QStringLiteral("ChangeCharacter"), std::make_shared<TGameActionChangeCharacter>()},
        {QStringLiteral("ShowIgnorelist"), simple(Type::ShowIgnorelist)},
        {QStringLiteral("ShowTracerOptions"), simple(Type::ShowTracerOptions)},
        {QStringLiteral("NextHotkeyPreset"), simple(Type::NextHotkeyPreset)},
        {QStringLiteral("PreviousHotkeyPreset"), simple(Type::PreviousHotkeyPreset)},
        {QStringLiteral("ToggleFPSLagIndicator"), simple(Type::ToggleFpsLagIndicator)},
        {QStringLiteral("ToggleDailyRemainingTournamentPlaytimeIndicator"),
         simple(Type::ToggleDailyRemainingTournamentPlaytimeIndicator)},
        {QStringLiteral("OpenTournamentDialog"), std::make_shared<TGameActionOpenTournamentDialog>(0)},
        {QStringLiteral("ToggleTournamentLeaderboardWidget"), toggleWidget(WidgetType::TournamentLeaderboard)},
        {QStringLiteral("Bugreport"), simple(Type::Bugreport)},
        {QStringLiteral("ToggleFullscreen"), simple(Type::ToggleFullscreen)},
        {QStringLiteral("ShowLenshelp"), simple(Type::ShowLenshelp)},
        {QStringLiteral("ShowPrey"), std::make_shared<TGameActionOpenPreyDialog>(0)},
        {QStringLiteral("ShowCompendium"), std::make_shared<TGameActionOpenNewsDialog>(0)},
        {QStringLiteral("ShowQuestlog"), simple(Type::ShowQuestlog)},
        {QStringLiteral("ShowItemInformation"), openCyclopedia(0)},
        {QStringLiteral("ShowBestiary"), openCyclopedia(1)},
        {QStringLiteral("ShowCharacterInfo"), openCyclopedia(2)},
        {QStringLiteral("ShowCharms"), openCyclopedia(3)},
        {QStringLiteral("ShowCyclopediaMap"), openCyclopedia(4)},
        {QStringLiteral("OpenRewardWall"), simple(Type::OpenRewardWall)},
        {QStringLiteral("OpenManageLootContainer"), simple(Type::OpenManageLootContainer)},
        {QStringLiteral("SetCombatModeBalanced"), std::make_shared<TGameActionSetCombatMode>(2)},
        {QStringLiteral("SetCombatModeDefensive"), std::make_shared<TGameActionSetCombatMode>(3)},
        {QStringLiteral("SetCombatModeOffensive"), std::make_shared<TGameActionSetCombatMode>(1)},
        {QStringLiteral("SetPvPModeDove"), std::make_shared<TGameActionSetPvPMode>(0)},
        {QStringLiteral("SetPvPModeRedFist"), std::make_shared<TGameActionSetPvPMode>(3)},
        {QStringLiteral("SetPvPModeWhiteHand"), std::make_shared<TGameActionSetPvPMode>(1)},
        {QStringLiteral("SetPvPModeYellowHand"), std::make_shared<TGameActionSetPvPMode>(2)},
        {QStringLiteral("ChatModeTemporaryOn"), std::make_shared<TGameActionSwitchChatMode>(2)},
        {QStringLiteral("ChatModeOff"), std::make_shared<TGameActionSwitchChatMode>(0)},
        {QStringLiteral("ChatModeOn"), std::make_shared<TGameActionSwitchChatMode>(1)},
        {QStringLiteral("PressEnterInChat"), simple(Type::EnterPressedInChat)},
        {QStringLiteral("ToggleActionBar1"), toggleActionBar(Option::actionBarShowBottom1)},
        {QStringLiteral("ToggleActionBar2"), toggleActionBar(Option::actionBarShowBottom2)},
        {QStringLiteral("ToggleActionBar3"), toggleActionBar(Option::actionBarShowBottom3)},
        {QStringLiteral("ToggleBottomActionBars"), std::make_shared<TGameActionToggleActionBars>(0)},
        {QStringLiteral("ToggleLeftActionBar1"), toggleActionBar(Option::actionBarShowLeft1)},
        {QStringLiteral("ToggleLeftActionBar2"), toggleActionBar(Option::actionBarShowLeft2)},
        {QStringLiteral("ToggleLeftActionBar3"), toggleActionBar(Option::actionBarShowLeft3)},
        {QStringLiteral("ToggleLeftActionBars"), std::make_shared<TGameActionToggleActionBars>(1)},
        {QStringLiteral("ToggleRightActionBar1"), toggleActionBar(Option::actionBarShowRight1)},
        {QStringLiteral("ToggleRightActionBar2"), toggleActionBar(Option::actionBarShowRight2)},
        {QStringLiteral("ToggleRightActionBar3"), toggleActionBar(Option::actionBarShowRight3)},
        {QStringLiteral("ToggleRightActionBars"), std::make_shared<TGameActionToggleActionBars>(2)},
        {QStringLiteral("ToggleChaseOpponents"), simple(Type::ToggleChaseOpponents)},
        {QStringLiteral("ToggleSecureMode"), simple(Type::ToggleSecureMode)},
        {QStringLiteral("ToggleExiaAllowAll"), simple(Type::ToggleExiaAllowAll)},
        {QStringLiteral("TakeScreenshot"), std::make_shared<TGameActionTakeManualScreenshot>()},
        {QStringLiteral("FriendList"), std::make_shared<TGameActionOpenSocialDialog>(0)},
        {QStringLiteral("FriendInvites"), std::make_shared<TGameActionOpenSocialDialog>(1)},
        {QStringLiteral("AccountSearch"), std::make_shared<TGameActionOpenSocialDialog>(2)},
        {QStringLiteral("Badges"), std::make_shared<TGameActionOpenSocialDialog>(3)},
        {QStringLiteral("FriendsConfiguration"), std::make_shared<TGameActionOpenSocialDialog>(4)},
        {QStringLiteral("JoinTeam"), std::make_shared<TGameActionOpenSocialDialog>(5)},
        {QStringLiteral("AssembleTeam"), std::make_shared<TGameActionOpenSocialDialog>(6)},
        {QStringLiteral("OpenExaltationForgeDialog"), simple(Type::OpenExaltationForgeDialog)},
    };
    // The movement keys find these names in the hotkeys; the dispatcher publishes nothing for them.
    for (const char* walkingName :
         {"GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"})
    {
        entries.emplace_back(QString::fromLatin1(walkingName), nullptr);
    }
    // The built-in defaults bind Alt+L to the spell list; without this entry that key did nothing.
    entries.emplace_back(QStringLiteral("ToggleSpellListWidget"), toggleWidget(WidgetType::SpellList));
    return entries;
}

// Built before main so that no key press pays for it.
[[maybe_unused]] const TGlobalShortcutActions& StaticInitialisation = getGlobalShortcutActions();

} // namespace

TGlobalShortcutActions createGlobalShortcutActions()
{
    TGlobalShortcutActions actions;
    for (auto& [name, action] : namedEntries())
    {
        actions.emplace(name, std::move(action));
    }
    for (quint8 bar = 1; bar <= ActionBarCount; ++bar)
    {
        for (int button = 1; button <= ActionButtonsPerBar; ++button)
        {
            actions.emplace(makeTriggerActionButtonActionName(bar, button),
                            std::make_shared<TGameActionActionButtonTriggered>(bar, button));
        }
    }
    return actions;
}

const TGlobalShortcutActions& getGlobalShortcutActions()
{
    static const TGlobalShortcutActions actions = createGlobalShortcutActions();
    return actions;
}

} // namespace norva::input
