#include "support/eventloopturn.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "shared/clockservice.h"
#include "support/messagecapture.h"
#include "support/thrownmessage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace norva::test
{
namespace
{

namespace protocol = norva::protobuf::protocol;
namespace SkillNumber = norva::game::SkillNumber;
using norva::game::TPlayerData;
using norva::game::TPlayerProtocolMessageHandler;
using norva::game::TSkillValue;
using norva::worldmap::EWorldMapDirection;

// A clock that stands where the test puts it.
class TManualClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return NowMilliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(0); }
    int64_t NowMilliseconds = 0;
};

constexpr uint32_t MessagesPlayerId = 0x10000001;

struct THandlerFixture
{
    explicit THandlerFixture(bool AllowEveryoneToInspect = false)
        : Handler(pPlayerData, pCreatureStorage, pCooldownStorage,
                  std::make_shared<norva::game::TOutfitDialogStorage>(), pClock, AllowEveryoneToInspect)
    {
        QObject::connect(&Handler, &TPlayerProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             Events.push_back("action " + std::to_string(pAction->getType()));
                             Actions.push_back(pAction);
                         });
        QObject::connect(&Handler, &TPlayerProtocolMessageHandler::worldEntered,
                         [this] { Events.push_back("world entered"); });
    }

    std::shared_ptr<TPlayerData> pPlayerData = std::make_shared<TPlayerData>();
    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage =
        std::make_shared<norva::creatures::TCreatureStorage>();
    std::shared_ptr<norva::game::TCooldownStorage> pCooldownStorage = std::make_shared<norva::game::TCooldownStorage>();
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    TPlayerProtocolMessageHandler Handler;
    std::vector<std::string> Events;
    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
};

protocol::GameserverMessagePlayerDataCurrent currentData()
{
    protocol::GameserverMessagePlayerDataCurrent Message;
    Message.set_hit_points(180);
    Message.set_max_hit_points(200);
    Message.set_free_capacity(412050);
    Message.set_experience(5000000000ULL);
    Message.set_level(152);
    Message.set_level_percent(37);
    Message.set_base_xp_gain_rate(150);
    Message.set_low_level_xp_bonus(50);
    Message.set_store_xp_boost_rate(0);
    Message.set_stamina_xp_factor(50);
    Message.set_mana(700);
    Message.set_max_mana(900);
    Message.set_soul_points(100);
    Message.set_stamina_minutes(2520);
    Message.set_base_speed(330);
    Message.set_food_seconds(4000000000U);
    Message.set_offline_training_minutes(720);
    Message.set_store_xp_boost_seconds(3600);
    Message.set_show_store_xp_boost_button(true);
    Message.set_mana_shield(120);
    Message.set_max_mana_shield(300);
    return Message;
}

TEST(PlayerProtocolMessageHandler, FirstCurrentDataFillsThePlayerDataWithOneChange)
{
    THandlerFixture Fixture;
    QSignalSpy Changed(Fixture.pPlayerData.get(), &TPlayerData::playerDataChanged);
    Fixture.Handler.handlePlayerDataCurrentMessage(currentData());
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 1);

    const TPlayerData& Data = *Fixture.pPlayerData;
    EXPECT_EQ(Data.getHitPoints(), 180);
    EXPECT_EQ(Data.getMaxHitPoints(), 200);
    EXPECT_EQ(Data.getFreeCapacity(), 412050u);
    EXPECT_EQ(Data.getExperience(), 5000000000LL);
    EXPECT_EQ(Data.getLevel(), 152);
    EXPECT_EQ(Data.getLevelPercent(), 37);
    EXPECT_EQ(Data.getExperienceGain(), (norva::game::TExperienceGain{1.5, 0.5, 0.0, 0.5, 0.0}));
    EXPECT_EQ(Data.getMana(), 700);
    EXPECT_EQ(Data.getMaxMana(), 900);
    EXPECT_EQ(Data.getSoulPoints(), 100);
    EXPECT_EQ(Data.getSpeed(), (TSkillValue{0, 330, 330, 0.0}));
    EXPECT_EQ(Data.getStamina(), 2520u);
    EXPECT_EQ(Data.getFoodTime(), 4000000000LL) << "widened without sign";
    EXPECT_EQ(Data.getOfflineTrainingTime(), 720u);
    EXPECT_EQ(Data.getStoreXpBoostTime(), 3600);
    EXPECT_TRUE(Data.getCurrentDataFlag19());
    EXPECT_EQ(Data.getManaShield(), 120);
    EXPECT_EQ(Data.getMaxManaShield(), 300);
    EXPECT_EQ(Data.getPreviousHitPointsPercent(), 0) << "the percentage before the first update";

    Fixture.Handler.handlePlayerDataCurrentMessage(currentData());
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 1) << "an identical message changes nothing";
}

