#include "prey/ui/preypreypagecontroller.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactiontype.h"
#include "prey/preydata.h"
#include "prey/preystorage.h"
#include "prey/ui/preydialogstoreactions.h"
#include "prey/ui/preyrenderinfo.h"

#include <algorithm>

using norva::contracts::formatNumberWithThousandSeparators;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

namespace norva::prey
{

namespace
{

// The antialiasing mode that smooths scaled pictures.
constexpr int PreyPageSmoothAntialiasingMode = 1;

QString preyPageUnknown()
{
    return qtTrId("dummy_unknown");
}

QString preyPageWildcardName()
{
    return qtTrId("currency_view_preywildcard_tooltip");
}

// The player's gold as an unsigned amount: a negative balance owns nothing.
quint64 preyPageGold(const norva::game::TPlayerData& PlayerData)
{
    return static_cast<quint64>(std::max<int64_t>(PlayerData.getTotalGoldBalance(), 0));
}

// A price as the unsigned 32-bit amount the server means.
quint64 preyPagePrice(int Price)
{
    return static_cast<quint32>(Price);
}

} // namespace

TPreyPreyPageController::TPreyPreyPageController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                                 QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pBonusRerollBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pListRerollBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pChoosePreyBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pAutoBonusRerollBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pLockPreyBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    for (norva::contracts::TMessageDialogController* pBox : {m_pBonusRerollBox.get(), m_pListRerollBox.get(), m_pChoosePreyBox.get(),
                                           m_pAutoBonusRerollBox.get(), m_pLockPreyBox.get()})
    {
        pBox->setCloseOnButtonClick(true);
    }
    m_PermanentConnections.add(connect(m_pBonusRerollBox.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
                                       &TPreyPreyPageController::onConfirmBonusReroll));
    m_PermanentConnections.add(connect(m_pListRerollBox.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
                                       &TPreyPreyPageController::onConfirmListReroll));
    m_PermanentConnections.add(connect(m_pChoosePreyBox.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
                                       &TPreyPreyPageController::onConfirmChoosePrey));
    m_PermanentConnections.add(connect(m_pAutoBonusRerollBox.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
                                       &TPreyPreyPageController::onConfirmEnableAutoRerollBonus));
    m_PermanentConnections.add(connect(m_pLockPreyBox.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
                                       &TPreyPreyPageController::onConfirmEnableLockPrey));

    m_ListTimer.setSingleShot(true);
    m_ListTimer.setInterval(0);
    m_PermanentConnections.add(connect(&m_ListTimer, &QTimer::timeout, this,
                                       [this]
                                       {
                                           m_PreyListExposed = true;
                                           emit preyListChanged();
                                       }));
    m_CountdownTimer.setInterval(CountdownIntervalMilliseconds);
    m_PermanentConnections.add(
        connect(&m_CountdownTimer, &QTimer::timeout, this, &TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll));
}

TPreyPreyPageController::~TPreyPreyPageController()
{
    m_StorageConnections.disconnectAll();
    m_PermanentConnections.disconnectAll();
    // Nobody is told any more: the dialog's QML went before its pages.
    m_PreyListExposed = false;
    clearPreyList();
    m_ListTimer.stop();
}

const QList<QObject*>& TPreyPreyPageController::getPreyList() const
{
    m_PreyListExposed = true;
    return m_PreyList;
}

QString TPreyPreyPageController::getPreyWildcards() const
{
    return m_pPreyStorage
               ? formatNumberWithThousandSeparators(static_cast<int64_t>(m_pPreyStorage->getPreyWildcardAmount()))
               : preyPageUnknown();
}

QString TPreyPreyPageController::getListRerollPrice() const
{
    return m_pPreyStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                static_cast<std::uint32_t>(m_pPreyStorage->getListRerollPrice()))
                          : preyPageUnknown();
}

bool TPreyPreyPageController::isListRerollTooExpensive() const
{
    return m_pPreyStorage && m_pPlayerData &&
           preyPageGold(*m_pPlayerData) < preyPagePrice(m_pPreyStorage->getListRerollPrice());
}

