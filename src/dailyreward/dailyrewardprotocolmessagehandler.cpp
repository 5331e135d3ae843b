#include "dailyreward/dailyrewardprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardstorage.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

#include <stdexcept>
#include <vector>

namespace norva::dailyreward
{

namespace
{

namespace pb = norva::protobuf::protocol;
using StreakState = norva::qmlcomponents::TNorvaEnumsQmlType;

constexpr int RewardTypeFixedItems = 2;
constexpr int ResourceInstantRewardAccess = 20;
constexpr int ResourceDailyRewardJokers = 21;
constexpr int MessageDialogDailyRewards = 40;

} // namespace

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardStorage> pStorage,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage)
    : m_pStorage(std::move(pStorage))
    , m_pFactory(std::move(pFactory))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
{
}

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::requestOpenRewardWall()
{
    emit sendOpenRewardWall(pb::GameclientMessageOpenRewardWall());
}

void TDailyRewardProtocolMessageHandler::requestDailyRewardHistory()
{
    emit sendDailyRewardHistory(pb::GameclientMessageDailyRewardHistory());
}

void TDailyRewardProtocolMessageHandler::collectDailyReward(bool UseInstantRewardAccess)
{
    collectDailyReward(UseInstantRewardAccess, {});
}

void TDailyRewardProtocolMessageHandler::collectDailyReward(bool UseInstantRewardAccess,
                                                            const TDailyRewardItemWithCountList& Items)
{
    pb::GameclientMessageCollectDailyReward Message;
    Message.set_use_instant_reward_access(UseInstantRewardAccess);
    for (const TDailyRewardItemWithCount& Item : Items)
    {
        pb::DailyRewardObjectInfo* pObject = Message.add_objects();
        pObject->mutable_appearance()->set_appearance_type_id(Item.item.typeId);
        pObject->set_amount(Item.count);
    }
    emit sendCollectDailyReward(Message);
}

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(
    const pb::GameserverMessageRestingAreaState& Message)
{
    emit restingAreaStateChanged(Message.in_resting_area(), Message.has_bonus(),
                                 QString::fromStdString(Message.bonus_text()));
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(const pb::GameserverMessageOpenRewardWall& Message)
{
    const int NoticeKind = static_cast<int>(Message.collectable_state());
    if (NoticeKind < 0 || NoticeKind > 2)
        throw std::invalid_argument("invalid enum value");
    m_pStorage->setNextDailyRewardPosition(static_cast<std::uint8_t>(Message.next_reward_index()));
    m_pStorage->setDailyRewardUnlockTime(Message.next_reward_unlock_time());
    m_pStorage->setIsUsingRewardShrine(Message.opened_at_shrine());
    m_pStorage->setCollectNotice(static_cast<std::uint8_t>(NoticeKind),
                                 QString::fromStdString(Message.collectable_message()));
    auto State = StreakState::Frozen;
    std::uint32_t EndTime = 0;
    std::uint32_t Jokers = 0;
    switch (static_cast<int>(Message.streak_state()))
    {
    case 0:
        State = StreakState::AlreadyCollected;
        break;
    case 1:
        State = StreakState::Expired;
        Jokers = Message.jokers_needed();
        break;
    case 2:
        State = StreakState::Running;
        EndTime = Message.streak_expiry_time();
        Jokers = Message.jokers_needed();
        break;
    case 4:
        State = StreakState::NeverCollected;
        break;
    default:
        break;
    }
    m_pStorage->setDailyRewardStreakState(State);
    m_pStorage->setRewardStreakEndTime(EndTime);
    m_pStorage->setJokersNeededForCollecting(static_cast<std::uint16_t>(Jokers));
    m_pStorage->setRewardStreakLength(static_cast<std::uint16_t>(Message.streak_length()));
    publishSimple(norva::input::GameActionType::RewardWallUpdated);
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(const pb::GameserverMessageCloseRewardWall&)
{
    publishSimple(norva::input::GameActionType::CloseRewardWall);
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(
    const pb::GameserverMessageResourceBalance& Message)
{
    switch (static_cast<int>(Message.resource_type()))
    {
    case ResourceInstantRewardAccess:
        m_pStorage->setInstantRewardAccessAmount(static_cast<std::uint32_t>(Message.balance()));
        return;
    case ResourceDailyRewardJokers:
        m_pStorage->setDailyRewardJokerAmount(static_cast<std::uint16_t>(Message.balance()));
        return;
    default:
        return;
    }
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(
    const pb::GameserverMessageDailyRewardBasic& Message)
{
    m_pStorage->clearRestingAreaBonuses();
    for (const pb::RestingAreaBonusEntry& Bonus : Message.resting_area_bonuses())
        m_pStorage->addRestingAreaBonus(static_cast<std::uint16_t>(Bonus.required_streak_length()),
                                        QString::fromStdString(Bonus.name()));
    m_pStorage->setMaxFreeRewardStreakLength(static_cast<std::uint16_t>(Message.max_free_streak_length()));
    m_pStorage->clearDailyRewards();
    for (const pb::DailyRewardSet& Day : Message.reward_sets())
    {
        m_pStorage->resetPendingReward();
        // An absent reward reads as the default: picking nothing out of nothing.
        addRewardFromMessage(Day.free_reward(), false);
        addRewardFromMessage(Day.premium_reward(), true);
        m_pStorage->finishAddReward();
    }
}

void TDailyRewardProtocolMessageHandler::addRewardFromMessage(const pb::DailyReward& Reward, bool IsPremium)
{
    const bool IsFixedItems = static_cast<int>(Reward.type()) == RewardTypeFixedItems;
    std::vector<norva::appearances::TObjectAppearanceInstanceTypeID> Items;
    std::vector<std::uint8_t> Counts;
    for (const pb::DailyRewardObjectInfo& Object : Reward.objects())
    {
        const auto& Type =
            m_pFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT,
                                          static_cast<std::uint16_t>(Object.appearance().appearance_type_id()));
        if (Type.isLiquidPool() || Type.isLiquidContainer())
            continue;
        norva::appearances::TObjectAppearanceInstanceTypeID Id;
        Id.typeId = Type.getId();
        if (Type.isCumulative())
        {
            Id.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
            Id.count = 1;
        }
        Items.push_back(Id);
        m_pObjectInfoStorage->setObjectName(Id, QString::fromStdString(Object.name()));
        if (IsFixedItems)
            Counts.push_back(static_cast<std::uint8_t>(Object.amount()));
        else
            m_pObjectInfoStorage->setObjectValue(Id, static_cast<std::int32_t>(Object.weight()));
    }
    if (IsFixedItems)
        m_pStorage->setFixedItemsReward(IsPremium, Reward.prey_wildcards(), Reward.xp_boost(), Items, Counts);
    else
        m_pStorage->setPickItemsReward(IsPremium, static_cast<std::uint8_t>(Reward.pick_count()), Items);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(
    const pb::GameserverMessageDailyRewardHistory& Message)
{
    std::vector<TDailyRewardHistoryEntry> History;
    History.reserve(std::size_t(Message.entries_size()));
    for (const pb::DailyRewardHistoryEntry& Entry : Message.entries())
    {
        const int Kind = static_cast<int>(Entry.type());
        if (Kind < 0 || Kind > 2)
            throw std::invalid_argument("invalid enum value");
        History.push_back(TDailyRewardHistoryEntry{Entry.timestamp(), static_cast<std::uint8_t>(Kind),
                                                   QString::fromStdString(Entry.description()),
                                                   static_cast<std::uint16_t>(Entry.new_streak_length())});
    }
    m_pStorage->setDailyRewardHistory(History);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    const pb::GameserverMessageDailyRewardCollectionState& Message)
{
    const bool Ready = Message.ready_to_pick_up();
    publishSimple(Ready ? norva::input::GameActionType::HighlightRewardWallButton
                        : norva::input::GameActionType::UnhighlightRewardWallButton);
    m_pStorage->setDailyRewardReadyToPickUp(Ready);
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(
    const pb::GameserverMessageShowMessageDialog& Message)
{
    if (static_cast<int>(Message.dialog_type()) != MessageDialogDailyRewards)
        return;
    emit publishGameAction(std::make_shared<norva::input::TGameActionShowMessageDialog>(
        norva::input::GameActionType::ShowRewardWallMessageDialog, QString::fromStdString(Message.message())));
}

void TDailyRewardProtocolMessageHandler::publishSimple(int Type)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(Type));
}

} // namespace norva::dailyreward

#include "moc_dailyrewardprotocolmessagehandler.cpp"
