#include "gamewindow/storeandresourcebalancehelpercontroller.h"

#include "exaltation/exaltationstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "store/qmlstorebalance.h"
#include "store/storebalance.h"

#include <QLocale>

namespace norva::gamewindow
{

namespace
{

QString formatGold(uint64_t Amount)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qulonglong(Amount));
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
    return m_BankGold + m_InventoryGold;
}

QString TStoreAndResourceBalanceHelperController::getTotalGoldBalanceString() const
{
    return formatGold(m_BankGold + m_InventoryGold);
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
    return Price < 1 || m_BankGold + m_InventoryGold >= uint64_t(Price);
}

void TStoreAndResourceBalanceHelperController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    // The exaltation forge's currencies and the dust limit.
    if (const auto pExaltation = m_pGameSession->findPart<norva::exaltation::TExaltationStorage>())
    {
        m_SessionConnections.add(connect(pExaltation.get(),
                                         &norva::exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged, this,
                                         &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
        m_SessionConnections.add(connect(pExaltation.get(),
                                         &norva::exaltation::TExaltationStorage::currentDustLimitChanged, this,
                                         &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
    }
    onExaltedCurrencyBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    // The store balance comes only from a session's store storage; without one it stays.
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    m_BankGold = 0;
    m_InventoryGold = 0;
    m_GuildBankGold = 0;
    emit goldBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onTournamentTicketVouchersChanged()
{
    m_TournamentTicketVouchers = 0;
    emit tournamentTicketVouchersChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged()
{
    m_PreyWildcards = 0;
    emit preyWildcardsChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged()
{
    m_PreyHuntingTaskTokens = 0;
    emit preyHuntingTaskTokensChanged();
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    const auto pExaltation =
        m_pGameSession ? m_pGameSession->findPart<norva::exaltation::TExaltationStorage>() : nullptr;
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

} // namespace norva::gamewindow

#include "moc_storeandresourcebalancehelpercontroller.cpp"
