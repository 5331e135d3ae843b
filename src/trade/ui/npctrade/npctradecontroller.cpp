#include "trade/ui/npctrade/npctradecontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/specialmeaningappearanceids.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/widgetkeyboardhold.h"
#include "contracts/formatting/amountformatters.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/locationnpctradegameactioncontext.h"
#include "shared/textformatting.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/npctrade/npctradeqmltradablegood.h"
#include "trade/npctrade/npctradestorage.h"

#include <QLocale>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <limits>

using norva::contracts::buildLargeAmountSearchText;

namespace norva::trade
{

namespace
{

using norva::trade::TNPCTradableGood;

QString englishNumber(qulonglong Value)
{
    return QLocale(QLocale::English).toString(Value);
}

QString englishNumber(qlonglong Value)
{
    return QLocale(QLocale::English).toString(Value);
}

const norva::appearances::TAppearanceType* findObjectType(const norva::appearances::TAppearancesManager& Manager,
                                                          std::uint16_t TypeId)
{
    if (!Manager.hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId))
    {
        return nullptr;
    }
    return &Manager.getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId);
}

} // namespace

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                                         std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager)
    : contracts::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pAmountKeyboard(new contracts::TWidgetKeyboardHold(std::move(pEventFilterManager), getWidgetItem(), this))
{
    connect(m_pAmountKeyboard, &contracts::TWidgetKeyboardHold::holdsChanged, this,
            &TNPCTradeController::amountKeyboardChanged);
    connect(m_pAmountKeyboard, &contracts::TWidgetKeyboardHold::clickedOutside, m_pAmountKeyboard,
            &contracts::TWidgetKeyboardHold::release);
    m_RebuildTimer.setSingleShot(true);
    m_RebuildTimer.setInterval(0);
    connect(&m_RebuildTimer, &QTimer::timeout, this, &TNPCTradeController::rebuild);
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

void TNPCTradeController::takeAmountKeyboard()
{
    m_pAmountKeyboard->take();
}

void TNPCTradeController::releaseAmountKeyboard()
{
    m_pAmountKeyboard->release();
}

bool TNPCTradeController::amountHoldsKeyboard() const
{
    return m_pAmountKeyboard->holds();
}

TNPCTradeController::~TNPCTradeController()
{
    m_pAmountKeyboard->release();
    m_SessionConnections.disconnectAll();
    m_SelectedGoodIndex = -1;
    emit selectedGoodChanged();
    clearList();
    m_RebuildTimer.stop();
    m_pStorage.reset();
    m_pPlayerData.reset();
    m_pAppearancesManager.reset();
    m_pObjectInfo.reset();
}

void TNPCTradeController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pPlayerData.reset();
    m_pSidebarOptions.reset();
    m_pAppearancesManager.reset();
    m_pObjectInfo.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    m_pStorage = m_pGameSession->getNPCTradeStorage();
    if (m_pStorage)
    {
        using Storage = norva::trade::TNPCTradeStorage;
        auto* pStorage = m_pStorage.get();
        m_SessionConnections.add(
            connect(pStorage, &Storage::traderInventoryChanged, this, &TNPCTradeController::onTraderInventoryChanged));
        m_SessionConnections.add(
            connect(pStorage, &Storage::playerInventoryChanged, this, &TNPCTradeController::onTraderInventoryChanged));
        m_SessionConnections.add(
            connect(pStorage, &Storage::tradeCurrencyChanged, this, &TNPCTradeController::currencyChanged));
        // Another currency is another balance: the balance line counts in the new one.
        m_SessionConnections.add(
            connect(pStorage, &Storage::tradeCurrencyChanged, this, &TNPCTradeController::currencyBalanceChanged));
        m_SessionConnections.add(connect(pStorage, &Storage::questFlagCurrencyBalanceChanged, this,
                                         &TNPCTradeController::currencyBalanceChanged));
        m_SessionConnections.add(connect(pStorage, &Storage::questFlagCurrencyBalanceChanged, this,
                                         &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
    }
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (m_pPlayerData)
    {
        m_SessionConnections.add(connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TNPCTradeController::currencyBalanceChanged));
        m_SessionConnections.add(connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::npcTradeOptionsChanged, this,
                                         &TNPCTradeController::onWidgetOptionsChanged));
    }
    m_pAppearancesManager = m_pGameSession->getAppearancesManager();
    m_pObjectInfo = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    if (m_pObjectInfo)
    {
        m_SessionConnections.add(connect(m_pObjectInfo.get(),
                                         &norva::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                                         this, &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
    }
    onWidgetOptionsChanged();
    m_RebuildTimer.start();
    emit currencyChanged();
    emit currencyBalanceChanged();
}

QString TNPCTradeController::getBankBalance() const
{
    return m_pPlayerData ? englishNumber(qlonglong(m_pPlayerData->getBankGoldBalance())) : QStringLiteral("-");
}

QString TNPCTradeController::getInventoryBalance() const
{
    return m_pPlayerData ? englishNumber(qlonglong(m_pPlayerData->getInventoryGoldBalance())) : QStringLiteral("-");
}

QString TNPCTradeController::getTotalBalance() const
{
    return buildLargeAmountSearchText(computeAvailableBalance());
}

bool TNPCTradeController::isNpcBuying() const
{
    return m_pStorage && m_pStorage->getTradeMode() == norva::trade::BUY;
}

int TNPCTradeController::getCurrencyTypeId() const
{
    if (!m_pStorage)
    {
        return 0;
    }
    const auto Currency = m_pStorage->getTradeCurrency();
    if (!Currency)
    {
        return norva::appearances::TSpecialMeaningAppearanceIds::GoldCoinId;
    }
    if (const auto* pObject = std::get_if<norva::trade::TObjectTypeCurrency>(&*Currency))
    {
        return pObject->ObjectTypeID;
    }
    return 0;
}

QString TNPCTradeController::getCurrencyName() const
{
    if (!m_pStorage || !m_pAppearancesManager)
    {
        return QString();
    }
    const auto Currency = m_pStorage->getTradeCurrency();
    if (const auto* pFlag = Currency ? std::get_if<norva::trade::TQuestFlagCurrency>(&*Currency) : nullptr)
    {
        return pFlag->DisplayName;
    }
    const std::uint16_t TypeId = Currency ? std::get<norva::trade::TObjectTypeCurrency>(*Currency).ObjectTypeID
                                          : norva::appearances::TSpecialMeaningAppearanceIds::GoldCoinId;
    const auto* pType = findObjectType(*m_pAppearancesManager, TypeId);
    return pType ? ::shared::capitalizeWords(pType->getName()) : QString();
}

QString TNPCTradeController::getBalanceCurrencyName() const
{
    const QString Name = getCurrencyName();
    const auto Currency = m_pStorage ? m_pStorage->getTradeCurrency() : std::nullopt;
    const bool Counted = !Currency || std::holds_alternative<norva::trade::TObjectTypeCurrency>(*Currency);
    return Counted && !Name.isEmpty() && computeAvailableBalance() != 1 ? Name + QLatin1Char('s') : Name;
}

bool TNPCTradeController::isCurrencyGold() const
{
    return m_pStorage && !m_pStorage->hasSpecialCurrency();
}

void TNPCTradeController::switchToBuyItems()
{
    if (m_pStorage)
    {
        m_SelectedGoodIndex = -1;
        m_pStorage->setTradeMode(norva::trade::BUY);
    }
}

void TNPCTradeController::switchToSellItems()
{
    if (m_pStorage)
    {
        m_SelectedGoodIndex = -1;
        m_pStorage->setTradeMode(norva::trade::SELL);
    }
}

void TNPCTradeController::traderGoodsSelected(int RowIndex)
{
    if (RowIndex == m_SelectedGoodIndex)
    {
        return;
    }
    m_SelectedGoodIndex = RowIndex;
    if (m_AmountPreselected != 1)
    {
        m_AmountPreselected = 1;
        emit amountPreselectedChange();
    }
}

void TNPCTradeController::contextMenuRequested(int ItemIndex)
{
    const auto pMenu = contracts::IContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    if (m_pStorage && m_pSidebarOptions)
    {
        const auto Mode = m_pStorage->getTradeMode();
        const auto& Options = m_pSidebarOptions->getNpcTradeOptions();
        if (ItemIndex >= 0 && ItemIndex < int(m_Goods.size()))
        {
            const TNPCTradableGood Good = m_Goods[std::size_t(ItemIndex)];
            connect(pMenu->addEntry(qtTrId("context_look")), &contracts::TContextMenuEntryItem::triggered, this,
                    [this, Good]
                    {
                        if (const auto pHandler =
                                m_pGameSession ? m_pGameSession->getNPCTradeProtocolMessageHandler() : nullptr)
                        {
                            pHandler->lookNPCTrade(Good);
                        }
                    });
            if (Good.appearanceInstance && Good.appearanceInstance->getAppearanceType().isTake())
            {
                connect(pMenu->addEntry(qtTrId("context_inspect_object")),
                        &contracts::TContextMenuEntryItem::triggered, this,
                        [this, Good]
                        {
                            emit publishGameAction(std::make_shared<norva::input::TGameActionInspectObject>(
                                std::make_shared<norva::input::TLocationNpcTradeGameActionContext>(
                                    Good.appearanceInstance)));
                        });
            }
            pMenu->addSeparator();
        }
        const qint32 SortField = Mode == norva::trade::BUY ? Options.sortFieldWhenBuying : Options.sortFieldWhenSelling;
        const auto addSortEntry =
            [this, &pMenu, SortField, Mode](const char* TextId, norva::config::ENPCTradeSortField Field)
        {
            contracts::TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(TextId));
            pEntry->setCheckable(true);
            pEntry->setChecked(SortField == Field);
            connect(pEntry, &contracts::TContextMenuEntryItem::triggered, this,
                    [this, Field, Mode]
                    {
                        if (!m_pSidebarOptions)
                        {
                            return;
                        }
                        auto Changed = m_pSidebarOptions->getNpcTradeOptions();
                        (Mode == norva::trade::BUY ? Changed.sortFieldWhenBuying : Changed.sortFieldWhenSelling) =
                            Field;
                        m_pSidebarOptions->setNpcTradeOptions(Changed);
                    });
        };
        using TFlag = bool norva::config::TNpcTradeOptions::*;
        const auto addOptionEntry = [this, &pMenu, &Options](const char* TextId, TFlag Flag)
        {
            contracts::TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(TextId));
            pEntry->setCheckable(true);
            pEntry->setChecked(Options.*Flag);
            connect(pEntry, &contracts::TContextMenuEntryItem::triggered, this,
                    [this, Flag]
                    {
                        if (!m_pSidebarOptions)
                        {
                            return;
                        }
                        auto Changed = m_pSidebarOptions->getNpcTradeOptions();
                        Changed.*Flag = !(Changed.*Flag);
                        m_pSidebarOptions->setNpcTradeOptions(Changed);
                    });
        };
        addSortEntry("npc_trade_sort_name", norva::config::NAME);
        addSortEntry("npc_trade_sort_price", norva::config::PRICE);
        if (Mode == norva::trade::BUY)
        {
            addSortEntry("npc_trade_sort_weight", norva::config::WEIGHT);
            pMenu->addSeparator();
            if (!m_pStorage->hasSpecialCurrency())
            {
                addOptionEntry("npc_trade_buy_backpacks",
                               &norva::config::TNpcTradeOptions::purchaseShoppingBagWhenBuying);
            }
            addOptionEntry("npc_trade_ignore_capacity", &norva::config::TNpcTradeOptions::ignoreCapacityWhenBuying);
        }
        else if (Mode == norva::trade::SELL)
        {
            addSortEntry("npc_trade_sort_amount", norva::config::AMOUNT);
            pMenu->addSeparator();
            addOptionEntry("npc_trade_sell_equipped", &norva::config::TNpcTradeOptions::allowSellingEquippedItems);
        }
        else
        {
            pMenu->addSeparator();
        }
    }
    pMenu->showAtMousePosition();
}

