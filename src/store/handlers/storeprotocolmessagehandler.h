#pragma once

#include "creatures/types/creaturesex.h"
#include "store/offerid.h"
#include "store/storeopenparameters.h"
#include "store/storerecords.h"
#include "store/worldtransferinformation.h"
#include "tournament/tournamentinfoticketconfigurationdata.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace norva::market
{
class TMarketStorage;
}

namespace norva::store
{

class TStoreStorage;

// The store's end of the game-server protocol: the server's store messages become changes of the
// store storage and requests to the store dialog, and every store request becomes a client
// message on one of the send signals. An enumeration value without client counterpart throws
// out of the message slot; what was stored before stays. GUI thread only.
class TStoreProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The market storage receives the confirmed coin amount of every balance; it may be null.
    TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage,
                                 std::shared_ptr<norva::market::TMarketStorage> pMarketStorage);
    ~TStoreProtocolMessageHandler() override;

    // Asks for the categories first while they are not loaded.
    virtual void requestStoreOffers(const TStoreOpenParameters& Parameters);
    virtual void buyOffer(TOfferID OfferId);
    virtual void buyOfferWithCharacterName(TOfferID OfferId, const QString& CharacterName);
    virtual void buyOfferWithWorldName(TOfferID OfferId, const QString& WorldName);
    virtual void buyOfferWithMainCharacterName(TOfferID OfferId, const QString& CharacterName);
    virtual void buyConfirmedOffer(TOfferID OfferId);
    // A sex without wire value throws std::runtime_error "unhandled enum value".
    virtual void buyHirelingOffer(TOfferID OfferId, const QString& Name, norva::creatures::ECreatureSex Sex);
    // The option (a vocation) must be 0 to 4, else std::runtime_error "unhandled enum value".
    virtual void buyTournamentTicketOffer(TOfferID OfferId, const QString& RegionName, uint8_t Option,
                                          const QString& StartingLocationName);
    // Empties the stored history.
    virtual void openTransactionHistory(uint32_t EntriesPerPage);
    virtual void requestTransactionHistoryPage(uint32_t EntriesPerPage, uint32_t Page);
    virtual void transferCurrency(const QString& Receiver, uint32_t Amount);
    virtual void requestOfferDescription(TOfferID OfferId);
    virtual void sendViewOfferEvent(TOfferID OfferId);
    virtual void sendFilterUsedEvent(const QString& Filter);
    virtual void sendSortUsedEvent(int SortOrder);
    virtual void sendStoreClosedEvent(uint32_t OpenSeconds);
    // True after the handler repeated the shown search on its own after a purchase.
    virtual bool isSearchReload() const;
    // Only with it set does a purchase outcome reload the shown offers.
    virtual void setReloadOffersAfterPurchase(bool Reload);
    // The image server's address from the session's login, empty before it; a controller that
    // joins the session after the login reads it here instead of from the change signal.
    QUrl getStoreImageBaseUrl() const { return m_StoreImageBaseUrl; }
    virtual void requestTransactionDetails(uint32_t TransactionId);

public slots:
    void handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    void handleStoreCategoriesMessage(const norva::protobuf::protocol::GameserverMessageStoreCategories& Message);
    void handleStoreOffersMessage(const norva::protobuf::protocol::GameserverMessageStoreOffers& Message);
    void
    handleRequestPurchaseDataMessage(const norva::protobuf::protocol::GameserverMessageRequestPurchaseData& Message);
    void handleCreditBalanceMessage(const norva::protobuf::protocol::GameserverMessageCreditBalance& Message);
    void
    handleUpdatingShopBalanceMessage(const norva::protobuf::protocol::GameserverMessageUpdatingShopBalance& Message);
    void handleTransactionHistoryMessage(const norva::protobuf::protocol::GameserverMessageTransactionHistory& Message);
    void handleStoreSuccessMessage(const norva::protobuf::protocol::GameserverMessageStoreSuccess& Message);
    void handleStoreErrorMessage(const norva::protobuf::protocol::GameserverMessageStoreError& Message);
    void handleSetStoreButtonDeeplinkMessage(
        const norva::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& Message);
    void handleStoreButtonIndicatorsMessage(
        const norva::protobuf::protocol::GameserverMessageStoreButtonIndicators& Message);
    void handleOfferDescriptionMessage(const norva::protobuf::protocol::GameserverMessageOfferDescription& Message);
    void handleTransactionDetailsMessage(const norva::protobuf::protocol::GameserverMessageTransactionDetails& Message);

signals:
    void sendRequestStoreCategories(
        norva::protobuf::protocol::GameclientMessageRequestStoreCategories RequestStoreCategoriesMessage);
    void
    sendRequestStoreOffers(norva::protobuf::protocol::GameclientMessageRequestStoreOffers RequestStoreOffersMessage);
    void sendBuyStoreOffer(norva::protobuf::protocol::GameclientMessageBuyStoreOffer BuyIngameShopOfferMessage);
    void sendOpenTransactionHistory(
        norva::protobuf::protocol::GameclientMessageOpenTransactionHistory OpenTransactionHistoryMessage);
    void sendGetTransactionHistory(
        norva::protobuf::protocol::GameclientMessageGetTransactionHistory GetTransactionHistoryMessage);
    void sendTransferCurrency(norva::protobuf::protocol::GameclientMessageTransferCurrency TransferCurrencyMessage);
    void sendStoreEvent(norva::protobuf::protocol::GameclientMessageStoreEvent StoreEventMessage);
    void
    sendGetOfferDescription(norva::protobuf::protocol::GameclientMessageGetOfferDescription GetOfferDescriptionMessage);
    void sendRequestTransactionDetails(
        norva::protobuf::protocol::GameclientMessageGetTransactionDetails GetTransactionDetailsMessage);
    void requestOpenStoreDialog();
    void requestCharacterNameChangeInputDialog(norva::store::TOfferID OfferIDForCharacterNameChange);
    void requestCharacterWorldChangeInputDialog(norva::store::TOfferID OfferIDForWorldChange,
                                                norva::store::TWorldTransferInformation WorldTransferInformation);
    void requestMainCharacterChangeInputDialog(
        norva::store::TOfferID OfferIDForMainCharChange,
        std::vector<norva::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void requestHirelingInputDialog(norva::store::TOfferID OfferIDForHireling);
    void requestConfirmationDialog(norva::store::TOfferID Offer, QString Message);
    void requestPurchaseSuccessNotification(QString Message);
    void requestTransferSuccessNotification(QString Message);
    void requestPurchaseErrorNotification(QString Message);
    void requestTransferErrorNotification(QString Message);
    void requestTransactionHistoryErrorNotification(QString Message);
    void requestInformationNotification(QString Message);
    void
    requestTournamentTicketConfigurationDialog(norva::store::TOfferID OfferID, QString CharacterName,
                                               norva::tournament::TTournamentInfoTicketConfigurationData TicketConfig,
                                               bool IsLateRegistration);
    void storeImageBaseUrlChanged(QUrl BaseUrlForShopImages);
    void storeButtonDeeplinkChanged(norva::store::TStoreOpenParameters StoreDeeplink);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void storeOfferDescriptionReceived(norva::store::TOfferID OfferID,
                                       norva::store::TStoreOfferDescription Description);

private:
    void reloadAfterPurchase();

    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    std::shared_ptr<norva::market::TMarketStorage> m_pMarketStorage;
    bool m_SearchReload = false;
    bool m_ReloadOffersAfterPurchase = false;
    QUrl m_StoreImageBaseUrl;
};

} // namespace norva::store
