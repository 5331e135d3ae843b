#include "dailyreward/ui/rewardwalldialogcontroller.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "dailyreward/dailyrewardfixeditems.h"
#include "dailyreward/dailyrewardpickitems.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyreward/qmldailyreward.h"
#include "dailyreward/qmldailyrewardhistoryentry.h"
#include "dailyreward/qmlrestingareabonus.h"
#include "dailyreward/ui/dailyrewardpickitemsdialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactioncollectpickitemsdailyreward.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/premiumstoreaction.h"
#include "shared/clockservice.h"
#include "shared/textformatting.h"
#include "shared/timeformatting.h"
#include "store/storeopenparameters.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::dailyreward
{

namespace
{

namespace ActionType = norva::input::GameActionType;
using norva::dailyreward::TDailyRewardBasic;
using norva::dailyreward::TDailyRewardFixedItems;
using norva::dailyreward::TDailyRewardPickItems;
using norva::dailyreward::TQmlRestingAreaBonus;
using Streak = norva::qmlcomponents::TNorvaEnumsQmlType;

constexpr int PickItemsRewardType = 1;
constexpr int FixedItemsRewardType = 2;
constexpr std::int64_t SecondsPerDay = 86400;
// The store's offers of instant reward accesses.
constexpr std::int32_t InstantRewardAccessOffer = 2;

const QString LockedColour = QStringLiteral("#D33C3C");
const QString FulfilledColour = QStringLiteral("#44AD25");
const QString AppliesColour = QStringLiteral("#C0C0C0");
const QString DoesNotApplyColour = QStringLiteral("#707070");
const QString LineBreak = QStringLiteral("<br>");

double dayProgress(std::int64_t Seconds)
{
    if (Seconds < 0)
    {
        return 0.0;
    }
    return std::min(double(Seconds) / double(SecondsPerDay), 1.0);
}

QString shortTimeText(std::int64_t Seconds)
{
    if (Seconds < 60)
    {
        return qtTrId("time_less_than_one_minute") + ::shared::TEXT_VARIANT_SEPARATOR +
               qtTrId("time_less_than_one_minute_short");
    }
    return ::shared::formatSecondsAsClock(Seconds);
}

QString hoursAndMinutes(std::int64_t Seconds)
{
    return ::shared::formatHoursAndMinutesShort(static_cast<qint32>(Seconds / 60));
}

QString jokerWord(std::uint16_t Count)
{
    return Count == 1 ? qtTrId("currency_view_daily_reward_joker_singular_tooltip")
                      : qtTrId("currency_view_daily_reward_joker_tooltip");
}

QString jokerCount(std::uint16_t Count)
{
    return formatNumberWithThousandSeparators(Count);
}

QString bullet(const QString& Text)
{
    return QStringLiteral("&bull; %1<br>").arg(Text);
}

} // namespace

TRewardWallDialogController::TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClockService,
                                                         QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                         QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClockService(std::move(pClockService))
    , m_pPickItemsDialog(new TDailyRewardPickItemsDialogController(pQmlEngine, pParentItem, this))
    , m_pInfoBox(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
    , m_pConfirmBox(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
    , m_pCollectNoticeBox(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
    for (norva::contracts::TMessageDialogController* pBox : {m_pInfoBox, m_pConfirmBox, m_pCollectNoticeBox})
    {
        pBox->setCloseOnButtonClick(true);
    }
    m_Timer.setInterval(1000);
    connect(&m_Timer, &QTimer::timeout, this, &TRewardWallDialogController::timeChanged);
    connect(m_pPickItemsDialog, &TDailyRewardPickItemsDialogController::itemsPicked, this,
            &TRewardWallDialogController::onItemsPicked);
    connect(m_pConfirmBox, &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TRewardWallDialogController::onConfirmedCollectReward);
    connect(m_pConfirmBox, &norva::contracts::TMessageDialogController::discardClicked, this,
            &TRewardWallDialogController::onCancelCollectReward);
    connect(m_pCollectNoticeBox, &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TRewardWallDialogController::onConfirmedPartialCollect);
}

TRewardWallDialogController::~TRewardWallDialogController()
{
    close();
    m_StorageConnections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
}

void TRewardWallDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    close();
    m_StorageConnections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession)
    {
        m_pStorage = m_pGameSession->getDailyRewardStorage();
    }
    if (m_pStorage)
    {
        using norva::dailyreward::TDailyRewardStorage;
        auto* pStorage = m_pStorage.get();
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::instantRewardAccessAmountChanged, this,
                                         &TRewardWallDialogController::instantRewardAccessAmountChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardHistoryChanged, this,
                                         &TRewardWallDialogController::onDailyRewardHistoryChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardJokerAmountChanged, this,
                                         &TRewardWallDialogController::dailyRewardJokerAmountChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::jokersNeededForCollectingChanged, this,
                                         &TRewardWallDialogController::jokersNeededForCollectingChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardStreakStateChanged, this,
                                         &TRewardWallDialogController::timeChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardStreakStateChanged, this,
                                         &TRewardWallDialogController::dailyRewardStreakStateChanged));
    }
    m_pPickItemsDialog->close();
    m_pPickItemsDialog->setGameSession(m_pGameSession);
}

