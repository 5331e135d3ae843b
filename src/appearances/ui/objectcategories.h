#pragma once

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>
#include <set>

namespace norva::appearances
{

// Object (market) categories beyond the appearance data's own: 29 stands for all weapons
// (16 to 21), 27 for the retrieve list, 31 for the default entry and 255 for all categories.
enum EObjectCategoryFilter : int
{
    OBJECT_CATEGORY_RETRIEVE = 27,
    OBJECT_CATEGORY_ALL_WEAPONS = 29,
    OBJECT_CATEGORY_DEFAULT = 31,
    OBJECT_CATEGORY_ALL = 255,
};

// The translated name of a category; any id without a name of its own (26 and 0 among them)
// reads as the unknown category.
QString getObjectCategoryDisplayName(int Category);

// One category for QML, as the item lists offer it in their category selectors.
class TQmlObjectCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(int categoryIdentifier READ getCategoryIdentifier CONSTANT)

public:
    explicit TQmlObjectCategory(int Category, QObject* pParent = nullptr);

    // Translated on each read, so a changed language shows at once.
    QString getText() const;
    int getCategoryIdentifier() const { return m_Category; }

    // The categories of weapons held in a hand: 17 to 21 and all weapons (29), not ammunition.
    Q_INVOKABLE bool isHandWeaponCategory() const;

private:
    int m_Category;
};

using TQmlObjectCategoryPointer = std::shared_ptr<TQmlObjectCategory>;

// Whether the first category's translated name sorts before the second's, ignoring case.
bool objectCategoryNameLess(const TQmlObjectCategoryPointer& pFirst, const TQmlObjectCategoryPointer& pSecond);

// The 25 categories of the market's selector, in its fixed order. The objects are made once and
// stay for the run; QML never takes their ownership.
QList<QObject*> getAllObjectCategories();

// The categories of the item list dialogs: the market's, with gold (30) and unsorted (28) put in
// by name and the coin category (23) left out.
QList<QObject*> createSortedObjectCategoryList();

// Empty for no categories; otherwise the translated caption followed by the categories'
// display names, sorted case-sensitively and joined by "<br>".
QString lootCategoriesTooltip(const std::set<int>& Categories);

} // namespace norva::appearances
