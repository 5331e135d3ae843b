#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "creatures/types/creaturesex.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"
#include "store/offerid.h"
#include "store/storecredits.h"
#include "store/storerecords.h"
#include "store/worldtransferinformation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <vector>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::market
{
class TMarketCoinTransactionDetailsDialogController;
}

namespace norva::store
{

class TCharacterWorldTransferDialogController;
class TDynamicallyLoadedImageManager;
class THirelingConfigurationDialogController;
class TMainCharacterChangeDialogController;
class TQmlStoreCategory;
class TQmlStoreTransactionHistoryPage;
class TStoreDescriptionManager;
class TStoreProtocolMessageHandler;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TStoreStorage;
class TTransferCreditsDialogController;

// The in-game store: its categories, the offers of the home page, of a category or of a search with
// their sort order and filter tags, the home page's rotating featured offers, and the purchases,
// coin transfers and transaction history. Made once by the game client; each game session hands
// it the session's store storage and protocol handler.
class TStoreDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ getCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ getSelectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject*> availableOffers READ getAvailableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject* transactionPage READ getTransactionPage NOTIFY transactionPageChanged)
    Q_PROPERTY(bool transactionHistoryLoading READ isTransactionHistoryLoading NOTIFY transactionHistoryLoadingChanged)
    Q_PROPERTY(QStringList sortOrderModel READ getSortOrderModel CONSTANT)
    Q_PROPERTY(int selectedSortOrderIndex READ getSelectedSortOrderIndex WRITE setSelectedSortOrderIndex NOTIFY
                   selectedSortOrderIndexChanged)
    Q_PROPERTY(QStringList filterTagsModel READ getFilterTagsModel NOTIFY filterTagsChanged)
    Q_PROPERTY(int selectedFilterTagIndex READ getSelectedFilterTagIndex WRITE setSelectedFilterTagIndex NOTIFY
                   selectedFilterTagIndexChanged)
    Q_PROPERTY(
        int selectedOfferIndex READ getSelectedOfferIndex WRITE setSelectedOfferIndex NOTIFY selectedOfferIndexChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ getDynamicallyLoadedImageManager CONSTANT)
    Q_PROPERTY(QObject* searchResultCategory READ getSearchResultCategory CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ isSmoothTextureFiltering CONSTANT)
    Q_PROPERTY(int displayTimePerFeature READ getDisplayTimePerFeature NOTIFY displayTimePerFeatureChanged)
    Q_PROPERTY(QStringList featuredOffers READ getFeaturedOffers NOTIFY featuredOffersChanged)
    Q_PROPERTY(int featuredOfferIndex READ getFeaturedOfferIndex NOTIFY featuredOfferIndexChanged)

