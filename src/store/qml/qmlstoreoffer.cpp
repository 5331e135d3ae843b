#include "store/qml/qmlstoreoffer.h"

#include "shared/clockservice.h"
#include "store/qml/qmlstoreofferquantityconfiguration.h"
#include "store/qml/qmlstoreproduct.h"
#include "store/qml/qmlstorevisualisation.h"
#include "store/qml/storedescriptionmanager.h"
#include "store/qml/storeqmltexts.h"

#include <algorithm>

namespace norva::store
{

TQmlStoreOffer::TQmlStoreOffer(const TStoreOffer& Offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager,
                               std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_Offer(Offer)
    , m_pDescriptionManager(std::move(pDescriptionManager))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pVisualisation(new TQmlStoreVisualisation(Offer.visualisation, this))
{
    for (const auto& Product : m_Offer.products)
    {
        m_Products << new TQmlStoreProduct(Product, this);
    }
    for (const auto& Quantity : m_Offer.quantities)
    {
        m_Quantities << new TQmlStoreOfferQuantityConfiguration(Quantity, m_pClock, this);
    }
    if (m_pDescriptionManager)
    {
        connect(m_pDescriptionManager.get(), &TStoreDescriptionManager::offerDescriptionLoaded, this,
                &TQmlStoreOffer::onOfferDescriptionLoaded);
    }
}

TQmlStoreOffer::~TQmlStoreOffer() = default;

QString TQmlStoreOffer::getDescription() const
{
    QString Description = qtTrId("store_description_loading");
    if (m_pDescriptionManager && !m_Offer.quantities.empty())
    {
        const TOfferID FirstOfferId = m_Offer.quantities.front().offerId;
        if (const auto Stored = m_pDescriptionManager->findDescription(FirstOfferId))
        {
            // The server's text; only the client's own placeholders and line breaks become markup.
            Description = Stored->toHtmlEscaped();
        }
        else
        {
            m_pDescriptionManager->requestDescription(FirstOfferId);
        }
    }
    QString Text;
    for (const auto* pQuantity : m_Quantities)
    {
        if (!pQuantity->isOnSale())
        {
            continue;
        }
        const auto& Quantity = pQuantity->getQuantityConfiguration();
        Text += qtTrId("store_offer_sale_description")
                    .arg(storeDateText(Quantity.saleEndTime), pQuantity->remainingSaleTime(false),
                         storeCoinAmountText(Quantity.price),
                         QString::number(storeSalePercentage(Quantity.price, Quantity.basePrice)),
                         storeCoinAmountText(Quantity.basePrice), m_Offer.name.toHtmlEscaped(),
                         QString::number(Quantity.quantity));
    }
    Text += Description;
    return expandStoreDescriptionPlaceholders(Text).replace(QLatin1String("\n"), QLatin1String("<br/>"));
}

QObject* TQmlStoreOffer::getVisualisation() const
{
    return m_pVisualisation;
}

QList<QObject*> TQmlStoreOffer::getProducts() const
{
    QList<QObject*> List;
    for (auto* pProduct : m_Products)
    {
        List << pProduct;
    }
    return List;
}

QList<QObject*> TQmlStoreOffer::getQuantities() const
{
    QList<QObject*> List;
    for (auto* pQuantity : m_Quantities)
    {
        List << pQuantity;
    }
    return List;
}

bool TQmlStoreOffer::canBeBought() const
{
    return std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
                       [](const auto& Quantity) { return Quantity.canBeBought; });
}

bool TQmlStoreOffer::oneOrMoreQuantitiesDisabled() const
{
    return std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
                       [](const auto& Quantity) { return !Quantity.canBeBought; });
}

void TQmlStoreOffer::onOfferDescriptionLoaded(TOfferID OfferId)
{
    const bool Ours = std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
                                  [OfferId](const auto& Quantity) { return Quantity.offerId == OfferId; });
    if (Ours)
    {
        emit descriptionChanged();
    }
}

} // namespace norva::store

#include "moc_qmlstoreoffer.cpp"
