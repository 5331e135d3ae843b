#pragma once

#include "trade/npctrade/npctradetypes.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::config
{
class TSidebarOptions;
}

namespace norva::container
{
class TInventoryContainer;
}

namespace norva::game
{
class TPlayerData;
}

namespace norva::trade
{

// The open NPC trade of one game session: the trader's goods for both directions (kept sorted by
// the character's sort field of the current mode), what the player carries that the trader might
// buy, the trade mode, the currency and the player's quest-flag currency balance. Without
// sidebar options nothing can be sorted and owned amounts read 0. GUI thread only.
class TNPCTradeStorage : public QObject
{
    Q_OBJECT

public:
    using TPlayerGoods = std::map<std::uint16_t, std::uint8_t>;

    // Each may be empty. With sidebar options the (empty) goods are sorted and
    // traderInventoryChanged is emitted.
    TNPCTradeStorage(std::shared_ptr<norva::game::TPlayerData> pPlayerData,
                     std::shared_ptr<norva::container::TInventoryContainer> pInventory,
                     std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions);
    ~TNPCTradeStorage() override;

    // Replaces name and goods, returns to BUY, sorts and announces; no comparison with the old.
    virtual void setTraderInventory(const TNPCTradeInventory& Inventory);
    // The goods of the current mode (a non-zero price in its direction) in sorted order.
    virtual std::vector<TNPCTradableGood> getTraderGoods() const;
    virtual QString getTraderName() const;
    virtual std::uint32_t getFreeCapacity() const;
    virtual void setPlayerGoods(const TPlayerGoods& PlayerGoods);
    virtual const TPlayerGoods& getPlayerGoods() const;
    // What the player carries of the type, less what is equipped unless equipped objects may be
    // sold; 0 without sidebar options.
    virtual std::uint8_t getOwnedAmount(std::uint16_t TypeID) const;
    virtual ENPCTradeMode getTradeMode() const;
    virtual void setTradeMode(ENPCTradeMode Mode);
    virtual void setTradeCurrency(const TNPCTradeCurrency& Currency);
    virtual TNPCTradeCurrency getTradeCurrency() const;
    virtual bool hasSpecialCurrency() const;
    virtual bool isObjectTypeCurrency() const;
    virtual bool isQuestFlagCurrency() const;
    virtual void setQuestFlagCurrencyBalance(std::int32_t Balance);
    virtual std::int32_t getQuestFlagCurrencyBalance() const;

signals:
    void playerInventoryChanged();
    void traderInventoryChanged();
    void tradeCurrencyChanged();
    void questFlagCurrencyBalanceChanged();

public slots:
    virtual void onEquippedItemsHaveChanged();
    virtual void onPlayerDataChanged();
    virtual void onNPCTradeOptionsChanged();

private:
    void sortGoods();

    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<norva::container::TInventoryContainer> m_pInventory;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    ENPCTradeMode m_Mode = BUY;
    TNPCTradeInventory m_TraderInventory;
    TPlayerGoods m_PlayerGoods;
    std::uint32_t m_FreeCapacity = 0;
    TNPCTradeCurrency m_Currency;
    std::int32_t m_QuestFlagCurrencyBalance = 0;
};

} // namespace norva::trade
