#include "store/ui/storeandresourcebalancehelpercontroller.h"

#include "exaltation/exaltationstorage.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "store/qmlstorebalance.h"
#include "store/storebalance.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"

#include <QLocale>

#include <limits>

namespace norva::store
{

namespace
{

QString formatGold(uint64_t Amount)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qulonglong(Amount));
}

uint64_t saturatingGoldSum(uint64_t First, uint64_t Second)
{
    return First > std::numeric_limits<uint64_t>::max() - Second ? std::numeric_limits<uint64_t>::max()
                                                                 : First + Second;
}

} // namespace

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
    , m_pStoreBalance(new norva::store::TQmlStoreBalance(norva::store::TStoreBalance(), true, this))
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

QObject* TStoreAndResourceBalanceHelperController::getStoreBalance() const
{
    return m_pStoreBalance;
}

qulonglong TStoreAndResourceBalanceHelperController::getTotalGoldBalance() const
{
    return saturatingGoldSum(m_BankGold, m_InventoryGold);
}

QString TStoreAndResourceBalanceHelperController::getTotalGoldBalanceString() const
{
    return formatGold(saturatingGoldSum(m_BankGold, m_InventoryGold));
}

QString TStoreAndResourceBalanceHelperController::getBankGoldBalanceString() const
{
    return formatGold(m_BankGold);
}

QString TStoreAndResourceBalanceHelperController::getInventoryGoldBalanceString() const
{
    return formatGold(m_InventoryGold);
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    return Price < 1 || saturatingGoldSum(m_BankGold, m_InventoryGold) >= uint64_t(Price);
}