TEST(PlayerProtocolMessageHandler, CurrentDataKeepsTheTournamentFactorOfTheLogin)
{
    THandlerFixture Fixture;
    protocol::GameserverMessageLoginSuccess Login;
    Login.set_extra_flag(true);
    Login.set_tournament_value(-25);
    Fixture.Handler.handleLoginSuccessMessage(Login);
    EXPECT_TRUE(Fixture.pPlayerData->getExportModeButtonEnabled());
    EXPECT_DOUBLE_EQ(Fixture.pPlayerData->getExperienceGain().tournamentFactor, -0.25);

    Fixture.Handler.handlePlayerDataCurrentMessage(currentData());
    EXPECT_DOUBLE_EQ(Fixture.pPlayerData->getExperienceGain().tournamentFactor, -0.25);
    EXPECT_DOUBLE_EQ(Fixture.pPlayerData->getExperienceGain().baseGainRate, 1.5);
}

TEST(PlayerProtocolMessageHandler, BasicData)
{
    THandlerFixture Fixture;
    Fixture.pPlayerData->addKnownSpell(99);
    protocol::GameserverMessagePlayerDataBasic Message;
    Message.set_vocation(protocol::VOCATION_SORCERER);
    Message.set_is_promoted(true);
    Message.set_has_reached_main(true);
    Message.set_show_mana_shield(true);
    Message.add_known_spells(1);
    Message.add_known_spells(23);
    Fixture.Handler.handlePlayerDataBasicMessage(Message);
    EXPECT_EQ(Fixture.pPlayerData->getVocation(), 3);
    EXPECT_TRUE(Fixture.pPlayerData->isPromoted());
    EXPECT_TRUE(Fixture.pPlayerData->getBasicDataFlag4());
    EXPECT_TRUE(Fixture.pPlayerData->getBasicDataFlag7());
    EXPECT_EQ(Fixture.pPlayerData->getKnownSpells(), (std::unordered_set<int>{1, 23}));
}

// A value the handler cannot convert throws out of the slot towards the packet processing;
// what was stored before the throw stays stored.
TEST(PlayerProtocolMessageHandler, FailuresThrowAndKeepWhatWasStoredBefore)
{
    THandlerFixture Fixture;
    using norva::test::thrownMessage;

    protocol::GameserverMessagePlayerDataBasic Basic;
    Basic.set_vocation(static_cast<protocol::VOCATION>(9));
    Basic.set_is_promoted(true);
    EXPECT_EQ(thrownMessage<std::exception>([&] { Fixture.Handler.handlePlayerDataBasicMessage(Basic); }),
              "unhandled enum value");
    EXPECT_FALSE(Fixture.pPlayerData->isPromoted()) << "the vocation fails first";

    protocol::GameserverMessageSetTactics Tactics;
    Tactics.set_attack_mode(static_cast<protocol::ATTACK_MODE>(4));
    Tactics.set_chase_opponent(false);
    Tactics.set_pvp_mode(protocol::TACTICS_PVP_MODE_RED_FIST);
    EXPECT_EQ(thrownMessage<std::exception>([&] { Fixture.Handler.handleSetTacticsMessage(Tactics); }),
              "unhandled enum value");
    EXPECT_EQ(Fixture.pPlayerData->getCombatMode(), 2) << "nothing of the tactics is stored";
    EXPECT_TRUE(Fixture.pPlayerData->getChaseMode());
    EXPECT_EQ(Fixture.pPlayerData->getPvpMode(), 0);

    protocol::GameserverMessageBlessings Blessings;
    Blessings.add_active_blessings(protocol::BLESSING_ADVENTURER);
    Blessings.add_active_blessings(static_cast<protocol::BLESSING>(256));
    Blessings.set_completion(static_cast<protocol::BlessingCompletion>(5));
    EXPECT_EQ(thrownMessage<std::exception>([&] { Fixture.Handler.handleBlessingsMessage(Blessings); }),
              "invalid enum value");
    EXPECT_EQ(Fixture.pPlayerData->getBlessings(), (std::set<int>{1, 256})) << "the set comes before the completion";
    EXPECT_EQ(Fixture.pPlayerData->getBlessingCompletion(), 0);

    protocol::GameserverMessagePlayerDataTournament Tournament;
    Tournament.set_playtime_type(static_cast<protocol::TOURNAMENT_PLAYTIME>(3));
    Tournament.set_daily_playtime_remaining(100);
    EXPECT_EQ(thrownMessage<std::exception>([&] { Fixture.Handler.handlePlayerDataTournamentMessage(Tournament); }),
              "unhandled enum value");
    EXPECT_EQ(Fixture.pPlayerData->getDailyRemainingTournamentPlaytime(), 0);
}

