#pragma once

#include "store/offerid.h"
#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::store
{

class TQmlStoreOfferQuantityConfiguration;
class TQmlStoreProduct;
class TQmlStoreVisualisation;
class TStoreDescriptionManager;

// One offer for QML with its picture, bundle parts and quantities, which it owns. Its description
// is read anew each time: the sale texts of its quantities on sale, then the server's description
// (asked of the description manager while it has none), escaped, with the client's placeholders
// expanded.
class TQmlStoreOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QObject* visualisation READ getVisualisation NOTIFY visualisationChanged)
    Q_PROPERTY(bool needsUserConfiguration READ needsUserConfiguration CONSTANT)
    Q_PROPERTY(QList<QObject*> products READ getProducts CONSTANT)
    Q_PROPERTY(QList<QObject*> quantities READ getQuantities CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(bool canTryOn READ canTryOn CONSTANT)
    Q_PROPERTY(bool oneOrMoreQuantitiesDisabled READ oneOrMoreQuantitiesDisabled CONSTANT)

public:
    // Without a description manager the offer shows only its sale texts and the loading text.
    TQmlStoreOffer(const TStoreOffer& Offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager,
                   std::shared_ptr<::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TQmlStoreOffer() override;

    const TStoreOffer& getOffer() const { return m_Offer; }
    QString getName() const { return m_Offer.name; }
    QString getDescription() const;
    QObject* getVisualisation() const;
    bool needsUserConfiguration() const { return m_Offer.needsUserConfiguration; }
    QList<QObject*> getProducts() const;
    QList<QObject*> getQuantities() const;
    bool canBeBought() const;
    bool canTryOn() const { return m_Offer.tryOnType != TStoreOffer::TryOnNone; }
    bool oneOrMoreQuantitiesDisabled() const;

signals:
    void descriptionChanged();
    void visualisationChanged();

private slots:
    void onOfferDescriptionLoaded(norva::store::TOfferID OfferId);

private:
    TStoreOffer m_Offer;
    std::shared_ptr<TStoreDescriptionManager> m_pDescriptionManager;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TQmlStoreVisualisation* m_pVisualisation;
    QList<TQmlStoreProduct*> m_Products;
    QList<TQmlStoreOfferQuantityConfiguration*> m_Quantities;
};

} // namespace norva::store
