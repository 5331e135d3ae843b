#include "screenrules.h"

#include "support/legibility.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <vector>

namespace norva::test
{
namespace
{

// Where the item's box lies in the scene once its clipping ancestors cut it.
QRectF clippedSceneRect(const QQuickItem* pItem, const QRectF& LocalRect)
{
    QRectF Rect = pItem->mapRectToScene(LocalRect);
    for (const QQuickItem* pAncestor = pItem->parentItem(); pAncestor != nullptr; pAncestor = pAncestor->parentItem())
    {
        if (pAncestor->clip())
        {
            Rect &= pAncestor->mapRectToScene(QRectF(0, 0, pAncestor->width(), pAncestor->height()));
        }
    }
    return Rect;
}

double effectiveOpacity(const QQuickItem* pItem)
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
    return pItem->isVisible() && effectiveOpacity(pItem) > 0.05;
}

// The item's object names from the root down, to find it again in the QML.
QString pathOf(const QQuickItem* pItem, const QQuickItem* pRoot)
{
    QStringList Names;
    for (; pItem != nullptr && pItem != pRoot; pItem = pItem->parentItem())
    {
        if (!pItem->objectName().isEmpty())
        {
            Names.prepend(pItem->objectName());
        }
    }
    if (pRoot != nullptr && !pRoot->objectName().isEmpty())
    {
        Names.prepend(pRoot->objectName());
    }
    return Names.join(QLatin1Char('/'));
}

bool isDialog(const QQuickItem* pItem)
{
    return pItem->metaObject()->indexOfProperty("onCancelPressedFunction") >= 0;
}

struct TShownText
{
    const QQuickItem* item;
    QString text;
};

void collectTexts(const QQuickItem* pItem, std::vector<TShownText>& Texts)
{
    if (!isShown(pItem))
    {
        return;
    }
    if (pItem->inherits("QQuickText"))
    {
        const QString Text = pItem->property("text").toString();
        if (!Text.trimmed().isEmpty())
        {
            Texts.push_back({pItem, Text});
        }
    }
    for (const QQuickItem* pChild : pItem->childItems())
    {
        collectTexts(pChild, Texts);
    }
}

void collectWidgets(const QQuickItem* pItem, std::vector<const QQuickItem*>& Widgets)
{
    if (!isShown(pItem))
    {
        return;
    }
    if (isSidebarWidget(pItem))
    {
        Widgets.push_back(pItem);
    }
    for (const QQuickItem* pChild : pItem->childItems())
    {
        collectWidgets(pChild, Widgets);
    }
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

void collectEmptyLists(const QQuickItem* pItem, const QQuickItem* pRoot, QStringList& Empty)
{
    if (!isShown(pItem))
    {
        return;
    }
    const bool IsList = pItem->inherits("QQuickItemView") || pItem->inherits("QQuickRepeater");
    if (IsList && pItem->property("count").toInt() == 0)
    {
        // A repeater has no size of its own: its parent's box is where its rows would stand.
        const QQuickItem* pArea = pItem->inherits("QQuickRepeater") ? pItem->parentItem() : pItem;
        const QRectF Box = clippedSceneRect(pArea, QRectF(0, 0, pArea->width(), pArea->height()));
        if (Box.width() >= 2 && Box.height() >= 2)
        {
            Empty << pathOf(pItem, pRoot);
        }
    }
    for (const QQuickItem* pChild : pItem->childItems())
    {
        collectEmptyLists(pChild, pRoot, Empty);
    }
}

QString describe(const TShownText& Text, const QQuickItem* pRoot)
{
    return QStringLiteral("\"%1\" (%2)").arg(Text.text.left(60), pathOf(Text.item, pRoot));
}

QString describe(const QRectF& Box)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(Box.x()))
        .arg(qRound(Box.y()))
        .arg(qRound(Box.width()))
        .arg(qRound(Box.height()));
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

QStringList findScreenFaults(QQuickWindow& Window, QQuickItem* pRoot)
{
    if (pRoot == nullptr)
    {
        return {QStringLiteral("no item to check")};
    }
    QStringList Faults = findUntranslatedTexts(pRoot);
    Faults << findOverlappingTexts(pRoot) << findTextsOutside(pRoot);

    std::vector<TShownText> Texts;
    collectTexts(pRoot, Texts);
    static const QRegularExpression ObjectNumber(QStringLiteral("\\bobject \\d+\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    for (const TShownText& Text : Texts)
    {
        if (ObjectNumber.match(Text.text).hasMatch())
        {
            Faults << QStringLiteral("%1 names an object by its number").arg(describe(Text, pRoot));
        }
    }

    const QRectF WindowBox(QPointF(0, 0), Window.size());
    const QRectF RootBox = pRoot->mapRectToScene(QRectF(0, 0, pRoot->width(), pRoot->height()));
    if (isDialog(pRoot) && !WindowBox.adjusted(-0.5, -0.5, 0.5, 0.5).contains(RootBox))
    {
        Faults << QStringLiteral("the dialog %1 at %2 reaches out of the window")
                      .arg(pathOf(pRoot, nullptr), describe(RootBox));
    }
    std::vector<const QQuickItem*> Widgets;
    collectWidgets(pRoot, Widgets);
    for (const QQuickItem* pWidget : Widgets)
    {
        const QRectF Shown =
            clippedSceneRect(pWidget, QRectF(0, 0, pWidget->width(), pWidget->height())) & WindowBox;
        const double Least = pWidget->property("minHeight").toDouble();
        if (Shown.height() + 1 < Least)
        {
            Faults << QStringLiteral("the sidebar widget %1 shows %2 px of its least %3 px")
                          .arg(pathOf(pWidget, nullptr))
                          .arg(qMax(0.0, Shown.height()))
                          .arg(Least);
        }
    }
    return Faults;
}

QStringList findEmptyLists(QQuickItem* pRoot)
{
    QStringList Empty;
    if (pRoot != nullptr)
    {
        collectEmptyLists(pRoot, pRoot, Empty);
    }
    return Empty;
}

} // namespace norva::test