QString TPreyPreyPageController::getBonusRerollPrice() const
{
    return m_pPreyStorage
               ? formatNumberWithThousandSeparators(static_cast<int64_t>(m_pPreyStorage->getBonusRerollPrice()))
               : preyPageUnknown();
}

bool TPreyPreyPageController::isBonusRerollTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->isBonusRerollPossible();
}

QString TPreyPreyPageController::getChoosePreyPrice() const
{
    return m_pPreyStorage
               ? formatNumberWithThousandSeparators(static_cast<int64_t>(m_pPreyStorage->getChoosePreyPrice()))
               : preyPageUnknown();
}

bool TPreyPreyPageController::isChoosePreyTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->isChoosePreyPossible();
}

bool TPreyPreyPageController::getClientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) ==
                                   PreyPageSmoothAntialiasingMode;
}

void TPreyPreyPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    // A confirmation asked in the previous session must not be answered into this one.
    closeConfirmations();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (m_pGameSession)
    {
        m_pPreyStorage = m_SessionParts.get<norva::prey::TPreyStorage>();
        m_pPlayerData = m_pGameSession->getPlayerData();
    }
    else
    {
        m_pPreyStorage.reset();
        m_pPlayerData.reset();
    }
}

void TPreyPreyPageController::showDialogTab()
{
    m_pBonusRerollBox->close();
    m_pListRerollBox->close();
    m_StorageConnections.disconnectAll();
    m_SlotViewConnections.disconnectAll();
    clearPreyList();
    if (!m_pGameSession)
    {
        return;
    }
    if (m_pPreyStorage)
    {
        for (const std::shared_ptr<norva::prey::TPreyData>& pData : m_pPreyStorage->getPreyData())
        {
            auto* pView = new TPreyRenderInfo(pData);
            m_SlotViewConnections.add(
                connect(pView, &TPreyRenderInfo::publishGameAction, this, &TPreyPreyPageController::publishGameAction));
            m_SlotViewConnections.add(connect(pView, &TPreyRenderInfo::requestBonusReroll, this,
                                              &TPreyPreyPageController::onRequestBonusReroll));
            m_SlotViewConnections.add(connect(pView, &TPreyRenderInfo::requestListReroll, this,
                                              &TPreyPreyPageController::onRequestListReroll));
            m_SlotViewConnections.add(connect(pView, &TPreyRenderInfo::requestChoosePrey, this,
                                              &TPreyPreyPageController::onRequestChoosePrey));
            m_SlotViewConnections.add(connect(pView, &TPreyRenderInfo::requestChangeAutoExtendType, this,
                                              &TPreyPreyPageController::onRequestChangeAutoExtendType));
            m_PreyList.append(pView);
        }
    }
    startListTimer();

    if (m_pPreyStorage)
    {
        const auto* pStorage = m_pPreyStorage.get();
        using norva::prey::TPreyStorage;
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::preyWildcardAmountChanged, this,
                                         &TPreyPreyPageController::preyWildcardAmountChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::listRerollPriceChanged, this,
                                         &TPreyPreyPageController::listRerollPriceChanged));
        if (m_pPlayerData)
        {
            m_StorageConnections.add(connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                             &TPreyPreyPageController::listRerollTooExpensiveChanged));
        }
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::listRerollPriceChanged, this,
                                         &TPreyPreyPageController::listRerollTooExpensiveChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::bonusRerollPriceChanged, this,
                                         &TPreyPreyPageController::bonusRerollPriceChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::bonusRerollPossibleChanged, this,
                                         &TPreyPreyPageController::bonusRerollTooExpensiveChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::choosePreyPriceChanged, this,
                                         &TPreyPreyPageController::choosePreyPriceChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::choosePreyPossibleChanged, this,
                                         &TPreyPreyPageController::choosePreyTooExpensiveChanged));
    }
    emit preyWildcardAmountChanged();
    emit listRerollPriceChanged();
    emit listRerollTooExpensiveChanged();
    emit bonusRerollPriceChanged();
    emit bonusRerollTooExpensiveChanged();
    emit choosePreyPriceChanged();
    emit choosePreyTooExpensiveChanged();

    m_CountdownTimer.start();
    onAdvanceTimeUntilFreeListReroll();
}

