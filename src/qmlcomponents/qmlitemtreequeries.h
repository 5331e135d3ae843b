#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace norva::qmlcomponents
{

// Finds QML items by what they are and where they are, for the controllers outside the QML files
// (target selection, drag and drop, the tutorial overlay). Items match by the class name of their
// meta-object ("norva::qmlcomponents::TTargetSelectionQuickItem", "QQuickDropArea"). Every level
// of the tree is visited in Qt Quick's stacking order, top first: highest z first and, among equal
// z, the later sibling first.

// The topmost visible and enabled item of the class under the scene point, searched through Items
// and their descendants; a clipping item hides what lies outside it. Null without one.
QQuickItem* findItemAtPointByClassName(const QPointF& ScenePoint, const QList<QQuickItem*>& Items,
                                       const QString& ClassName);

// As findItemAtPointByClassName, but a match found among the descendants is taken only when Keys
// is empty or its "keys" property lists one of Keys (case-sensitive); one that does not fit is
// passed over and the search goes on below it. An item of Items itself is taken without the test.
QQuickItem* findDropAreaAtPointByClassNameAndKeys(const QPointF& ScenePoint, const QList<QQuickItem*>& Items,
                                                  const QString& ClassName, const QStringList& Keys);

// Appends every visible item of the class among Items and their descendants to Result, children
// before their parent, top of the stack first. A hidden item's whole subtree is left out; disabled
// items are collected.
void collectItemsByClassName(const QList<QQuickItem*>& Items, const QString& ClassName, QList<QQuickItem*>& Result);

} // namespace norva::qmlcomponents
