#include "prey/ui/preyhuntingtaskspagecontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/premiumstoreaction.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "prey/ui/preydialogstoreactions.h"
#include "prey/ui/singlepreyhuntingtaskcontroller.h"

#include <algorithm>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::prey
{

namespace
{

QString huntingTasksPageNumber(quint64 Value)
{
    return formatNumberWithThousandSeparators(Value);
}

// A price as the unsigned 32-bit amount the server means.
quint64 huntingTasksPagePrice(int Price)
{
    return static_cast<quint32>(Price);
}

} // namespace

TPreyHuntingTasksPageController::TPreyHuntingTasksPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                 QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pConfirmationBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pConfirmationBox->setCloseOnButtonClick(true);
    m_CountdownTimer.setInterval(CountdownIntervalMilliseconds);
    m_PermanentConnections.add(connect(&m_CountdownTimer, &QTimer::timeout, this,
                                       &TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll));
}

TPreyHuntingTasksPageController::~TPreyHuntingTasksPageController()
{
    m_AcceptConnection.disconnectAll();
    m_PermanentConnections.disconnectAll();
    clearHuntingTaskSlots();
}

int TPreyHuntingTasksPageController::getGoldRerollPrice() const
{
    return m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getGoldRerollPrice() : -1;
}

int TPreyHuntingTasksPageController::getRaceSelectionPrice() const
{
    return m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getRaceSelectionPrice() : -1;
}

int TPreyHuntingTasksPageController::getCancelHuntingTaskPrice() const
{
    return m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getCancelHuntingTaskPrice() : -1;
}

int TPreyHuntingTasksPageController::getRerollRewardPrice() const
{
    return m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getRerollRewardPrice() : -1;
}

void TPreyHuntingTasksPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    // A confirmation asked in the previous session closes unanswered.
    m_AcceptConnection.disconnectAll();
    if (m_pConfirmationBox->getDialogItem())
    {
        m_pConfirmationBox->close();
    }
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (m_pGameSession)
    {
        m_pHuntingTaskStorage = m_SessionParts.get<norva::prey::TPreyHuntingTaskStorage>();
    }
    else
    {
        m_pHuntingTaskStorage.reset();
    }
    emit pricesChanged();
}

void TPreyHuntingTasksPageController::showDialogTab()
{
    clearHuntingTaskSlots();
    if (!m_pGameSession)
    {
        return;
    }
    if (m_pHuntingTaskStorage)
    {
        for (const std::shared_ptr<norva::prey::TPreyHuntingTaskData>& pData :
             m_pHuntingTaskStorage->getHuntingTaskData())
        {
            auto* pView = new TSinglePreyHuntingTaskController(pData);
            using TView = TSinglePreyHuntingTaskController;
            using TPage = TPreyHuntingTasksPageController;
            m_SlotViewConnections.add(connect(pData.get(), &norva::prey::TPreyHuntingTaskData::preyHuntingTaskChanged,
                                              pView, &TView::slotChanged));
            m_SlotViewConnections.add(connect(pView, &TView::requestRerollRaces, this, &TPage::onConfirmListReroll));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestRaceSelection, this, &TPage::onConfirmRequestRaceSelection));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestStartHunt, this, &TPage::onConfirmRequestStartHunt));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestCancelHunt, this, &TPage::onConfirmRequestCancelHunt));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestRerollReward, this, &TPage::onConfirmRequestRerollReward));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestClaimReward, this, &TPage::onConfirmRequestClaimReward));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestUnlockPermanently, this, &TPage::onConfirmUnlockPermanently));
            m_SlotViewConnections.add(
                connect(pView, &TView::requestUnlockWithPremium, this, &TPage::onConfirmUnlockWithPremium));
            m_Slots.append(pView);
        }
        m_SlotViewConnections.add(connect(m_pHuntingTaskStorage.get(),
                                          &norva::prey::TPreyHuntingTaskStorage::pricesChanged, this,
                                          &TPreyHuntingTasksPageController::pricesChanged));
    }
    emit preyHuntingTasksChanged();
    m_CountdownTimer.start();
    onAdvanceTimeUntilFreeListReroll();
}

void TPreyHuntingTasksPageController::hideDialogTab()
{
    m_CountdownTimer.stop();
}

void TPreyHuntingTasksPageController::handleGameAction(std::shared_ptr<norva::input::IGameAction>) {}

void TPreyHuntingTasksPageController::onConfirmListReroll(norva::prey::TPreyHuntingTaskID SlotID)
{
    if (!armConfirmation([SlotID](auto& Handler) { Handler.sendHuntingTaskListReroll(SlotID); }))
    {
        return;
    }
    const QString Caption = qtTrId("prey_confirm_list_reroll_caption");
    const auto* pView =
        SlotID < m_Slots.size() ? qobject_cast<const TSinglePreyHuntingTaskController*>(m_Slots.at(SlotID)) : nullptr;
    const quint64 Gold = playerGold();
    const quint64 Price =
        huntingTasksPagePrice(m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getGoldRerollPrice() : 0);
    if (pView && pView->property("freeListRerollAvailable").toBool())
    {
        m_pConfirmationBox->showDialog(Caption, qtTrId("prey_confirm_list_reroll_free"), norva::contracts::createYesNoButtons());
    }
    else if (Gold >= Price)
    {
        m_pConfirmationBox->showDialog(
            Caption,
            qtTrId("prey_confirm_list_reroll_normal").arg(huntingTasksPageNumber(Price), huntingTasksPageNumber(Gold)),
            norva::contracts::createYesNoButtons());
    }
    else
    {
        m_pConfirmationBox->showDialog(Caption,
                                       qtTrId("prey_confirm_list_reroll_not_possible")
                                           .arg(huntingTasksPageNumber(Gold), huntingTasksPageNumber(Price)),
                                       norva::contracts::createCancelButtons());
    }
}