void TPreyPreyPageController::hideDialogTab()
{
    m_CountdownTimer.stop();
}

void TPreyPreyPageController::handleGameAction(std::shared_ptr<norva::input::IGameAction>) {}

void TPreyPreyPageController::getMorePreyWildcardsClicked()
{
    emit publishGameAction(makePreyDialogStoreOfferAction(PreyDialogStoreOfferPreyWildcard));
}

void TPreyPreyPageController::onRequestBonusReroll(norva::prey::TPreyId PreyId)
{
    beginConfirmation(PreyId);
    if (m_pPreyStorage)
    {
        confirmPaymentWithWildcards(*m_pBonusRerollBox, m_pPreyStorage->getBonusRerollPrice(),
                                    m_pPreyStorage->isBonusRerollPossible());
    }
}

void TPreyPreyPageController::onRequestChoosePrey(norva::prey::TPreyId PreyId)
{
    beginConfirmation(PreyId);
    if (m_pPreyStorage)
    {
        confirmPaymentWithWildcards(*m_pChoosePreyBox, m_pPreyStorage->getChoosePreyPrice(),
                                    m_pPreyStorage->isChoosePreyPossible());
    }
}

void TPreyPreyPageController::confirmPaymentWithWildcards(norva::contracts::TMessageDialogController& Box, int Price, bool Possible)
{
    const QString Caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    if (!Possible)
    {
        Box.showDialog(Caption, qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(preyPageWildcardName()),
                       norva::contracts::createCancelButtons());
        return;
    }
    const int Wildcards = m_pPreyStorage->getPreyWildcardAmount();
    const QString PriceText = formatNumberWithThousandSeparators(static_cast<int64_t>(Price));
    const QString Text = Price == Wildcards
                             ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(PriceText, preyPageWildcardName())
                             : qtTrId("prey_confirm_use_prey_wildcard")
                                   .arg(PriceText, formatNumberWithThousandSeparators(static_cast<int64_t>(Wildcards)),
                                        preyPageWildcardName());
    Box.showDialog(Caption, Text, norva::contracts::createYesNoButtons());
}

void TPreyPreyPageController::onRequestListReroll(norva::prey::TPreyId PreyId)
{
    beginConfirmation(PreyId);
    if (!m_pPreyStorage || !m_pPlayerData)
    {
        return;
    }
    const QString GoldText = formatNumberWithThousandSeparators(preyPageGold(*m_pPlayerData));
    const QString PriceText =
        formatNumberWithThousandSeparators(static_cast<int64_t>(m_pPreyStorage->getListRerollPrice()));
    const QString Caption = qtTrId("prey_confirm_list_reroll_caption");
    const auto* pView =
        PreyId < m_PreyList.size() ? qobject_cast<const TPreyRenderInfo*>(m_PreyList.at(PreyId)) : nullptr;
    if (pView && pView->property("hasFreeListReroll").toBool())
    {
        m_pListRerollBox->showDialog(Caption, qtTrId("prey_confirm_list_reroll_free"), norva::contracts::createYesNoButtons());
    }
    else if (isListRerollTooExpensive())
    {
        m_pListRerollBox->showDialog(Caption, qtTrId("prey_confirm_list_reroll_not_possible").arg(GoldText, PriceText),
                                     norva::contracts::createCancelButtons());
    }
    else
    {
        m_pListRerollBox->showDialog(Caption, qtTrId("prey_confirm_list_reroll_normal").arg(PriceText, GoldText),
                                     norva::contracts::createYesNoButtons());
    }
}

