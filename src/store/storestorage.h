#pragma once

#include "store/offerid.h"
#include "store/storebalance.h"
#include "store/storerecords.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

namespace norva::store
{

// Everything the in-game store knows during one game session: the coin balance, the category
// tree, the offers shown (home page, one category or a search result) with the home page's
// banners, the filter tags, the sort order, the search text and the transaction history with the
// details of one transaction. The store protocol handler is its only writer. GUI thread only.
class TStoreStorage : public QObject
{
    Q_OBJECT

public:
    explicit TStoreStorage(QObject* pParent = nullptr);
    ~TStoreStorage() override;

    virtual bool areCategoriesLoaded() const;
    virtual void setCategoriesLoaded(bool Loaded);
    virtual bool isBalanceUpdating() const;
    virtual void setBalanceUpdating(bool Updating);
    virtual TStoreBalance getBalance() const;
    // Stores and signals a balance that differs from the stored one (TStoreBalance's equality).
    virtual void setBalance(const TStoreBalance& Balance);
    virtual const std::vector<TStoreCategory>& getCategories() const;
    // Replaces a category of the same name anywhere in the tree, else appends it below its
    // parent (top level for an empty parent name); a category whose parent is unknown is
    // dropped. A burst of additions is announced once, on the next pass of the event loop.
    virtual void addCategory(const TStoreCategory& Category, const QString& ParentName);
    // Depth-first in list order, a category before its subcategories; exact names.
    virtual const TStoreCategory* findCategory(const QString& Name) const;
    virtual void clearCategories();
    // A sort order of 0 sorts the home page by newest; the stored sort order stays.
    virtual void setHomePage(const std::vector<TStoreFeaturedOffer>& FeaturedOffers, qint64 FeatureDisplayTime,
                             const std::vector<TStoreOffer>& Offers, int SortOrder);
    // An empty result only signals emptySearchResultReceived and keeps the shown offers.
    virtual void setSearchResults(const std::vector<TStoreOffer>& Offers, int SortOrder, bool MoreResultsAvailable);
    // Offers of a category that is not in the tree change nothing (the search text still clears).
    virtual void setCategoryOffers(const QString& CategoryName, const std::vector<TStoreOffer>& Offers,
                                   TOfferID PreselectedOfferId, int SortOrder);
    // The first offer one of whose quantities has the id, or none.
    virtual const TStoreOffer* findOfferByOfferId(TOfferID OfferId) const;
    virtual std::vector<TStoreOffer> getFilteredOffers() const;
    virtual const std::vector<TStoreFeaturedOffer>& getFeaturedOffers() const;
    virtual qint64 getFeatureDisplayTime() const;
    virtual int getSortOrder() const;
    virtual void setSortOrder(int SortOrder);
    virtual std::vector<QString> getFilterTags() const;
    virtual void setFilterTags(const std::vector<QString>& FilterTags);
    virtual QString getActiveFilterTag() const;
    virtual void setActiveFilterTag(const QString& FilterTag);
    // Keeps the active tag only when it was marked to be kept and is still a filter tag.
    virtual void resetActiveFilterTag();
    virtual void setKeepActiveFilterTag(bool Keep);
    virtual const TStoreTransactionHistory& getTransactionHistory() const;
    virtual void setTransactionHistory(const TStoreTransactionHistory& History);
    // The number of coins in one transferable and tradeable packet.
    virtual qint64 getCreditPacketSize() const;
    virtual void setCreditPacketSize(qint64 Size);
    virtual QString getSearchText() const;
    virtual void setSearchText(const QString& Text);
    // Null when the shown offers are not a category's.
    virtual const TStoreCategory* getCurrentCategory() const;
    virtual const TStoreTransactionDetails& getTransactionDetails() const;
    virtual void setTransactionDetails(const TStoreTransactionDetails& Details);

    // The sort of every offer list: newest first for order 3, most popular first for order 1,
    // then (and for any other order) by name, numbers by their value.
    static void sortOffers(std::vector<TStoreOffer>& Offers, int SortOrder);

signals:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    void transactionHistoryChanged();
    void homePageChanged();
    void searchResultsChanged(bool MoreResultsAvailable);
    void emptySearchResultReceived();
    void offersChanged(norva::store::TOfferID PreselectedOfferID);
    void sortOrderChanged();
    void activeFilterTagChanged();
    void transactionDetailsLoaded();

private:
    TStoreCategory* findCategoryInTree(const QString& Name);

    bool m_CategoriesLoaded = false;
    bool m_BalanceUpdating = false;
    TStoreBalance m_Balance;
    std::vector<TStoreCategory> m_Categories;
    std::vector<TStoreOffer> m_Offers;
    int m_SortOrder = SortOrderPopularity;
    std::vector<QString> m_FilterTags;
    QString m_ActiveFilterTag;
    bool m_KeepActiveFilterTag = false;
    std::vector<TStoreFeaturedOffer> m_FeaturedOffers;
    qint64 m_FeatureDisplayTime = 0;
    QString m_SearchText;
    TStoreTransactionHistory m_TransactionHistory;
    qint64 m_CreditPacketSize = 1;
    // Points into m_Categories; forgotten on every change of the tree.
    const TStoreCategory* m_pCurrentCategory = nullptr;
    TStoreTransactionDetails m_TransactionDetails;
    QTimer m_CategoriesChangedTimer;
};

} // namespace norva::store
