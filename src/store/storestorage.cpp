#include "store/storestorage.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace norva::store
{

namespace
{

const TStoreCategory* findStoreCategoryIn(const std::vector<TStoreCategory>& Categories, const QString& Name)
{
    for (const auto& Category : Categories)
    {
        if (Category.name == Name)
        {
            return &Category;
        }
        if (const auto* pFound = findStoreCategoryIn(Category.subcategories, Name))
        {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

TStoreStorage::TStoreStorage(QObject* pParent)
    : QObject(pParent)
{
    // The offer id travels in signals under its own name.
    static const int OfferIdType = qRegisterMetaType<TOfferID>("norva::store::TOfferID");
    Q_UNUSED(OfferIdType);
    m_CategoriesChangedTimer.setSingleShot(true);
    m_CategoriesChangedTimer.setInterval(0);
    connect(&m_CategoriesChangedTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

TStoreStorage::~TStoreStorage() = default;

bool TStoreStorage::areCategoriesLoaded() const
{
    return m_CategoriesLoaded;
}

void TStoreStorage::setCategoriesLoaded(bool Loaded)
{
    m_CategoriesLoaded = Loaded;
}

bool TStoreStorage::isBalanceUpdating() const
{
    return m_BalanceUpdating;
}

void TStoreStorage::setBalanceUpdating(bool Updating)
{
    if (m_BalanceUpdating == Updating)
    {
        return;
    }
    m_BalanceUpdating = Updating;
    emit balanceUpdatingChanged();
}

TStoreBalance TStoreStorage::getBalance() const
{
    return m_Balance;
}

void TStoreStorage::setBalance(const TStoreBalance& Balance)
{
    if (m_Balance == Balance)
    {
        return;
    }
    m_Balance = Balance;
    emit balanceChanged();
}

const std::vector<TStoreCategory>& TStoreStorage::getCategories() const
{
    return m_Categories;
}

TStoreCategory* TStoreStorage::findCategoryInTree(const QString& Name)
{
    return const_cast<TStoreCategory*>(findStoreCategoryIn(m_Categories, Name));
}

void TStoreStorage::addCategory(const TStoreCategory& Category, const QString& ParentName)
{
    if (auto* pExisting = findCategoryInTree(Category.name))
    {
        // A re-sent category keeps its place but loses the subcategories added before.
        *pExisting = Category;
    }
    else if (ParentName.isEmpty())
    {
        m_Categories.push_back(Category);
    }
    else if (auto* pParent = findCategoryInTree(ParentName))
    {
        TStoreCategory Child = Category;
        Child.parentName = pParent->name;
        pParent->subcategories.push_back(std::move(Child));
    }
    else
    {
        m_pCurrentCategory = nullptr;
        return;
    }
    if (!m_CategoriesChangedTimer.isActive())
    {
        m_CategoriesChangedTimer.start();
    }
    m_pCurrentCategory = nullptr;
}

const TStoreCategory* TStoreStorage::findCategory(const QString& Name) const
{
    return findStoreCategoryIn(m_Categories, Name);
}

void TStoreStorage::clearCategories()
{
    m_CategoriesLoaded = false;
    m_pCurrentCategory = nullptr;
    if (m_Categories.empty())
    {
        return;
    }
    m_Categories.clear();
    emit categoriesChanged();
}

void TStoreStorage::sortOffers(std::vector<TStoreOffer>& Offers, int SortOrder)
{
    // The C locale's collation ignores the numeric mode; names then collate as English ones.
    QLocale Locale;
    if (Locale.language() == QLocale::C)
    {
        Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    QCollator Collator(Locale);
    Collator.setNumericMode(true);
    std::sort(Offers.begin(), Offers.end(),
              [&Collator, SortOrder](const TStoreOffer& A, const TStoreOffer& B)
              {
                  if (SortOrder == SortOrderNewest && A.newness != B.newness)
                  {
                      return A.newness > B.newness;
                  }
                  if (SortOrder == SortOrderPopularity && A.popularity != B.popularity)
                  {
                      return A.popularity > B.popularity;
                  }
                  return Collator.compare(A.name, B.name) < 0;
              });
}

void TStoreStorage::setHomePage(const std::vector<TStoreFeaturedOffer>& FeaturedOffers, qint64 FeatureDisplayTime,
                                const std::vector<TStoreOffer>& Offers, int SortOrder)
{
    m_pCurrentCategory = nullptr;
    m_SearchText.clear();
    m_FeaturedOffers = FeaturedOffers;
    m_FeatureDisplayTime = FeatureDisplayTime;
    m_Offers = Offers;
    sortOffers(m_Offers, SortOrder == SortOrderNoChange ? SortOrderNewest : SortOrder);
    setActiveFilterTag(QString());
    emit homePageChanged();
}

void TStoreStorage::setSearchResults(const std::vector<TStoreOffer>& Offers, int SortOrder, bool MoreResultsAvailable)
{
    if (Offers.empty())
    {
        emit emptySearchResultReceived();
        return;
    }
    m_pCurrentCategory = nullptr;
    m_Offers = Offers;
    if (SortOrder != SortOrderNoChange)
    {
        setSortOrder(SortOrder);
    }
    sortOffers(m_Offers, m_SortOrder);
    resetActiveFilterTag();
    emit searchResultsChanged(MoreResultsAvailable);
}

void TStoreStorage::setCategoryOffers(const QString& CategoryName, const std::vector<TStoreOffer>& Offers,
                                      TOfferID PreselectedOfferId, int SortOrder)
{
    m_SearchText.clear();
    const auto* pCategory = findCategory(CategoryName);
    if (!pCategory)
    {
        return;
    }
    m_pCurrentCategory = pCategory;
    m_Offers = Offers;
    if (SortOrder != SortOrderNoChange)
    {
        setSortOrder(SortOrder);
    }
    sortOffers(m_Offers, m_SortOrder);
    resetActiveFilterTag();
    emit offersChanged(PreselectedOfferId);
}

const TStoreOffer* TStoreStorage::findOfferByOfferId(TOfferID OfferId) const
{
    for (const auto& Offer : m_Offers)
    {
        const bool HasId = std::any_of(Offer.quantities.begin(), Offer.quantities.end(),
                                       [OfferId](const auto& Quantity) { return Quantity.offerId == OfferId; });
        if (HasId)
        {
            return &Offer;
        }
    }
    return nullptr;
}

std::vector<TStoreOffer> TStoreStorage::getFilteredOffers() const
{
    if (m_ActiveFilterTag.isEmpty())
    {
        return m_Offers;
    }
    std::vector<TStoreOffer> Filtered;
    std::copy_if(m_Offers.begin(), m_Offers.end(), std::back_inserter(Filtered),
                 [this](const TStoreOffer& Offer) { return Offer.filterTag == m_ActiveFilterTag; });
    return Filtered;
}

const std::vector<TStoreFeaturedOffer>& TStoreStorage::getFeaturedOffers() const
{
    return m_FeaturedOffers;
}

qint64 TStoreStorage::getFeatureDisplayTime() const
{
    return m_FeatureDisplayTime;
}

int TStoreStorage::getSortOrder() const
{
    return m_SortOrder;
}

void TStoreStorage::setSortOrder(int SortOrder)
{
    if (m_SortOrder == SortOrder)
    {
        return;
    }
    m_SortOrder = SortOrder;
    sortOffers(m_Offers, m_SortOrder);
    emit sortOrderChanged();
}

std::vector<QString> TStoreStorage::getFilterTags() const
{
    return m_FilterTags;
}

void TStoreStorage::setFilterTags(const std::vector<QString>& FilterTags)
{
    m_FilterTags = FilterTags;
}

QString TStoreStorage::getActiveFilterTag() const
{
    return m_ActiveFilterTag;
}

void TStoreStorage::setActiveFilterTag(const QString& FilterTag)
{
    m_KeepActiveFilterTag = false;
    if (m_ActiveFilterTag == FilterTag)
    {
        return;
    }
    m_ActiveFilterTag = FilterTag;
    emit activeFilterTagChanged();
}

void TStoreStorage::resetActiveFilterTag()
{
    const bool Keep = m_KeepActiveFilterTag &&
                      std::find(m_FilterTags.begin(), m_FilterTags.end(), m_ActiveFilterTag) != m_FilterTags.end();
    setActiveFilterTag(Keep ? m_ActiveFilterTag : QString());
}

void TStoreStorage::setKeepActiveFilterTag(bool Keep)
{
    m_KeepActiveFilterTag = Keep;
}

const TStoreTransactionHistory& TStoreStorage::getTransactionHistory() const
{
    return m_TransactionHistory;
}

void TStoreStorage::setTransactionHistory(const TStoreTransactionHistory& History)
{
    m_TransactionHistory = History;
    emit transactionHistoryChanged();
}

qint64 TStoreStorage::getCreditPacketSize() const
{
    return m_CreditPacketSize;
}

void TStoreStorage::setCreditPacketSize(qint64 Size)
{
    m_CreditPacketSize = Size;
}

QString TStoreStorage::getSearchText() const
{
    return m_SearchText;
}

void TStoreStorage::setSearchText(const QString& Text)
{
    m_SearchText = Text;
}

const TStoreCategory* TStoreStorage::getCurrentCategory() const
{
    return m_pCurrentCategory;
}

const TStoreTransactionDetails& TStoreStorage::getTransactionDetails() const
{
    return m_TransactionDetails;
}

void TStoreStorage::setTransactionDetails(const TStoreTransactionDetails& Details)
{
    m_TransactionDetails = Details;
    emit transactionDetailsLoaded();
}

} // namespace norva::store

#include "moc_storestorage.cpp"