void TRewardWallDialogController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TRewardWallDialogController::onPremiumTimeChanged);
    }
    m_pPickItemsDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

void TRewardWallDialogController::close()
{
    for (norva::contracts::TMessageDialogController* pBox : {m_pInfoBox, m_pConfirmBox, m_pCollectNoticeBox})
    {
        pBox->close();
    }
    m_Timer.stop();
    // One dialogClosed for one closing, so a waiting step moves on once.
    norva::contracts::TDialogControllerBase::close();
    clearList(m_RestingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged);
    clearList(m_History, &TRewardWallDialogController::historyChanged);
    clearList(m_DailyRewards, &TRewardWallDialogController::dailyRewardsChanged);
    m_PickedItems.clear();
}

void TRewardWallDialogController::createQml()
{
    if (!getDialogItem())
    {
        createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
    }
}

bool TRewardWallDialogController::isOpen() const
{
    return getDialogItem() != nullptr;
}

bool TRewardWallDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

uint TRewardWallDialogController::getInstantRewardAccessAmount() const
{
    return m_pStorage ? m_pStorage->getInstantRewardAccessAmount() : 0;
}

uint TRewardWallDialogController::getDailyRewardJokerAmount() const
{
    return m_pStorage ? m_pStorage->getDailyRewardJokerAmount() : 0;
}

uint TRewardWallDialogController::getRewardStreakLength() const
{
    return m_pStorage ? m_pStorage->getRewardStreakLength() : 0;
}

std::int64_t TRewardWallDialogController::now() const
{
    if (!m_pClockService)
    {
        return 0;
    }
    return static_cast<std::uint32_t>(m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000);
}

std::int64_t TRewardWallDialogController::secondsToUnlock() const
{
    return m_pStorage ? std::int64_t(m_pStorage->getDailyRewardUnlockTime()) - now() : 0;
}

std::int64_t TRewardWallDialogController::streakSecondsLeft() const
{
    return m_pStorage ? std::int64_t(m_pStorage->getRewardStreakEndTime()) - now() : 0;
}

QString TRewardWallDialogController::getRewardStreakTimeLeft() const
{
    if (!m_pStorage)
    {
        return QString();
    }
    switch (m_pStorage->getDailyRewardStreakState())
    {
    case Streak::Expired:
        return qtTrId("expired");
    case Streak::Running:
        return shortTimeText(streakSecondsLeft());
    default:
        return QString();
    }
}

double TRewardWallDialogController::getRewardStreakTimeLeftProgress() const
{
    if (!m_pStorage)
    {
        return 1.0;
    }
    switch (m_pStorage->getDailyRewardStreakState())
    {
    case Streak::Expired:
        return 0.0;
    case Streak::Running:
        return dayProgress(streakSecondsLeft());
    default:
        return 1.0;
    }
}

