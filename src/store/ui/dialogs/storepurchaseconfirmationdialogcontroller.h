#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "creatures/types/creaturesex.h"
#include "store/offerid.h"
#include "store/storerecords.h"

#include <QObject>

#include <memory>

namespace norva::store
{

class TDynamicallyLoadedImageManager;
class TQmlStoreOffer;
class TStoreDescriptionManager;
// Shows the store offer about to be bought and asks the player to confirm it. The store dialog
// owns it and sends the purchase on confirmPurchase.
class TStorePurchaseConfirmationDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* offerToPurchase READ getOfferToPurchase CONSTANT)
    Q_PROPERTY(int offerID READ getOfferId CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ isSmoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool showAskAgainCheckbox READ isShowAskAgainCheckbox CONSTANT)

public:
    TStorePurchaseConfirmationDialogController(
        std::shared_ptr<norva::store::TDynamicallyLoadedImageManager> pImageManager, QQmlEngine* pQmlEngine,
        QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStorePurchaseConfirmationDialogController() override;

    void createQml() override;

    // Closes the dialog, then confirms the shown offer.
    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    Q_INVOKABLE void closeRequested();

    QObject* getOfferToPurchase() const;
    int getOfferId() const { return static_cast<int>(m_OfferId); }
    bool isSmoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    bool isShowAskAgainCheckbox() const { return m_ShowAskAgainCheckbox; }

signals:
    void confirmPurchase(norva::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

public slots:
    void showDialog(norva::store::TOfferID OfferID, norva::store::TStoreOffer OfferToPurchase,
                    std::shared_ptr<norva::store::TStoreDescriptionManager> pStoreDescriptionManager,
                    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);
    // The same, showing the outfit of the given sex: 1 male, anything else female.
    void showHirelingPurchaseDialog(norva::store::TOfferID OfferID, norva::store::TStoreOffer OfferToPurchase,
                                    norva::creatures::ECreatureSex GenderToShowForOutfit,
                                    std::shared_ptr<norva::store::TStoreDescriptionManager> pStoreDescriptionManager,
                                    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);

private:
    void replaceOffer(norva::store::TOfferID OfferID, const norva::store::TStoreOffer& OfferToPurchase,
                      std::shared_ptr<norva::store::TStoreDescriptionManager> pStoreDescriptionManager,
                      bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);

    std::shared_ptr<norva::store::TDynamicallyLoadedImageManager> m_pImageManager;
    std::unique_ptr<norva::store::TQmlStoreOffer> m_pOffer;
    norva::store::TOfferID m_OfferId = 0;
    bool m_SmoothTextureFiltering = false;
    bool m_ShowAskAgainCheckbox = false;
};

} // namespace norva::store
