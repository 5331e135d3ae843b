#pragma once

#include "shared/qtconnectionmanager.h"

#include <QObject>

class QAbstractItemModel;

namespace norva::qmlcomponents
{

// The QML singleton "AbstractItemModelHelper": wraps any of the program's item models in a
// THelperProxyModel, so that QML can read its rows as JavaScript objects.
class TAbstractItemModelHelper : public QObject
{
    Q_OBJECT

public:
    explicit TAbstractItemModelHelper(QObject* pParent = nullptr);
    ~TAbstractItemModelHelper() override;

    // A new proxy over the model on every call, a child of the model (deleted with it) and owned
    // by JavaScript otherwise; null for a null model.
    Q_INVOKABLE QObject* wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel);

private:
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::qmlcomponents
