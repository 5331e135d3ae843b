#include "prey/ui/singlepreyhuntingtaskcontroller.h"

#include "prey/ui/preyhuntingtaskracemodel.h"
#include "shared/timeformatting.h"

#include <QDateTime>

#include <stdexcept>

namespace norva::prey
{

TSinglePreyHuntingTaskController::TSinglePreyHuntingTaskController(
    std::shared_ptr<norva::prey::TPreyHuntingTaskData> pData, QObject* pParent)
    : QObject(pParent)
    , m_pData(std::move(pData))
{
    if (!m_pData)
    {
        throw std::invalid_argument("SinglePreyHuntingTaskController created without HuntingTaskData");
    }
    m_pRaces = new TPreyHuntingTaskRaceInfoSortProxyModel();
    takeRaces();
    connect(m_pData.get(), &norva::prey::TPreyHuntingTaskData::preyHuntingTaskChanged, this,
            &TSinglePreyHuntingTaskController::onHuntingTaskDataChanged);
    onHuntingTaskDataChanged();
}

TSinglePreyHuntingTaskController::~TSinglePreyHuntingTaskController()
{
    delete m_pRaces;
}

void TSinglePreyHuntingTaskController::takeRaces()
{
    m_pRaces->getRaceInfoModel().setValues(m_pData->getRaces());
    m_pRaces->invalidate();
}

void TSinglePreyHuntingTaskController::onHuntingTaskDataChanged()
{
    takeRaces();
    if (!m_pRaces->getFilterText().isEmpty())
    {
        m_pRaces->setFilterText(QString());
    }
    emit slotChanged();
    emit slotStateChanged();
    emit freeListRerollChangedChanged();
}

norva::prey::TPreyHuntingTaskID TSinglePreyHuntingTaskController::slotId() const
{
    return m_pData->getSlotId();
}

int TSinglePreyHuntingTaskController::getSlotState() const
{
    const int State = int(m_pData->getState());
    switch (State)
    {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
        return State;
    default:
        return ExhaustedSlotState;
    }
}

QObject* TSinglePreyHuntingTaskController::getRaces() const
{
    return m_pRaces;
}

int TSinglePreyHuntingTaskController::getAmountToHunt() const
{
    return m_pData->getAmountToHunt();
}

int TSinglePreyHuntingTaskController::getAmountHunted() const
{
    return m_pData->getAmountHunted();
}

int TSinglePreyHuntingTaskController::getRewardTokens() const
{
    const int State = int(m_pData->getState());
    const auto Races = m_pData->getRaces();
    if (Races.empty() || (State != 4 && State != 5))
    {
        return 0;
    }
    const auto& Rewards = Races.front().rewardsByRating;
    const auto Found = Rewards.find(m_pData->getRewardRating());
    if (Found == Rewards.end())
    {
        return 0;
    }
    return m_pData->isBigHuntAmountSelected() ? Found->second.bigHuntReward : Found->second.smallHuntReward;
}

int TSinglePreyHuntingTaskController::getRewardRating() const
{
    return m_pData->getRewardRating();
}

bool TSinglePreyHuntingTaskController::getBigHuntAmountSelected() const
{
    return m_pData->isBigHuntAmountSelected();
}

TPreyRenderInfo::EQmlPreyUnlockOption TSinglePreyHuntingTaskController::getUnlockOption() const
{
    switch (int(m_pData->getUnlockOption()))
    {
    case 0:
        return TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE;
    case 1:
        return TPreyRenderInfo::UNLOCK_OPTION_STORE;
    default:
        return TPreyRenderInfo::UNLOCK_OPTION_NONE;
    }
}

quint32 TSinglePreyHuntingTaskController::remainingListRerollSeconds() const
{
    const auto Now = quint32(QDateTime::currentSecsSinceEpoch());
    const quint32 FreeAt = m_pData->getFreeListRerollTime();
    return FreeAt > Now ? FreeAt - Now : 0u;
}

double TSinglePreyHuntingTaskController::getTimeToFreeListRerollProgress() const
{
    return double(remainingListRerollSeconds()) / TPreyRenderInfo::FullListRerollWaitSeconds;
}

QString TSinglePreyHuntingTaskController::getTimeToFreeListReroll() const
{
    return ::shared::formatPreyRerollCountdown(remainingListRerollSeconds());
}

bool TSinglePreyHuntingTaskController::isFreeListRerollAvailable() const
{
    return remainingListRerollSeconds() == 0;
}

void TSinglePreyHuntingTaskController::rerollRaces()
{
    emit requestRerollRaces(slotId());
}

void TSinglePreyHuntingTaskController::selectAllRaces()
{
    emit requestRaceSelection(slotId());
}

void TSinglePreyHuntingTaskController::startPreyHuntTask(int RaceID, bool BigHuntAmountSelected)
{
    emit requestStartHunt(slotId(), static_cast<norva::cyclopedia::TMonsterRaceID>(RaceID), BigHuntAmountSelected);
}

void TSinglePreyHuntingTaskController::cancelHuntingTask()
{
    emit requestCancelHunt(slotId());
}

void TSinglePreyHuntingTaskController::rerollReward()
{
    emit requestRerollReward(slotId());
}

void TSinglePreyHuntingTaskController::claimReward()
{
    emit requestClaimReward(slotId());
}

void TSinglePreyHuntingTaskController::setRacesFilter(QString Filter)
{
    if (Filter != m_pRaces->getFilterText())
    {
        m_pRaces->setFilterText(Filter);
    }
}

void TSinglePreyHuntingTaskController::unlockSlotPermanently()
{
    emit requestUnlockPermanently(slotId());
}

void TSinglePreyHuntingTaskController::unlockSlotWithPremium()
{
    emit requestUnlockWithPremium(slotId());
}

} // namespace norva::prey

#include "moc_singlepreyhuntingtaskcontroller.cpp"
