#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "trade/npctrade/npctradablegood.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::contracts
{
class TWidgetKeyboardHold;
}

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::container
{
class TObjectAppearanceInstanceInfoStorage;
}

namespace norva::game
{
class TPlayerData;
}

namespace norva::trade
{

class TNPCTradeStorage;

// The NPC trade sidebar widget: the goods of the open trade for the current mode with the most
// the player can trade of each, the player's balances in the trade's currency, the price of an
// amount, and the player's look, buy and sell requests. Its context menu picks the sort order and
// the trade options, kept per character in the NPC trade widget options. The list is rebuilt at
// most once per event-loop turn, whatever changes. GUI thread only.
class TNPCTradeController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ getBankBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ getInventoryBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString totalBalance READ getTotalBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QList<QObject*> traderInventory READ getTraderInventory NOTIFY traderInventoryChanged)
    Q_PROPERTY(bool npcIsBuying READ isNpcBuying NOTIFY traderInventoryChanged)
    Q_PROPERTY(int selectedGoodIndex READ getSelectedGoodIndex NOTIFY selectedGoodChanged)
    Q_PROPERTY(int amountPreselected READ getAmountPreselected NOTIFY amountPreselectedChange)
    // Whether the amount field holds the keyboard (typing a figure), so that the keys neither walk
    // nor reach the chat.
    Q_PROPERTY(bool amountHoldsKeyboard READ amountHoldsKeyboard NOTIFY amountKeyboardChanged)
    Q_PROPERTY(int currencyTypeId READ getCurrencyTypeId NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyName READ getCurrencyName NOTIFY currencyChanged)
    Q_PROPERTY(bool currencyIsGold READ isCurrencyGold NOTIFY currencyChanged)
    // The currency's name as it follows the available balance on the balance line.
    Q_PROPERTY(QString balanceCurrencyName READ getBalanceCurrencyName NOTIFY currencyBalanceChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/npctrade.qml";
    // Each shopping bag costs this much gold and holds this many stacks.
    static constexpr std::uint32_t ShoppingBagPrice = 20;
    static constexpr std::uint32_t StacksPerShoppingBag = 20;
    static constexpr std::uint32_t ObjectsPerStack = 100;

    // Without the event filter manager the amount field's keyboard hold changes only its flag.
    TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                        std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager = {});
    ~TNPCTradeController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    QString getBankBalance() const;
    QString getInventoryBalance() const;
    QString getTotalBalance() const;
    const QList<QObject*>& getTraderInventory() const { return m_TraderInventory; }
    bool isNpcBuying() const;
    int getSelectedGoodIndex() const { return m_SelectedGoodIndex; }
    int getAmountPreselected() const { return m_AmountPreselected; }
    int getCurrencyTypeId() const;
    QString getCurrencyName() const;
    // The currency's name after the available balance: an object's name (gold's among them) in
    // the plural for any balance but one, as objects are counted ("1 Gold Coin", "862 Gold
    // Coins"); a quest flag's name as the server gives it.
    QString getBalanceCurrencyName() const;
    bool isCurrencyGold() const;
    // The money usable in the current currency, as last computed.
    std::uint64_t getAvailableBalance() const { return m_AvailableBalance; }
    const std::vector<norva::trade::TNPCTradableGood>& getGoods() const { return m_Goods; }

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    Q_INVOKABLE void traderGoodsSelected(int RowIndex);
    Q_INVOKABLE void contextMenuRequested(int ItemIndex);
    Q_INVOKABLE void lookSelectedGoods();
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    Q_INVOKABLE QString buyOrSellPrice(int Amount) const;
    Q_INVOKABLE void setAmountPreselected(int Count);
    // The amount field took the keyboard (a click into it) or gives it back (Return, Escape, a
    // trade, a click beside the widget); the chat mode then takes the keys again.
    Q_INVOKABLE void takeAmountKeyboard();
    Q_INVOKABLE void releaseAmountKeyboard();
    bool amountHoldsKeyboard() const;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void traderInventoryChanged();
    void selectedGoodChanged();
    void amountPreselectedChange();
    void currencyBalanceChanged();
    void currencyChanged();
    void amountKeyboardChanged();

public slots:
    void saveWidgetOptions() override;
    void onWidgetOptionsChanged() override;
    void onTraderInventoryChanged();
    void onAvailableCurrencyBalanceMightHaveChagned();
    // Sends CloseNPCTrade with a session, then closes the widget.
    void onRequestClose() override;

private:
    void rebuild();
    QList<QObject*> buildList() const;
    std::uint64_t computeAvailableBalance() const;
    bool buyWithBackpacks() const;
    bool hasValidSelection() const;
    void clearList();

    std::shared_ptr<norva::trade::TNPCTradeStorage> m_pStorage;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfo;
    std::vector<norva::trade::TNPCTradableGood> m_Goods;
    int m_SelectedGoodIndex = -1;
    int m_AmountPreselected = 1;
    std::uint64_t m_AvailableBalance = 0;
    QList<QObject*> m_TraderInventory;
    QTimer m_RebuildTimer;
    norva::contracts::TWidgetKeyboardHold* m_pAmountKeyboard = nullptr;
};

} // namespace norva::trade