void TPreyHuntingTasksPageController::onConfirmRequestRaceSelection(norva::prey::TPreyHuntingTaskID SlotID)
{
    if (armConfirmation([SlotID](auto& Handler) { Handler.sendHuntingTaskEnableRaceSelection(SlotID); }))
    {
        showWildcardPayment(getRaceSelectionPrice());
    }
}

void TPreyHuntingTasksPageController::onConfirmRequestStartHunt(norva::prey::TPreyHuntingTaskID SlotID,
                                                                norva::cyclopedia::TMonsterRaceID RaceID,
                                                                bool BigAmountSelected)
{
    if (armConfirmation([SlotID, RaceID, BigAmountSelected](auto& Handler)
                        { Handler.sendHuntingTaskStart(SlotID, RaceID, BigAmountSelected); }))
    {
        m_pConfirmationBox->showDialog(qtTrId("preyhuntingtask_confirm_start_task_caption"),
                                       qtTrId("preyhuntingtask_confirm_start_task"), norva::contracts::createYesNoButtons());
    }
}

void TPreyHuntingTasksPageController::onConfirmRequestCancelHunt(norva::prey::TPreyHuntingTaskID SlotID)
{
    if (armConfirmation([SlotID](auto& Handler) { Handler.sendHuntingTaskCancel(SlotID); }))
    {
        m_pConfirmationBox->showDialog(
            qtTrId("preyhuntingtask_confirm_cancel_task_caption"),
            qtTrId("preyhuntingtask_confirm_cancel_task")
                .arg(huntingTasksPageNumber(huntingTasksPagePrice(
                         m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getCancelHuntingTaskPrice() : 0)),
                     huntingTasksPageNumber(playerGold())),
            norva::contracts::createYesNoButtons());
    }
}

void TPreyHuntingTasksPageController::onConfirmRequestRerollReward(norva::prey::TPreyHuntingTaskID SlotID)
{
    if (armConfirmation([SlotID](auto& Handler) { Handler.sendHuntingTaskRewardReroll(SlotID); }))
    {
        showWildcardPayment(getRerollRewardPrice());
    }
}

void TPreyHuntingTasksPageController::onConfirmRequestClaimReward(norva::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::prey::TPreyProtocolMessageHandler>())
    {
        pHandler->sendHuntingTaskClaimReward(SlotID);
    }
}

void TPreyHuntingTasksPageController::onConfirmUnlockPermanently(norva::prey::TPreyHuntingTaskID)
{
    emit publishGameAction(makePreyDialogStoreOfferAction(PreyDialogStoreOfferPermanentHuntingTaskSlot));
}

void TPreyHuntingTasksPageController::onConfirmUnlockWithPremium(norva::prey::TPreyHuntingTaskID)
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll()
{
    for (QObject* pObject : qAsConst(m_Slots))
    {
        if (auto* pView = qobject_cast<TSinglePreyHuntingTaskController*>(pObject))
        {
            emit pView->freeListRerollChangedChanged();
        }
    }
}

bool TPreyHuntingTasksPageController::armConfirmation(TSend Send)
{
    if (!m_pGameSession)
    {
        return false;
    }
    m_AcceptConnection.disconnectAll();
    m_AcceptConnection.add(connect(m_pConfirmationBox.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
                                   [this, Send = std::move(Send)]
                                   {
                                       // One answer per question: the action goes before it runs.
                                       const TSend Action = Send;
                                       m_AcceptConnection.disconnectAll();
                                       if (!m_pGameSession)
                                       {
                                           return;
                                       }
                                       if (const auto pHandler =
                                               m_SessionParts.get<norva::prey::TPreyProtocolMessageHandler>())
                                       {
                                           Action(*pHandler);
                                       }
                                   }));
    return true;
}

void TPreyHuntingTasksPageController::showWildcardPayment(int Price)
{
    const auto pPreyStorage = m_SessionParts.get<norva::prey::TPreyStorage>();
    const int Wildcards = pPreyStorage ? pPreyStorage->getPreyWildcardAmount() : 0;
    const QString WildcardName = qtTrId("currency_view_preywildcard_tooltip");
    const QString PriceText = formatNumberWithThousandSeparators(static_cast<int64_t>(Price));
    const QString Text =
        Price == Wildcards
            ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(PriceText, WildcardName)
            : qtTrId("prey_confirm_use_prey_wildcard")
                  .arg(PriceText, formatNumberWithThousandSeparators(static_cast<int64_t>(Wildcards)), WildcardName);
    m_pConfirmationBox->showDialog(qtTrId("preyhuntingtask_confirm_using_prey_wildcard_caption"), Text,
                                   norva::contracts::createYesNoButtons());
}

void TPreyHuntingTasksPageController::clearHuntingTaskSlots()
{
    const QList<QObject*> OldSlots = m_Slots;
    m_SlotViewConnections.disconnectAll();
    m_Slots.clear();
    emit preyHuntingTasksChanged();
    qDeleteAll(OldSlots);
}

quint64 TPreyHuntingTasksPageController::playerGold() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? static_cast<quint64>(std::max<int64_t>(pPlayerData->getTotalGoldBalance(), 0)) : 0;
}

} // namespace norva::prey

#include "moc_preyhuntingtaskspagecontroller.cpp"
