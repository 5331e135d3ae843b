#include "screenrules.h"

#include "support/legibility.h"

#include <QAbstractItemModel>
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

// A panel that floats over the game screen with no frame of a dialog: the lens help's box.
bool isFloatingPanel(const QQuickItem* pItem)
{
    return pItem->objectName() == QLatin1String("lenshelpPanel");
}

void collectShown(QQuickItem* pItem, QList<QQuickItem*>& Found)
{
    if (!isShown(pItem))
    {
        return;
    }
    if (isDialog(pItem) || isSidebarWidget(pItem) || isFloatingPanel(pItem))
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

// The rows a list item shows: a ListView's, GridView's or Repeater's count, a TableView's rows;
// -1 for an item that is no list. A Repeater counts only over a list model: over an array or a
// number it lays out a row of parts whose number the screen picks (none for a slot in another
// state), not rows of the world's data.
int rowsOf(const QQuickItem* pItem)
{
    if (pItem->inherits("QQuickRepeater"))
    {
        const QVariant Model = pItem->property("model");
        const bool ListModel =
            Model.canConvert<QObject*>() && qobject_cast<QAbstractItemModel*>(Model.value<QObject*>()) != nullptr;
        return ListModel ? pItem->property("count").toInt() : -1;
    }
    if (pItem->inherits("QQuickItemView"))
    {
        return pItem->property("count").toInt();
    }
    if (pItem->inherits("QQuickTableView"))
    {
        return pItem->property("rows").toInt();
    }
    return -1;
}

// Whether a shown text with words lies inside the box of pList: the words that tell the player
// why the list holds nothing.
bool explainsItsEmptiness(QQuickItem* pItem, const QRectF& ListBox)
{
    if (!isShown(pItem))
    {
        return false;
    }
    if (pItem->inherits("QQuickText") && !pItem->property("text").toString().trimmed().isEmpty())
    {
        const QRectF Box = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        if (ListBox.adjusted(-1, -1, 1, 1).contains(Box.center()))
        {
            return true;
        }
    }
    const auto Children = pItem->childItems();
    return std::any_of(Children.begin(), Children.end(),
                       [&](QQuickItem* pChild) { return explainsItsEmptiness(pChild, ListBox); });
}

void collectEmptyLists(QQuickItem* pItem, QQuickItem* pRoot, const QStringList& EmptyByNature,
                       QList<QQuickItem*>& Lists, QStringList& Faults)
{
    if (!isShown(pItem))
    {
        return;
    }
    if (rowsOf(pItem) == 0)
    {
        const QString Where = QStringLiteral("%1 %2").arg(QString::fromLatin1(pItem->metaObject()->className()),
                                                          namePathOf(pItem, pRoot));
        if (!EmptyByNature.contains(pItem->objectName()))
        {
            Faults << QStringLiteral("the list %1 shows no rows").arg(Where);
        }
        else
        {
            Lists << pItem;
        }
    }
    for (QQuickItem* pChild : pItem->childItems())
    {
        collectEmptyLists(pChild, pRoot, EmptyByNature, Lists, Faults);
    }
}

// The shown sidebar widgets under pRoot, pRoot included.
QList<QQuickItem*> shownSidebarWidgets(QQuickItem* pRoot)
{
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
    if (pRoot != nullptr)
    {
        collect(pRoot);
    }
    return Widgets;
}

constexpr double NoContent = -1e9;

// The lowest point, in pArea's coordinates, that the shown content under pItem needs: a drawn item
// (a text, an image, a frame) where it stands, and a list or other flickable with its whole content
// height, since every row of it wants to be seen. Items that only take input or hold others count
// by what they hold.
double contentBottom(const QQuickItem* pItem, const QQuickItem* pArea)
{
    if (!isShown(pItem) || pItem->width() <= 0)
    {
        return NoContent;
    }
    if (pItem->inherits("QQuickFlickable"))
    {
        const double Needed = pItem->property("contentHeight").toDouble() + pItem->property("topMargin").toDouble() +
                              pItem->property("bottomMargin").toDouble();
        if (Needed > 0)
        {
            return pItem->mapToItem(pArea, QPointF(0, Needed)).y();
        }
    }
    double Bottom = NoContent;
    if (pItem->flags().testFlag(QQuickItem::ItemHasContents) && pItem->height() > 0)
    {
        Bottom = pItem->mapToItem(pArea, QPointF(0, pItem->height())).y();
    }
    // A flickable's rows stand in its content item, which moves as it scrolls: they count by the
    // flickable's content height above.
    for (const QQuickItem* pChild : pItem->childItems())
    {
        Bottom = std::max(Bottom, contentBottom(pChild, pArea));
    }
    return Bottom;
}

// How a sidebar widget's content fits the height it is given.
struct TContentFit
{
    // The content's height that the widget does not show; its least height counts as content.
    double cut = 0;
    // The height above its least height that its content leaves empty.
    double free = 0;
};

TContentFit contentFitOf(QQuickItem* pWidget)
{
    TContentFit Fit;
    const double Least = pWidget->property("minHeight").toDouble();
    const double Given = pWidget->height();
    Fit.cut = std::max(0.0, Least - Given);
    const QQuickItem* pArea = nullptr;
    for (const QQuickItem* pChild : pWidget->childItems())
    {
        if (pChild->objectName() == QLatin1String("sidebarWidgetContent"))
        {
            pArea = pChild;
        }
    }
    if (pArea == nullptr)
    {
        return Fit;
    }
    double Bottom = NoContent;
    for (const QQuickItem* pChild : pArea->childItems())
    {
        Bottom = std::max(Bottom, contentBottom(pChild, pArea));
    }
    Bottom = std::max(0.0, Bottom);
    Fit.cut = std::max(Fit.cut, Bottom - pArea->height());
    Fit.free = std::max(0.0, std::min(Given - Least, pArea->height() - Bottom));
    return Fit;
}

} // namespace

