#pragma once

#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>

namespace norva::store
{

// One category of the store's tree for QML, with its subcategories, which it owns.
class TQmlStoreCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ getImageIdentifiers CONSTANT)
    Q_PROPERTY(QList<QObject*> subcategoryList READ getSubcategoryList CONSTANT)

public:
    explicit TQmlStoreCategory(const TStoreCategory& Category, QObject* pParent = nullptr);
    ~TQmlStoreCategory() override;

    QString getName() const { return m_Name; }
    QStringList getImageIdentifiers() const { return m_ImageIdentifiers; }
    QList<QObject*> getSubcategoryList() const;

    // Different names, image identifiers or subcategories (compared the same way, in order).
    bool isDifferentFrom(const TQmlStoreCategory& Other) const;

private:
    QString m_Name;
    QStringList m_ImageIdentifiers;
    QList<TQmlStoreCategory*> m_Subcategories;
};

} // namespace norva::store