uint TRewardWallDialogController::getNextDailyRewardPosition() const
{
    return m_pStorage ? m_pStorage->getNextDailyRewardPosition() : 0;
}

bool TRewardWallDialogController::isDailyRewardLocked() const
{
    return secondsToUnlock() > 0;
}

QString TRewardWallDialogController::getDailyRewardTimeToUnlock() const
{
    const std::int64_t Seconds = secondsToUnlock();
    return Seconds < 0 ? QString() : shortTimeText(Seconds);
}

double TRewardWallDialogController::getDailyRewardTimeToUnlockProgress() const
{
    return dayProgress(secondsToUnlock());
}

bool TRewardWallDialogController::isUsingRewardShrine() const
{
    return m_pStorage && m_pStorage->isUsingRewardShrine();
}

uint TRewardWallDialogController::getJokersNeededForCollecting() const
{
    return m_pStorage ? m_pStorage->getJokersNeededForCollecting() : 0;
}

TRewardWallDialogController::EDailyRewardStreakState TRewardWallDialogController::getDailyRewardStreakState() const
{
    return m_pStorage ? m_pStorage->getDailyRewardStreakState() : Streak::Expired;
}

std::shared_ptr<TDailyRewardBasic> TRewardWallDialogController::currentReward() const
{
    if (!m_pStorage)
    {
        return nullptr;
    }
    const auto Days = m_pStorage->getDailyRewards();
    const std::size_t Position = m_pStorage->getNextDailyRewardPosition();
    if (Position >= Days.size() || secondsToUnlock() > 0)
    {
        return nullptr;
    }
    return isPremium() ? Days[Position].premiumReward : Days[Position].freeReward;
}

void TRewardWallDialogController::clearList(QList<QObject*>& List, void (TRewardWallDialogController::*NotifySignal)())
{
    const QList<QObject*> Old = List;
    List.clear();
    emit(this->*NotifySignal)();
    // QML lets go of the records when its bindings update; deleting them with the event loop keeps
    // a binding that has not yet run from reading a destroyed object.
    for (QObject* pObject : Old)
    {
        pObject->deleteLater();
    }
}

void TRewardWallDialogController::rebuildRestingAreaBonuses()
{
    if (!m_pStorage)
    {
        return;
    }
    clearList(m_RestingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged);
    const std::uint16_t MaxFree = m_pStorage->getMaxFreeRewardStreakLength();
    const std::uint16_t Length = m_pStorage->getRewardStreakLength();
    const bool Premium = isPremium();
    for (const auto& Bonus : m_pStorage->getRestingAreaBonuses())
    {
        const bool NeedsPremium = MaxFree < Bonus.level;
        m_RestingAreaBonuses.append(
            new TQmlRestingAreaBonus(NeedsPremium, NeedsPremium && !Premium, Bonus.level, Length < Bonus.level));
    }
    emit restingAreaBonusesChanged();
}

void TRewardWallDialogController::rebuildDailyRewards()
{
    if (!m_pStorage)
    {
        return;
    }
    clearList(m_DailyRewards, &TRewardWallDialogController::dailyRewardsChanged);
    const bool Premium = isPremium();
    for (const auto& Day : m_pStorage->getDailyRewards())
    {
        const auto& pReward = Premium ? Day.premiumReward : Day.freeReward;
        const int Type = pReward ? pReward->getType() : 0;
        const auto pFixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(pReward);
        m_DailyRewards.append(new norva::dailyreward::TQmlDailyReward(
            Type == PickItemsRewardType, Type == FixedItemsRewardType, pFixed && pFixed->getXpBoost() != 0));
    }
    emit dailyRewardsChanged();
}

