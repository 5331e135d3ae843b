#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "market/markettypes.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::store
{
class TStoreStorage;
}
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
class TPlayerData;
} // namespace norva::game
namespace norva::input
{
class IGameAction;
}
namespace norva::contracts
{
class TAppearanceTypeListModelSortFilterProxy;
class TAppearanceTypeFilterOptions;
} // namespace norva::contracts

namespace norva::market
{

class TMarketProtocolMessageHandler;
class TMarketStorage;
class TDisplayMarketOffer;

// The market dialog: opens when the server reports that the player stands at a market, lets the
// player pick an object by category, name, classification and tier, shows its offers, details
// and statistics, and turns clicks into browse, create, accept, cancel and leave requests. Made
// once for the run; each game session is handed over through setGameSession. Besides its
// properties it pushes the view's data into its QML root item by name.
class TMarketController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int selectedCategory READ getSelectedCategory NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QString selectedCategoryName READ getSelectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showStoreDeeplink READ getShowStoreDeeplink NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showLockerOnly READ getShowLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(QList<QObject*> categories READ getCategories NOTIFY categoriesModelChanged)
    Q_PROPERTY(QVariant appearanceTypeListModel READ getAppearanceTypeListModelVariant CONSTANT)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ getEnableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ getEnableTierSelection WRITE setEnableTierSelection NOTIFY
                   enableTierSelectionChanged)
    Q_PROPERTY(int indexOfSelectedTier READ getIndexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
                   indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ getIndexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ getAvailableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ getAvailableClassifications NOTIFY availableClassificationsChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/market.qml";
    // The server takes no further offer from a player with this many active ones.
    static constexpr int MaximumActiveOffers = 100;
    // The categories whose objects the store sells too.
    static constexpr int PotionsCategory = 10;
    static constexpr int RunesCategory = 12;

    TMarketController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                      std::shared_ptr<norva::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TMarketController() override;

    // Closes the dialog without a leave message, drops every connection to the previous
    // session's objects and follows the new one (which may be empty).
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    void close() override;
    void createQml() override;
    void destroyQml() override;

    QString getSelectedCategoryName() const;
    bool getShowStoreDeeplink() const;
    bool getShowLockerOnly() const;
    QList<QObject*> getCategories() const { return m_Categories; }
    QVariant getAppearanceTypeListModelVariant() const;
    contracts::TAppearanceTypeListModelSortFilterProxy* getAppearanceTypeListModel() const
    {
        return m_pObjectList.get();
    }
    norva::contracts::TMessageDialogController* getMessageDialog() const { return m_pMessageDialog.get(); }
    bool getEnableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    bool getEnableTierSelection() const { return m_EnableTierSelection; }
    void setEnableTierSelection(bool Enable);
    int getIndexOfSelectedTier() const { return m_IndexOfSelectedTier; }
    void setIndexOfSelectedTier(int Index);
    int getIndexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int Index);
    QStringList getAvailableTiers() const;
    QStringList getAvailableClassifications() const;
    int getSelectedCategory() const { return m_SelectedCategory; }
    std::uint16_t getSelectedObjectTypeId() const { return m_SelectedObjectTypeId; }
    bool selectedObjectHasTier() const { return m_SelectedHasTier != 0; }
    std::uint8_t getSelectedTier() const { return m_SelectedTier; }

    // "buy" is 0, "sell" is 1; any other text throws std::invalid_argument "Invalid offer type <text>".
    static std::int32_t offerKindFromText(const QString& OfferTypeString);

signals:
    void selectedCategoryChanged();
    void categoriesModelChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void disconnectFromControllerRequest();
    void itemListSelectionRequest(int Index);
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();

public slots:
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
                                bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier);
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    void onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice);
    void onMarketOfferCreate(QString OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void onStoreDeeplinkClicked();
    QString getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice);
    QString getMarketFeeMultistring(int Amount, qlonglong PiecePrice);
    QString getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice);
    void showDialog();
    void closeDialog();
    void showMarketMessage(QString Message);

protected slots:
    void onMarketItemDetailsChanged(norva::market::TMarketItemDetails ItemDetails);
    void onMarketOffersChanged(norva::market::TMarketOfferList NewOffers);
    void onMarketHistoryChanged(norva::market::TMarketOfferList NewOffers);
    void onMarketOwnOffersChanged(norva::market::TMarketOfferList NewOffers);
    void onActiveOfferCountChanged(norva::market::TActiveOfferCount NewOfferCount);
    void onMessageDialogOkay();
    void onMarketOptionsChagend();
    void onShowLockerOnlyChanged();

private:
    using TRows = std::vector<TDisplayMarketOffer*>;

    std::shared_ptr<norva::market::TMarketStorage> marketStorage() const;
    std::shared_ptr<norva::market::TMarketProtocolMessageHandler> protocolHandler() const;
    void refillObjectList();
    void applyFilters(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
                      bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void resetItemView();
    contracts::TAppearanceTypeFilterOptions filterOptions(bool FilterByLevel, bool FilterByVocation,
                                                          bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const;
    void reselectObject();
    void clearSelectedObject();
    void setEnableTierAndClassificationSelection(bool Enable);
    void setSelectedCategory(int Category);
    // Empties the two view properties, rebuilds both row vectors and hands the new lists over.
    void showOffers(const norva::market::TMarketOfferList& Offers, TRows& BuyRows, TRows& SellRows,
                    const char* BuyProperty, const char* SellProperty);
    void setViewProperty(const char* Name, const QVariant& Value);
    static void deleteRows(TRows& Rows);
    std::uint64_t feeOf(int Amount, qlonglong PiecePrice) const;

    QList<QObject*> m_Categories;
    std::unique_ptr<contracts::TAppearanceTypeListModelSortFilterProxy> m_pObjectList;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::market::TMarketStorage, norva::market::TMarketProtocolMessageHandler,
                                   norva::store::TStoreStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::uint16_t m_SelectedObjectTypeId = 0;
    std::uint8_t m_SelectedHasTier = 0;
    std::uint8_t m_SelectedTier = 0;
    std::int32_t m_SelectedCategory = -1;
    TRows m_BuyOffers;
    TRows m_SellOffers;
    TRows m_HistoricBuyOffers;
    TRows m_HistoricSellOffers;
    TRows m_OwnBuyOffers;
    TRows m_OwnSellOffers;
    int m_IndexOfSelectedClassification = -1;
    int m_IndexOfSelectedTier = -1;
    bool m_EnableTierAndClassificationSelection = false;
    bool m_EnableTierSelection = false;
};

} // namespace norva::market