QStringList findSidebarWidgetsCutBesideFreeRoom(QQuickItem* pRoot)
{
    // A few pixels of a text's box below its row are no rows cut off.
    constexpr double Tolerance = 4;
    QStringList Faults;
    QList<QQuickItem*> Columns;
    for (QQuickItem* pWidget : shownSidebarWidgets(pRoot))
    {
        if (pWidget->parentItem() != nullptr && !Columns.contains(pWidget->parentItem()))
        {
            Columns << pWidget->parentItem();
        }
    }
    for (QQuickItem* pColumn : Columns)
    {
        QList<QQuickItem*> Widgets;
        for (QQuickItem* pChild : pColumn->childItems())
        {
            if (isShown(pChild) && isSidebarWidget(pChild))
            {
                Widgets << pChild;
            }
        }
        for (QQuickItem* pCut : Widgets)
        {
            const TContentFit Cut = contentFitOf(pCut);
            if (Cut.cut <= Tolerance)
            {
                continue;
            }
            for (QQuickItem* pRoomy : Widgets)
            {
                const TContentFit Roomy = contentFitOf(pRoomy);
                if (pRoomy != pCut && Roomy.free > Tolerance)
                {
                    Faults << QStringLiteral("the sidebar widget \"%1\" (%2) hides %3 pixels of its content while "
                                             "\"%4\" (%5) of its column keeps %6 pixels free")
                                  .arg(pCut->property("caption").toString().left(40), namePathOf(pCut, pRoot))
                                  .arg(qRound(Cut.cut))
                                  .arg(pRoomy->property("caption").toString().left(40), namePathOf(pRoomy, pRoot))
                                  .arg(qRound(Roomy.free));
                }
            }
        }
    }
    return Faults;
}