void TNPCTradeController::lookSelectedGoods()
{
    if (!m_pGameSession || !hasValidSelection())
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
    {
        pHandler->lookNPCTrade(m_Goods[std::size_t(m_SelectedGoodIndex)]);
    }
}

void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (!m_pGameSession || !m_pStorage || Amount < 1 || Amount > int(TNPCTradableGood::MaximumTradeAmount) ||
        !hasValidSelection())
    {
        return;
    }
    const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler();
    if (!pHandler)
    {
        return;
    }
    const TNPCTradableGood& Good = m_Goods[std::size_t(m_SelectedGoodIndex)];
    const bool IgnoreCapacity = m_pSidebarOptions && m_pSidebarOptions->getNpcTradeOptions().ignoreCapacityWhenBuying;
    switch (m_pStorage->getTradeMode())
    {
    case norva::trade::BUY:
        pHandler->buyObject(Good, std::uint8_t(Amount), IgnoreCapacity, buyWithBackpacks());
        setAmountPreselected(Amount);
        return;
    case norva::trade::SELL:
        pHandler->sellObject(Good, std::uint8_t(Amount),
                             !(m_pSidebarOptions && m_pSidebarOptions->getNpcTradeOptions().allowSellingEquippedItems));
        return;
    }
}

QString TNPCTradeController::buyOrSellPrice(int Amount) const
{
    // Wide enough for 100 objects at any 32-bit price, so a high price is never shown wrapped.
    std::uint64_t Price = 0;
    if (m_pStorage && Amount >= 1 && Amount <= int(TNPCTradableGood::MaximumTradeAmount) && hasValidSelection())
    {
        const TNPCTradableGood& Good = m_Goods[std::size_t(m_SelectedGoodIndex)];
        const auto Count = std::uint64_t(Amount);
        if (m_pStorage->getTradeMode() == norva::trade::SELL)
        {
            Price = Count * Good.sellPrice;
        }
        else if (buyWithBackpacks())
        {
            const std::uint64_t Stacks = Good.isCumulative() ? (Count + ObjectsPerStack - 1) / ObjectsPerStack : Count;
            const std::uint64_t Bags = (Stacks + StacksPerShoppingBag - 1) / StacksPerShoppingBag;
            Price = Count * Good.buyPrice + Bags * ShoppingBagPrice;
        }
        else
        {
            Price = Count * Good.buyPrice;
        }
    }
    return englishNumber(qulonglong(Price));
}

