#include "prey/preyprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/monsterstaticdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "protocol/enumconverters.h"
#include "shared/textformatting.h"

#include "protobuf/protocol/objectrecords.pb.h"

#include <limits>
#include <stdexcept>

namespace norva::prey
{

namespace
{

namespace pb = norva::protobuf::protocol;

// The outfit of a prey monster faces south.
constexpr std::uint8_t PreyMonsterDirection = 2;
constexpr int PreyMessageDialogType = 20;
constexpr int PreyErrorDialogType = 21;
constexpr int PreyWildcardsResource = 10;
constexpr int HuntingTaskTokensResource = 50;

// A slot number past 8 bits stays an invalid slot instead of wrapping onto slot 0, 1 or 2.
std::uint8_t preySlotFromMessage(std::uint32_t SlotId)
{
    return SlotId > std::numeric_limits<std::uint8_t>::max() ? std::numeric_limits<std::uint8_t>::max()
                                                             : static_cast<std::uint8_t>(SlotId);
}

EPreyAutomaticExtendType preyAutomaticExtendTypeFromMessage(int Value)
{
    if (Value < PREY_NOT_EXTENDING || Value > PREY_LOCK_PREY)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<EPreyAutomaticExtendType>(Value);
}

EPreyUnlockOption preyUnlockOptionFromMessage(int Value)
{
    return norva::protocol::convertPreyUnlockOption(Value) ? PREY_ONLOCK_OPTION_STORE
                                                           : PREY_ONLOCK_OPTION_PREMIUM_OR_STORE;
}

EPreyBonusType preyBonusTypeFromMessage(int Value)
{
    return static_cast<EPreyBonusType>(norva::protocol::convertPreyBonusType(Value));
}

norva::cyclopedia::EMonsterDifficulty preyDifficultyFromMessage(int Value)
{
    return static_cast<norva::cyclopedia::EMonsterDifficulty>(norva::protocol::convertMonsterDifficulty(Value));
}

TMonsterRaceList preyRacesFromMessage(const pb::GameserverMessagePreyData& Message)
{
    TMonsterRaceList Races;
    Races.reserve(static_cast<std::size_t>(Message.race_ids_size()));
    for (const std::uint32_t RaceId : Message.race_ids())
    {
        Races.push_back(static_cast<norva::cyclopedia::TMonsterRaceID>(RaceId));
    }
    return Races;
}

} // namespace

TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(
    std::shared_ptr<TPreyStorage> pPreyStorage, std::shared_ptr<TPreyHuntingTaskStorage> pHuntingTaskStorage,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory)
    : m_pPreyStorage(std::move(pPreyStorage))
    , m_pHuntingTaskStorage(std::move(pHuntingTaskStorage))
    , m_pFactory(std::move(pFactory))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

void TPreyProtocolMessageHandler::sendPreyActionOf(TPreyId PreyId, pb::PREY_ACTION Action)
{
    pb::GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_prey_action(Action);
    emit sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskActionOf(TPreyHuntingTaskID SlotId, pb::PREY_HUNTING_TASK Action)
{
    pb::GameclientMessagePreyHuntingTaskAction Message;
    Message.set_slot_id(SlotId);
    Message.set_action(Action);
    emit sendPreyHuntingTaskAction(Message);
}

void TPreyProtocolMessageHandler::sendBonusReroll(TPreyId PreyId)
{
    sendPreyActionOf(PreyId, pb::PREY_BONUS_REROLL);
}

void TPreyProtocolMessageHandler::sendListReroll(TPreyId PreyId)
{
    sendPreyActionOf(PreyId, pb::PREY_LIST_REROLL);
}

void TPreyProtocolMessageHandler::sendSelectMonsterFromList(TPreyId PreyId, quint8 Index)
{
    pb::GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_prey_action(pb::PREY_SELECT_MONSTER_FROM_LIST);
    Message.set_monster_index(Index);
    emit sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendFreezeAndShowBestiaryMonsters(TPreyId PreyId)
{
    sendPreyActionOf(PreyId, pb::PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER);
}

void TPreyProtocolMessageHandler::sendSelectBestiaryMonster(TPreyId PreyId, norva::cyclopedia::TMonsterRaceID RaceId)
{
    pb::GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_prey_action(pb::PREY_SELECT_BESTIARY_MONSTER);
    Message.set_race_id(RaceId);
    emit sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendSetAutoPreyExtendType(TPreyId PreyId, const EPreyAutomaticExtendType& Type)
{
    const EPreyAutomaticExtendType Checked = preyAutomaticExtendTypeFromMessage(Type);
    pb::GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_prey_action(pb::PREY_SET_AUTO_PREY_EXTEND_TYPE);
    Message.set_auto_extend_type(static_cast<pb::PREY_AUTO_EXTEND_TYPE>(Checked));
    emit sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskListReroll(TPreyHuntingTaskID SlotId)
{
    sendHuntingTaskActionOf(SlotId, pb::PREY_HUNTING_TASK_LIST_REROLL);
}

void TPreyProtocolMessageHandler::sendHuntingTaskEnableRaceSelection(TPreyHuntingTaskID SlotId)
{
    sendHuntingTaskActionOf(SlotId, pb::PREY_HUNTING_TASK_ENABLE_RACE_SELECTION);
}

void TPreyProtocolMessageHandler::sendHuntingTaskStart(TPreyHuntingTaskID SlotId,
                                                       norva::cyclopedia::TMonsterRaceID RaceId, bool BigHuntAmount)
{
    pb::GameclientMessagePreyHuntingTaskAction Message;
    Message.set_slot_id(SlotId);
    Message.set_action(pb::PREY_HUNTING_TASK_START_TASK);
    Message.set_big_hunt_amount(BigHuntAmount);
    Message.set_race_id(RaceId);
    emit sendPreyHuntingTaskAction(Message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskCancel(TPreyHuntingTaskID SlotId)
{
    sendHuntingTaskActionOf(SlotId, pb::PREY_HUNTING_TASK_CANCEL_TASK);
}

void TPreyProtocolMessageHandler::sendHuntingTaskRewardReroll(TPreyHuntingTaskID SlotId)
{
    sendHuntingTaskActionOf(SlotId, pb::PREY_HUNTING_TASK_REWARD_REROLL);
}

void TPreyProtocolMessageHandler::sendHuntingTaskClaimReward(TPreyHuntingTaskID SlotId)
{
    sendHuntingTaskActionOf(SlotId, pb::PREY_HUNTING_TASK_CLAIM_REWARD);
}

TPreyMonsterInfo TPreyProtocolMessageHandler::toMonsterInfo(const pb::NameAndOutfit& Monster)
{
    TPreyMonsterInfo Info;
    Info.name = ::shared::capitalizeWords(QString::fromStdString(Monster.name()));
    if (m_pFactory)
    {
        Info.outfit = m_pFactory->createOutfitFromMessage(Monster.outfit(), PreyMonsterDirection);
    }
    return Info;
}

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(const pb::GameserverMessagePreyTimeLeft& Message)
{
    m_pPreyStorage->setTimeLeft(preySlotFromMessage(Message.slot_id()), Message.time_left());
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(const pb::GameserverMessagePreyData& Message)
{
    const EPreyAutomaticExtendType ExtendType = preyAutomaticExtendTypeFromMessage(Message.auto_extend_type());
    const TPreyId PreyId = preySlotFromMessage(Message.slot_id());
    // An active slot is expected to carry exactly one monster; without one it shows an empty monster.
    const auto firstMonster = [this, &Message]()
    { return Message.monsters_size() > 0 ? toMonsterInfo(Message.monsters(0)) : TPreyMonsterInfo(); };
    const auto allMonsters = [this, &Message]()
    {
        TPreyMonsterList Monsters;
        Monsters.reserve(static_cast<std::size_t>(Message.monsters_size()));
        for (const pb::NameAndOutfit& Monster : Message.monsters())
        {
            Monsters.push_back(toMonsterInfo(Monster));
        }
        return Monsters;
    };
    const int State = Message.state();
    switch (State)
    {
    case PREY_STATE_LOCKED:
        m_pPreyStorage->setLocked(PreyId, preyUnlockOptionFromMessage(Message.unlock_option()));
        break;
    case PREY_STATE_INACTIVE:
        m_pPreyStorage->setInactive(PreyId);
        break;
    case PREY_STATE_ACTIVE:
    {
        const EPreyBonusType Bonus = preyBonusTypeFromMessage(Message.bonus_type());
        m_pPreyStorage->setActive(PreyId, Bonus, static_cast<quint16>(Message.bonus_value()),
                                  static_cast<quint8>(Message.bonus_grade()), firstMonster());
        m_pPreyStorage->setTimeLeft(PreyId, Message.time_left());
        break;
    }
    case PREY_STATE_GRID_SELECTION:
        m_pPreyStorage->setGridSelection(PreyId, allMonsters());
        break;
    case PREY_STATE_GRID_SELECTION_CHANGE_MONSTER:
    {
        const EPreyBonusType Bonus = preyBonusTypeFromMessage(Message.bonus_type());
        m_pPreyStorage->setGridSelectionChangeMonster(PreyId, Bonus, static_cast<quint16>(Message.bonus_value()),
                                                      static_cast<quint8>(Message.bonus_grade()), allMonsters());
        break;
    }
    case PREY_STATE_BESTIARY_SELECTION:
        m_pPreyStorage->setBestiarySelection(PreyId, preyRacesFromMessage(Message));
        break;
    case PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER:
    {
        const EPreyBonusType Bonus = preyBonusTypeFromMessage(Message.bonus_type());
        m_pPreyStorage->setBestiarySelectionChangeMonster(PreyId, Bonus, static_cast<quint16>(Message.bonus_value()),
                                                          static_cast<quint8>(Message.bonus_grade()),
                                                          preyRacesFromMessage(Message));
        break;
    }
    default:
        throw std::invalid_argument("Invalid enum value");
    }
    m_pPreyStorage->setTimeUntilFreeListReroll(PreyId, Message.free_list_reroll_time());
    m_pPreyStorage->setAutomaticExtendType(PreyId, ExtendType);
    crossUpdate();
}

void TPreyProtocolMessageHandler::handlePreyPricesMessage(const pb::GameserverMessagePreyPrices& Message)
{
    m_pPreyStorage->setListRerollPrice(static_cast<int>(Message.list_reroll_price()));
    m_pPreyStorage->setBonusRerollPrice(static_cast<int>(Message.bonus_reroll_price()));
    m_pPreyStorage->setChoosePreyPrice(static_cast<int>(Message.select_monster_price()));
    m_pHuntingTaskStorage->setPrices(static_cast<int>(Message.hunting_task_list_reroll_price()),
                                     static_cast<int>(Message.hunting_task_race_selection_price()),
                                     static_cast<int>(Message.hunting_task_cancel_price()),
                                     static_cast<int>(Message.hunting_task_reward_reroll_price()));
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(const pb::GameserverMessageResourceBalance& Message)
{
    const int Amount = static_cast<int>(static_cast<std::uint32_t>(Message.balance()));
    switch (static_cast<int>(Message.resource_type()))
    {
    case PreyWildcardsResource:
        m_pPreyStorage->setPreyWildcardAmount(Amount);
        return;
    case HuntingTaskTokensResource:
        m_pHuntingTaskStorage->setTokensAmount(Amount);
        return;
    default:
        return;
    }
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(const pb::GameserverMessageShowMessageDialog& Message)
{
    const int Type = Message.dialog_type();
    if (Type == PreyMessageDialogType || Type == PreyErrorDialogType)
    {
        emit requestShowMessageDialog(QString::fromStdString(Message.message()));
    }
}

std::vector<TPreyHuntingTaskRaceInfo>
TPreyProtocolMessageHandler::toRaceInfos(const pb::GameserverMessagePreyHuntingTaskData& Message) const
{
    std::vector<TPreyHuntingTaskRaceInfo> Races;
    Races.reserve(static_cast<std::size_t>(Message.races_size()));
    for (const pb::PreyHuntingTaskRaceAndUnlockState& Entry : Message.races())
    {
        TPreyHuntingTaskRaceInfo Race;
        Race.raceId = static_cast<norva::cyclopedia::TMonsterRaceID>(Entry.race_id());
        Race.name = ::shared::capitalizeWords(norva::cyclopedia::getMonsterStaticData(Race.raceId).Name);
        Race.bigHuntAmountUnlocked = Entry.big_hunt_amount_unlocked();
        const norva::cyclopedia::EMonsterDifficulty Difficulty = m_pHuntingTaskStorage->getRaceDifficulty(Race.raceId);
        for (std::uint8_t Rating = 1; Rating <= 5; ++Rating)
        {
            Race.rewardsByRating[Rating] = m_pHuntingTaskStorage->getReward(Difficulty, Rating);
        }
        Races.push_back(std::move(Race));
    }
    return Races;
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    const pb::GameserverMessagePreyHuntingTaskData& Message)
{
    const TPreyHuntingTaskID SlotId = preySlotFromMessage(Message.slot_id());
    const int State = Message.state();
    switch (State)
    {
    case PREY_HUNTING_TASK_STATE_LOCKED:
        m_pHuntingTaskStorage->setLocked(SlotId, preyUnlockOptionFromMessage(Message.unlock_option()));
        break;
    case PREY_HUNTING_TASK_STATE_EXHAUSTED:
        m_pHuntingTaskStorage->setExhausted(SlotId);
        break;
    case PREY_HUNTING_TASK_STATE_SELECTION_GRID:
    case PREY_HUNTING_TASK_STATE_SELECTION_ALL:
        m_pHuntingTaskStorage->setSelection(SlotId, toRaceInfos(Message),
                                            State == PREY_HUNTING_TASK_STATE_SELECTION_GRID);
        break;
    case PREY_HUNTING_TASK_STATE_RUNNING:
    case PREY_HUNTING_TASK_STATE_FINISHED:
    {
        const std::vector<TPreyHuntingTaskRaceInfo> Races = toRaceInfos(Message);
        m_pHuntingTaskStorage->setRunning(
            SlotId, Races.empty() ? TPreyHuntingTaskRaceInfo() : Races.front(), Message.big_hunt_amount_selected(),
            static_cast<quint16>(Message.amount_to_hunt()), static_cast<quint16>(Message.amount_hunted()),
            static_cast<quint8>(Message.reward_rating()), State == PREY_HUNTING_TASK_STATE_FINISHED);
        break;
    }
    default:
        break;
    }
    crossUpdate();
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(SlotId, Message.free_list_reroll_time());
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    const pb::GameserverMessagePreyHuntingTaskBaseData& Message)
{
    TRaceDifficultyMap Difficulties;
    for (const pb::PreyHuntingTaskRaceAndDifficulty& Entry : Message.races())
    {
        // A race listed twice keeps its first difficulty.
        Difficulties.emplace(static_cast<norva::cyclopedia::TMonsterRaceID>(Entry.race_id()),
                             preyDifficultyFromMessage(Entry.difficulty()));
    }
    m_pHuntingTaskStorage->setRaceDifficulties(std::move(Difficulties));

    std::vector<TPreyHuntingTaskReward> Table;
    Table.reserve(static_cast<std::size_t>(Message.reward_ratings_size()));
    for (const pb::PreyHuntingTaskDifficultyRewardRating& Entry : Message.reward_ratings())
    {
        TPreyHuntingTaskReward Row;
        Row.difficulty = preyDifficultyFromMessage(Entry.difficulty());
        Row.rating = static_cast<std::uint8_t>(Entry.reward_rating());
        Row.smallHuntKills = static_cast<std::uint16_t>(Entry.small_amount().amount());
        Row.smallHuntReward = static_cast<std::uint16_t>(Entry.small_amount().reward());
        Row.bigHuntKills = static_cast<std::uint16_t>(Entry.big_amount().amount());
        Row.bigHuntReward = static_cast<std::uint16_t>(Entry.big_amount().reward());
        Table.push_back(Row);
    }
    m_pHuntingTaskStorage->setRewardTable(std::move(Table));
}

void TPreyProtocolMessageHandler::crossUpdate()
{
    m_pPreyStorage->setHuntingTaskRaces(m_pHuntingTaskStorage->getRunningTaskRaces());
    m_pHuntingTaskStorage->markActivePreyRaces(m_pPreyStorage->getActivePreyRaces());
}

} // namespace norva::prey

#include "moc_preyprotocolmessagehandler.cpp"
