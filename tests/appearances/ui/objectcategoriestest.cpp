#include "appearances/ui/objectcategories.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace
{

using namespace norva::appearances;

std::vector<int> idsOf(const QList<QObject*>& List)
{
    std::vector<int> Ids;
    for (QObject* pObject : List)
    {
        Ids.push_back(pObject->property("categoryIdentifier").toInt());
    }
    return Ids;
}

// Translates the given ids and leaves the rest to the next translator.
class TMapTranslator : public QTranslator
{
public:
    explicit TMapTranslator(std::map<QString, QString> Texts)
        : m_Texts(std::move(Texts))
    {
    }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const auto Found = m_Texts.find(QString::fromUtf8(SourceText));
        return Found == m_Texts.end() ? QString() : Found->second;
    }

private:
    std::map<QString, QString> m_Texts;
};

// Installs a translator for the scope of a test.
class TScopedTranslator
{
public:
    explicit TScopedTranslator(std::map<QString, QString> Texts)
        : m_Translator(std::move(Texts))
    {
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~TScopedTranslator() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    TMapTranslator m_Translator;
};

TEST(ObjectCategoriesTest, DisplayNamesFollowTheCategoryTable)
{
    const std::pair<int, const char*> Cases[] = {
        {1, "market_category_armors"},
        {2, "market_category_amulets"},
        {3, "market_category_boots"},
        {4, "market_category_containers"},
        {5, "market_category_decoration"},
        {6, "market_category_food"},
        {7, "market_category_helmets"},
        {8, "market_category_legs"},
        {9, "market_category_others"},
        {10, "market_category_potions"},
        {11, "market_category_rings"},
        {12, "market_category_runes"},
        {13, "market_category_shields"},
        {14, "market_category_tools"},
        {15, "market_category_valuables"},
        {16, "market_category_ammo"},
        {17, "market_category_axes"},
        {18, "market_category_clubs"},
        {19, "market_category_distanceweapons"},
        {20, "market_category_swords"},
        {21, "market_category_wands"},
        {22, "market_category_premiumscrolls"},
        {23, "market_category_norvacoins"},
        {24, "market_category_creature_products"},
        {25, "market_category_quiver"},
        {26, "market_category_unknown"},
        {27, "market_category_retrieve"},
        {28, "market_category_unsorted"},
        {29, "market_category_all_weapons"},
        {30, "market_category_gold"},
        {31, "market_category_default"},
        {255, "market_category_all"},
        {0, "market_category_unknown"},
        {32, "market_category_unknown"},
        {-1, "market_category_unknown"},
        {254, "market_category_unknown"},
    };
    for (const auto& [Category, Expected] : Cases)
    {
        EXPECT_EQ(getObjectCategoryDisplayName(Category), QString::fromLatin1(Expected)) << Category;
    }
}

TEST(ObjectCategoriesTest, QmlCategoryOffersItsPropertiesAndTellsHandWeapons)
{
    for (int Category : {0, 1, 15, 16, 22, 28, 30, 255})
    {
        EXPECT_FALSE(TQmlObjectCategory(Category).isHandWeaponCategory()) << Category;
    }
    for (int Category : {17, 18, 19, 20, 21, 29})
    {
        EXPECT_TRUE(TQmlObjectCategory(Category).isHandWeaponCategory()) << Category;
    }
    TQmlObjectCategory Boots(3);
    EXPECT_EQ(Boots.property("categoryIdentifier").toInt(), 3);
    EXPECT_EQ(Boots.property("text").toString(), "market_category_boots");
    // The name is read again on each access, so a language installed later shows at once.
    TScopedTranslator Translator(std::map<QString, QString>{{"market_category_boots", "Boots"}});
    EXPECT_EQ(Boots.property("text").toString(), "Boots");
}

TEST(ObjectCategoriesTest, AllCategoriesAreTheSameObjectsInTheMarketOrder)
{
    const QList<QObject*> First = getAllObjectCategories();
    EXPECT_EQ(idsOf(First), (std::vector<int>{1,  2,  3,  4,  24, 5,  6,  7,  8,  9,  10, 25, 11,
                                              12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29}));
    EXPECT_EQ(getAllObjectCategories(), First);
    for (QObject* pCategory : First)
    {
        EXPECT_EQ(QQmlEngine::objectOwnership(pCategory), QQmlEngine::CppOwnership);
    }
}

TEST(ObjectCategoriesTest, SortedListPutsGoldAndUnsortedByAPlainWalkAndDropsCoins)
{
    // The ids sort as texts here: gold stops before helmets, unsorted before valuables. The list
    // itself is not sorted, so only the walk from the front places them.
    EXPECT_EQ(idsOf(createSortedObjectCategoryList()),
              (std::vector<int>{1,  2,  3,  4,  24, 5,  6,  30, 7,  8,  9,  10, 25,
                                11, 12, 13, 14, 28, 15, 16, 17, 18, 19, 20, 21, 29}));

    // The walk compares case-sensitively: a small-letter name sorts after every capital one.
    std::map<QString, QString> Names;
    for (QObject* pCategory : getAllObjectCategories())
    {
        const QString Id = getObjectCategoryDisplayName(pCategory->property("categoryIdentifier").toInt());
        Names[Id] = QStringLiteral("Name ") + Id;
    }
    Names["market_category_gold"] = "gold";
    Names["market_category_unsorted"] = "Aaa";
    TScopedTranslator Translator(Names);
    const std::vector<int> Ids = idsOf(createSortedObjectCategoryList());
    ASSERT_EQ(Ids.size(), 26u);
    EXPECT_EQ(Ids.front(), 28);
    EXPECT_EQ(Ids.back(), 30);
    EXPECT_EQ(std::count(Ids.begin(), Ids.end(), 23), 0);
}

TEST(ObjectCategoriesTest, NameOrderIgnoresCase)
{
    TScopedTranslator Translator(
        std::map<QString, QString>{{"market_category_armors", "apple"}, {"market_category_boots", "Banana"}});
    const auto pArmors = std::make_shared<TQmlObjectCategory>(1);
    const auto pBoots = std::make_shared<TQmlObjectCategory>(3);
    EXPECT_TRUE(objectCategoryNameLess(pArmors, pBoots));
    EXPECT_FALSE(objectCategoryNameLess(pBoots, pArmors));
    EXPECT_FALSE(objectCategoryNameLess(pArmors, pArmors));
}

TEST(ObjectCategoriesTest, LootCategoriesTooltipListsNamesSortedUnderTheCaption)
{
    EXPECT_TRUE(lootCategoriesTooltip({}).isEmpty());
    // Without a translator the names are their ids: 1 (armors) sorts after 2 (amulets) by name.
    EXPECT_EQ(lootCategoriesTooltip({1, 2, 26}),
              "quickloot_categories_tooltip_caption"
              "market_category_amulets<br>market_category_armors<br>market_category_unknown");
}

} // namespace