void TRewardWallDialogController::rebuildHistory()
{
    if (!m_pStorage)
    {
        return;
    }
    clearList(m_History, &TRewardWallDialogController::historyChanged);
    for (const auto& Entry : m_pStorage->getDailyRewardHistory())
    {
        m_History.append(new norva::dailyreward::TQmlDailyRewardHistoryEntry(Entry));
    }
    emit historyChanged();
}

void TRewardWallDialogController::rebuildLists()
{
    rebuildRestingAreaBonuses();
    rebuildDailyRewards();
    rebuildHistory();
}

void TRewardWallDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case ActionType::RewardWallUpdated:
        if (isOpen())
        {
            rebuildLists();
        }
        else
        {
            showDialog();
        }
        return;
    case ActionType::CloseRewardWall:
        close();
        return;
    case ActionType::RewardWallLocked:
        m_pInfoBox->showDialog(qtTrId("rewardwall_no_daily_reward_available_caption"),
                               qtTrId("rewardwall_need_to_reach_main_text"), norva::contracts::createOkButtons());
        return;
    case ActionType::ShowRewardWallMessageDialog:
        if (const auto pDialogAction =
                std::dynamic_pointer_cast<norva::input::TGameActionShowMessageDialog>(pGameAction))
        {
            m_pInfoBox->showDialog(qtTrId("rewardwall_no_daily_reward_available_caption"), pDialogAction->getText(),
                                   norva::contracts::createOkButtons());
        }
        return;
    default:
        return;
    }
}

void TRewardWallDialogController::showDialog()
{
    rebuildLists();
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The reward wall could not be shown:" << Error.what();
        return;
    }
    m_Timer.start();
}

void TRewardWallDialogController::closeDialog()
{
    close();
}

void TRewardWallDialogController::closeButtonClicked()
{
    close();
}

void TRewardWallDialogController::getMoreInstantRewardAccessClicked()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenOfferDeeplink;
    Parameters.categoryDeeplink = -1;
    Parameters.offerDeeplink = InstantRewardAccessOffer;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = norva::store::TStoreOpenParameters::SourceGenericClientDialog;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
}

void TRewardWallDialogController::getPremiumClicked()
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TRewardWallDialogController::historyButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::RequestDailyRewardHistory));
}

void TRewardWallDialogController::collectRewardButtonClicked()
{
    const auto pReward = currentReward();
    if (!pReward)
    {
        return;
    }
    if (pReward->getType() == PickItemsRewardType)
    {
        m_pPickItemsDialog->showDialog();
        return;
    }
    if (pReward->getType() != FixedItemsRewardType)
    {
        return;
    }
    switch (m_pStorage->getCollectNoticeKind())
    {
    case 1:
        m_pCollectNoticeBox->showDialog(qtTrId("warning"), m_pStorage->getCollectNoticeText(), norva::contracts::createOkCancelButtons());
        return;
    case 2:
        m_pInfoBox->showDialog(qtTrId("rewardwall_reward_not_collectable_caption"), m_pStorage->getCollectNoticeText(),
                               norva::contracts::createOkButtons());
        return;
    default:
        showConfirmUsOfInstantRewardAccessDialogIfNeeded();
        return;
    }
}

void TRewardWallDialogController::onPremiumTimeChanged()
{
    rebuildLists();
    emit premiumStatusChanged();
}

void TRewardWallDialogController::onDailyRewardHistoryChanged()
{
    rebuildHistory();
}

void TRewardWallDialogController::showConfirmUsOfInstantRewardAccessDialogIfNeeded()
{
    if (m_pStorage && !m_pStorage->isUsingRewardShrine())
    {
        showInstantRewardAccessConfirmation();
        return;
    }
    onConfirmedCollectReward();
}

