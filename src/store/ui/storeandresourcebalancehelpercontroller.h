#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"
#include "store/storebalance.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::exaltation
{
class TExaltationStorage;
}
namespace norva::prey
{
class TPreyStorage;
class TPreyHuntingTaskStorage;
} // namespace norva::prey
namespace norva::tournament
{
class TTournamentInformationStorage;
}

namespace norva::store
{

class TQmlStoreBalance;
class TStoreStorage;

// What the player can pay with, gathered for every dialog's QML: gold in the bank, the inventory
// and the guild bank, store coins, tournament ticket vouchers, prey wildcards, hunting task
// points and the exaltation forge's currencies. Each group has its own change signal, emitted
// only when its values change (the sessionless refreshes always notify). Published by the game
// client as "storeAndResourceBalanceHelper". GUI thread only.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* storeBalance READ getStoreBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ getTotalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong bankGoldBalance READ getBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong inventoryGoldBalance READ getInventoryGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong guildBankGoldBalance READ getGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ getTotalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ getBankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ getInventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool hasGuildBankGoldBalance READ hasGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int tournamentTicketVouchers READ getTournamentTicketVouchers NOTIFY tournamentTicketVouchersChanged)
    Q_PROPERTY(int preyWildcards READ getPreyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ getPreyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)
    Q_PROPERTY(int exaltedDustBalance READ getExaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ getExaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ getExaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ getExaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)

public:
    static constexpr uint8_t DefaultExaltedDustMaximum = 100;

    // Starts with nothing: a store balance of zeros that is not valid and still updating.
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent = nullptr);
    ~TStoreAndResourceBalanceHelperController() override;

    QObject* getStoreBalance() const;
    // Bank and inventory gold together; a sum beyond 64 bits saturates at the largest amount.
    qulonglong getTotalGoldBalance() const;
    qulonglong getBankGoldBalance() const { return m_BankGold; }
    qulonglong getInventoryGoldBalance() const { return m_InventoryGold; }
    qulonglong getGuildBankGoldBalance() const { return m_GuildBankGold; }
    QString getTotalGoldBalanceString() const;
    QString getBankGoldBalanceString() const;
    QString getInventoryGoldBalanceString() const;
    bool hasGuildBankGoldBalance() const { return m_HasGuildBank; }
    int getTournamentTicketVouchers() const { return m_TournamentTicketVouchers; }
    int getPreyWildcards() const { return m_PreyWildcards; }
    int getPreyHuntingTaskTokens() const { return m_PreyHuntingTaskTokens; }
    int getExaltedDustBalance() const { return m_ExaltedDust; }
    int getExaltedDustMaximum() const { return m_ExaltedDustMaximum; }
    int getExaltedSliversCount() const { return m_ExaltedSlivers; }
    int getExaltedCoreCount() const { return m_ExaltedCores; }

    // Whether bank and inventory gold together pay Price; nothing or less always can be paid.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;

    // Follows the session's storages from now on and re-reads the groups it has sources for;
    // an empty session connects nothing and leaves the values as they are.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

signals:
    void goldBalanceChanged();
    void storeBalanceChanged();
    void tournamentTicketVouchersChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();
    void exaltedCurrencyBalanceChanged();

private slots:
    // Each re-reads its group. Without a game session the group falls back to its empty values
    // and notifies; the store balance then stays as it is. A new store balance object replaces
    // the old one when the balance record or the storage's updating flag changed.
    void onStoreBalanceChanged();
    void onGoldBalanceChanged();
    void onTournamentTicketVouchersChanged();
    void onPreyWildcardsChanged();
    void onPreyHuntingTaskTokensChanged();
    void onExaltedCurrencyBalanceChanged();

private:
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::store::TStoreStorage, norva::tournament::TTournamentInformationStorage,
                                   norva::prey::TPreyStorage, norva::prey::TPreyHuntingTaskStorage,
                                   norva::exaltation::TExaltationStorage>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    norva::store::TQmlStoreBalance* m_pStoreBalance = nullptr;
    // The store storage's balance record behind m_pStoreBalance.
    norva::store::TStoreBalance m_StoreBalance;
    uint64_t m_BankGold = 0;
    uint64_t m_InventoryGold = 0;
    uint64_t m_GuildBankGold = 0;
    bool m_HasGuildBank = false;
    int m_TournamentTicketVouchers = 0;
    int m_PreyWildcards = 0;
    int m_PreyHuntingTaskTokens = 0;
    uint8_t m_ExaltedDust = 0;
    uint8_t m_ExaltedDustMaximum = DefaultExaltedDustMaximum;
    uint16_t m_ExaltedSlivers = 0;
    uint16_t m_ExaltedCores = 0;
};

} // namespace norva::store
