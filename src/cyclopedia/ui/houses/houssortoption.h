#pragma once

#include "qmlcomponents/norvaenumsqmltype.h"

#include <QObject>
#include <QString>

namespace norva::cyclopedia
{

// One entry of the houses tab's sort box: its translated label and the order it selects.
class THousSortOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::EHousSortOrder sortOrder READ getSortOrder CONSTANT)

public:
    THousSortOption(QString Text, norva::qmlcomponents::TNorvaEnumsQmlType::EHousSortOrder SortOrder,
                    QObject* pParent = nullptr);
    ~THousSortOption() override;

    const QString& getText() const { return m_Text; }
    norva::qmlcomponents::TNorvaEnumsQmlType::EHousSortOrder getSortOrder() const { return m_SortOrder; }

private:
    QString m_Text;
    norva::qmlcomponents::TNorvaEnumsQmlType::EHousSortOrder m_SortOrder;
};

} // namespace norva::cyclopedia