void TRewardWallDialogController::showInstantRewardAccessConfirmation()
{
    const std::uint32_t Amount = m_pStorage ? m_pStorage->getInstantRewardAccessAmount() : 0;
    QString Message = qtTrId("rewardwall_for_free_using_shrine") + QStringLiteral("\n\n");
    if (Amount == 0)
    {
        Message += qtTrId("rewardwall_confirm_instant_reward_access_not_possible");
        // The one button discards, so nothing is collected without an instant reward access.
        const std::vector<norva::contracts::TMessageDialogButton> Buttons = {
            norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Cancel, qtTrId("ok"),
                                 norva::contracts::TMessageDialogButton::ReturnAndEnterKeys | norva::contracts::TMessageDialogButton::EscapeKey)};
        m_pConfirmBox->showDialog(qtTrId("rewardwall_warning_instant_reward_access_caption"), Message, Buttons);
        return;
    }
    Message += Amount == 1 ? qtTrId("rewardwall_confirm_instant_reward_access_last")
                           : qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(Amount);
    m_pConfirmBox->showDialog(qtTrId("rewardwall_confirm_instant_reward_access_caption"), Message,
                              norva::contracts::createOkCancelButtons());
}

void TRewardWallDialogController::onConfirmedCollectReward()
{
    if (m_PickedItems.empty())
    {
        requestCollectFixedItemsReward();
    }
    else
    {
        requestCollectPickItemsReward();
    }
}

void TRewardWallDialogController::onConfirmedPartialCollect()
{
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

void TRewardWallDialogController::onCancelCollectReward()
{
    m_PickedItems.clear();
}

void TRewardWallDialogController::requestCollectFixedItemsReward()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::CollectFixedItemsDailyReward));
}

void TRewardWallDialogController::onItemsPicked(norva::dailyreward::TDailyRewardItemWithCountList PickedItems)
{
    m_PickedItems = std::move(PickedItems);
    if (!m_pStorage || m_pStorage->isUsingRewardShrine())
    {
        onConfirmedCollectReward();
        return;
    }
    showInstantRewardAccessConfirmation();
}

void TRewardWallDialogController::requestCollectPickItemsReward()
{
    auto pAction = std::make_shared<norva::input::TGameActionCollectPickItemsDailyReward>(m_PickedItems);
    m_PickedItems.clear();
    emit publishGameAction(pAction);
}

QString TRewardWallDialogController::rewardStreakLengthHoverText()
{
    uint FirstFree = 2;
    uint LastFree = 3;
    uint LastPremium = 7;
    if (m_pStorage)
    {
        const std::uint16_t MaxFree = m_pStorage->getMaxFreeRewardStreakLength();
        std::vector<uint> FreeLevels;
        std::vector<uint> PremiumLevels;
        for (const auto& Bonus : m_pStorage->getRestingAreaBonuses())
        {
            (Bonus.level <= MaxFree ? FreeLevels : PremiumLevels).push_back(Bonus.level);
        }
        if (!FreeLevels.empty() && !PremiumLevels.empty())
        {
            FirstFree = FreeLevels.front();
            LastFree = FreeLevels.back();
            LastPremium = PremiumLevels.back();
        }
    }
    return qtTrId("rewardwall_reward_streak")
        .arg(QString::number(FirstFree), QString::number(LastFree), QString::number(LastPremium));
}

QString TRewardWallDialogController::jokersNeededCurrencyViewhHoverText()
{
    return qtTrId("rewardwall_jokers_explanation")
        .arg(qtTrId("currency_view_daily_reward_joker_tooltip"),
             qtTrId("currency_view_daily_reward_joker_singular_tooltip"), QString::number(MaxDailyRewardJokerAmount));
}