QStringList findSidebarColumnsPastTheirView(QQuickItem* pRoot)
{
    QStringList Faults;
    QList<const QQuickItem*> Checked;
    for (QQuickItem* pWidget : shownSidebarWidgets(pRoot))
    {
        // The outermost flickable around the widget is the column that scrolls.
        const QQuickItem* pScroller = nullptr;
        for (const QQuickItem* pAncestor = pWidget->parentItem(); pAncestor != nullptr;
             pAncestor = pAncestor->parentItem())
        {
            if (pAncestor->inherits("QQuickFlickable"))
            {
                pScroller = pAncestor;
            }
        }
        if (pScroller == nullptr || Checked.contains(pScroller) || pWidget->window() == nullptr)
        {
            continue;
        }
        Checked << pScroller;
        const QRectF Box = pScroller->mapRectToScene(QRectF(0, 0, pScroller->width(), pScroller->height()));
        QRectF Seen = Box & QRectF(QPointF(0, 0), pWidget->window()->size());
        for (const QQuickItem* pAncestor = pScroller->parentItem(); pAncestor != nullptr;
             pAncestor = pAncestor->parentItem())
        {
            if (pAncestor->clip())
            {
                Seen &= pAncestor->mapRectToScene(QRectF(0, 0, pAncestor->width(), pAncestor->height()));
            }
        }
        if (Box.height() - Seen.height() > 0.5)
        {
            Faults << QStringLiteral("the sidebar column of \"%1\" (%2) reaches %3 pixels past what the window "
                                     "shows of it: what it scrolls to there stays out of sight")
                          .arg(pWidget->property("caption").toString().left(40), namePathOf(pWidget, pRoot))
                          .arg(qRound(Box.height() - Seen.height()));
        }
    }
    return Faults;
}

QStringList findDialogsPastTheWindow(QQuickItem* pRoot)
{
    QStringList Faults;
    if (pRoot == nullptr)
    {
        return Faults;
    }
    const std::function<void(QQuickItem*)> check = [&](QQuickItem* pItem)
    {
        if (!isShown(pItem))
        {
            return;
        }
        if (isDialog(pItem) && pItem->window() != nullptr)
        {
            const QRectF Box = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
            const QRectF Window(QPointF(0, 0), pItem->window()->size());
            if (!Window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(Box))
            {
                Faults << QStringLiteral("the dialog \"%1\" (%2) at %3,%4 of %5x%6 reaches past the %7x%8 window")
                              .arg(pItem->property("caption").toString().left(40), namePathOf(pItem, pRoot))
                              .arg(Box.x())
                              .arg(Box.y())
                              .arg(Box.width())
                              .arg(Box.height())
                              .arg(Window.width())
                              .arg(Window.height());
            }
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            check(pChild);
        }
    };
    check(pRoot);
    return Faults;
}

QStringList findEmptyLists(QQuickItem* pRoot, const QStringList& EmptyByNature)
{
    QStringList Faults;
    QList<QQuickItem*> Allowed;
    if (pRoot == nullptr)
    {
        return Faults;
    }
    collectEmptyLists(pRoot, pRoot, EmptyByNature, Allowed, Faults);
    for (QQuickItem* pList : Allowed)
    {
        const QRectF ListBox = pList->mapRectToScene(QRectF(0, 0, pList->width(), pList->height()));
        QQuickItem* pAround = pList->parentItem() != nullptr ? pList->parentItem() : pList;
        if (!explainsItsEmptiness(pAround, ListBox))
        {
            Faults << QStringLiteral("the empty list %1 does not say why it is empty").arg(namePathOf(pList, pRoot));
        }
    }
    return Faults;
}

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
    layOutAsTheNextFrame(pRoot);
    QStringList Faults = findUntranslatedTexts(pRoot);
    Faults << findOverlappingTexts(pRoot) << findTextsOutside(pRoot);
    collectObjectNumbers(pRoot, pRoot, Faults);
    Faults << findSidebarWidgetsBelowTheirMinimum(pRoot) << findSidebarWidgetsCutBesideFreeRoom(pRoot)
           << findSidebarColumnsPastTheirView(pRoot) << findDialogsPastTheWindow(pRoot);
    // The chat's input line is named by the speak button beside it ("Say", "Whisper", ...).
    for (const QString& Field : findWordlessFields(pRoot))
    {
        if (!Field.contains(QLatin1String("/chatInput ")))
        {
            Faults << Field;
        }
    }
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
