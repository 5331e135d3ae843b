#include "store/ui/dialogs/storepurchaseconfirmationdialogcontroller.h"

#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/qml/qmlstoreoffer.h"
#include "store/qml/qmlstorevisualisation.h"
#include "store/qml/storedescriptionmanager.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::store
{

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(
    std::shared_ptr<norva::store::TDynamicallyLoadedImageManager> pImageManager, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pImageManager(std::move(pImageManager))
{
    qRegisterMetaType<norva::store::TOfferID>("norva::store::TOfferID");
}

TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController() = default;

void TStorePurchaseConfirmationDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml")));
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty("dynamicallyLoadedImageManager", QVariant::fromValue<QObject*>(m_pImageManager.get()));
    }
}

QObject* TStorePurchaseConfirmationDialogController::getOfferToPurchase() const
{
    return m_pOffer.get();
}

void TStorePurchaseConfirmationDialogController::replaceOffer(
    norva::store::TOfferID OfferID, const norva::store::TStoreOffer& OfferToPurchase,
    std::shared_ptr<norva::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    close();
    m_pOffer = std::make_unique<norva::store::TQmlStoreOffer>(OfferToPurchase, std::move(pStoreDescriptionManager));
    m_OfferId = OfferID;
    m_SmoothTextureFiltering = SmoothTextureFiltering;
    m_ShowAskAgainCheckbox = ShowAskAgainCheckbox;
}

void TStorePurchaseConfirmationDialogController::showDialog(
    norva::store::TOfferID OfferID, norva::store::TStoreOffer OfferToPurchase,
    std::shared_ptr<norva::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    replaceOffer(OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering,
                 ShowAskAgainCheckbox);
    createQml();
    show();
}

void TStorePurchaseConfirmationDialogController::showHirelingPurchaseDialog(
    norva::store::TOfferID OfferID, norva::store::TStoreOffer OfferToPurchase,
    norva::creatures::ECreatureSex GenderToShowForOutfit,
    std::shared_ptr<norva::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    replaceOffer(OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering,
                 ShowAskAgainCheckbox);
    if (auto* pVisualisation = qobject_cast<norva::store::TQmlStoreVisualisation*>(m_pOffer->getVisualisation()))
    {
        pVisualisation->setGenderToShow(GenderToShowForOutfit == norva::creatures::ECreatureSex::Male
                                            ? norva::store::TQmlStoreVisualisation::MALE
                                            : norva::store::TQmlStoreVisualisation::FEMALE);
    }
    createQml();
    show();
}

void TStorePurchaseConfirmationDialogController::purchaseRequested(bool AskForConfirmationAgainForOtherPurchases)
{
    close();
    emit confirmPurchase(m_OfferId, AskForConfirmationAgainForOtherPurchases);
}

void TStorePurchaseConfirmationDialogController::closeRequested()
{
    close();
}

} // namespace norva::store

#include "moc_storepurchaseconfirmationdialogcontroller.cpp"