QString TRewardWallDialogController::rewardStreakStateHoverText()
{
    QStringList Lines;
    if (m_pStorage)
    {
        const std::int64_t SecondsLeft = streakSecondsLeft();
        const std::uint16_t Jokers = m_pStorage->getJokersNeededForCollecting();
        switch (m_pStorage->getDailyRewardStreakState())
        {
        case Streak::AlreadyCollected:
            Lines << qtTrId("rewardwall_reward_streak_already_collected_hover_text");
            break;
        case Streak::Expired:
            Lines << qtTrId("rewardwall_reward_streak_expired_hover_text").arg(jokerCount(Jokers), jokerWord(Jokers));
            break;
        case Streak::Running:
        {
            const QString Time = SecondsLeft > 60 ? hoursAndMinutes(SecondsLeft) : qtTrId("time_less_than_one_minute");
            Lines << qtTrId("rewardwall_reward_streak_running_hover_text").arg(Time);
            if (Jokers != 0)
            {
                Lines << qtTrId("rewardwall_reward_streak_uses_jokers").arg(jokerCount(Jokers), jokerWord(Jokers));
            }
            break;
        }
        case Streak::Frozen:
            Lines << qtTrId("rewardwall_reward_streak_running_frozen_hover_text");
            break;
        case Streak::NeverCollected:
            Lines << qtTrId("rewardwall_reward_streak_never_collected_hover_text");
            break;
        default:
            break;
        }
    }
    Lines << qtTrId("rewardwall_reward_streak_resting_bonuses");
    return Lines.join(LineBreak);
}

QString TRewardWallDialogController::restingBonusHoverText(int Index)
{
    if (!m_pStorage || Index < 0 || Index >= m_RestingAreaBonuses.size())
    {
        return QString();
    }
    const auto Bonuses = m_pStorage->getRestingAreaBonuses();
    if (std::size_t(Index) >= Bonuses.size())
    {
        return QString();
    }
    const auto* pBonus = qobject_cast<const TQmlRestingAreaBonus*>(m_RestingAreaBonuses.at(Index));
    if (!pBonus)
    {
        return QString();
    }
    // The server's bonus names stand as written in the tooltip's markup.
    QString Text = Bonuses[std::size_t(Index)].text.toHtmlEscaped();
    if (pBonus->isLockedByPremium() || pBonus->isLockedByRewardStreakLength())
    {
        Text += qtTrId("rewardwall_resting_area_bonus_locked").arg(LockedColour);
    }
    Text += LineBreak;
    const QString PremiumColour = pBonus->isLockedByPremium() ? LockedColour : FulfilledColour;
    const QString StreakColour = pBonus->isLockedByRewardStreakLength() ? LockedColour : FulfilledColour;
    const QString Level = QString::number(Bonuses[std::size_t(Index)].level);
    Text += pBonus->needsPremium()
                ? qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(PremiumColour, StreakColour, Level)
                : qtTrId("rewardwall_resting_area_locked_by_count").arg(StreakColour, Level);
    Text += QStringLiteral("<br><br>");
    QStringList Active;
    for (int Other = 0; Other < m_RestingAreaBonuses.size() && std::size_t(Other) < Bonuses.size(); ++Other)
    {
        const auto* pOther = qobject_cast<const TQmlRestingAreaBonus*>(m_RestingAreaBonuses.at(Other));
        if (pOther && !pOther->isLockedByPremium() && !pOther->isLockedByRewardStreakLength())
        {
            Active << Bonuses[std::size_t(Other)].text.toHtmlEscaped();
        }
    }
    if (Active.size() == 1)
    {
        Text += qtTrId("rewardwall_resting_area_active_bonus") + Active.front();
    }
    else if (Active.size() > 1)
    {
        Text += qtTrId("rewardwall_resting_area_active_bonuses") + Active.join(QStringLiteral(", "));
    }
    return Text;
}

