#include "cyclopedia/ui/characterinfo/storepurchasesqmldata.h"

#include "cyclopedia/storepurchasesstorage.h"
#include "cyclopedia/ui/characterinfo/houseitemmodel.h"
#include "cyclopedia/ui/characterinfo/simplenameandcountmodel.h"
#include "shared/timeformatting.h"

#include <utility>

namespace norva::cyclopedia
{

TStorePurchasesQmlData::TStorePurchasesQmlData(
    std::shared_ptr<const norva::cyclopedia::TStorePurchasesStorage> pPurchases, QObject* pParent)
    : QObject(pParent)
    , m_pPurchases(std::move(pPurchases))
    , m_pStoreBlessings(new TSimpleNameAndCountModel(this))
    , m_pHirelingOutfits(new TSimpleNameAndCountModel(this))
    , m_pHouseItems(new THouseItemModel(this))
{
    if (m_pPurchases)
    {
        m_pStoreBlessings->setValues(m_pPurchases->storeBlessings);
        m_pHirelingOutfits->setValues(m_pPurchases->hirelingOutfits);
        m_pHouseItems->setValues(m_pPurchases->houseItems);
    }
}

TStorePurchasesQmlData::~TStorePurchasesQmlData() = default;

QString TStorePurchasesQmlData::getRemainingStoreXpBoost() const
{
    return ::shared::formatSecondsAsClock(m_pPurchases ? m_pPurchases->storeXpBoostTime : 0);
}

QString TStorePurchasesQmlData::getRemainingDailyRewardXpBoost() const
{
    return ::shared::formatSecondsAsClock(m_pPurchases ? m_pPurchases->dailyRewardXpBoostTime : 0);
}

QObject* TStorePurchasesQmlData::getStoreBlessings() const
{
    return m_pStoreBlessings;
}

int TStorePurchasesQmlData::getPreySlots() const
{
    return m_pPurchases ? m_pPurchases->preySlots : 0;
}

int TStorePurchasesQmlData::getPreyWildcards() const
{
    return m_pPurchases ? m_pPurchases->preyWildcards : 0;
}

int TStorePurchasesQmlData::getCollectionTokens() const
{
    return m_pPurchases ? m_pPurchases->collectionTokens : 0;
}

int TStorePurchasesQmlData::getHirelings() const
{
    return m_pPurchases ? m_pPurchases->hirelings : 0;
}

bool TStorePurchasesQmlData::hasCharmExpansion() const
{
    return m_pPurchases && m_pPurchases->hasCharmExpansion;
}

QStringList TStorePurchasesQmlData::getHirelingJobs() const
{
    QStringList Jobs;
    if (m_pPurchases)
    {
        for (const auto& Job : m_pPurchases->hirelingJobs)
        {
            Jobs.append(Job);
        }
    }
    return Jobs;
}

QObject* TStorePurchasesQmlData::getHirelingOutfits() const
{
    return m_pHirelingOutfits;
}

QObject* TStorePurchasesQmlData::getHouseItems() const
{
    return m_pHouseItems;
}

} // namespace norva::cyclopedia

#include "moc_storepurchasesqmldata.cpp"
