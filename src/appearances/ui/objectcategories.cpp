#include "appearances/ui/objectcategories.h"

#include "appearances/objectcategory.h"

#include <QQmlEngine>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace norva::appearances
{

namespace
{

TQmlObjectCategoryPointer makeCategory(int Category)
{
    auto pCategory = std::make_shared<TQmlObjectCategory>(Category);
    // Lists handed to QML must not let the JavaScript engine delete the shared objects.
    QQmlEngine::setObjectOwnership(pCategory.get(), QQmlEngine::CppOwnership);
    return pCategory;
}

const std::vector<TQmlObjectCategoryPointer>& globalCategories()
{
    static const std::vector<TQmlObjectCategoryPointer> Categories = []
    {
        std::vector<TQmlObjectCategoryPointer> List;
        for (const int Category : {1,  2,  3,  4,  24,
                                   5,  6,  7,  8,  9,
                                   10, 25, 11, 12, 13,
                                   23, 14, 15, 16, 17,
                                   18, 19, 20, 21, int(OBJECT_CATEGORY_ALL_WEAPONS)})
        {
            List.push_back(makeCategory(Category));
        }
        return List;
    }();
    return Categories;
}

const TQmlObjectCategoryPointer& goldCategory()
{
    static const TQmlObjectCategoryPointer pCategory = makeCategory(appearances::OBJECT_CATEGORY_GOLD);
    return pCategory;
}

const TQmlObjectCategoryPointer& unsortedCategory()
{
    static const TQmlObjectCategoryPointer pCategory = makeCategory(appearances::OBJECT_CATEGORY_UNSORTED);
    return pCategory;
}

// Before the first entry whose name is not less than the category's (case-sensitive), or at the end.
void insertByName(QList<QObject*>& List, TQmlObjectCategory* pCategory)
{
    const QString Name = pCategory->getText();
    int Position = 0;
    while (Position < List.size() && static_cast<TQmlObjectCategory*>(List[Position])->getText() < Name)
    {
        ++Position;
    }
    List.insert(Position, pCategory);
}

} // namespace

QString getObjectCategoryDisplayName(int Category)
{
    switch (Category)
    {
    //: Market category name.
    case 1:
        return qtTrId("market_category_armors");
    //: Market category name.
    case 2:
        return qtTrId("market_category_amulets");
    //: Market category name.
    case 3:
        return qtTrId("market_category_boots");
    //: Market category name.
    case 4:
        return qtTrId("market_category_containers");
    //: Market category name.
    case 5:
        return qtTrId("market_category_decoration");
    //: Market category name.
    case 6:
        return qtTrId("market_category_food");
    //: Market category name.
    case 7:
        return qtTrId("market_category_helmets");
    //: Market category name.
    case 8:
        return qtTrId("market_category_legs");
    //: Market category name.
    case 9:
        return qtTrId("market_category_others");
    //: Market category name.
    case 10:
        return qtTrId("market_category_potions");
    //: Market category name.
    case 11:
        return qtTrId("market_category_rings");
    //: Market category name.
    case 12:
        return qtTrId("market_category_runes");
    //: Market category name.
    case 13:
        return qtTrId("market_category_shields");
    //: Market category name.
    case 14:
        return qtTrId("market_category_tools");
    //: Market category name.
    case 15:
        return qtTrId("market_category_valuables");
    //: Market category name.
    case 16:
        return qtTrId("market_category_ammo");
    //: Market category name.
    case 17:
        return qtTrId("market_category_axes");
    //: Market category name.
    case 18:
        return qtTrId("market_category_clubs");
    //: Market category name.
    case 19:
        return qtTrId("market_category_distanceweapons");
    //: Market category name.
    case 20:
        return qtTrId("market_category_swords");
    //: Market category name.
    case 21:
        return qtTrId("market_category_wands");
    //: Market category name.
    case 22:
        return qtTrId("market_category_premiumscrolls");
    //: Market category name.
    case 23:
        return qtTrId("market_category_norvacoins");
    //: Market category name.
    case 24:
        return qtTrId("market_category_creature_products");
    //: Market category name.
    case 25:
        return qtTrId("market_category_quiver");
    //: Item list category of the objects to take back from the stash or depot.
    case 27:
        return qtTrId("market_category_retrieve");
    //: Item list category of objects without a market category.
    case 28:
        return qtTrId("market_category_unsorted");
    //: Market category covering all weapon categories.
    case 29:
        return qtTrId("market_category_all_weapons");
    //: Item list category of the coins.
    case 30:
        return qtTrId("market_category_gold");
    //: Item list category used when nothing else applies.
    case 31:
        return qtTrId("market_category_default");
    //: Market selector entry listing every category.
    case 255:
        return qtTrId("market_category_all");
    default:
        //: Name of a category the client does not know.
        return qtTrId("market_category_unknown");
    }
}

TQmlObjectCategory::TQmlObjectCategory(int Category, QObject* pParent)
    : QObject(pParent)
    , m_Category(Category)
{
}

QString TQmlObjectCategory::getText() const
{
    return getObjectCategoryDisplayName(m_Category);
}

bool TQmlObjectCategory::isHandWeaponCategory() const
{
    return (m_Category >= appearances::OBJECT_CATEGORY_AXES && m_Category <= appearances::OBJECT_CATEGORY_WANDS_RODS) ||
           m_Category == OBJECT_CATEGORY_ALL_WEAPONS;
}

bool objectCategoryNameLess(const TQmlObjectCategoryPointer& pFirst, const TQmlObjectCategoryPointer& pSecond)
{
    return QString::compare(pFirst->getText(), pSecond->getText(), Qt::CaseInsensitive) < 0;
}

QList<QObject*> getAllObjectCategories()
{
    QList<QObject*> List;
    for (const auto& pCategory : globalCategories())
    {
        List << pCategory.get();
    }
    return List;
}

QList<QObject*> createSortedObjectCategoryList()
{
    QList<QObject*> List = getAllObjectCategories();
    insertByName(List, goldCategory().get());
    insertByName(List, unsortedCategory().get());
    for (int Position = 0; Position < List.size(); ++Position)
    {
        if (static_cast<TQmlObjectCategory*>(List[Position])->getCategoryIdentifier() ==
            appearances::OBJECT_CATEGORY_NORVA_COINS)
        {
            List.removeAt(Position);
            break;
        }
    }
    return List;
}

QString lootCategoriesTooltip(const std::set<int>& Categories)
{
    if (Categories.empty())
    {
        return QString();
    }
    QStringList Names;
    for (const int Category : Categories)
    {
        Names << getObjectCategoryDisplayName(Category);
    }
    std::sort(Names.begin(), Names.end());
    //: Heads the list of quick-loot categories of a loot container.
    return qtTrId("quickloot_categories_tooltip_caption") + Names.join(QStringLiteral("<br>"));
}

} // namespace norva::appearances

#include "moc_objectcategories.cpp"
