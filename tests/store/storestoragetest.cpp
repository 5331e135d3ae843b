// The session's store storage: the category tree, the shown offers with their sort and filter
// tags, and which changes it signals.
#include "store/storestorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::store::TStoreBalance;
using norva::store::TStoreCategory;
using norva::store::TStoreOffer;
using norva::store::TStoreStorage;

TStoreCategory storeCategory(const QString& Name, std::vector<TStoreCategory> Subcategories = {})
{
    TStoreCategory Category;
    Category.name = Name;
    Category.subcategories = std::move(Subcategories);
    return Category;
}

TStoreOffer storeOffer(const QString& Name, norva::store::TOfferID OfferId, uint32_t Popularity = 0,
                       uint32_t Newness = 0, const QString& FilterTag = QString())
{
    TStoreOffer Offer;
    Offer.name = Name;
    Offer.quantities.resize(1);
    Offer.quantities[0].offerId = OfferId;
    Offer.popularity = Popularity;
    Offer.newness = Newness;
    Offer.filterTag = FilterTag;
    return Offer;
}

QStringList offerNames(const std::vector<TStoreOffer>& Offers)
{
    QStringList Names;
    for (const auto& Offer : Offers)
    {
        Names << Offer.name;
    }
    return Names;
}

TEST(StoreStorage, ABurstOfCategoriesIsAnnouncedOnceOnTheNextPassOfTheEventLoop)
{
    TStoreStorage Storage;
    QSignalSpy Changed(&Storage, &TStoreStorage::categoriesChanged);
    Storage.addCategory(storeCategory("Top"), QString());
    for (int Index = 0; Index < 9; ++Index)
    {
        Storage.addCategory(storeCategory(QString("Sub %1").arg(Index)), "Top");
    }
    EXPECT_EQ(Changed.count(), 0) << "not before the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    ASSERT_EQ(Storage.getCategories().size(), 1u);
    ASSERT_EQ(Storage.getCategories()[0].subcategories.size(), 9u);
    EXPECT_EQ(Storage.getCategories()[0].subcategories[4].parentName, QString("Top"));
}

TEST(StoreStorage, CategoryTreeUpdates)
{
    TStoreStorage Storage;
    Storage.addCategory(storeCategory("Outfits"), QString());
    Storage.addCategory(storeCategory("Mounts"), QString());
    Storage.addCategory(storeCategory("Sets"), "Outfits");
    Storage.addCategory(storeCategory("Deep"), "Sets");
    QCoreApplication::processEvents();
    ASSERT_NE(Storage.findCategory("Deep"), nullptr) << "found below a subcategory";
    EXPECT_EQ(Storage.findCategory("deep"), nullptr) << "names compare exactly";

    // Showing a category's offers makes it the current one; any later change of the tree
    // forgets it.
    Storage.setCategoryOffers("Sets", {storeOffer("A", 1)}, 0, 0);
    EXPECT_EQ(Storage.getCurrentCategory(), Storage.findCategory("Sets"));

    QSignalSpy Changed(&Storage, &TStoreStorage::categoriesChanged);
    Storage.addCategory(storeCategory("Orphan"), "Missing");
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 0) << "a category without its parent is dropped silently";
    EXPECT_EQ(Storage.findCategory("Orphan"), nullptr);
    EXPECT_EQ(Storage.getCurrentCategory(), nullptr);

    // A re-sent category keeps its place and loses its subcategories.
    auto Resent = storeCategory("Outfits");
    Resent.highlightState = norva::store::HighlightSale;
    Storage.addCategory(Resent, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    ASSERT_EQ(Storage.getCategories().size(), 2u);
    EXPECT_EQ(Storage.getCategories()[0].name, QString("Outfits"));
    EXPECT_EQ(Storage.getCategories()[0].highlightState, norva::store::HighlightSale);
    EXPECT_TRUE(Storage.getCategories()[0].subcategories.empty());
    EXPECT_EQ(Storage.findCategory("Sets"), nullptr);

    // Clearing signals at once, and only when there was something to clear.
    Storage.setCategoriesLoaded(true);
    Storage.clearCategories();
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_FALSE(Storage.areCategoriesLoaded());
    Storage.clearCategories();
    EXPECT_EQ(Changed.count(), 2);
}