void TPreyPreyPageController::onRequestChangeAutoExtendType(norva::prey::TPreyId PreyId,
                                                            norva::prey::EPreyAutomaticExtendType AutoExtendType)
{
    beginConfirmation(PreyId);
    if (PreyId >= m_PreyList.size())
    {
        return;
    }
    const auto* pView = qobject_cast<const TPreyRenderInfo*>(m_PreyList.at(PreyId));
    if (pView == nullptr || static_cast<int>(AutoExtendType) == pView->property("automaticPreyExtendType").toInt())
    {
        return;
    }
    const QString Caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    if (AutoExtendType == norva::prey::EPreyAutomaticExtendType::PREY_AUTO_BONUS_REROLL)
    {
        m_pAutoBonusRerollBox->showDialog(
            Caption,
            qtTrId("prey_confirm_enable_auto_prey_extension_description")
                .arg(qtTrId("prey_auto_reroll"), getBonusRerollPrice(), preyPageWildcardName()),
            norva::contracts::createYesNoButtons());
    }
    else if (AutoExtendType == norva::prey::EPreyAutomaticExtendType::PREY_LOCK_PREY)
    {
        m_pLockPreyBox->showDialog(Caption,
                                   qtTrId("prey_confirm_enable_auto_prey_extension_description")
                                       .arg(qtTrId("prey_lock_prey"), getChoosePreyPrice(), preyPageWildcardName()),
                                   norva::contracts::createYesNoButtons());
    }
    else
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionChangeAutoPreyExtendType>(PreyId, 0));
    }
}

void TPreyPreyPageController::onConfirmBonusReroll()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionPreySystem>(
        norva::input::GameActionType::PreyBonusReroll, m_PendingPreyId));
}

void TPreyPreyPageController::onConfirmListReroll()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionPreySystem>(
        norva::input::GameActionType::PreyListReroll, m_PendingPreyId));
}

void TPreyPreyPageController::onConfirmChoosePrey()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionPreySystem>(
        norva::input::GameActionType::PreyChooseFromBestiary, m_PendingPreyId));
}

void TPreyPreyPageController::onConfirmEnableAutoRerollBonus()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionChangeAutoPreyExtendType>(m_PendingPreyId, 1));
}

void TPreyPreyPageController::onConfirmEnableLockPrey()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionChangeAutoPreyExtendType>(m_PendingPreyId, 2));
}

void TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll()
{
    for (QObject* pObject : qAsConst(m_PreyList))
    {
        if (auto* pView = qobject_cast<TPreyRenderInfo*>(pObject))
        {
            emit pView->timeUntilFreeListRerollChanged();
        }
    }
}

void TPreyPreyPageController::beginConfirmation(norva::prey::TPreyId PreyId)
{
    closeConfirmations();
    m_PendingPreyId = PreyId;
}

void TPreyPreyPageController::closeConfirmations()
{
    for (norva::contracts::TMessageDialogController* pBox : {m_pBonusRerollBox.get(), m_pListRerollBox.get(), m_pChoosePreyBox.get(),
                                           m_pAutoBonusRerollBox.get(), m_pLockPreyBox.get()})
    {
        if (pBox->getDialogItem())
        {
            pBox->close();
        }
    }
}

void TPreyPreyPageController::clearPreyList()
{
    const QList<QObject*> OldList = m_PreyList;
    m_SlotViewConnections.disconnectAll();
    m_PreyList.clear();
    // A list QML may hold gives way to the empty one before its objects go; a list nobody read
    // yet goes quietly, so rebuilding within one turn still announces the list once.
    const bool WasExposed = m_PreyListExposed && !OldList.isEmpty();
    if (WasExposed)
    {
        emit preyListChanged();
    }
    m_PreyListExposed = false;
    for (QObject* pView : OldList)
    {
        // The delegates QML dropped for the empty list go on the next turn of the event loop, and
        // their bindings would read a view deleted before them: that view goes after them.
        if (WasExposed)
        {
            pView->deleteLater();
        }
        else
        {
            delete pView;
        }
    }
    startListTimer();
}

void TPreyPreyPageController::startListTimer()
{
    if (!m_ListTimer.isActive())
    {
        m_ListTimer.start();
    }
}

} // namespace norva::prey

#include "moc_preypreypagecontroller.cpp"
