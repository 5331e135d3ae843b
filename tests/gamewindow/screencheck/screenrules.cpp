#include "screenrules.h"

#include "support/legibility.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace norva::test
{
namespace
{

double shownOpacity(const QQuickItem* pItem)
{
    double Opacity = 1.0;
    for (; pItem != nullptr; pItem = pItem->parentItem())
    {
        Opacity *= pItem->opacity();
    }
    return Opacity;
}

bool isShown(const QQuickItem* pItem)
{
    return pItem->isVisible() && shownOpacity(pItem) > 0.05;
}

// The item's object names from the root down, to find it again in the QML.
QString namePathOf(const QQuickItem* pItem, const QQuickItem* pRoot)
{
    QStringList Names;
    for (; pItem != nullptr && pItem != pRoot; pItem = pItem->parentItem())
    {
        if (!pItem->objectName().isEmpty())
        {
            Names.prepend(pItem->objectName());
        }
    }
    return Names.join(QLatin1Char('/'));
}

bool isDialog(const QQuickItem* pItem)
{
    return pItem->metaObject()->indexOfProperty("onCancelPressedFunction") >= 0;
}

void collectShown(QQuickItem* pItem, QList<QQuickItem*>& Found)
{
    if (!isShown(pItem))
    {
        return;
    }
    if (isDialog(pItem) || isSidebarWidget(pItem))
    {
        Found << pItem;
        return;
    }
    for (QQuickItem* pChild : pItem->childItems())
    {
        collectShown(pChild, Found);
    }
}

void collectObjectNumbers(const QQuickItem* pItem, const QQuickItem* pRoot, QStringList& Faults)
{
    if (!isShown(pItem))
    {
        return;
    }
    static const QRegularExpression ObjectNumber(QStringLiteral("\\bobject \\d+\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (pItem->inherits("QQuickText"))
    {
        const QString Text = pItem->property("text").toString();
        if (ObjectNumber.match(Text).hasMatch())
        {
            Faults << QStringLiteral("\"%1\" (%2) names an object by its number")
                          .arg(Text.left(60), namePathOf(pItem, pRoot));
        }
    }
    for (const QQuickItem* pChild : pItem->childItems())
    {
        collectObjectNumbers(pChild, pRoot, Faults);
    }
}

} // namespace

bool isSidebarWidget(const QQuickItem* pItem)
{
    const QMetaObject* pMeta = pItem->metaObject();
    return pMeta->indexOfProperty("widgetRoot") >= 0 && pMeta->indexOfProperty("minHeight") >= 0;
}

QList<QQuickItem*> findShownDialogsAndWidgets(QQuickItem* pRoot)
{
    QList<QQuickItem*> Found;
    if (pRoot != nullptr)
    {
        collectShown(pRoot, Found);
    }
    return Found;
}

QStringList findScreenFaults(QQuickItem* pRoot)
{
    if (pRoot == nullptr)
    {
        return {QStringLiteral("no item to check")};
    }
    QStringList Faults = findUntranslatedTexts(pRoot);
    Faults << findOverlappingTexts(pRoot) << findTextsOutside(pRoot);
    collectObjectNumbers(pRoot, pRoot, Faults);
    Faults << findSidebarWidgetsBelowTheirMinimum(pRoot);
    return Faults;
}

QStringList findSidebarWidgetsBelowTheirMinimum(QQuickItem* pRoot)
{
    QStringList Faults;
    if (pRoot == nullptr)
    {
        return Faults;
    }
    QList<QQuickItem*> Widgets;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem)
    {
        if (!isShown(pItem))
        {
            return;
        }
        if (isSidebarWidget(pItem))
        {
            Widgets << pItem;
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            collect(pChild);
        }
    };
    collect(pRoot);
    for (QQuickItem* pWidget : Widgets)
    {
        const double Least = pWidget->property("minHeight").toDouble();
        QRectF Shown = pWidget->mapRectToScene(QRectF(0, 0, pWidget->width(), pWidget->height()));
        bool Scrolls = false;
        for (const QQuickItem* pAncestor = pWidget->parentItem(); pAncestor != nullptr && !Scrolls;
             pAncestor = pAncestor->parentItem())
        {
            Scrolls = pAncestor->inherits("QQuickFlickable");
            if (pAncestor->clip() && !Scrolls)
            {
                Shown &= pAncestor->mapRectToScene(QRectF(0, 0, pAncestor->width(), pAncestor->height()));
            }
        }
        if (!Scrolls && pWidget->window() != nullptr)
        {
            Shown &= QRectF(QPointF(0, 0), pWidget->window()->size());
        }
        if (Shown.height() + 0.5 < Least)
        {
            Faults << QStringLiteral("the sidebar widget \"%1\" (%2) shows %3 of its least %4 pixels")
                          .arg(pWidget->property("caption").toString().left(40), namePathOf(pWidget, pRoot))
                          .arg(std::max(0.0, Shown.height()))
                          .arg(Least);
        }
    }
    return Faults;
}

} // namespace norva::test
