#include "qmlcomponents/abstractitemmodelhelper.h"

#include "qmlcomponents/helperproxymodel.h"

#include <QAbstractItemModel>
#include <QQmlEngine>

namespace norva::qmlcomponents
{

TAbstractItemModelHelper::TAbstractItemModelHelper(QObject* pParent)
    : QObject(pParent)
{
    // QML passes a model to the invokable only when it knows the pointer type.
    qRegisterMetaType<QAbstractItemModel*>();
}

TAbstractItemModelHelper::~TAbstractItemModelHelper()
{
    m_Connections.disconnectAll();
}

QObject* TAbstractItemModelHelper::wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel)
{
    if (pAbstractItemModel == nullptr)
    {
        return nullptr;
    }
    auto* pProxy = new THelperProxyModel();
    pProxy->setSourceModel(pAbstractItemModel);
    pProxy->setParent(pAbstractItemModel);
    QQmlEngine::setObjectOwnership(pProxy, QQmlEngine::JavaScriptOwnership);
    return pProxy;
}

} // namespace norva::qmlcomponents

#include "moc_abstractitemmodelhelper.cpp"