void TStoreAndResourceBalanceHelperController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
    {
        m_SessionConnections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TStoreAndResourceBalanceHelperController::onGoldBalanceChanged));
    }
    if (const auto pStoreStorage = m_SessionParts.get<norva::store::TStoreStorage>())
    {
        m_SessionConnections.add(connect(pStoreStorage.get(), &norva::store::TStoreStorage::balanceChanged, this,
                                         &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
        m_SessionConnections.add(connect(pStoreStorage.get(), &norva::store::TStoreStorage::balanceUpdatingChanged,
                                         this, &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
    }
    if (const auto pTournament = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>())
    {
        m_SessionConnections.add(
            connect(pTournament.get(), &norva::tournament::TTournamentInformationStorage::ticketVoucherBalanceChanged,
                    this, &TStoreAndResourceBalanceHelperController::onTournamentTicketVouchersChanged));
    }
    const auto pPreyStorage = m_SessionParts.get<norva::prey::TPreyStorage>();
    if (pPreyStorage)
    {
        m_SessionConnections.add(connect(pPreyStorage.get(), &norva::prey::TPreyStorage::preyWildcardAmountChanged,
                                         this, &TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged));
    }
    const auto pHuntingTaskStorage = m_SessionParts.get<norva::prey::TPreyHuntingTaskStorage>();
    if (pHuntingTaskStorage)
    {
        m_SessionConnections.add(connect(
            pHuntingTaskStorage.get(), &norva::prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
            &TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged));
    }
    // The exaltation forge's currencies and the dust limit.
    if (const auto pExaltation = m_SessionParts.get<norva::exaltation::TExaltationStorage>())
    {
        m_SessionConnections.add(connect(pExaltation.get(),
                                         &norva::exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged, this,
                                         &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
        m_SessionConnections.add(connect(pExaltation.get(),
                                         &norva::exaltation::TExaltationStorage::currentDustLimitChanged, this,
                                         &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
    }
    // Each group re-reads its source, in the order gold, store, vouchers, wildcards, tokens,
    // exaltation, and notifies only when it changed.
    onGoldBalanceChanged();
    onStoreBalanceChanged();
    onTournamentTicketVouchersChanged();
    onPreyWildcardsChanged();
    onPreyHuntingTaskTokensChanged();
    onExaltedCurrencyBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    // The store balance comes only from a session's store storage; without one it stays.
    const auto pStoreStorage = m_SessionParts.get<norva::store::TStoreStorage>();
    if (!pStoreStorage)
    {
        return;
    }
    const norva::store::TStoreBalance Balance = pStoreStorage->getBalance();
    // The object carries the updating flag too, which the store shows: a flag that ends while the
    // amounts stay must not leave the balance shown as provisional.
    const bool Updating = pStoreStorage->isBalanceUpdating();
    if (Balance == m_StoreBalance && Updating == m_pStoreBalance->isUpdating())
    {
        return;
    }
    m_StoreBalance = Balance;
    auto* pPrevious = m_pStoreBalance;
    m_pStoreBalance = new norva::store::TQmlStoreBalance(Balance, Updating, this);
    emit storeBalanceChanged();
    // QML lets go of the old object while it handles the signal; it goes once control is back.
    pPrevious->deleteLater();
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
    {
        m_BankGold = 0;
        m_InventoryGold = 0;
        m_GuildBankGold = 0;
        emit goldBalanceChanged();
        return;
    }
    // The player data keep signed amounts; a negative one counts as none.
    const auto amount = [](int64_t Balance) { return Balance > 0 ? uint64_t(Balance) : uint64_t(0); };
    const uint64_t Bank = amount(pPlayerData->getBankGoldBalance());
    const uint64_t Inventory = amount(pPlayerData->getInventoryGoldBalance());
    const uint64_t GuildBank = amount(pPlayerData->getGuildBankGoldBalance());
    const bool HasGuildBank = pPlayerData->isGuildBankGoldBalanceKnown();
    if (Bank == m_BankGold && Inventory == m_InventoryGold && GuildBank == m_GuildBankGold &&
        HasGuildBank == m_HasGuildBank)
    {
        return;
    }
    m_BankGold = Bank;
    m_InventoryGold = Inventory;
    m_GuildBankGold = GuildBank;
    m_HasGuildBank = HasGuildBank;
    emit goldBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onTournamentTicketVouchersChanged()
{
    if (!m_pGameSession)
    {
        m_TournamentTicketVouchers = 0;
        emit tournamentTicketVouchersChanged();
        return;
    }
    const auto pStorage = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    const int Vouchers = pStorage ? pStorage->getTicketVoucherBalance() : 0;
    if (m_TournamentTicketVouchers != Vouchers)
    {
        m_TournamentTicketVouchers = Vouchers;
        emit tournamentTicketVouchersChanged();
    }
}

void TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged()
{
    if (!m_pGameSession)
    {
        m_PreyWildcards = 0;
        emit preyWildcardsChanged();
        return;
    }
    const auto pStorage = m_SessionParts.get<norva::prey::TPreyStorage>();
    const int Amount = pStorage ? pStorage->getPreyWildcardAmount() : 0;
    if (m_PreyWildcards != Amount)
    {
        m_PreyWildcards = Amount;
        emit preyWildcardsChanged();
    }
}

void TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged()
{
    if (!m_pGameSession)
    {
        m_PreyHuntingTaskTokens = 0;
        emit preyHuntingTaskTokensChanged();
        return;
    }
    const auto pStorage = m_SessionParts.get<norva::prey::TPreyHuntingTaskStorage>();
    const int Amount = pStorage ? pStorage->getTokensAmount() : 0;
    if (m_PreyHuntingTaskTokens != Amount)
    {
        m_PreyHuntingTaskTokens = Amount;
        emit preyHuntingTaskTokensChanged();
    }
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    const auto pExaltation = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
    if (!pExaltation)
    {
        m_ExaltedDust = 0;
        m_ExaltedDustMaximum = DefaultExaltedDustMaximum;
        m_ExaltedSlivers = 0;
        m_ExaltedCores = 0;
        emit exaltedCurrencyBalanceChanged();
        return;
    }
    const std::uint8_t Dust = pExaltation->getDustBalance();
    const std::uint8_t DustMaximum = pExaltation->getCurrentDustLimit();
    const std::uint16_t Slivers = pExaltation->getSliverCount();
    const std::uint16_t Cores = pExaltation->getCoreCount();
    if (Dust == m_ExaltedDust && DustMaximum == m_ExaltedDustMaximum && Slivers == m_ExaltedSlivers &&
        Cores == m_ExaltedCores)
    {
        return;
    }
    m_ExaltedDust = Dust;
    m_ExaltedDustMaximum = DustMaximum;
    m_ExaltedSlivers = Slivers;
    m_ExaltedCores = Cores;
    emit exaltedCurrencyBalanceChanged();
}

} // namespace norva::store

#include "moc_storeandresourcebalancehelpercontroller.cpp"