TEST(PlayerProtocolMessageHandler, TacticsBlessingsAndTournamentPlaytime)
{
    THandlerFixture Fixture;
    protocol::GameserverMessageSetTactics Tactics;
    Tactics.set_attack_mode(protocol::ATTACK_MODE_DEFENSIVE);
    Tactics.set_chase_opponent(false);
    Tactics.set_secure_mode(false);
    Tactics.set_pvp_mode(protocol::TACTICS_PVP_MODE_YELLOW_HAND);
    Fixture.Handler.handleSetTacticsMessage(Tactics);
    EXPECT_EQ(Fixture.pPlayerData->getCombatMode(), 3);
    EXPECT_FALSE(Fixture.pPlayerData->getChaseMode());
    EXPECT_FALSE(Fixture.pPlayerData->getSecureMode());
    EXPECT_EQ(Fixture.pPlayerData->getPvpMode(), 2);

    protocol::GameserverMessageBlessings Blessings;
    Blessings.add_active_blessings(protocol::BLESSING_ADVENTURER);
    Blessings.set_completion(protocol::BLESSING_COMPLETION_FULL_BLESSINGS);
    Fixture.Handler.handleBlessingsMessage(Blessings);
    EXPECT_EQ(Fixture.pPlayerData->getBlessingCompletion(), 2);
    Blessings.set_completion(protocol::BLESSING_COMPLETION_NO_BLESSINGS);
    Fixture.Handler.handleBlessingsMessage(Blessings);
    EXPECT_EQ(Fixture.pPlayerData->getBlessingCompletion(), 0);

    protocol::GameserverMessagePlayerDataTournament Tournament;
    Tournament.set_playtime_type(protocol::TOURNAMENT_PLAYTIME_ENTIRE_ONLY);
    Tournament.set_daily_playtime_remaining(0);
    Tournament.set_entire_playtime_remaining(4000000000U);
    Fixture.Handler.handlePlayerDataTournamentMessage(Tournament);
    EXPECT_EQ(Fixture.pPlayerData->getTournamentPlaytimeType(), norva::game::TournamentPlaytimeTypeEntireOnly);
    EXPECT_EQ(Fixture.pPlayerData->getEntireRemainingTournamentPlaytime(), 4000000000LL);
    EXPECT_TRUE(Fixture.pPlayerData->isTournamentPlaytimeCountdownRunning());

    protocol::GameserverMessageTournamentInformation Information;
    Fixture.Handler.handleTournamentInformationMessage(Information);
    EXPECT_FALSE(Fixture.pPlayerData->isTournamentPlaytimeOnlyWhileFighting()) << "no playtime section";
    Information.mutable_playtime()->set_playtime_reduction_on_active_battle_sign(true);
    Fixture.Handler.handleTournamentInformationMessage(Information);
    EXPECT_TRUE(Fixture.pPlayerData->isTournamentPlaytimeOnlyWhileFighting());
    EXPECT_FALSE(Fixture.pPlayerData->isTournamentPlaytimeCountdownRunning()) << "not fighting";

    protocol::GameserverMessagePlayerState States;
    States.add_states(protocol::PLAYER_STATE_POISONED);
    States.add_states(static_cast<protocol::PLAYER_STATE>(7));
    Fixture.Handler.handlePlayerStateMessage(States);
    EXPECT_EQ(Fixture.pPlayerData->getPlayerStates(), (std::vector<int>{0, 7}));
    EXPECT_TRUE(Fixture.pPlayerData->isTournamentPlaytimeCountdownRunning()) << "fighting";
}

