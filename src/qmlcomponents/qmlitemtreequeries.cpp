#include "qmlcomponents/qmlitemtreequeries.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>

namespace norva::qmlcomponents
{

namespace
{

// The items bottom first: by z, siblings of equal z in their given order. Callers walk it from
// the back.
QList<QQuickItem*> inStackingOrder(const QList<QQuickItem*>& Items)
{
    QList<QQuickItem*> Sorted = Items;
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const QQuickItem* pLeft, const QQuickItem* pRight) { return pLeft->z() < pRight->z(); });
    return Sorted;
}

bool hasClassName(const QQuickItem* pItem, const QString& ClassName)
{
    return QLatin1String(pItem->metaObject()->className()) == ClassName;
}

bool acceptsOneOfKeys(const QQuickItem* pItem, const QStringList& Keys)
{
    if (Keys.isEmpty())
    {
        return true;
    }
    const QVariant ItemKeys = pItem->property("keys");
    if (!ItemKeys.canConvert<QStringList>())
    {
        return false;
    }
    const QStringList Accepted = ItemKeys.toStringList();
    return std::any_of(Keys.cbegin(), Keys.cend(), [&Accepted](const QString& Key) { return Accepted.contains(Key); });
}

// KeysFitChild decides whether a match among the descendants may end the search.
template <typename TKeysFit>
QQuickItem* findAtPoint(const QPointF& ScenePoint, const QList<QQuickItem*>& Items, const QString& ClassName,
                        const TKeysFit& KeysFitChild)
{
    const QList<QQuickItem*> Sorted = inStackingOrder(Items);
    for (auto It = Sorted.crbegin(); It != Sorted.crend(); ++It)
    {
        QQuickItem* pItem = *It;
        if (!pItem->isVisible() || !pItem->isEnabled())
        {
            continue;
        }
        const QPointF LocalPoint = pItem->mapFromScene(ScenePoint);
        if (pItem->clip() && !pItem->clipRect().contains(LocalPoint))
        {
            continue;
        }
        const QList<QQuickItem*> Children = pItem->childItems();
        if (!Children.isEmpty())
        {
            QQuickItem* pFound = findAtPoint(ScenePoint, Children, ClassName, KeysFitChild);
            if (pFound != nullptr && KeysFitChild(pFound))
            {
                return pFound;
            }
        }
        if (pItem->contains(LocalPoint) && hasClassName(pItem, ClassName))
        {
            return pItem;
        }
    }
    return nullptr;
}

} // namespace

QQuickItem* findItemAtPointByClassName(const QPointF& ScenePoint, const QList<QQuickItem*>& Items,
                                       const QString& ClassName)
{
    return findAtPoint(ScenePoint, Items, ClassName, [](const QQuickItem*) { return true; });
}

QQuickItem* findDropAreaAtPointByClassNameAndKeys(const QPointF& ScenePoint, const QList<QQuickItem*>& Items,
                                                  const QString& ClassName, const QStringList& Keys)
{
    return findAtPoint(ScenePoint, Items, ClassName,
                       [&Keys](const QQuickItem* pItem) { return acceptsOneOfKeys(pItem, Keys); });
}

void collectItemsByClassName(const QList<QQuickItem*>& Items, const QString& ClassName, QList<QQuickItem*>& Result)
{
    const QList<QQuickItem*> Sorted = inStackingOrder(Items);
    for (auto It = Sorted.crbegin(); It != Sorted.crend(); ++It)
    {
        QQuickItem* pItem = *It;
        if (!pItem->isVisible())
        {
            continue;
        }
        collectItemsByClassName(pItem->childItems(), ClassName, Result);
        if (hasClassName(pItem, ClassName))
        {
            Result.append(pItem);
        }
    }
}

} // namespace norva::qmlcomponents
