#include "qmlcomponents/qmlcomponentloader.h"

#include "qmlcomponents/qmllibraryqmltypes.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace norva::qmlcomponents
{

QQuickItem* createQuickItem(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject)
{
    // The component folder's texts and buttons show their tooltips with the library's items.
    registerQmlLibraryQmlTypes();
    QQmlComponent Component(pEngine);
    Component.loadUrl(Url);
    if (Component.isError())
    {
        qCritical().nospace() << "Component creation error for " << Url.url().toUtf8().constData() << "\n"
                              << Component.errors();
        throw std::runtime_error(Component.errorString().toStdString());
    }

    QObject* pObject = Component.beginCreate(pEngine->rootContext());
    QQuickItem* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr)
    {
        // Nothing can be parented to an object that is no item; callers rely on an item.
        if (pObject != nullptr)
        {
            Component.completeCreate();
            delete pObject;
        }
        throw std::runtime_error(Component.isError()
                                     ? Component.errorString().toStdString()
                                     : "Root object of " + Url.toString().toStdString() + " is no QQuickItem");
    }
    pItem->setParent(pParentObject);
    if (pParentItem != nullptr)
    {
        pItem->setParentItem(pParentItem);
    }
    Component.completeCreate();
    if (Component.isError())
    {
        throw std::runtime_error(Component.errorString().toStdString());
    }
    return pItem;
}

QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParentObject)
{
    return createQuickItem(QUrl(QStringLiteral("qrc:/qmlcomponents/NorvaMouseShield.qml"), QUrl::TolerantMode), pEngine,
                           pParentItem, pParentObject);
}

QQuickItem* findPlaceholderItem(QObject* pItem)
{
    if (pItem == nullptr)
    {
        return nullptr;
    }
    return pItem->findChild<QQuickItem*>(QStringLiteral("placeholder"), Qt::FindChildrenRecursively);
}

} // namespace norva::qmlcomponents