TEST(PlayerProtocolMessageHandler, SkillsGoToTheirNumbers)
{
    THandlerFixture Fixture;
    protocol::GameserverMessagePlayerSkills Message;
    // Field n carries the counters 100n, 100n + 1, 100n + 2 and the progress n + 0.5.
    const auto fill = [](protocol::SkillInfo* pSkill, int Field)
    {
        pSkill->set_value(100 * Field);
        pSkill->set_base_value(100 * Field + 1);
        pSkill->set_loyalty_value(100 * Field + 2);
        pSkill->set_progress_percent(Field + 0.5f);
    };
    fill(Message.mutable_magic_level(), 1);
    fill(Message.mutable_fist_fighting(), 2);
    fill(Message.mutable_club_fighting(), 3);
    fill(Message.mutable_sword_fighting(), 4);
    fill(Message.mutable_axe_fighting(), 5);
    fill(Message.mutable_distance_fighting(), 6);
    fill(Message.mutable_shielding(), 7);
    fill(Message.mutable_fishing(), 8);
    fill(Message.mutable_critical_hit_chance(), 9);
    fill(Message.mutable_critical_extra_damage(), 10);
    fill(Message.mutable_life_leech_chance(), 11);
    fill(Message.mutable_life_leech_amount(), 12);
    fill(Message.mutable_mana_leech_chance(), 13);
    // Field 14 (mana leech amount) stays absent and reads as zero.
    Message.mutable_capacity()->set_value(800000);
    Message.mutable_capacity()->set_base_value(750000);
    Message.mutable_onslaught()->set_value(12.5f);
    Message.mutable_onslaught()->set_base_value(10.0f);
    Message.mutable_momentum()->set_value(3.0f);
    Fixture.Handler.handlePlayerSkillsMessage(Message);

    const std::pair<int, int> FieldToSkill[] = {
        {1, SkillNumber::MagicLevel},        {2, SkillNumber::FistFighting},
        {3, SkillNumber::ClubFighting},      {4, SkillNumber::SwordFighting},
        {5, SkillNumber::AxeFighting},       {6, SkillNumber::DistanceFighting},
        {7, SkillNumber::Shielding},         {8, SkillNumber::Fishing},
        {9, SkillNumber::CriticalHitChance}, {10, SkillNumber::CriticalExtraDamage},
        {11, SkillNumber::LifeLeechChance},  {12, SkillNumber::LifeLeechAmount},
        {13, SkillNumber::ManaLeechChance},
    };
    for (const auto& [Field, Skill] : FieldToSkill)
    {
        const TSkillValue Expected{static_cast<uint16_t>(100 * Field), static_cast<uint16_t>(100 * Field + 1),
                                   static_cast<uint16_t>(100 * Field + 2), Field + 0.5};
        EXPECT_EQ(Fixture.pPlayerData->getSkill(Skill), Expected) << "field " << Field;
    }
    EXPECT_EQ(Fixture.pPlayerData->getSkill(SkillNumber::ManaLeechAmount), TSkillValue{});
    EXPECT_EQ(Fixture.pPlayerData->getTotalCapacity(), 800000u);
    EXPECT_EQ(Fixture.pPlayerData->getBaseCapacity(), 750000u);
    EXPECT_EQ(Fixture.pPlayerData->getOnslaught(), (norva::game::TPercentageSkillValue{12.5, 10.0, 10.0, 0.0}));
    EXPECT_EQ(Fixture.pPlayerData->getRuse(), norva::game::TPercentageSkillValue{});
    EXPECT_EQ(Fixture.pPlayerData->getMomentum(), (norva::game::TPercentageSkillValue{3.0, 0.0, 0.0, 0.0}));
}

