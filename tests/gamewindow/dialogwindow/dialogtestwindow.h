#pragma once

#include "support/qmlwarnings.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>

#include <memory>

namespace norva::test
{

// A shown window with a QML engine that knows the game window's controller types: dialogs are
// created under its content item and receive real key and mouse events. The engine must report no
// QML warning while the window exists.
class TDialogTestWindow
{
public:
    TDialogTestWindow();
    ~TDialogTestWindow();

    QQmlEngine* engine() { return &m_Engine; }
    QQuickWindow* window() { return &m_Window; }
    QQuickItem* contentItem() { return m_Window.contentItem(); }
    QStringList qmlWarnings() const { return m_QmlWarnings.texts(); }

    // Lets the scene settle (bindings, layouts, deferred deletions).
    static void settle();

private:
    QQmlEngine m_Engine;
    TQmlWarnings m_QmlWarnings{m_Engine};
    QQuickWindow m_Window;
};

// Delivers a key press and release to the item as the window does to its focused item. Tests
// share one display, so they do not depend on which window holds the keyboard.
void sendKey(QQuickItem* Item, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

// Types the text key by key into the window's focus item.
void typeText(QWindow* pWindow, const QString& Text);

// The first item below Root (Root included) with the object name, depth first.
QQuickItem* findItem(QQuickItem* Root, const QString& ObjectName);
QList<QQuickItem*> findItems(QQuickItem* Root, const QString& ObjectName);
// The item's box in its window's coordinates.
QRectF sceneRect(const QQuickItem* pItem);

// The text of the item of that name below Root while it is shown, an empty text while it is
// hidden, "(missing)" when there is no such item: what a player reads there.
QString visibleText(QQuickItem* Root, const QString& ObjectName);
// What a box reads: the first shown text element below it, breadth first, "(no text)" without
// one (a combo box's style draws its label as such an element).
QString drawnText(QQuickItem* pBox);

// Rests the pointer on the middle of the item and waits for a tooltip area below it to show its
// tooltip: that area, or null when none shows.
QObject* restPointerForTooltip(QQuickWindow* pWindow, QQuickItem* pItem);

} // namespace norva::test