TEST(StoreStorage, OffersSortByTheirOrderThenByNameWithNumbersByValue)
{
    struct TCase
    {
        const char* what;
        int sortOrder;
        QStringList expected;
    };
    // Popularity: "Potion 10" 5, "Potion 2" 5, "Cape" 9; newness: 1, 1, 0.
    const std::vector<TCase> Cases = {
        {"popularity, then numbers by value", 1, {"Cape", "Potion 2", "Potion 10"}},
        {"name", 2, {"Cape", "Potion 2", "Potion 10"}},
        {"newest, then by name", 3, {"Potion 2", "Potion 10", "Cape"}},
    };
    for (const auto& Case : Cases)
    {
        TStoreStorage Storage;
        Storage.addCategory(storeCategory("Potions"), QString());
        Storage.setCategoryOffers(
            "Potions", {storeOffer("Potion 10", 1, 5, 1), storeOffer("Potion 2", 2, 5, 1), storeOffer("Cape", 3, 9, 0)},
            0, Case.sortOrder);
        EXPECT_EQ(offerNames(Storage.getFilteredOffers()), Case.expected) << Case.what;
        EXPECT_EQ(Storage.getSortOrder(), Case.sortOrder) << Case.what;
    }
}

TEST(StoreStorage, HomePageSortsByNewestWithoutChangingTheStoredOrder)
{
    TStoreStorage Storage;
    QSignalSpy HomePage(&Storage, &TStoreStorage::homePageChanged);
    QSignalSpy SortOrder(&Storage, &TStoreStorage::sortOrderChanged);
    Storage.setSearchText("old search");
    Storage.setHomePage({}, 7, {storeOffer("Old", 1, 0, 1), storeOffer("New", 2, 0, 9)}, 0);
    EXPECT_EQ(offerNames(Storage.getFilteredOffers()), QStringList({"New", "Old"}));
    EXPECT_EQ(Storage.getSortOrder(), 1);
    EXPECT_EQ(SortOrder.count(), 0);
    EXPECT_EQ(HomePage.count(), 1);
    EXPECT_EQ(Storage.getFeatureDisplayTime(), 7);
    EXPECT_TRUE(Storage.getSearchText().isEmpty());

    // Changing the order re-sorts the shown offers.
    Storage.setSortOrder(2);
    EXPECT_EQ(offerNames(Storage.getFilteredOffers()), QStringList({"New", "Old"}));
    Storage.setSortOrder(3);
    Storage.setSortOrder(3);
    EXPECT_EQ(SortOrder.count(), 2);
}

TEST(StoreStorage, EmptySearchResultKeepsTheShownOffers)
{
    TStoreStorage Storage;
    Storage.setHomePage({}, 0, {storeOffer("Shown", 1)}, 0);
    QSignalSpy Empty(&Storage, &TStoreStorage::emptySearchResultReceived);
    QSignalSpy Results(&Storage, &TStoreStorage::searchResultsChanged);
    Storage.setSearchResults({}, 2, true);
    EXPECT_EQ(Empty.count(), 1);
    EXPECT_EQ(Results.count(), 0);
    EXPECT_EQ(offerNames(Storage.getFilteredOffers()), QStringList({"Shown"}));
    EXPECT_EQ(Storage.getSortOrder(), 1) << "the empty result's sort order is not taken";

    Storage.setSearchResults({storeOffer("Found", 5)}, 0, true);
    ASSERT_EQ(Results.count(), 1);
    EXPECT_TRUE(Results.at(0).at(0).toBool());
    ASSERT_NE(Storage.findOfferByOfferId(5), nullptr);
    EXPECT_EQ(Storage.findOfferByOfferId(5)->name, QString("Found"));
    EXPECT_EQ(Storage.findOfferByOfferId(1), nullptr);
}