void TNPCTradeController::setAmountPreselected(int Count)
{
    if (Count == m_AmountPreselected)
    {
        return;
    }
    m_AmountPreselected = Count;
    emit amountPreselectedChange();
}

void TNPCTradeController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    auto Options = m_pSidebarOptions->getNpcTradeOptions();
    Options.contentHeight = getContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setNpcTradeOptions(Options);
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    if (m_pSidebarOptions)
    {
        const auto& Options = m_pSidebarOptions->getNpcTradeOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    }
}

void TNPCTradeController::onTraderInventoryChanged()
{
    m_RebuildTimer.start();
}

void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    const std::uint64_t Balance = computeAvailableBalance();
    if (Balance != m_AvailableBalance)
    {
        m_AvailableBalance = Balance;
        m_RebuildTimer.start();
        // The balance line shows it (an object currency's count changes with the objects alone).
        emit currencyBalanceChanged();
    }
}

void TNPCTradeController::onRequestClose()
{
    if (m_pGameSession)
    {
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
        {
            pHandler->closeNPCTrade();
        }
    }
    emit widgetClosed();
}

void TNPCTradeController::rebuild()
{
    if (!m_pStorage)
    {
        return;
    }
    std::vector<TNPCTradableGood> NewGoods = m_pStorage->getTraderGoods();
    int NewSelection = -1;
    if (hasValidSelection())
    {
        const TNPCTradableGood& Selected = m_Goods[std::size_t(m_SelectedGoodIndex)];
        const auto Found = std::find(NewGoods.begin(), NewGoods.end(), Selected);
        if (Found != NewGoods.end())
        {
            NewSelection = int(Found - NewGoods.begin());
        }
    }
    if (NewSelection != m_SelectedGoodIndex)
    {
        m_SelectedGoodIndex = NewSelection;
        emit selectedGoodChanged();
    }
    m_Goods = std::move(NewGoods);
    QList<QObject*> NewList = buildList();
    bool Differs = NewList.size() != m_TraderInventory.size() || NewList.isEmpty();
    for (int Row = 0; !Differs && Row < NewList.size(); ++Row)
    {
        const auto* pNew = static_cast<const norva::trade::TQmlTradableGood*>(NewList[Row]);
        const auto* pOld = static_cast<const norva::trade::TQmlTradableGood*>(m_TraderInventory[Row]);
        Differs = !pNew->showsSameAs(*pOld);
    }
    if (!Differs)
    {
        qDeleteAll(NewList);
        return;
    }
    emit selectedGoodChanged();
    const QList<QObject*> Old = std::move(m_TraderInventory);
    m_TraderInventory = std::move(NewList);
    // The QML takes the new rows before the old ones go.
    emit traderInventoryChanged();
    qDeleteAll(Old);
}

