#pragma once

class QObject;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace norva::qmlcomponents
{

// Creates the root item of the QML file at Url in the engine's root context, under the given
// parent item and QObject parent (either may be null), with the library's QML types registered.
// Throws std::runtime_error with the component's error string when the file cannot be loaded or
// created; a load failure is also logged at critical level. A root object that is no QQuickItem
// counts as a creation failure.
QQuickItem* createQuickItem(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject);

// The modal shield behind a dialog: "qrc:/qmlcomponents/NorvaMouseShield.qml".
QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject);

// The first descendant QQuickItem named "placeholder", in Qt's recursive child order.
QQuickItem* findPlaceholderItem(QObject* pItem);

} // namespace norva::qmlcomponents
