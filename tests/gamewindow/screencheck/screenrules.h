#pragma once

// The rules a shown screen keeps, read from its item tree: what a player meets on each dialog and
// sidebar widget beside the legibility of its texts.

#include <QList>
#include <QRectF>
#include <QStringList>

class QQuickItem;

namespace norva::test
{

// The shown dialogs (items of the dialog frame, which answer Escape), sidebar widgets and floating
// panels (the lens help's box) under Root, outermost first; an item inside a shown one is not
// listed again.
QList<QQuickItem*> findShownDialogsAndWidgets(QQuickItem* pRoot);

// Whether the item is a sidebar widget (it has a least and a greatest height of its own).
bool isSidebarWidget(const QQuickItem* pItem);

// One line per fault of the screen under pRoot:
// - a shown text equal to a text id (a text that went through no translation);
// - a name of the form "object 107" (an object whose name the client did not find);
// - a text whose drawn box overlaps another shown text's;
// - a text that reaches outside pRoot's box;
// - a dialog that reaches past the window;
// - a sidebar widget below its least height or cut beside a neighbour's free room;
// - an empty text field with neither a placeholder nor a label beside it.
QStringList findScreenFaults(QQuickItem* pRoot);

// One line per shown sidebar widget under pRoot (pRoot included) that has less than its least
// height ("minHeight") on screen: a widget squeezed below it, or cut off by a clipping item or the
// window's edge. A widget inside a scrolling item counts whole, since the player scrolls it into
// view.
QStringList findSidebarWidgetsBelowTheirMinimum(QQuickItem* pRoot);

// One line per shown sidebar widget under pRoot (pRoot included) whose content is cut (its rows
// and texts need more height than its content area has) while another widget of its column keeps
// free room: height above its own least height that its content leaves empty. A column that gave
// the cut widget that room would show more of it.
QStringList findSidebarWidgetsCutBesideFreeRoom(QQuickItem* pRoot);

// One line per shown sidebar widget under pRoot whose scrolling column reaches past the window's
// edge or a clipping item: what the column scrolls to there can never be seen.
QStringList findSidebarColumnsPastTheirView(QQuickItem* pRoot);

// One line per shown dialog under pRoot (pRoot included) whose box reaches past its window: its
// buttons or texts there are out of the player's reach.
QStringList findDialogsPastTheWindow(QQuickItem* pRoot);

// One line per shown list (a ListView, GridView, TableView or Repeater) under pRoot that holds no
// rows, where the world holds data for it. A list whose object name is in EmptyByNature may hold
// none (a new character's ignore list) when a shown text in its box tells the player so.
QStringList findEmptyLists(QQuickItem* pRoot, const QStringList& EmptyByNature);

} // namespace norva::test