QList<QObject*> TNPCTradeController::buildList() const
{
    QList<QObject*> List;
    if (!m_pStorage || !m_pPlayerData)
    {
        return List;
    }
    const std::uint64_t Balance = computeAvailableBalance();
    const bool Selling = m_pStorage->getTradeMode() == norva::trade::SELL;
    const bool IgnoreCapacity = m_pSidebarOptions && m_pSidebarOptions->getNpcTradeOptions().ignoreCapacityWhenBuying;
    const bool Backpacks = buyWithBackpacks();
    for (const TNPCTradableGood& Good : m_Goods)
    {
        auto* pRow = new norva::trade::TQmlTradableGood();
        pRow->setName(Good.name);
        pRow->setWeight(Good.weight);
        pRow->setAppearance(Good);
        if (Selling)
        {
            pRow->setPrice(std::int32_t(Good.sellPrice));
            pRow->setMaximumTradeAmount(std::uint8_t(std::min<std::uint32_t>(
                m_pStorage->getOwnedAmount(Good.getTypeId()), TNPCTradableGood::MaximumTradeAmount)));
        }
        else
        {
            pRow->setPrice(std::int32_t(Good.buyPrice));
            pRow->setMaximumTradeAmount(
                Good.maximumBuyAmount(Balance, m_pStorage->getFreeCapacity(), IgnoreCapacity, Backpacks));
        }
        List.append(pRow);
    }
    return List;
}

