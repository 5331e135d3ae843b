#include "game/playerprotocolmessagehandler.h"

#include "config/defaulthotkeysets.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/iplayermovementintenthandler.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/selectoutfitdialogdata.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"

#include <QDebug>

#include <set>
#include <stdexcept>
#include <utility>

namespace norva::game
{

namespace
{

namespace pb = norva::protobuf::protocol;

constexpr int ResourceBankGoldBalance = 0;
constexpr int ResourceInventoryGoldBalance = 1;
constexpr int ResourceGuildBankGoldBalance = 2;

// A movement request that cannot be built is logged with its type and nothing is sent; the
// request comes from the player's movement, not from a server message, so nothing above it would
// take the error.
void logHandlingError(const char* MessageType, const std::exception& Error)
{
    qCritical().noquote() << QStringLiteral("Error while handling the %1 message: %2")
                                 .arg(QLatin1String(MessageType), QString::fromUtf8(Error.what()));
}

TSkillValue skillValue(const pb::SkillInfo& Skill)
{
    return {static_cast<uint16_t>(Skill.value()), static_cast<uint16_t>(Skill.base_value()),
            static_cast<uint16_t>(Skill.loyalty_value()), static_cast<double>(Skill.progress_percent())};
}

TPercentageSkillValue percentageSkillValue(const pb::PercentSkillInfo& Skill)
{
    const double Base = Skill.base_value();
    return {static_cast<double>(Skill.value()), Base, Base, 0.0};
}

// The blessing completion of the protocol (1 none, 2 partial, 3 full) as 0, 1 or 2.
int convertBlessingCompletion(int Value)
{
    if (Value < 1 || Value > 3)
    {
        throw std::invalid_argument("invalid enum value");
    }
    return Value - 1;
}

// The hotkey preset of a vocation; empty for no vocation.
QString hotkeyPresetOfVocation(int Vocation)
{
    switch (Vocation)
    {
    case 1:
        return norva::config::KnightPresetName;
    case 2:
        return norva::config::PaladinPresetName;
    case 3:
        return norva::config::SorcererPresetName;
    case 4:
        return norva::config::DruidPresetName;
    default:
        return QString();
    }
}

pb::STEP_DIRECTION stepDirection(norva::worldmap::EWorldMapDirection Direction)
{
    using norva::worldmap::EWorldMapDirection;
    switch (Direction)
    {
    case EWorldMapDirection::NORTH:
        return pb::STEP_DIRECTION_NORTH;
    case EWorldMapDirection::NORTHEAST:
        return pb::STEP_DIRECTION_NORTHEAST;
    case EWorldMapDirection::EAST:
        return pb::STEP_DIRECTION_EAST;
    case EWorldMapDirection::SOUTHEAST:
        return pb::STEP_DIRECTION_SOUTHEAST;
    case EWorldMapDirection::SOUTH:
        return pb::STEP_DIRECTION_SOUTH;
    case EWorldMapDirection::SOUTHWEST:
        return pb::STEP_DIRECTION_SOUTHWEST;
    case EWorldMapDirection::WEST:
        return pb::STEP_DIRECTION_WEST;
    case EWorldMapDirection::NORTHWEST:
        return pb::STEP_DIRECTION_NORTHWEST;
    }
    throw std::invalid_argument("Invalid direction");
}

} // namespace

TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(
    std::shared_ptr<TPlayerData> pPlayerData, std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClock, bool AllowEveryoneToInspect)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClock(std::move(pClock))
    , m_AllowEveryoneToInspect(AllowEveryoneToInspect)
{
    qRegisterMetaType<std::shared_ptr<TSelectOutfitDialogData>>(
        "std::shared_ptr<norva::game::TSelectOutfitDialogData>");
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(const pb::GameserverMessagePlayerDataBasic& Message)
{
    m_pPlayerData->setVocation(static_cast<uint8_t>(norva::protocol::convertVocation(Message.vocation())));
    m_pPlayerData->setPromoted(Message.is_promoted());
    m_pPlayerData->setBasicDataFlag4(Message.has_reached_main());
    m_pPlayerData->setBasicDataFlag7(Message.show_mana_shield());
    m_pPlayerData->clearKnownSpells();
    for (const uint32_t Spell : Message.known_spells())
    {
        m_pPlayerData->addKnownSpell(static_cast<int>(Spell));
    }
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    const pb::GameserverMessagePlayerDataCurrent& Message)
{
    TPlayerData& Data = *m_pPlayerData;
    Data.setHitPoints(static_cast<uint16_t>(Message.hit_points()));
    Data.setMaxHitPoints(static_cast<uint16_t>(Message.max_hit_points()));
    Data.setFreeCapacity(Message.free_capacity());
    Data.setExperience(static_cast<TExperiencePoints>(Message.experience()));
    Data.setLevel(static_cast<uint16_t>(Message.level()));
    Data.setLevelPercent(static_cast<uint8_t>(Message.level_percent()));
    Data.setExperienceGain(
        static_cast<double>(Message.base_xp_gain_rate()) / 100, static_cast<double>(Message.low_level_xp_bonus()) / 100,
        static_cast<double>(Message.store_xp_boost_rate()) / 100,
        static_cast<double>(Message.stamina_xp_factor()) / 100, Data.getExperienceGain().tournamentFactor);
    Data.setMana(static_cast<uint16_t>(Message.mana()));
    Data.setMaxMana(static_cast<uint16_t>(Message.max_mana()));
    Data.setSoulPoints(static_cast<uint8_t>(Message.soul_points()));
    Data.setBaseSpeed(static_cast<uint16_t>(Message.base_speed()));
    Data.setStamina(Message.stamina_minutes());
    Data.setFoodTime(static_cast<int64_t>(Message.food_seconds()));
    Data.setOfflineTrainingTime(Message.offline_training_minutes());
    Data.setStoreXpBoostTime(static_cast<int64_t>(Message.store_xp_boost_seconds()));
    Data.setCurrentDataFlag19(Message.show_store_xp_boost_button());
    Data.setManaShield(static_cast<uint16_t>(Message.mana_shield()));
    Data.setMaxManaShield(static_cast<uint16_t>(Message.max_mana_shield()));
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(const pb::GameserverMessagePlayerState& Message)
{
    std::vector<int> States;
    States.reserve(static_cast<std::size_t>(Message.states_size()));
    for (const int State : Message.states())
    {
        States.push_back(State);
    }
    m_pPlayerData->setPlayerStates(std::move(States));
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(const pb::GameserverMessageCreatureSpeed& Message)
{
    const std::shared_ptr<norva::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    if (!pPlayer || pPlayer->getId() != Message.creature().creature_id())
    {
        return;
    }
    m_pPlayerData->setSpeeds(static_cast<uint16_t>(Message.creature().speed()),
                             static_cast<uint16_t>(Message.first_speed()));
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const pb::GameserverMessageSnapBack& Message)
{
    if (m_pMovementIntentHandler)
    {
        m_pMovementIntentHandler->onSnapBack(
            static_cast<norva::creatures::ECreatureLookDirection>(Message.direction()));
        return;
    }
    const std::shared_ptr<norva::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    if (!pPlayer)
    {
        return;
    }
    pPlayer->resetMovement();
    pPlayer->setDirection(static_cast<uint8_t>(Message.direction()));
}

void TPlayerProtocolMessageHandler::handleStopMessage(const pb::GameserverMessageStop&)
{
    if (m_pMovementIntentHandler)
    {
        m_pMovementIntentHandler->clearPath();
        return;
    }
    const std::shared_ptr<norva::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    if (pPlayer)
    {
        pPlayer->resetMovement();
    }
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(const pb::GameserverMessageSetTactics& Message)
{
    const int CombatMode = Message.attack_mode();
    const int PvpMode = Message.pvp_mode();
    if (CombatMode < 1 || CombatMode > 3 || PvpMode < 0 || PvpMode > 3)
    {
        throw std::runtime_error("unhandled enum value");
    }
    m_pPlayerData->setCombatMode(CombatMode);
    m_pPlayerData->setChaseMode(Message.chase_opponent());
    m_pPlayerData->setSecureMode(Message.secure_mode());
    m_pPlayerData->setPvpMode(PvpMode);
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(const pb::GameserverMessageWorldEntered&)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        m_AllowEveryoneToInspect ? norva::input::GameActionType::InspectPlayerSetAllowAll
                                 : norva::input::GameActionType::InspectPlayerUnsetAllowAll));
    emit worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const pb::GameserverMessageOutfit& Message)
{
    // A message the client cannot convert leaves the previous data in place.
    auto pData = std::make_shared<TSelectOutfitDialogData>(Message);
    m_pOutfitDialogStorage->setCurrentOutfitDialogData(std::move(pData));
    emit showSelectOutfitDialog();
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(const pb::GameserverMessagePlayerSkills& Message)
{
    TPlayerData& Data = *m_pPlayerData;
    Data.setSkill(SkillNumber::MagicLevel, skillValue(Message.magic_level()));
    Data.setSkill(SkillNumber::AxeFighting, skillValue(Message.axe_fighting()));
    Data.setSkill(SkillNumber::ClubFighting, skillValue(Message.club_fighting()));
    Data.setSkill(SkillNumber::DistanceFighting, skillValue(Message.distance_fighting()));
    Data.setSkill(SkillNumber::FistFighting, skillValue(Message.fist_fighting()));
    Data.setSkill(SkillNumber::Shielding, skillValue(Message.shielding()));
    Data.setSkill(SkillNumber::SwordFighting, skillValue(Message.sword_fighting()));
    Data.setSkill(SkillNumber::Fishing, skillValue(Message.fishing()));
    Data.setSkill(SkillNumber::CriticalHitChance, skillValue(Message.critical_hit_chance()));
    Data.setSkill(SkillNumber::CriticalExtraDamage, skillValue(Message.critical_extra_damage()));
    Data.setSkill(SkillNumber::LifeLeechChance, skillValue(Message.life_leech_chance()));
    Data.setSkill(SkillNumber::LifeLeechAmount, skillValue(Message.life_leech_amount()));
    Data.setSkill(SkillNumber::ManaLeechChance, skillValue(Message.mana_leech_chance()));
    Data.setSkill(SkillNumber::ManaLeechAmount, skillValue(Message.mana_leech_amount()));
    Data.setOnslaught(percentageSkillValue(Message.onslaught()));
    Data.setRuse(percentageSkillValue(Message.ruse()));
    Data.setMomentum(percentageSkillValue(Message.momentum()));
    Data.setTotalCapacity(Message.capacity().value());
    Data.setBaseCapacity(Message.capacity().base_value());
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(const pb::GameserverMessageSpellDelay& Message)
{
    const int64_t Now = m_pClock->elapsedMilliseconds();
    const auto Spell = static_cast<uint8_t>(Message.spell_id());
    if (Message.delay_ms() == 0)
    {
        m_pCooldownStorage->endSpellCooldown(Spell, Now);
    }
    else
    {
        m_pCooldownStorage->setSpellCooldown(Spell, Now + Message.delay_ms());
    }
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(const pb::GameserverMessageSpellGroupDelay& Message)
{
    const int64_t Now = m_pClock->elapsedMilliseconds();
    m_pCooldownStorage->setSpellGroupCooldown(static_cast<uint8_t>(Message.spell_group()), Now,
                                              Now + Message.delay_ms());
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(const pb::GameserverMessageMultiUseDelay& Message)
{
    const int64_t Now = m_pClock->elapsedMilliseconds();
    m_pCooldownStorage->setMultiUseCooldown(Now, Now + Message.delay_ms());
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const pb::GameserverMessageBlessings& Message)
{
    std::set<int> Blessings;
    for (const int Blessing : Message.active_blessings())
    {
        Blessings.insert(norva::protocol::convertBlessing(Blessing));
    }
    m_pPlayerData->setBlessings(std::move(Blessings));
    m_pPlayerData->setBlessingCompletion(convertBlessingCompletion(Message.completion()));
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(const pb::GameserverMessageSwitchPreset& Message)
{
    const QString PresetName = hotkeyPresetOfVocation(Message.vocation());
    if (!PresetName.isEmpty())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionTryToSwitchHotkeySet>(PresetName, true));
    }
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(const pb::GameserverMessageLoginSuccess& Message)
{
    m_pPlayerData->setExportModeButtonEnabled(Message.extra_flag());
    const TExperienceGain Gain = m_pPlayerData->getExperienceGain();
    m_pPlayerData->setExperienceGain(Gain.baseGainRate, Gain.lowLevelBonus, Gain.storeBoost, Gain.staminaFactor,
                                     static_cast<double>(Message.tournament_value()) / 100);
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(const pb::GameserverMessageResourceBalance& Message)
{
    const auto Balance = static_cast<int64_t>(Message.balance());
    switch (static_cast<int>(Message.resource_type()))
    {
    case ResourceBankGoldBalance:
        m_pPlayerData->setBankGoldBalance(Balance);
        break;
    case ResourceInventoryGoldBalance:
        m_pPlayerData->setInventoryGoldBalance(Balance);
        break;
    case ResourceGuildBankGoldBalance:
        m_pPlayerData->setGuildBankGoldBalance(Balance);
        break;
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    const pb::GameserverMessageHirelingNameChange& Message)
{
    emit showHirelingNameChangeConfiguration(Message.creature_id(), Message.object_id());
}

void TPlayerProtocolMessageHandler::handlePlayerDataTournamentMessage(
    const pb::GameserverMessagePlayerDataTournament& Message)
{
    const auto Type =
        static_cast<ETournamentPlaytimeType>(norva::protocol::convertTournamentPlaytimeType(Message.playtime_type()));
    m_pPlayerData->setRemainingTournamentPlaytime(Type, static_cast<int64_t>(Message.daily_playtime_remaining()),
                                                  static_cast<int64_t>(Message.entire_playtime_remaining()));
}

void TPlayerProtocolMessageHandler::handleTournamentInformationMessage(
    const pb::GameserverMessageTournamentInformation& Message)
{
    if (Message.has_playtime())
    {
        m_pPlayerData->setTournamentPlaytimeOnlyWhileFighting(
            Message.playtime().playtime_reduction_on_active_battle_sign());
    }
}

void TPlayerProtocolMessageHandler::requestGoNorth()
{
    emit sendGoNorth(pb::GameclientMessageGoNorth());
}

void TPlayerProtocolMessageHandler::requestGoEast()
{
    emit sendGoEast(pb::GameclientMessageGoEast());
}

void TPlayerProtocolMessageHandler::requestGoSouth()
{
    emit sendGoSouth(pb::GameclientMessageGoSouth());
}

void TPlayerProtocolMessageHandler::requestGoWest()
{
    emit sendGoWest(pb::GameclientMessageGoWest());
}

void TPlayerProtocolMessageHandler::requestStop()
{
    emit sendStop(pb::GameclientMessageStop());
}

void TPlayerProtocolMessageHandler::requestCancel()
{
    emit sendCancel(pb::GameclientMessageCancel());
}

void TPlayerProtocolMessageHandler::requestGoNorthEast()
{
    emit sendGoNorthEast(pb::GameclientMessageGoNorthEast());
}

void TPlayerProtocolMessageHandler::requestGoSouthEast()
{
    emit sendGoSouthEast(pb::GameclientMessageGoSouthEast());
}

void TPlayerProtocolMessageHandler::requestGoSouthWest()
{
    emit sendGoSouthWest(pb::GameclientMessageGoSouthWest());
}

void TPlayerProtocolMessageHandler::requestGoNorthWest()
{
    emit sendGoNorthWest(pb::GameclientMessageGoNorthWest());
}

void TPlayerProtocolMessageHandler::requestGoPath(const std::vector<norva::worldmap::EWorldMapDirection>& Steps)
{
    try
    {
        pb::GameclientMessageGoPath Message;
        for (const norva::worldmap::EWorldMapDirection Step : Steps)
        {
            Message.add_steps(stepDirection(Step));
        }
        emit sendGoPath(Message);
    }
    catch (const std::exception& Error)
    {
        logHandlingError("GoPath", Error);
    }
}

void TPlayerProtocolMessageHandler::requestRotateNorth()
{
    emit sendRotateNorth(pb::GameclientMessageRotateNorth());
}

void TPlayerProtocolMessageHandler::requestRotateEast()
{
    emit sendRotateEast(pb::GameclientMessageRotateEast());
}

void TPlayerProtocolMessageHandler::requestRotateSouth()
{
    emit sendRotateSouth(pb::GameclientMessageRotateSouth());
}

void TPlayerProtocolMessageHandler::requestRotateWest()
{
    emit sendRotateWest(pb::GameclientMessageRotateWest());
}

void TPlayerProtocolMessageHandler::setMovementIntentHandler(
    std::shared_ptr<IPlayerMovementIntentHandler> pMovementIntentHandler)
{
    m_pMovementIntentHandler = std::move(pMovementIntentHandler);
}

} // namespace norva::game

#include "moc_playerprotocolmessagehandler.cpp"
