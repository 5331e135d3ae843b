#include "cyclopedia/ui/houses/housstatefilteroption.h"

namespace norva::cyclopedia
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

} // namespace norva::cyclopedia

#include "moc_housstatefilteroption.cpp"