std::uint64_t TNPCTradeController::computeAvailableBalance() const
{
    if (!m_pStorage)
    {
        return 0;
    }
    const auto Currency = m_pStorage->getTradeCurrency();
    if (!Currency)
    {
        return m_pPlayerData ? std::uint64_t(std::max<std::int64_t>(m_pPlayerData->getTotalGoldBalance(), 0)) : 0;
    }
    if (!m_pObjectInfo || !m_pAppearancesManager)
    {
        return 0;
    }
    if (const auto* pObject = std::get_if<norva::trade::TObjectTypeCurrency>(&*Currency))
    {
        if (const auto* pType = findObjectType(*m_pAppearancesManager, pObject->ObjectTypeID))
        {
            if (pType->isLiquidPool() || pType->isLiquidContainer())
            {
                return 0;
            }
        }
        norva::appearances::TObjectAppearanceInstanceTypeID Kind;
        Kind.typeId = pObject->ObjectTypeID;
        return std::uint16_t(m_pObjectInfo->getObjectCount(Kind));
    }
    return std::uint64_t(std::max<std::int32_t>(m_pStorage->getQuestFlagCurrencyBalance(), 0));
}

bool TNPCTradeController::buyWithBackpacks() const
{
    return isCurrencyGold() && m_pSidebarOptions &&
           m_pSidebarOptions->getNpcTradeOptions().purchaseShoppingBagWhenBuying;
}

bool TNPCTradeController::hasValidSelection() const
{
    return m_SelectedGoodIndex >= 0 && m_SelectedGoodIndex < int(m_Goods.size());
}

void TNPCTradeController::clearList()
{
    // The QML lets go of the old rows before they go.
    const QList<QObject*> Old = std::move(m_TraderInventory);
    m_TraderInventory.clear();
    emit traderInventoryChanged();
    qDeleteAll(Old);
}

} // namespace norva::trade

#include "moc_npctradecontroller.cpp"