TEST(StoreStorage, OffersOfAnUnknownCategoryChangeNothingButTheSearchText)
{
    TStoreStorage Storage;
    Storage.setHomePage({}, 0, {storeOffer("Shown", 1)}, 0);
    Storage.setSearchText("cape");
    QSignalSpy Offers(&Storage, &TStoreStorage::offersChanged);
    Storage.setCategoryOffers("Nowhere", {storeOffer("Other", 2)}, 2, 2);
    EXPECT_EQ(Offers.count(), 0);
    EXPECT_TRUE(Storage.getSearchText().isEmpty());
    EXPECT_EQ(offerNames(Storage.getFilteredOffers()), QStringList({"Shown"}));
    EXPECT_EQ(Storage.getSortOrder(), 1);

    Storage.addCategory(storeCategory("Somewhere"), QString());
    Storage.setCategoryOffers("Somewhere", {storeOffer("Other", 2)}, 2, 0);
    ASSERT_EQ(Offers.count(), 1);
    EXPECT_EQ(Offers.at(0).at(0).value<norva::store::TOfferID>(), 2);
}

TEST(StoreStorage, FilterTags)
{
    TStoreStorage Storage;
    Storage.addCategory(storeCategory("Potions"), QString());
    Storage.setFilterTags({"Health", "Mana"});
    const std::vector<TStoreOffer> Offers = {storeOffer("Big", 1, 0, 0, "Health"), storeOffer("Blue", 2, 0, 0, "Mana"),
                                             storeOffer("Small", 3, 0, 0, "Health")};
    Storage.setCategoryOffers("Potions", Offers, 0, 2);
    QSignalSpy Changed(&Storage, &TStoreStorage::activeFilterTagChanged);

    Storage.setActiveFilterTag("Health");
    EXPECT_EQ(offerNames(Storage.getFilteredOffers()), QStringList({"Big", "Small"}));
    Storage.setActiveFilterTag("Health");
    EXPECT_EQ(Changed.count(), 1);

    // Kept across new offers only when marked and still among the tags; the mark is used up.
    Storage.setKeepActiveFilterTag(true);
    Storage.setCategoryOffers("Potions", Offers, 0, 0);
    EXPECT_EQ(Storage.getActiveFilterTag(), QString("Health"));
    EXPECT_EQ(Changed.count(), 1);
    Storage.setCategoryOffers("Potions", Offers, 0, 0);
    EXPECT_TRUE(Storage.getActiveFilterTag().isEmpty()) << "the mark is gone after one reset";
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.getFilteredOffers().size(), 3u);

    Storage.setActiveFilterTag("Mana");
    Storage.setFilterTags({"Health"});
    Storage.setKeepActiveFilterTag(true);
    Storage.resetActiveFilterTag();
    EXPECT_TRUE(Storage.getActiveFilterTag().isEmpty()) << "a tag no longer offered is not kept";
}

TEST(StoreStorage, BalanceSignalsOnlyRealChanges)
{
    TStoreStorage Storage;
    QSignalSpy Balance(&Storage, &TStoreStorage::balanceChanged);
    QSignalSpy Updating(&Storage, &TStoreStorage::balanceUpdatingChanged);
    TStoreBalance Value;
    Value.Total = 10;
    Value.Confirmed = 5;
    Value.Valid = true;
    Storage.setBalance(Value);
    Storage.setBalance(Value);
    Value.Reserved = 3;
    Storage.setBalance(Value);
    EXPECT_EQ(Balance.count(), 2);
    EXPECT_EQ(Storage.getBalance().Reserved, 3);

    Storage.setBalanceUpdating(true);
    Storage.setBalanceUpdating(true);
    Storage.setBalanceUpdating(false);
    EXPECT_EQ(Updating.count(), 2);
}

} // namespace