TEST(PlayerProtocolMessageHandler, SpeedOfThePlayersCreatureOnly)
{
    THandlerFixture Fixture;
    protocol::GameserverMessageCreatureSpeed Message;
    Message.mutable_creature()->set_creature_id(MessagesPlayerId);
    Message.mutable_creature()->set_speed(410);
    Message.set_first_speed(380);
    Fixture.Handler.handleCreatureSpeedMessage(Message);
    EXPECT_EQ(Fixture.pPlayerData->getSpeed(), TSkillValue{}) << "no player creature yet";

    Fixture.pCreatureStorage->createCreature(MessagesPlayerId);
    Fixture.pCreatureStorage->createCreature(MessagesPlayerId + 1);
    Fixture.pCreatureStorage->setPlayerId(MessagesPlayerId);
    Message.mutable_creature()->set_creature_id(MessagesPlayerId + 1);
    Fixture.Handler.handleCreatureSpeedMessage(Message);
    EXPECT_EQ(Fixture.pPlayerData->getSpeed(), TSkillValue{}) << "another creature";

    Message.mutable_creature()->set_creature_id(MessagesPlayerId);
    Fixture.Handler.handleCreatureSpeedMessage(Message);
    EXPECT_EQ(Fixture.pPlayerData->getSpeed(), (TSkillValue{410, 380, 380, 0.0}));
}

TEST(PlayerProtocolMessageHandler, SnapBackTurnsThePlayersCreature)
{
    THandlerFixture Fixture;
    protocol::GameserverMessageSnapBack Message;
    Message.set_direction(protocol::CREATURE_DIRECTION_WEST);
    Fixture.Handler.handleSnapBackMessage(Message); // no player creature: nothing to do

    const auto pPlayer = Fixture.pCreatureStorage->createCreature(MessagesPlayerId);
    Fixture.pCreatureStorage->setPlayerId(MessagesPlayerId);
    Fixture.Handler.handleSnapBackMessage(Message);
    EXPECT_EQ(pPlayer->getDirection(), 3);
}

TEST(PlayerProtocolMessageHandler, CooldownsAreStampedWithTheClock)
{
    THandlerFixture Fixture;
    Fixture.pClock->NowMilliseconds = 1000;

    protocol::GameserverMessageSpellGroupDelay Group;
    Group.set_spell_group(protocol::SPELL_GROUP_HEALING);
    Group.set_delay_ms(2000);
    Fixture.Handler.handleSpellGroupDelayMessage(Group);
    EXPECT_EQ(Fixture.pCooldownStorage->getSpellGroupCooldown(2, 2000),
              (norva::game::TCooldownStorage::TCooldown{1000, 2000, 3000}));

    protocol::GameserverMessageMultiUseDelay MultiUse;
    MultiUse.set_delay_ms(1000);
    Fixture.Handler.handleMultiUseDelayMessage(MultiUse);
    EXPECT_EQ(Fixture.pCooldownStorage->getMultiUseCooldown(1500),
              (norva::game::TCooldownStorage::TCooldown{500, 1000, 2000}));

    QSignalSpy Changed(Fixture.pCooldownStorage.get(),
                       &norva::game::TCooldownStorage::spellOrSpellGroupCooldownChanged);
    protocol::GameserverMessageSpellDelay Spell;
    Spell.set_spell_id(0x1FF); // read as 8 bits: spell 255
    Spell.set_delay_ms(5000);
    Fixture.Handler.handleSpellDelayMessage(Spell);
    EXPECT_EQ(Changed.count(), 1);
    Fixture.pCooldownStorage->update(6000);
    EXPECT_EQ(Changed.count(), 2) << "the group's cooldown expired; the spell's ends at 6000";
    Fixture.pCooldownStorage->update(6001);
    EXPECT_EQ(Changed.count(), 3) << "and expires after it";

    // A delay of 0 ends the cooldown now.
    Fixture.Handler.handleSpellDelayMessage(Spell);
    Fixture.pClock->NowMilliseconds = 2000;
    Spell.set_delay_ms(0);
    Fixture.Handler.handleSpellDelayMessage(Spell);
    Fixture.pCooldownStorage->update(2001);
    EXPECT_EQ(Changed.count(), 6) << "ended at 2000, expired at 2001";
}

