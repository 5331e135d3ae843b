#include "gamewindow/cyclopediahouses/housstatefilteroption.h"

namespace norva::gamewindow
{

THousStateFilterOption::THousStateFilterOption(QString Text,
                                               norva::qmlcomponents::TNorvaEnumsQmlType::EHouseState State,
                                               QObject* pParent)
    : QObject(pParent)
    , m_Text(std::move(Text))
    , m_State(State)
{
}

THousStateFilterOption::~THousStateFilterOption() = default;

} // namespace norva::gamewindow

#include "moc_housstatefilteroption.cpp"