public:
    // The reserved category names the protocol handler shares.
    static const QString HomeCategoryName;
    static constexpr int ViewEventDelayMilliseconds = 2000;
    static constexpr uint32_t TransactionsPerPage = 26;

    // What the next confirmed purchase sends.
    enum EPurchaseKind : int32_t
    {
        PurchaseRegular = 0,
        PurchaseNewCharacterName = 1,
        PurchaseWorldTransfer = 2,
        PurchaseHireling = 3,
        PurchaseMainCharacterChange = 4,
        PurchaseExtraConfirmation = 6,
    };

    TStoreDialogController(std::shared_ptr<norva::store::TDynamicallyLoadedImageManager> pImageManager,
                           std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
                           QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStoreDialogController() override;

    void createQml() override;
    void close() override;

    // Closes the dialog and follows the new session (none when it ended).
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestJumpToOfferWithID(int QmlOfferID);
    Q_INVOKABLE void selectCategory(QString CategoryName);
    Q_INVOKABLE void requestSearch(QString SearchString);
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    Q_INVOKABLE void tryOutfitForCurrentOffer();
    Q_INVOKABLE void requestTransferCredits();
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void openTransactionHistory();
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    Q_INVOKABLE void requestTransactionDetailsAndShowPage(int TransactionID);
    Q_INVOKABLE void requestTradeCharacter();

    QList<QObject*> getCategoryList() const { return m_CategoryList; }
    const QString& getSelectedCategoryName() const { return m_SelectedCategoryName; }
    QList<QObject*> getAvailableOffers() const { return m_AvailableOffers; }
    QObject* getTransactionPage() const;
    bool isTransactionHistoryLoading() const { return m_TransactionHistoryLoading; }
    QStringList getSortOrderModel() const;
    int getSelectedSortOrderIndex() const;
    void setSelectedSortOrderIndex(int Index);
    QStringList getFilterTagsModel() const;
    int getSelectedFilterTagIndex() const;
    void setSelectedFilterTagIndex(int Index);
    int getSelectedOfferIndex() const { return m_SelectedOfferIndex; }
    void setSelectedOfferIndex(int Index);
    QObject* getDynamicallyLoadedImageManager() const;
    QObject* getSearchResultCategory() const;
    bool isSmoothTextureFiltering() const;
    int getDisplayTimePerFeature() const { return m_DisplayTimePerFeature; }
    const QStringList& getFeaturedOffers() const { return m_FeaturedOffers; }
    int getFeaturedOfferIndex() const { return m_FeaturedOfferIndex; }

    // The sub-dialogs, for the window's tests.
    norva::contracts::TMessageDialogController* getInformationDialog() const { return m_pInformationDialog.get(); }
    norva::contracts::TMessageDialogController* getSearchNoticeDialog() const { return m_pSearchNoticeDialog.get(); }
    norva::contracts::TMessageDialogController* getExtraConfirmationDialog() const
    {
        return m_pExtraConfirmationDialog.get();
    }
    TStorePurchaseConfirmationDialogController* getPurchaseConfirmationDialog() const
    {
        return m_pPurchaseConfirmationDialog.get();
    }
    TStorePurchaseSuccessDialogController* getPurchaseSuccessDialog() const { return m_pPurchaseSuccessDialog.get(); }
    TTransferCreditsDialogController* getTransferCreditsDialog() const { return m_pTransferCreditsDialog.get(); }
    // The coin transaction details dialog that a history entry opens.
    norva::market::TMarketCoinTransactionDetailsDialogController* getTransactionDetailsDialog() const
    {
        return m_pTransactionDetailsDialog.get();
    }

signals:
    void categoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void selectedOfferIndexChanged();
    void transactionPageChanged();
    void selectedSortOrderIndexChanged();
    void filterTagsChanged();
    void selectedFilterTagIndexChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void featuredOffersChanged();
    void displayTimePerFeatureChanged();
    void featuredOfferIndexChanged();
    void transactionHistoryLoadingChanged();

public slots:
    void showDialog();
    void closeDialog();
    void getNextFeaturedOffer();
    void getPreviousFeaturedOffer();
    void onFeaturedOfferClicked();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl);
    void onCategoriesChanged();
    void onHomePageChanged();
    void onOffersChanged(norva::store::TOfferID PreselectedOfferID);
    void onSearchResultsChanged(bool MoreResultsAvailable);
    void onEmptySearchResultReceived();
    void onActiveFilterTagChanged();
    void onViewEventTimeoutElapsed();
    void onTransactionHistoryChanged();
    void onNewCharacterNameRequested(norva::store::TOfferID OfferIDForNameChange);
    void onNewCharacterNameEntered(QString NewName);
    void onCharacterWorldTransferWorldRequested(norva::store::TOfferID OfferIDForWorldChange,
                                                norva::store::TWorldTransferInformation WorldTransferInformation);
    void onMainCharChangeRequested(norva::store::TOfferID OfferIDForMainCharChange,
                                   std::vector<norva::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void onConfirmationDialogRequested(norva::store::TOfferID OfferID, QString Message);
    void onCharacterWorldTransferWorldEntered(norva::store::TOfferID OfferIDForWorldChange, QString WorldName);
    void onHirelingConfigurationRequested(norva::store::TOfferID OfferIDForHireling);
    void onHirelingConfigurationFinished(norva::store::TOfferID OfferIDForHireling, QString HirelingName,
                                         norva::creatures::ECreatureSex Sex);
    void onMainCharChangeConfigurationFinished(norva::store::TOfferID OfferIDForMainCharChange,
                                               QString ChosenCharacter);
    void onTransferCoinsReceipientAndAmountSpecified(QString Receipient, norva::store::TStoreCredits TransferAmount);
    void onPurchaseSuccessNotification(QString SuccessMessage);
    void onTransferSuccessNotification(QString SuccessMessage);
    void onPurchaseErrorNotification(QString ErrorMessage);
    void onTransferErrorNotification(QString ErrorMessage);
    void onTransactionHistoryErrorNotification(QString ErrorMessage);
    void onTransactionDetailsLoaded();
    void onInformationNotification(QString InformationMessage);
    void onPurchaseConfirmed(norva::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);
    void onExtraConfirmDialogClickedOK();
    void onExtraConfirmDialogClickedNotOK();

private:
    std::shared_ptr<norva::store::TStoreProtocolMessageHandler> getHandler() const;
    void closeStore();
    void rebuildOfferList();
    void rebuildFeaturedOffers();
    void selectOfferWithId(norva::store::TOfferID OfferId);
    void setSelectedCategoryName(const QString& Name);
    void sendViewEventsFor(norva::store::TOfferID OfferId);
    void sendViewEventsBeforeBuying(norva::store::TOfferID OfferId);
    void showPurchaseConfirmation(norva::store::TOfferID OfferId, bool ShowAskAgainCheckbox);
    void showProcessingNotice();
    void resetAfterPurchase(norva::store::TOfferID BoughtOfferId);
    void showInformation(const QString& Caption, const QString& Message);
    void showSearchNotice(const QString& Message);
    void clearTransactionPage();
    static void deleteObjects(QList<QObject*>& Objects);

    std::shared_ptr<norva::store::TDynamicallyLoadedImageManager> m_pImageManager;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::store::TStoreDescriptionManager> m_pDescriptionManager;
    std::shared_ptr<TStorePurchaseConfirmationDialogController> m_pPurchaseConfirmationDialog;
    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pNewCharacterNameDialog;
    std::shared_ptr<TCharacterWorldTransferDialogController> m_pWorldTransferDialog;
    std::shared_ptr<TMainCharacterChangeDialogController> m_pMainCharacterChangeDialog;
    std::shared_ptr<THirelingConfigurationDialogController> m_pHirelingConfigurationDialog;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pExtraConfirmationDialog;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pInformationDialog;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pSearchNoticeDialog;
    std::shared_ptr<TTransferCreditsDialogController> m_pTransferCreditsDialog;
    std::shared_ptr<norva::market::TMarketCoinTransactionDetailsDialogController> m_pTransactionDetailsDialog;
    std::shared_ptr<TStorePurchaseSuccessDialogController> m_pPurchaseSuccessDialog;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::store::TStoreStorage, norva::store::TStoreProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::store::TStoreStorage> m_pStoreStorage;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::unique_ptr<norva::store::TQmlStoreCategory> m_pSearchResultCategory;
    QList<QObject*> m_CategoryList;
    QList<QObject*> m_AvailableOffers;
    // The storage records behind m_AvailableOffers, index for index.
    std::vector<norva::store::TStoreOffer> m_AvailableOfferRecords;
    QString m_SelectedCategoryName = HomeCategoryName;
    int m_SelectedOfferIndex = -1;
    bool m_ViewEventSent = false;
    bool m_TransactionHistoryLoading = false;
    std::chrono::steady_clock::time_point m_OpenTime{};
    QTimer m_ViewEventTimer;
    norva::store::TOfferID m_PreselectOfferId = 0;
    norva::store::TOfferID m_NameChangeOfferId = 0;
    int32_t m_PurchaseKind = PurchaseRegular;
    QString m_WorldName;
    QString m_CharacterOrHirelingName;
    norva::creatures::ECreatureSex m_HirelingSex = static_cast<norva::creatures::ECreatureSex>(1);
    QString m_MainCharacterName;
    norva::store::TOfferID m_ExtraConfirmationOfferId = 0;
    uint32_t m_RequestedTransactionId = 0;
    QStringList m_FeaturedOffers;
    int m_DisplayTimePerFeature = 0;
    int m_FeaturedOfferIndex = -1;
    norva::store::TQmlStoreTransactionHistoryPage* m_pTransactionPage = nullptr;
};

} // namespace norva::store
