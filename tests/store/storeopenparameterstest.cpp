// The store's open parameters: what each way of building them holds, and the sort selector's texts.
#include "store/storeopenparameters.h"

#include <QCoreApplication>
#include <QMap>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace norva::test
{
namespace
{

using norva::store::TStoreOpenParameters;

TEST(StoreOpenParameters, EachConstructorFillsEveryField)
{
    struct TCase
    {
        const char* name;
        TStoreOpenParameters parameters;
        int32_t openType;
        int32_t categoryDeeplink;
        const char* text;
        const char* filterName;
        int32_t offerDeeplink;
        int32_t offerId;
        int32_t sortOrder;
        int32_t source;
    };
    const TCase cases[] = {
        {"main page", TStoreOpenParameters(), 0, -1, "", "", -1, 0, 0, 0},
        {"offer id", TStoreOpenParameters(3, 77), 4, -1, "", "", -1, 77, 0, 3},
        {"name search", TStoreOpenParameters("sword", 1), 5, -1, "sword", "", -1, 0, 0, 1},
        {"category by name", TStoreOpenParameters(2, "Outfits", "New"), 2, -1, "Outfits", "New", -1, 0, 0, 2},
    };
    for (const TCase& testCase : cases)
    {
        const TStoreOpenParameters& parameters = testCase.parameters;
        EXPECT_EQ(parameters.openType, testCase.openType) << testCase.name;
        EXPECT_EQ(parameters.categoryDeeplink, testCase.categoryDeeplink) << testCase.name;
        EXPECT_EQ(parameters.text, testCase.text) << testCase.name;
        EXPECT_EQ(parameters.filterName, testCase.filterName) << testCase.name;
        EXPECT_EQ(parameters.offerDeeplink, testCase.offerDeeplink) << testCase.name;
        EXPECT_EQ(parameters.offerId, testCase.offerId) << testCase.name;
        EXPECT_EQ(parameters.sortOrder, testCase.sortOrder) << testCase.name;
        EXPECT_EQ(parameters.source, testCase.source) << testCase.name;
    }
}

TEST(StoreOpenParameters, EqualityComparesEveryField)
{
    const TStoreOpenParameters base(2, "Outfits", "New");
    EXPECT_EQ(base, TStoreOpenParameters(2, "Outfits", "New"));
    const std::function<void(TStoreOpenParameters&)> changes[] = {
        [](TStoreOpenParameters& P) { P.openType = 5; },      [](TStoreOpenParameters& P) { P.categoryDeeplink = 0; },
        [](TStoreOpenParameters& P) { P.text = "Mounts"; },   [](TStoreOpenParameters& P) { P.filterName.clear(); },
        [](TStoreOpenParameters& P) { P.offerDeeplink = 1; }, [](TStoreOpenParameters& P) { P.offerId = 1; },
        [](TStoreOpenParameters& P) { P.sortOrder = 3; },     [](TStoreOpenParameters& P) { P.source = 1; },
    };
    int index = 0;
    for (const auto& change : changes)
    {
        TStoreOpenParameters changed = base;
        change(changed);
        EXPECT_NE(changed, base) << index++;
    }
}

// Gives the sort selector's ids English texts for as long as it exists.
class TSortTextTranslator : public QTranslator
{
public:
    TSortTextTranslator() { QCoreApplication::installTranslator(this); }
    ~TSortTextTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        static const QMap<QString, QString> Texts = {{"store_sort_popularity", "Most Popular"},
                                                     {"store_sort_name", "Alphabetically"},
                                                     {"store_sort_newest", "Newest"}};
        return Texts.value(QString::fromUtf8(SourceText));
    }
};

TEST(StoreOpenParameters, SortOrderFromTheSelectorsText)
{
    const TSortTextTranslator translator;
    const std::pair<const char*, int32_t> cases[] = {
        {"Alphabetically", 2},
        {"Newest", 3},
        {"Most Popular", 1},
        {"", 1},
        {"newest", 1},
        // The id is not the text the selector shows.
        {"store_sort_name", 1},
    };
    for (const auto& [text, sortOrder] : cases)
    {
        EXPECT_EQ(norva::store::storeSortOrderFromText(text), sortOrder) << text;
    }
}

} // namespace
} // namespace norva::test
