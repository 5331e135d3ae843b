#pragma once

#include "store/storerecords.h"

#include <QObject>
#include <QString>

namespace norva::store
{

class TQmlStoreVisualisation;

// One part of a bundle offer for QML.
class TQmlStoreProduct : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QObject* visualisation READ getVisualisation CONSTANT)

public:
    explicit TQmlStoreProduct(const TStoreProduct& Product, QObject* pParent = nullptr);
    ~TQmlStoreProduct() override;

    QString getName() const { return m_Name; }
    QObject* getVisualisation() const;

private:
    QString m_Name;
    TQmlStoreVisualisation* m_pVisualisation;
};

} // namespace norva::store
