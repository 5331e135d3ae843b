#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace norva::cyclopedia
{
struct TStorePurchasesStorage;
}

namespace norva::cyclopedia
{

class THouseItemModel;
class TSimpleNameAndCountModel;

// What the shown character has from the store, with owned models of its blessings, hireling
// outfits and house objects filled once.
class TStorePurchasesQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingStoreXpBoost READ getRemainingStoreXpBoost CONSTANT)
    Q_PROPERTY(QString remainingDailyRewardXpBoost READ getRemainingDailyRewardXpBoost CONSTANT)
    Q_PROPERTY(QObject* storeBlessings READ getStoreBlessings CONSTANT)
    Q_PROPERTY(int preySlots READ getPreySlots CONSTANT)
    Q_PROPERTY(int preyWildcards READ getPreyWildcards CONSTANT)
    Q_PROPERTY(int collectionTokens READ getCollectionTokens CONSTANT)
    Q_PROPERTY(int hirelings READ getHirelings CONSTANT)
    Q_PROPERTY(bool hasCharmExpansion READ hasCharmExpansion CONSTANT)
    Q_PROPERTY(QStringList hirelingJobs READ getHirelingJobs CONSTANT)
    Q_PROPERTY(QObject* hirelingOutfits READ getHirelingOutfits CONSTANT)
    Q_PROPERTY(QObject* houseItems READ getHouseItems CONSTANT)

public:
    // Without a record every value is zero and every list empty.
    explicit TStorePurchasesQmlData(std::shared_ptr<const norva::cyclopedia::TStorePurchasesStorage> pPurchases,
                                    QObject* pParent = nullptr);
    ~TStorePurchasesQmlData() override;

    // "HH:mm" of the remaining seconds; hours may pass 99.
    QString getRemainingStoreXpBoost() const;
    QString getRemainingDailyRewardXpBoost() const;
    QObject* getStoreBlessings() const;
    int getPreySlots() const;
    int getPreyWildcards() const;
    int getCollectionTokens() const;
    int getHirelings() const;
    bool hasCharmExpansion() const;
    QStringList getHirelingJobs() const;
    QObject* getHirelingOutfits() const;
    QObject* getHouseItems() const;

private:
    std::shared_ptr<const norva::cyclopedia::TStorePurchasesStorage> m_pPurchases;
    TSimpleNameAndCountModel* m_pStoreBlessings;
    TSimpleNameAndCountModel* m_pHirelingOutfits;
    THouseItemModel* m_pHouseItems;
};

} // namespace norva::cyclopedia
