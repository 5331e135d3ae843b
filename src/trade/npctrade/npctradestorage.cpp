#include "trade/npctrade/npctradestorage.h"

#include "config/sidebaroptions.h"
#include "container/inventorycontainer.h"
#include "game/player/playerdata.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>

namespace norva::trade
{

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<norva::game::TPlayerData> pPlayerData,
                                   std::shared_ptr<norva::container::TInventoryContainer> pInventory,
                                   std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pInventory(std::move(pInventory))
    , m_pSidebarOptions(std::move(pSidebarOptions))
{
    m_TraderInventory.traderName = qtTrId("dummy_unknown");
    if (m_pInventory)
    {
        connect(m_pInventory.get(), &norva::container::TInventoryContainer::inventoryChanged, this,
                &TNPCTradeStorage::onEquippedItemsHaveChanged);
    }
    if (m_pPlayerData)
    {
        connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                &TNPCTradeStorage::onPlayerDataChanged);
        m_FreeCapacity = m_pPlayerData->getFreeCapacity();
    }
    if (m_pSidebarOptions)
    {
        connect(m_pSidebarOptions.get(), &norva::config::TSidebarOptions::npcTradeOptionsChanged, this,
                &TNPCTradeStorage::onNPCTradeOptionsChanged);
        sortGoods();
        emit traderInventoryChanged();
    }
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

void TNPCTradeStorage::setTraderInventory(const TNPCTradeInventory& Inventory)
{
    m_TraderInventory = Inventory;
    m_Mode = BUY;
    sortGoods();
    emit traderInventoryChanged();
}

std::vector<TNPCTradableGood> TNPCTradeStorage::getTraderGoods() const
{
    std::vector<TNPCTradableGood> Goods;
    for (const auto& Good : m_TraderInventory.goods)
    {
        if ((m_Mode == SELL ? Good.sellPrice : Good.buyPrice) != 0)
        {
            Goods.push_back(Good);
        }
    }
    return Goods;
}

QString TNPCTradeStorage::getTraderName() const
{
    return m_TraderInventory.traderName;
}

std::uint32_t TNPCTradeStorage::getFreeCapacity() const
{
    return m_FreeCapacity;
}

void TNPCTradeStorage::setPlayerGoods(const TPlayerGoods& PlayerGoods)
{
    if (PlayerGoods == m_PlayerGoods)
    {
        return;
    }
    m_PlayerGoods = PlayerGoods;
    sortGoods();
    emit playerInventoryChanged();
}

const TNPCTradeStorage::TPlayerGoods& TNPCTradeStorage::getPlayerGoods() const
{
    return m_PlayerGoods;
}

std::uint8_t TNPCTradeStorage::getOwnedAmount(std::uint16_t TypeID) const
{
    const auto Found = m_PlayerGoods.find(TypeID);
    if (Found == m_PlayerGoods.end() || !m_pSidebarOptions)
    {
        return 0;
    }
    if (m_pSidebarOptions->getNpcTradeOptions().allowSellingEquippedItems || !m_pInventory)
    {
        return Found->second;
    }
    // The count the server reports includes what the player wears.
    return std::uint8_t(Found->second - m_pInventory->countObjectsOfType(TypeID));
}

ENPCTradeMode TNPCTradeStorage::getTradeMode() const
{
    return m_Mode;
}

void TNPCTradeStorage::setTradeMode(ENPCTradeMode Mode)
{
    if (Mode == m_Mode)
    {
        return;
    }
    m_Mode = Mode;
    sortGoods();
    emit traderInventoryChanged();
}

void TNPCTradeStorage::setTradeCurrency(const TNPCTradeCurrency& Currency)
{
    if (Currency == m_Currency)
    {
        return;
    }
    m_Currency = Currency;
    emit tradeCurrencyChanged();
}

TNPCTradeCurrency TNPCTradeStorage::getTradeCurrency() const
{
    return m_Currency;
}

bool TNPCTradeStorage::hasSpecialCurrency() const
{
    return m_Currency.has_value();
}

bool TNPCTradeStorage::isObjectTypeCurrency() const
{
    return m_Currency && std::holds_alternative<TObjectTypeCurrency>(*m_Currency);
}

bool TNPCTradeStorage::isQuestFlagCurrency() const
{
    return m_Currency && std::holds_alternative<TQuestFlagCurrency>(*m_Currency);
}

void TNPCTradeStorage::setQuestFlagCurrencyBalance(std::int32_t Balance)
{
    if (Balance == m_QuestFlagCurrencyBalance)
    {
        return;
    }
    m_QuestFlagCurrencyBalance = Balance;
    emit questFlagCurrencyBalanceChanged();
}

std::int32_t TNPCTradeStorage::getQuestFlagCurrencyBalance() const
{
    return m_QuestFlagCurrencyBalance;
}

void TNPCTradeStorage::onEquippedItemsHaveChanged()
{
    sortGoods();
    emit playerInventoryChanged();
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    if (!m_pPlayerData)
    {
        return;
    }
    const std::uint32_t FreeCapacity = m_pPlayerData->getFreeCapacity();
    if (FreeCapacity == m_FreeCapacity)
    {
        return;
    }
    m_FreeCapacity = FreeCapacity;
    if (m_Mode == BUY)
    {
        emit traderInventoryChanged();
    }
}

void TNPCTradeStorage::onNPCTradeOptionsChanged()
{
    sortGoods();
    emit traderInventoryChanged();
}

void TNPCTradeStorage::sortGoods()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getNpcTradeOptions();
    const qint32 Field = m_Mode == SELL ? Options.sortFieldWhenSelling : Options.sortFieldWhenBuying;
    const ENPCTradeMode Mode = m_Mode;
    const auto TieBreak = [](const TNPCTradableGood& Left, const TNPCTradableGood& Right)
    {
        const int ByName = QString::compare(Left.name, Right.name, Qt::CaseInsensitive);
        if (ByName != 0)
        {
            return ByName < 0;
        }
        return Left.getTypeId() < Right.getTypeId();
    };
    std::function<bool(const TNPCTradableGood&, const TNPCTradableGood&)> Less;
    switch (Field)
    {
    case norva::config::NAME:
        Less = TieBreak;
        break;
    case norva::config::PRICE:
        Less = [Mode, TieBreak](const TNPCTradableGood& Left, const TNPCTradableGood& Right)
        {
            const std::uint32_t LeftPrice = Mode == SELL ? Left.sellPrice : Left.buyPrice;
            const std::uint32_t RightPrice = Mode == SELL ? Right.sellPrice : Right.buyPrice;
            return LeftPrice != RightPrice ? LeftPrice < RightPrice : TieBreak(Left, Right);
        };
        break;
    case norva::config::WEIGHT:
        Less = [TieBreak](const TNPCTradableGood& Left, const TNPCTradableGood& Right)
        { return Left.weight != Right.weight ? Left.weight < Right.weight : TieBreak(Left, Right); };
        break;
    case norva::config::AMOUNT:
        Less = [this, TieBreak](const TNPCTradableGood& Left, const TNPCTradableGood& Right)
        {
            const std::uint8_t LeftAmount = getOwnedAmount(Left.getTypeId());
            const std::uint8_t RightAmount = getOwnedAmount(Right.getTypeId());
            return LeftAmount != RightAmount ? LeftAmount > RightAmount : TieBreak(Left, Right);
        };
        break;
    default:
        return;
    }
    std::sort(m_TraderInventory.goods.begin(), m_TraderInventory.goods.end(), Less);
}

} // namespace norva::trade

#include "moc_npctradestorage.cpp"