TEST(PlayerProtocolMessageHandler, WorldEnteredPublishesTheInspectionPermissionFirst)
{
    for (const bool AllowAll : {false, true})
    {
        THandlerFixture Fixture(AllowAll);
        Fixture.Handler.handleWorldEnteredMessage(protocol::GameserverMessageWorldEntered());
        const std::string Permission = AllowAll ? "action 18" : "action 19";
        EXPECT_EQ(Fixture.Events, (std::vector<std::string>{Permission, "world entered"}));
    }
}

TEST(PlayerProtocolMessageHandler, SwitchPresetAsksForTheVocationsHotkeys)
{
    THandlerFixture Fixture;
    protocol::GameserverMessageSwitchPreset Message;
    Message.set_vocation(protocol::VOCATION_NONE);
    Fixture.Handler.handleSwitchPresetMessage(Message);
    EXPECT_TRUE(Fixture.Actions.empty());

    const std::pair<protocol::VOCATION, const char*> Cases[] = {{protocol::VOCATION_KNIGHT, "Knight"},
                                                                {protocol::VOCATION_PALADIN, "Paladin"},
                                                                {protocol::VOCATION_SORCERER, "Sorcerer"},
                                                                {protocol::VOCATION_DRUID, "Druid"}};
    for (const auto& [Vocation, Name] : Cases)
    {
        Message.set_vocation(Vocation);
        Fixture.Handler.handleSwitchPresetMessage(Message);
        ASSERT_FALSE(Fixture.Actions.empty());
        const auto pSwitch =
            std::dynamic_pointer_cast<norva::input::TGameActionTryToSwitchHotkeySet>(Fixture.Actions.back());
        ASSERT_TRUE(pSwitch);
        EXPECT_EQ(pSwitch->getType(), norva::input::GameActionType::TryToSwitchHotkeySet);
        EXPECT_EQ(pSwitch->getPresetName(), Name);
        EXPECT_TRUE(pSwitch->isShowStatusLine());
    }
    EXPECT_EQ(Fixture.Actions.size(), 4u);
}

TEST(PlayerProtocolMessageHandler, ResourceBalancesOfGoldOnly)
{
    THandlerFixture Fixture;
    QSignalSpy Changed(Fixture.pPlayerData.get(), &TPlayerData::playerDataChanged);
    protocol::GameserverMessageResourceBalance Message;
    Message.set_resource_type(static_cast<protocol::RESOURCE>(10));
    Message.set_balance(77);
    Fixture.Handler.handleResourceBalanceMessage(Message);
    finishEventLoopTurn();
    EXPECT_EQ(Changed.count(), 0) << "prey wildcards are not the player data's";
    EXPECT_FALSE(Fixture.pPlayerData->isGuildBankGoldBalanceKnown());

    const int64_t Balances[] = {1000, 250, 9000000000};
    for (int Type = 0; Type < 3; ++Type)
    {
        Message.set_resource_type(static_cast<protocol::RESOURCE>(Type));
        Message.set_balance(static_cast<uint64_t>(Balances[Type]));
        Fixture.Handler.handleResourceBalanceMessage(Message);
    }
    EXPECT_EQ(Fixture.pPlayerData->getBankGoldBalance(), 1000);
    EXPECT_EQ(Fixture.pPlayerData->getInventoryGoldBalance(), 250);
    EXPECT_EQ(Fixture.pPlayerData->getGuildBankGoldBalance(), 9000000000);
    EXPECT_TRUE(Fixture.pPlayerData->isGuildBankGoldBalanceKnown());
}

TEST(PlayerProtocolMessageHandler, HirelingNameChangeAsksForTheName)
{
    THandlerFixture Fixture;
    QSignalSpy Asked(&Fixture.Handler, &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration);
    protocol::GameserverMessageHirelingNameChange Message;
    Message.set_creature_id(0x40000010);
    Message.set_object_id(771);
    Fixture.Handler.handleHirelingNameChangeMessage(Message);
    ASSERT_EQ(Asked.count(), 1);
    EXPECT_EQ(Asked.at(0).at(0).toUInt(), 0x40000010u);
    EXPECT_EQ(Asked.at(0).at(1).toUInt(), 771u);
}