QString TRewardWallDialogController::describeReward(const std::shared_ptr<TDailyRewardBasic>& pReward) const
{
    if (!m_pGameSession || !pReward)
    {
        return QString();
    }
    const auto pInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    // Object names come from the server and stand in rich text as plain text.
    const auto nameOf = [&pInfos](const norva::appearances::TObjectAppearanceInstanceTypeID& Id)
    { return pInfos ? pInfos->getObjectName(Id).toHtmlEscaped() : QString(); };
    if (const auto pPick = std::dynamic_pointer_cast<TDailyRewardPickItems>(pReward))
    {
        const auto& Items = pPick->getItems();
        QStringList Names;
        if (Items.size() == 1)
        {
            Names << nameOf(Items.front());
        }
        else if (Items.size() == 2)
        {
            Names << nameOf(Items.front()) << nameOf(Items.back());
        }
        else if (Items.size() >= 3)
        {
            Names << nameOf(Items.front()) << nameOf(Items[Items.size() / 2]) << nameOf(Items.back());
        }
        const QString List = Names.join(QStringLiteral(", "));
        if (pPick->getPickCount() == 1)
        {
            return qtTrId("rewardwall_daily_pick_item").arg(List);
        }
        return qtTrId("rewardwall_daily_pick_items").arg(QString::number(pPick->getPickCount()), List);
    }
    if (const auto pFixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(pReward))
    {
        QString Text;
        // A count of one reads in the singular.
        const auto counted = [](const char* pOne, const char* pMany, std::uint32_t Count)
        { return qtTrId(Count == 1 ? pOne : pMany).arg(QString::number(Count)); };
        if (static_cast<std::int32_t>(pFixed->getXpBoost()) > 0)
        {
            Text += bullet(counted("rewardwall_daily_reward_xp_boost_singular", "rewardwall_daily_reward_xp_boost",
                                   pFixed->getXpBoost()));
        }
        if (pFixed->getPreyWildcards() != 0)
        {
            Text += bullet(counted("rewardwall_daily_prey_wildcard_singular", "rewardwall_daily_prey_wildcard",
                                   pFixed->getPreyWildcards()));
        }
        for (const auto& Item : pFixed->getItems())
        {
            Text += bullet(QStringLiteral("%1x %2").arg(QString::number(Item.count), nameOf(Item.item)));
        }
        return Text;
    }
    return QString();
}

QString TRewardWallDialogController::dailyRewardHoverText(int Index)
{
    if (!m_pStorage || Index < 0 || Index >= m_DailyRewards.size())
    {
        return QString();
    }
    const auto Days = m_pStorage->getDailyRewards();
    if (std::size_t(Index) >= Days.size())
    {
        return QString();
    }
    const bool Premium = isPremium();
    const auto& Day = Days[std::size_t(Index)];
    return qtTrId("rewardwall_daily_reward_details")
        .arg(Premium ? DoesNotApplyColour : AppliesColour, Premium ? AppliesColour : DoesNotApplyColour,
             describeReward(Day.freeReward), describeReward(Day.premiumReward));
}

QString TRewardWallDialogController::dailyRewardStateHoverText(int Index)
{
    if (!m_pStorage || Index < 0 || Index >= m_DailyRewards.size())
    {
        return QString();
    }
    const std::uint8_t Day = static_cast<std::uint8_t>(Index);
    const std::uint8_t Position = m_pStorage->getNextDailyRewardPosition();
    if (Day < Position)
    {
        return qtTrId("rewardwall_daily_reward_collected");
    }
    if (Day > Position)
    {
        return qtTrId("rewardwall_daily_reward_waiting");
    }
    const std::int64_t Unlock = secondsToUnlock();
    if (Unlock > 0)
    {
        return qtTrId("rewardwall_daily_reward_is_unlocking").arg(hoursAndMinutes(Unlock));
    }
    QString Text = qtTrId("rewardwall_daily_reward_unlocked") + LineBreak;
    Text += (m_pStorage->isUsingRewardShrine() ? qtTrId("rewardwall_daily_reward_shrine_theretfore_free")
                                               : qtTrId("rewardwall_daily_reward_shrine_makes_it_free")) +
            LineBreak;
    const std::int64_t SecondsLeft = streakSecondsLeft();
    if (SecondsLeft < 0)
    {
        Text += qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip"));
    }
    else
    {
        Text += qtTrId("rewardwall_reward_streak_running_hover_text").arg(hoursAndMinutes(SecondsLeft));
    }
    return Text;
}

} // namespace norva::dailyreward

#include "moc_rewardwalldialogcontroller.cpp"
