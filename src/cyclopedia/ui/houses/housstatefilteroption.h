#pragma once

#include "qmlcomponents/norvaenumsqmltype.h"

#include <QObject>
#include <QString>

namespace norva::cyclopedia
{

// One entry of the houses tab's state filter box: its translated label and the state it selects.
class THousStateFilterOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::EHouseState state READ getState CONSTANT)

public:
    THousStateFilterOption(QString Text, norva::qmlcomponents::TNorvaEnumsQmlType::EHouseState State,
                           QObject* pParent = nullptr);
    ~THousStateFilterOption() override;

    const QString& getText() const { return m_Text; }
    norva::qmlcomponents::TNorvaEnumsQmlType::EHouseState getState() const { return m_State; }

private:
    QString m_Text;
    norva::qmlcomponents::TNorvaEnumsQmlType::EHouseState m_State;
};

} // namespace norva::cyclopedia