TEST(PlayerProtocolMessageHandler, GoPathWritesTheProtocolsStepNumbers)
{
    THandlerFixture Fixture;
    std::vector<protocol::GameclientMessageGoPath> Sent;
    QObject::connect(&Fixture.Handler, &TPlayerProtocolMessageHandler::sendGoPath,
                     [&Sent](const protocol::GameclientMessageGoPath& Message) { Sent.push_back(Message); });

    Fixture.Handler.requestGoPath({});
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].steps_size(), 0) << "an empty path is sent empty";

    Fixture.Handler.requestGoPath({EWorldMapDirection::NORTH, EWorldMapDirection::NORTHEAST, EWorldMapDirection::EAST,
                                   EWorldMapDirection::SOUTHEAST, EWorldMapDirection::SOUTH,
                                   EWorldMapDirection::SOUTHWEST, EWorldMapDirection::WEST,
                                   EWorldMapDirection::NORTHWEST});
    ASSERT_EQ(Sent.size(), 2u);
    const std::vector<int> Steps(Sent[1].steps().begin(), Sent[1].steps().end());
    EXPECT_EQ(Steps, (std::vector<int>{3, 2, 1, 8, 7, 6, 5, 4}));

    TMessageCapture Capture;
    Fixture.Handler.requestGoPath({EWorldMapDirection::NORTH, static_cast<EWorldMapDirection>(8)});
    EXPECT_EQ(Sent.size(), 2u) << "nothing is sent for a path with an invalid step";
    EXPECT_EQ(Capture.messages(QtCriticalMsg),
              QStringList{"Error while handling the GoPath message: Invalid direction"});
}

TEST(PlayerProtocolMessageHandler, MovementRequestsSendTheirMessages)
{
    THandlerFixture Fixture;
    std::vector<std::string> Sent;
    const auto record = [&Sent](const char* Name) { return [&Sent, Name](const auto&) { Sent.push_back(Name); }; };
    using H = TPlayerProtocolMessageHandler;
    QObject::connect(&Fixture.Handler, &H::sendGoNorth, record("GoNorth"));
    QObject::connect(&Fixture.Handler, &H::sendGoEast, record("GoEast"));
    QObject::connect(&Fixture.Handler, &H::sendGoSouth, record("GoSouth"));
    QObject::connect(&Fixture.Handler, &H::sendGoWest, record("GoWest"));
    QObject::connect(&Fixture.Handler, &H::sendStop, record("Stop"));
    QObject::connect(&Fixture.Handler, &H::sendCancel, record("Cancel"));
    QObject::connect(&Fixture.Handler, &H::sendGoNorthEast, record("GoNorthEast"));
    QObject::connect(&Fixture.Handler, &H::sendGoSouthEast, record("GoSouthEast"));
    QObject::connect(&Fixture.Handler, &H::sendGoSouthWest, record("GoSouthWest"));
    QObject::connect(&Fixture.Handler, &H::sendGoNorthWest, record("GoNorthWest"));
    QObject::connect(&Fixture.Handler, &H::sendRotateNorth, record("RotateNorth"));
    QObject::connect(&Fixture.Handler, &H::sendRotateEast, record("RotateEast"));
    QObject::connect(&Fixture.Handler, &H::sendRotateSouth, record("RotateSouth"));
    QObject::connect(&Fixture.Handler, &H::sendRotateWest, record("RotateWest"));

    Fixture.Handler.requestGoNorth();
    Fixture.Handler.requestGoEast();
    Fixture.Handler.requestGoSouth();
    Fixture.Handler.requestGoWest();
    Fixture.Handler.requestStop();
    Fixture.Handler.requestCancel();
    Fixture.Handler.requestGoNorthEast();
    Fixture.Handler.requestGoSouthEast();
    Fixture.Handler.requestGoSouthWest();
    Fixture.Handler.requestGoNorthWest();
    Fixture.Handler.requestRotateNorth();
    Fixture.Handler.requestRotateEast();
    Fixture.Handler.requestRotateSouth();
    Fixture.Handler.requestRotateWest();
    EXPECT_EQ(Sent, (std::vector<std::string>{"GoNorth", "GoEast", "GoSouth", "GoWest", "Stop", "Cancel", "GoNorthEast",
                                              "GoSouthEast", "GoSouthWest", "GoNorthWest", "RotateNorth", "RotateEast",
                                              "RotateSouth", "RotateWest"}));
}

} // namespace
} // namespace norva::test
